// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The printing module: the print support comes into the process with the
// module and not before; a missing or broken module is named, and the
// program's printer then says why it cannot print.
#include "errors.h"
#include "printer.h"
#include "printingmodule.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString ModuleName = QFileInfo(QStringLiteral(PRINTING_MODULE)).fileName();

bool printSupportLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libQt6PrintSupport");
}

} // namespace

class tst_PrintingModule : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { PrintingModule::setDirectory({}); }
    // First: the print support must not be in the process yet.
    void loadsTheBuiltModule();
    void searchesOnlyTheProgramsPlaces();
    void badModule_data();
    void badModule();
    void programsPrinterSaysWhyWithoutModule();
};

void tst_PrintingModule::loadsTheBuiltModule()
{
    QVERIFY(!printSupportLoaded());
    PrintingModule::setDirectory(QFileInfo(QStringLiteral(PRINTING_MODULE)).path());
    QString error;
    const std::unique_ptr<Printer> printer = PrintingModule::load(&error);
    QVERIFY2(printer, qPrintable(error));
    QVERIFY(printSupportLoaded());
    QCOMPARE(printer->printerIndex(), -1);
    printer->setPrinterIndex(-1);   // the system's default, whatever is installed
}

void tst_PrintingModule::searchesOnlyTheProgramsPlaces()
{
    const QStringList candidates = PrintingModule::candidates();
    QCOMPARE(candidates.size(), 2);
    const QString program = QCoreApplication::applicationDirPath();
    // Where the package puts it (in the library folder, never inside the
    // program's own), then beside the program as in the build tree.
    QVERIFY(candidates[0].endsWith(u'/' + ModuleName));
    QVERIFY(!candidates[0].startsWith(program + u'/'));
    QVERIFY(QDir::isAbsolutePath(candidates[0]));
    QCOMPARE(candidates[1], program + u'/' + ModuleName);

    PrintingModule::setDirectory(QStringLiteral("/somewhere/else"));
    QCOMPARE(PrintingModule::candidates(), QStringList{QStringLiteral("/somewhere/else/") + ModuleName});
}

void tst_PrintingModule::badModule_data()
{
    QTest::addColumn<QByteArray>("content");   // empty: no file at all
    QTest::addColumn<QString>("reason");

    QTest::newRow("no file") << QByteArray() << QStringLiteral("нет файла");
    QTest::newRow("not a library") << QByteArray("not a shared object\n") << QString();
    QFile noEntry(QStringLiteral(NO_ENTRY_MODULE));
    QVERIFY(noEntry.open(QIODevice::ReadOnly));
    QTest::newRow("no entry point") << noEntry.readAll() << QStringLiteral("biorhythms_systemPrinter");
}

void tst_PrintingModule::badModule()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, reason);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(ModuleName);
    if (!content.isEmpty()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    PrintingModule::setDirectory(dir.path());
    QString error;
    QVERIFY(!PrintingModule::load(&error));
    QVERIFY2(error.contains(path), qPrintable(error));
    QVERIFY2(error.contains(reason), qPrintable(error));
}

// The program's printer when its module does not load: no printers, and
// every question fails with the reason, as without any printer.
void tst_PrintingModule::programsPrinterSaysWhyWithoutModule()
{
    QTemporaryDir empty;
    QVERIFY(empty.isValid());
    PrintingModule::setDirectory(empty.path());
    Printer &printer = Printer::instance();
    QCOMPARE(printer.printers(), QStringList());
    QCOMPARE(printer.printerIndex(), -1);
    printer.setPrinterIndex(-1);
    try {
        printer.printableAreaMm();
        QFAIL("no error");
    } catch (const EPrinterError &e) {
        QVERIFY2(e.message().contains(QStringLiteral("модуль печати")), qPrintable(e.message()));
        QVERIFY2(e.message().contains(empty.filePath(ModuleName)), qPrintable(e.message()));
    }
    QVERIFY_THROWS_EXCEPTION(EPrinterError, printer.setPrinterIndex(0));
    QVERIFY_THROWS_EXCEPTION(EPrinterError, printer.printPage(QRect(0, 0, 10, 10), QImage(1, 1, QImage::Format_RGB32)));
}

QTEST_MAIN(tst_PrintingModule)
#include "tst_printingmodule.moc"
