// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The shared printer: a one-page document is abandoned when it fails, and the
// system printer really prints the sheet, into a PDF file and through CUPS.
#include "clock.h"
#include "errorbox.h"
#include "errors.h"
#include "fakeprinter.h"
#include "fakesheethost.h"
#include "previewgeometry.h"
#include "printer.h"
#include "printingmodule.h"
#include "systemprinter.h"
#include "previewwindow.h"
#include "inkbounds.h"

#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <memory>

namespace {

// A printer whose document fails at a chosen call.
class FailingPrinter : public FakePrinter
{
public:
    QString failAt;
    void draw(const QRect &target, const QImage &image) override
    {
        FakePrinter::draw(target, image);
        if (failAt == "draw")
            throw EPrinterError("draw failed");
    }
    void endDoc() override
    {
        FakePrinter::endDoc();
        if (failAt == "endDoc")
            throw EPrinterError("end failed");
    }
};

QString run(const QString &program, const QStringList &args, int *exitCode = nullptr)
{
    QProcess process;
    process.start(program, args);
    if (!process.waitForFinished(60000)) {
        if (exitCode)
            *exitCode = -1;
        return {};
    }
    if (exitCode)
        *exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

int pdfPages(const QString &file)
{
    const QString info = run("pdfinfo", {file});
    const QRegularExpressionMatch m = QRegularExpression("Pages:\\s+(\\d+)").match(info);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// A preview window over a fake main window with a built sheet of February 2024.
struct Built
{
    FakeSheetHost host;
    std::unique_ptr<PreviewWindow> form;
    explicit Built(bool shippedFaces = false)
    {
        host.shippedFaces = shippedFaces;
        Clock::setToday(QDate(2024, 2, 10));
        form = std::make_unique<PreviewWindow>(host);
        form->shapeTimer->stop();
        form->buildPreview();
    }
    ~Built()
    {
        form.reset();
        Clock::setToday(std::nullopt);
    }
};

// The preview's print, through Qt's printing into the PDF file `pdf`.
void printThroughQt(SystemPrinter &printer, const QString &pdf, bool shippedFaces = false)
{
    printer.setPdfOutput(pdf);
    Printer::setInstance(&printer);
    Built built(shippedFaces);
    built.form->printSheet();
}

} // namespace

class tst_Printer : public QObject
{
    Q_OBJECT
private slots:
    void init() { ErrorBox::setRecorder([this](const QString &m) { m_errors << m; }); m_errors.clear(); }
    void cleanup()
    {
        ErrorBox::setRecorder({});
        Printer::setInstance(nullptr);
        SystemPrinter::setServiceProbe({});
    }

    void failedDocumentIsAbandoned_data();
    void failedDocumentIsAbandoned();
    void indexOutOfList();
    void noPrinterInstalled_data();
    void noPrinterInstalled();
    void printsIntoPdfWithinMargins();
    void printsShapesAndText();
    void printsThroughCupsPdfQueue();

private:
    QStringList m_errors;
};

void tst_Printer::failedDocumentIsAbandoned_data()
{
    QTest::addColumn<QString>("failAt");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<bool>("fails");
    QTest::newRow("all well") << "" << QStringList{"beginDoc", "draw", "endDoc"} << false;
    QTest::newRow("drawing fails") << "draw" << QStringList{"beginDoc", "draw", "abort"} << true;
    QTest::newRow("ending fails") << "endDoc" << QStringList{"beginDoc", "draw", "endDoc", "abort"} << true;
}

void tst_Printer::failedDocumentIsAbandoned()
{
    QFETCH(QString, failAt);
    QFETCH(QStringList, calls);
    QFETCH(bool, fails);
    FailingPrinter printer;
    printer.failAt = failAt;
    QImage image(10, 10, QImage::Format_RGB32);
    bool threw = false;
    try {
        printer.printPage(QRect(1, 2, 3, 4), image);
    } catch (const EPrinterError &) {
        threw = true;
    }
    QCOMPARE(threw, fails);
    QCOMPARE(printer.log, calls);
}

void tst_Printer::indexOutOfList()
{
    SystemPrinter printer;
    const int count = int(printer.printers().size());
    QVERIFY_THROWS_EXCEPTION(EPrinterError, printer.setPrinterIndex(count));
    QVERIFY_THROWS_EXCEPTION(EPrinterError, printer.setPrinterIndex(-2));
    printer.setPrinterIndex(-1);
    QCOMPARE(printer.printerIndex(), -1);
}

// Without any printer every question fails with the clear message; nothing
// quietly turns into a file. The message says whether the print service
// answered (and has no default printer) or could not be reached at all.
void tst_Printer::noPrinterInstalled_data()
{
    QTest::addColumn<bool>("serviceUp");
    QTest::addColumn<QString>("message");
    QTest::newRow("service without printers") << true << QStringLiteral("Не выбран принтер по умолчанию");
    QTest::newRow("service unreachable")
        << false << QStringLiteral("Служба печати недоступна: нет связи с сервером печати (CUPS)");
}

void tst_Printer::noPrinterInstalled()
{
    QFETCH(bool, serviceUp);
    QFETCH(QString, message);
    if (!QPrinterInfo::availablePrinterNames().isEmpty() || !QPrinterInfo::defaultPrinter().isNull())
        QSKIP("this machine has a printer");
    int asked = 0;
    SystemPrinter::setServiceProbe([&asked, serviceUp] { ++asked; return serviceUp; });
    SystemPrinter printer;
    QVERIFY(printer.printers().isEmpty());
    QCOMPARE(asked, 0);   // listing the printers is no failure
    try {
        printer.printableAreaMm();
        QFAIL("no failure without a printer");
    } catch (const EPrinterError &e) {
        QCOMPARE(e.message(), message);
    }
    QVERIFY(asked > 0);
    QVERIFY_THROWS_EXCEPTION(EPrinterError, printer.pageSizePixels());
    QVERIFY_THROWS_EXCEPTION(EPrinterError, printer.beginDoc());
}

// The print goes through Qt into a PDF; rendered back at 50 dpi, ink lies
// only inside the page rectangle and reaches its four edges (the sheet's frame).
void tst_Printer::printsIntoPdfWithinMargins()
{
    if (QStandardPaths::findExecutable("pdftoppm").isEmpty())
        QSKIP("pdftoppm is not installed");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString pdf = dir.filePath("sheet.pdf");
    SystemPrinter printer;
    printThroughQt(printer, pdf);
    QVERIFY(QFile::exists(pdf));
    QCOMPARE(pdfPages(pdf), 1);

    // Where the sheet must be, in the page's 1/50 inch pixels.
    QPrinter reference(QPrinter::HighResolution);
    reference.setOutputFormat(QPrinter::PdfFormat);
    reference.setPageSize(QPageSize(QPageSize::A4));
    const int res = reference.resolution();
    const QRect paint = reference.pageLayout().paintRectPixels(res);
    QCOMPARE(printer.pageSizePixels(), paint.size());
    const QRect onPage = PreviewGeometry::pageRect(paint.size()).translated(paint.topLeft());
    const double scale = 50.0 / res;
    const QRect expected(QPoint(int(onPage.left() * scale), int(onPage.top() * scale)),
                         QPoint(int((onPage.right() + 1) * scale), int((onPage.bottom() + 1) * scale)));

    int code = 0;
    run("pdftoppm", {"-png", "-r", "50", "-singlefile", pdf, dir.filePath("page")}, &code);
    QCOMPARE(code, 0);
    const QImage page(dir.filePath("page.png"));
    QVERIFY(!page.isNull());
    const QRect ink = inkBounds(page);
    qInfo() << "page" << page.size() << "ink" << ink << "expected" << expected;
    QVERIFY(!ink.isEmpty());
    QVERIFY2(qAbs(ink.left() - expected.left()) <= 1 && qAbs(ink.top() - expected.top()) <= 1 &&
                 qAbs(ink.right() - expected.right()) <= 1 && qAbs(ink.bottom() - expected.bottom()) <= 1,
             "the sheet does not fill the page rectangle");
}

// The preview's print reaches the printer as its own page: the text as text
// in an embedded font, the program's faces as shapes: no picture at all, so
// that a 600-dpi printer prints sharp lines, letters and faces.
void tst_Printer::printsShapesAndText()
{
    for (const char *tool : {"pdffonts", "pdftotext", "pdfimages", "pdftoppm"})
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
            QSKIP("poppler-utils is not installed");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString pdf = dir.filePath("sheet.pdf");
    SystemPrinter printer;
    printThroughQt(printer, pdf, true);
    QVERIFY(m_errors.isEmpty());
    QCOMPARE(pdfPages(pdf), 1);

    int code = -1;
    const QString fonts = run("pdffonts", {pdf}, &code);
    QCOMPARE(code, 0);
    QVERIFY2(fonts.contains(QRegularExpression("\\syes\\s+(yes|no)\\s+(yes|no)\\s+\\d+\\s+\\d+\\s*$",
                                               QRegularExpression::MultilineOption)),
             qPrintable(fonts));
    const QString text = run("pdftotext", {pdf, "-"}, &code);
    QCOMPARE(code, 0);
    for (const QString &word : {QStringLiteral("Месяц"), QStringLiteral("Физический"), QStringLiteral("29")})
        QVERIFY2(text.contains(word), qPrintable(word + " not in:\n" + text));

    const QString images = run("pdfimages", {"-list", pdf}, &code);
    QCOMPARE(code, 0);
    static const QRegularExpression row("^\\s*\\d+\\s+\\d+\\s+\\w+\\s+\\d+\\s+\\d+",
                                        QRegularExpression::MultilineOption);
    QVERIFY2(!row.match(images).hasMatch(), qPrintable(images));
    // The faces are there: their yellow, at a printer's resolution.
    run("pdftoppm", {"-png", "-r", "150", "-singlefile", pdf, dir.filePath("page")}, &code);
    QCOMPARE(code, 0);
    const QImage page = QImage(dir.filePath("page.png")).convertToFormat(QImage::Format_RGB32);
    qint64 yellow = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            yellow += (page.pixel(x, y) & 0xffffff) == 0xffff00;
    QVERIFY2(yellow > 50 * 300, qPrintable(QString::number(yellow)));
}

// With a cups-pdf queue installed, the queue is offered in the printer box,
// and choosing it and printing brings out a one-page PDF; the printer is the
// program's own, from the printing module the build made.
void tst_Printer::printsThroughCupsPdfQueue()
{
    int code = 0;
    const QString devices = run("lpstat", {"-v"}, &code);
    const QRegularExpressionMatch queue =
        QRegularExpression("device for (\\S+): cups-pdf:/").match(devices);
    if (code != 0 || !queue.hasMatch())
        QSKIP("no cups-pdf queue (scripts/cups-pdf-queue.sh sets one up)");
    const QString name = queue.captured(1);

    const QStringList outDirs{QDir::homePath() + "/PDF", "/var/spool/cups-pdf/ANONYMOUS",
                              "/var/spool/cups-pdf/" + qEnvironmentVariable("USER", "root")};
    const QDateTime start = QDateTime::currentDateTime().addSecs(-1);

    PrintingModule::setDirectory(QStringLiteral(PRINTING_MODULE_DIR));
    Printer::setInstance(nullptr);
    Built built;
    PreviewWindow &form = *built.form;
    // The window built before the printer list is read in a fresh one; this
    // one was made after the queue existed.
    const int index = form.printerBox->findText(name);
    QVERIFY2(index >= 0, qPrintable(name));
    form.printerBox->setCurrentIndex(index);
    emit form.printerBox->activated(index);
    QCOMPARE(Printer::instance().printerIndex(), index);
    form.printSheet();
    QVERIFY2(m_errors.isEmpty(), qPrintable(m_errors.join("; ")));

    QString found;
    for (int wait = 0; wait < 600 && found.isEmpty(); ++wait) {
        for (const QString &d : outDirs) {
            QDirIterator it(d, {"*.pdf"}, QDir::Files);
            while (it.hasNext()) {
                const QString file = it.next();
                if (QFileInfo(file).lastModified() >= start && pdfPages(file) > 0)
                    found = file;
            }
        }
        if (found.isEmpty())
            QTest::qWait(100);
    }
    QVERIFY2(!found.isEmpty(), "no PDF came out of the queue");
    QCOMPARE(pdfPages(found), 1);
    QFile::remove(found);
}

QTEST_MAIN(tst_Printer)
#include "tst_printer.moc"
