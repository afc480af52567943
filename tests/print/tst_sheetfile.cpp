// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The sheet as a file: the format by the name, the proposed name, and writes
// that either leave the whole file or, failing, no file and the old one.
#include "sheetfile.h"
#include "testfiles.h"
#include "tinydisk.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QImage sampleSheet()
{
    QImage sheet(553, 757, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    for (int x = 0; x < 553; ++x)
        sheet.setPixel(x, x % 757, qRgb(255, 0, 0));
    return sheet;
}

} // namespace

class tst_SheetFile : public QObject
{
    Q_OBJECT
private slots:
    void formatByName_data();
    void formatByName();
    void proposedName();
    void writesTheWholeFile_data();
    void writesTheWholeFile();
    void failureLeavesNoFile();
    void fullDiskKeepsTheOldFile_data();
    void fullDiskKeepsTheOldFile();
};

void tst_SheetFile::formatByName_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("format");        // -1: refused
    QTest::newRow("pdf") << "a/лист.pdf" << int(SheetFile::Format::Pdf);
    QTest::newRow("PNG in capitals") << "лист.PNG" << int(SheetFile::Format::Png);
    QTest::newRow("jpg") << "лист.jpg" << -1;
    QTest::newRow("no extension") << "pdf" << -1;
    QTest::newRow("pdf in the folder only") << "лист.pdf/x" << -1;
}

void tst_SheetFile::formatByName()
{
    QFETCH(QString, path);
    QFETCH(int, format);
    try {
        QCOMPARE(int(SheetFile::formatOf(path)), format);
    } catch (const ESheetFileError &e) {
        QCOMPARE(format, -1);
        QVERIFY(e.message().contains("«" + path + "»"));
    }
}

void tst_SheetFile::proposedName()
{
    QCOMPARE(SheetFile::proposedName("Иван Петров", "Декабрь", 2026, SheetFile::Format::Pdf),
             QStringLiteral("Биоритмы Иван Петров Декабрь 2026.pdf"));
    // A slash in a name must not make a folder of it.
    QCOMPARE(SheetFile::proposedName("А/Б", "Май", 2027, SheetFile::Format::Png),
             QStringLiteral("Биоритмы А-Б Май 2027.png"));
}

void tst_SheetFile::writesTheWholeFile_data()
{
    QTest::addColumn<int>("format");
    QTest::newRow("PDF") << int(SheetFile::Format::Pdf);
    QTest::newRow("PNG") << int(SheetFile::Format::Png);
}

void tst_SheetFile::writesTheWholeFile()
{
    QFETCH(int, format);
    QTemporaryDir dir;
    const QString path = dir.filePath("лист");
    TestFiles::writeBytes(path, "old");
    SheetFile::write(path, sampleSheet(), SheetFile::Format(format));
    const QByteArray bytes = TestFiles::readBytes(path);
    if (SheetFile::Format(format) == SheetFile::Format::Pdf) {
        QCOMPARE(bytes.left(5), QByteArray("%PDF-"));
        QVERIFY(bytes.trimmed().endsWith("%%EOF"));
    } else {
        QCOMPARE(QImage::fromData(bytes, "PNG").convertToFormat(QImage::Format_RGB32), sampleSheet());
    }
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"лист"});
}

void tst_SheetFile::failureLeavesNoFile()
{
    QTemporaryDir dir;
    const QString blocker = dir.filePath("файл");
    TestFiles::writeBytes(blocker, "old");
    const QString path = blocker + "/лист.pdf";
    try {
        SheetFile::write(path, sampleSheet(), SheetFile::Format::Pdf);
        QFAIL("a file under a file was written");
    } catch (const ESheetFileError &e) {
        QVERIFY2(e.message().startsWith("Не удалось записать файл «" + path + "»: "), qPrintable(e.message()));
    }
    QCOMPARE(TestFiles::readBytes(blocker), QByteArray("old"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{"файл"});
}

void tst_SheetFile::fullDiskKeepsTheOldFile_data()
{
    QTest::addColumn<int>("format");
    QTest::newRow("PDF") << int(SheetFile::Format::Pdf);
    QTest::newRow("PNG") << int(SheetFile::Format::Png);
}

void tst_SheetFile::fullDiskKeepsTheOldFile()
{
    // For real: a buffered save would be reported as written although the
    // disk took none of it.
    QFETCH(int, format);
    const TinyDisk disk(64);
    if (!disk.mounted())
        QSKIP(qPrintable(disk.error()));
    const QString path = disk.path() + "/лист." + SheetFile::suffix(SheetFile::Format(format));
    TestFiles::writeBytes(path, "old");
    disk.fill();
    try {
        SheetFile::write(path, sampleSheet(), SheetFile::Format(format));
        QFAIL("a sheet was reported written to a full disk");
    } catch (const ESheetFileError &e) {
        QCOMPARE(e.message(), "Не удалось записать файл «" + path + "»: No space left on device");
    }
    QCOMPARE(TestFiles::readBytes(path), QByteArray("old"));
    QCOMPARE(QDir(disk.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);   // no temporary file left
}

QTEST_MAIN(tst_SheetFile)
#include "tst_sheetfile.moc"
