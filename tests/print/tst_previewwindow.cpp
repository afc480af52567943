// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The preview window: its controls, creation, the opening animation and its
// shape, the views, the printer choice and the print.
#include "accessibletree.h"
#include "clock.h"
#include "creditline.h"
#include "datetime.h"
#include "errorbox.h"
#include "errors.h"
#include "fakeprinter.h"
#include "fakesheethost.h"
#include "imagebox.h"
#include "previewgeometry.h"
#include "savedialog.h"
#include "sheetview.h"
#include "spinedit.h"
#include "previewwindow.h"
#include "syscolors.h"
#include "raisedpanel.h"
#include "testfiles.h"
#include "ellipsebutton.h"
#include "quietmasks.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>
#include <memory>

namespace {

// A preview window over a fake main window and a fake printer, on a fixed
// day. Its timer keeps running but never fires on its own: the tests tick it.
struct Preview
{
    FakeSheetHost host;
    FakePrinter printer;
    QStringList errors;
    std::unique_ptr<PreviewWindow> form;

    explicit Preview(QStringList printers = {QStringLiteral("Laser"), QStringLiteral("PDF")})
    {
        printer.names = printers;
        Printer::setInstance(&printer);
        Clock::setToday(QDate(2024, 2, 10));
        ErrorBox::setRecorder([this](const QString &m) { errors << m; });
        form = std::make_unique<PreviewWindow>(host);
        form->shapeTimer->start(3600 * 1000);
    }
    ~Preview()
    {
        form.reset();
        ErrorBox::setRecorder({});
        Printer::setInstance(nullptr);
        Clock::setToday(std::nullopt);
    }
    void chooseView(int index)
    {
        form->viewBox->setCurrentIndex(index);
        emit form->viewBox->activated(index);
    }
    void typeView(const QString &text)
    {
        form->viewBox->lineEdit()->setText(text);
        emit form->viewBox->lineEdit()->textEdited(text);
    }
    QRect shape() const { return form->mask().boundingRect(); }
};

QRect geometryOf(const PreviewWindow &form, const QString &name)
{
    const auto *w = form.findChild<QWidget *>(name);
    return w ? w->geometry() : QRect();
}

} // namespace

class tst_PreviewWindow : public QObject
{
    Q_OBJECT
    std::unique_ptr<QuietMasks> m_quiet;

private slots:
    void initTestCase() { m_quiet = std::make_unique<QuietMasks>(); }
    void cleanupTestCase() { m_quiet.reset(); }
    void controls_data();
    void controls();
    void creation();
    void panelsAreOpaqueInTheButtonFace_data();
    void panelsAreOpaqueInTheButtonFace();
    void animationBuildsOnceAtTheSeventhTick();
    void animationStopsAtTick108();
    void animationWithRealTimer();
    void resizeSquaresTheShapeFromHalfWidth100();
    void views_data();
    void views();
    void typedViewKeepsDivisor();
    void scaledCopyShowsTheSheet();
    void printerChoice();
    void print();
    void failedPrintIsAbandoned();
    void noPrinter();
    void fileEntriesFollowThePrinters_data();
    void fileEntriesFollowThePrinters();
    void fileEntryChoosesNoPrinter_data();
    void fileEntryChoosesNoPrinter();
    void printToFile_data();
    void printToFile();
    void printToFileCancelled();
    void printToFileThatCannotBeWritten();
    void controlsSayWhatTheyAre_data();
    void controlsSayWhatTheyAre();
    void noReachableControlIsUnnamed_data();
    void noReachableControlIsUnnamed();
    void sheetAndCopyAreNamedByTheirMonth();
    void printerBoxIsNamedByItsJob();
    void anchorsAreNotInTheTree();
    void progressTextShowsWholeAndGoesWithTheBuild_data();
    void progressTextShowsWholeAndGoesWithTheBuild();
    void choosingAMonthBuildsNothingUntilPreview_data();
    void choosingAMonthBuildsNothingUntilPreview();
    void keysPrintAndBuild_data();
    void keysPrintAndBuild();
    void tabReachesBothButtons();
    void choosingAYearBuildsNothingUntilPreview_data();
    void choosingAYearBuildsNothingUntilPreview();
};

void tst_PreviewWindow::controls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<bool>("shown");
    QTest::newRow("preview button") << "qexEllipseButton1" << QRect(8, 2, 105, 32) << true;
    QTest::newRow("print button") << "qexEllipseButton2" << QRect(104, 0, 50, 34) << true;
    QTest::newRow("year and month panel") << "tpanel_tavo2" << QRect(216, 3, 146, 30) << true;
    QTest::newRow("hidden printer button") << "Button1" << QRect(363, 8, 49, 25) << false;
    QTest::newRow("hidden grid step") << "SpeedButton1" << QRect(48, 5, 33, 25) << false;
    QTest::newRow("hidden build") << "SpeedButton2" << QRect(48, 5, 65, 25) << false;
    QTest::newRow("hidden print") << "SpeedButton3" << QRect(120, 5, 33, 25) << false;
    QTest::newRow("sheet, hidden at first") << "PaintBox1" << QRect(0, 0, 553, 757) << false;
    QTest::newRow("scaled copy") << "Image1" << QRect(8, 8, 153, 185) << true;
    QTest::newRow("bottom panel") << "tpanel_tavo1" << QRect(0, 412 - 36, 370, 36) << true;
    QTest::newRow("scroll box") << "ScrollBox1" << QRect(0, 0, 370, 412 - 36) << true;
}

void tst_PreviewWindow::controls()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(bool, shown);
    Preview p;
    QCOMPARE(geometryOf(*p.form, name), geometry);
    QCOMPARE(!p.form->findChild<QWidget *>(name)->isHidden(), shown);
}

void tst_PreviewWindow::creation()
{
    Preview p;
    PreviewWindow &f = *p.form;
    QCOMPARE(f.windowTitle(), QStringLiteral("Предпросмотр и Печать"));
    QCOMPARE(f.size(), QSize(370, 412));
    QCOMPARE(f.previewButton->caption(), QStringLiteral("Предпросмотр"));
    QCOMPARE(f.printButton->caption(), QStringLiteral("Печать"));
    QCOMPARE(f.yearSpin->value(), 2024);
    QCOMPARE(f.monthCaption->text(), QStringLiteral("Месяц"));
    // A screen reader reads the month field with its label.
    const auto labels = QAccessible::queryAccessibleInterface(f.monthBox)->relations(QAccessible::Label);
    QCOMPARE(labels.size(), 1);
    QCOMPARE(labels.first().first->object(), f.monthCaption);
    QCOMPARE(f.monthBox->count(), 12);
    QCOMPARE(f.monthBox->currentText(), QStringLiteral("Февраль"));
    QVERIFY(!f.monthBox->isEditable());
    QCOMPARE(f.viewBox->currentText(), QStringLiteral("75%"));
    QCOMPARE(f.viewBox->count(), 3);
    QCOMPARE(f.printerBox->count(), 2 + 2);           // the printers, then the two files
    QCOMPARE(f.printerBox->itemText(1), QStringLiteral("PDF"));
    QCOMPARE(f.printerBox->currentIndex(), -1);
    QCOMPARE(f.printerBox->currentText(), QStringLiteral("принтеры"));
    QVERIFY(f.progressLabel->isHidden());
    QCOMPARE(f.progressLabel->text(), QStringLiteral("Wait"));
    QVERIFY(f.progressLabel->font().bold());
    QCOMPARE(f.progressLabel->font().pixelSize(), 24);
    QCOMPARE(f.ZoomDivisor, 1);
    QCOMPARE(f.ProgressPercent, 0);
    QCOMPARE(f.shapeTimer->isActive(), true);
    // The first shape is the 20 x 20 spot around the centre of the size as
    // designed, (190, 224) of 380 x 449, moved into the client area.
    QCOMPARE(p.shape(), QRect(176, 191, 20, 20));
    // The front-to-back order in the scroll box: the progress text, the copy, the sheet.
    const QObjectList order = f.scaledCopy->parentWidget()->children();
    QVERIFY(order.indexOf(f.sheetView) < order.indexOf(f.scaledCopy));
    QVERIFY(order.indexOf(f.scaledCopy) < order.indexOf(f.progressLabel));
    // Nothing was built yet.
    QCOMPARE(p.host.log, QStringList());
}

// The panels keep the platform's panel: opaque, in the button-face colour,
// while the window around them is in the tooltip colour.
void tst_PreviewWindow::panelsAreOpaqueInTheButtonFace_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QPoint>("free");   // a point of the panel no control covers
    QTest::newRow("bottom panel") << "tpanel_tavo1" << QPoint(156, 18);
    QTest::newRow("year and month panel") << "tpanel_tavo2" << QPoint(141, 15);
}

void tst_PreviewWindow::panelsAreOpaqueInTheButtonFace()
{
    QFETCH(QString, name);
    QFETCH(QPoint, free);
    Preview p;
    auto *panel = p.form->findChild<RaisedPanel *>(name);
    QVERIFY(panel);
    QVERIFY(panel->autoFillBackground());
    QCOMPARE(panel->childAt(free), nullptr);
    QVERIFY(SysColor::btnFace() != SysColor::infoBk());
    QCOMPARE(p.form->palette().color(QPalette::Window), SysColor::infoBk());
    QCOMPARE(QColor(panel->grab().toImage().pixel(free)), SysColor::btnFace());
}

void tst_PreviewWindow::animationBuildsOnceAtTheSeventhTick()
{
    Preview p;
    int builtAt = 0;
    for (int tick = 1; tick <= 120 && p.form->shapeTimer->isActive(); ++tick) {
        p.form->growShape();
        QCOMPARE(p.form->RegionHalfWidth, 10 + 4 * tick);
        QCOMPARE(p.shape(), PreviewGeometry::toClient(PreviewGeometry::shapeEllipse(QSize(378, 439),
                                                                                  10 + 4 * tick, 10 + 4 * tick)));
        if (builtAt == 0 && p.host.count("sheetRequest") > 0)
            builtAt = tick;
    }
    QCOMPARE(builtAt, 7);
    QCOMPARE(p.host.count("sheetRequest"), 1);
    QCOMPARE(p.host.count("aftermath"), 1);   // February 2024, built in full
    QCOMPARE(DateTime::toDate(p.host.date), QDate(2024, 2, 16));
    QVERIFY(p.errors.isEmpty());
}

void tst_PreviewWindow::animationStopsAtTick108()
{
    Preview p;
    int tick = 0;
    while (p.form->shapeTimer->isActive() && tick < 200) {
        p.form->growShape();
        ++tick;
    }
    QCOMPARE(tick, 108);
    QCOMPARE(p.form->RegionHalfWidth, 442);
    QCOMPARE(p.form->RegionHalfHeight, 442);
    // The last ellipse stays and covers the whole client area.
    QCOMPARE(p.shape(), QRect(185 - 442, 197 - 442, 884, 884));
}

// With the real 10 ms timer and event loop: the build lets events run inside
// the 7th tick, the animation still starts one build only and runs to its end.
// (Qt does not re-enter a timer's handler, so the ellipse waits for the build.)
void tst_PreviewWindow::animationWithRealTimer()
{
    Preview p;
    p.form->shapeTimer->start(PreviewWindow::TimerInterval);
    p.form->show();
    QTRY_VERIFY_WITH_TIMEOUT(!p.form->shapeTimer->isActive(), 20000);
    QCOMPARE(p.form->RegionHalfWidth, 442);
    QCOMPARE(p.host.count("sheetRequest"), 1);
    QCOMPARE(p.host.count("aftermath"), 1);
    QVERIFY(!p.form->buildRunning());
    QVERIFY(p.form->progressLabel->isHidden());
    QVERIFY(!p.form->sheetView->isHidden());
    QVERIFY(p.errors.isEmpty());
}

void tst_PreviewWindow::resizeSquaresTheShapeFromHalfWidth100()
{
    Preview p;
    p.form->show();
    QVERIFY(QTest::qWaitForWindowExposed(p.form.get()));
    for (int tick = 0; tick < 22; ++tick)
        p.form->growShape();
    QCOMPARE(p.form->RegionHalfWidth, 98);
    const QRect ellipse = p.shape();
    p.form->resize(500, 450);
    QCOMPARE(p.form->size(), QSize(500, 450));
    QCOMPARE(p.shape(), ellipse);
    QVERIFY(!p.form->mask().contains(QPoint(0, 0)));

    p.form->growShape();
    QCOMPARE(p.form->RegionHalfWidth, 102);
    p.form->resize(520, 460);
    // The rectangle of the outer size, moved into the client area: all of it.
    QCOMPARE(p.shape(), QRect(-4, -23, 528, 487));
    QVERIFY(p.form->mask().contains(QPoint(0, 0)));
    QVERIFY(p.form->mask().contains(QPoint(519, 459)));

    // The next tick brings the ellipse back.
    p.form->growShape();
    QCOMPARE(p.shape(), PreviewGeometry::toClient(PreviewGeometry::shapeEllipse(QSize(528, 487), 106, 106)));
    // And the bottom panel and scroll box follow the size.
    QCOMPARE(p.form->bottomPanel->geometry(), QRect(0, 460 - 36, 520, 36));
    QCOMPARE(p.form->scrollBox->geometry(), QRect(0, 0, 520, 460 - 36));
}

// Choosing views one after the other: the divisor, what is shown, the copy's size.
void tst_PreviewWindow::views_data()
{
    QTest::addColumn<QList<int>>("choices");
    QTest::addColumn<QList<int>>("divisors");
    QTest::addColumn<QList<bool>>("copyShown");
    QTest::addColumn<QList<QSize>>("copySizes");
    QTest::newRow("50%, 75%, 100%") << QList<int>{2, 1, 0} << QList<int>{2, 2, 1}
        << QList<bool>{true, false, true} << QList<QSize>{{406, 574}, {406, 574}, {812, 1148}};
    QTest::newRow("75% first") << QList<int>{1, 2} << QList<int>{1, 2}
        << QList<bool>{false, true} << QList<QSize>{{812, 1148}, {406, 574}};
}

void tst_PreviewWindow::views()
{
    QFETCH(QList<int>, choices);
    QFETCH(QList<int>, divisors);
    QFETCH(QList<bool>, copyShown);
    QFETCH(QList<QSize>, copySizes);
    Preview p;
    for (int k = 0; k < choices.size(); ++k) {
        p.chooseView(choices[k]);
        QCOMPARE(p.form->ZoomDivisor, divisors[k]);
        QCOMPARE(!p.form->scaledCopy->isHidden(), copyShown[k]);
        QCOMPARE(!p.form->sheetView->isHidden(), !copyShown[k]);
        QCOMPARE(p.form->scaledCopy->size(), copySizes[k]);
        QCOMPARE(p.form->scaledCopy->picture().size(), copySizes[k]);
    }
    QVERIFY(p.errors.isEmpty());
}

void tst_PreviewWindow::typedViewKeepsDivisor()
{
    Preview p;
    p.chooseView(2);
    p.typeView(QStringLiteral("33%"));
    QCOMPARE(p.form->ZoomDivisor, 2);
    QVERIFY(!p.form->scaledCopy->isHidden());
    QVERIFY(p.form->sheetView->isHidden());
    // Setting the box from code runs nothing.
    p.form->viewBox->setCurrentIndex(0);
    QCOMPARE(p.form->ZoomDivisor, 2);
}

// The copy is the sheet stretched: the frame on its edges, the chart where
// the sheet has it.
void tst_PreviewWindow::scaledCopyShowsTheSheet()
{
    Preview p;
    p.form->buildPreview();
    p.chooseView(0);
    const QImage copy = p.form->scaledCopy->picture();
    QCOMPARE(copy.size(), QSize(812, 1148));
    QCOMPARE(copy.pixel(0, 0) | 0xff000000u, 0xff000000u);
    QCOMPARE(copy.pixel(811, 1147) | 0xff000000u, 0xff000000u);
    QCOMPARE(copy.pixel(5, 5) | 0xff000000u, 0xffffffffu);
    // (100, 100) of the sheet is in the chart; 812 / 553 and 1148 / 757 apart.
    const QRgb inChart = p.form->sheet().pixel(100, 100) | 0xff000000u;
    QVERIFY(inChart != 0xffffffffu);
    QCOMPARE(copy.pixel(147, 152) | 0xff000000u, inChart);
    // A later build does not remake the copy.
    p.host.person = QStringLiteral("Другой");
    p.form->buildPreview();
    QCOMPARE(p.form->scaledCopy->picture(), copy);
}

void tst_PreviewWindow::printerChoice()
{
    Preview p;
    p.form->printerBox->setCurrentIndex(1);
    QCOMPARE(p.printer.log, QStringList());   // setting from code chooses nothing
    emit p.form->printerBox->activated(1);
    QCOMPARE(p.printer.index, 1);
    p.form->printerBox->lineEdit()->setText(QStringLiteral("Laser 2"));
    emit p.form->printerBox->lineEdit()->textEdited(QStringLiteral("Laser 2"));
    QCOMPARE(p.printer.index, -1);
    p.form->printerBox->setCurrentIndex(0);
    p.form->printerButton->click();
    QCOMPARE(p.printer.index, 0);
    QCOMPARE(p.printer.log, (QStringList{"setPrinterIndex 1", "setPrinterIndex -1", "setPrinterIndex 0"}));
}

// One document of one page: the sheet with the credit line, stretched into
// the page less its margins.
void tst_PreviewWindow::print()
{
    Preview p;
    p.form->buildPreview();
    p.form->printButton->click();
    QVERIFY(p.errors.isEmpty());
    QCOMPARE(p.printer.log, (QStringList{"beginDoc", "draw", "endDoc"}));
    QCOMPARE(p.printer.drawnRect, QRect(QPoint(600, 850), QPoint(4199, 5666)));
    QCOMPARE(p.printer.drawnImage, p.form->sheet());

    // The credit line, 6 points black on white, at (50, 737).
    QImage expected(p.form->sheet().size(), QImage::Format_RGB32);
    expected.fill(Qt::white);
    Canvas canvas(expected);
    canvas.setFontSize(6);
    canvas.setFontColor(Qt::black);
    canvas.textOut(50, 737, PrintSettings::creditLine());
    const QRect box(50, 737, canvas.textWidth(PrintSettings::creditLine()), canvas.textHeight("Б"));
    bool inked = false;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x) {
            QCOMPARE(p.form->sheet().pixel(x, y), expected.pixel(x, y));
            inked = inked || (expected.pixel(x, y) | 0xff000000u) == 0xff000000u;
        }
    QVERIFY(inked);

    // Printing again writes the same line at the same place.
    const QImage once = p.form->sheet().copy();
    p.form->printSheet();
    QCOMPARE(p.form->sheet(), once);
}

void tst_PreviewWindow::failedPrintIsAbandoned()
{
    Preview p;
    p.printer.failDraw = true;
    p.form->printButton->click();
    QCOMPARE(p.printer.log, (QStringList{"beginDoc", "draw", "abort"}));
    QCOMPARE(p.errors, QStringList{"Бумага кончилась"});
}

// Without a printer: empty list, and a view choice or a print shows the error
// and keeps what was done up to the failing question.
void tst_PreviewWindow::noPrinter()
{
    Preview p(QStringList{});
    QCOMPARE(p.form->printerBox->count(), 2);     // the two files only
    p.form->show();
    p.chooseView(2);
    QCOMPARE(p.errors, QStringList{"Не выбран принтер по умолчанию"});
    QCOMPARE(p.form->ZoomDivisor, 2);
    QVERIFY(!p.form->scaledCopy->isHidden());
    QVERIFY(p.form->sheetView->isHidden());
    QCOMPARE(p.form->scaledCopy->size(), QSize(153, 185));

    const QImage before = p.form->sheet().copy();
    p.form->printButton->click();
    QCOMPARE(p.errors.size(), 2);
    QCOMPARE(p.errors.last(), QStringLiteral("Не выбран принтер по умолчанию"));
    QVERIFY(p.form->sheet() != before);       // the credit line is on the sheet
    QVERIFY(p.printer.log.isEmpty());
    QVERIFY(p.form->isVisible());
}

namespace {

void chooseOutput(Preview &p, int index)
{
    p.form->printerBox->setCurrentIndex(index);
    emit p.form->printerBox->activated(index);
}

// The save dialog answers with the given path and remembers what it proposed.
struct DialogAnswer
{
    QString proposed;
    explicit DialogAnswer(const QString &answer)
    {
        SaveDialog::setChooser([this, answer](const QString &path) {
            proposed = path;
            return answer;
        });
    }
    ~DialogAnswer() { SaveDialog::setChooser({}); }
};

} // namespace

void tst_PreviewWindow::fileEntriesFollowThePrinters_data()
{
    QTest::addColumn<QStringList>("printers");
    QTest::newRow("two printers") << QStringList{"Laser", "PDF"};
    QTest::newRow("no printer") << QStringList{};
}

void tst_PreviewWindow::fileEntriesFollowThePrinters()
{
    QFETCH(QStringList, printers);
    Preview p(printers);
    QStringList items;
    for (int i = 0; i < p.form->printerBox->count(); ++i)
        items << p.form->printerBox->itemText(i);
    QCOMPARE(items, printers + QStringList({"Файл PDF…", "Файл PNG…"}));
    QCOMPARE(p.form->printerBox->currentText(), QStringLiteral("принтеры"));
    QCOMPARE(p.form->output(), PreviewWindow::Output::Printer);
}

// A file is no printer: the printer object goes to the default. The scaled
// copy takes the A4 page of a PDF (210 x 297 mm at 4 pixels a millimetre) and
// the printer's area for PNG, which has no page.
void tst_PreviewWindow::fileEntryChoosesNoPrinter_data()
{
    QTest::addColumn<int>("entry");
    QTest::addColumn<int>("output");
    QTest::addColumn<QSize>("copy");
    QTest::newRow("PDF") << 2 << int(PreviewWindow::Output::PdfFile) << QSize(840, 1188);
    QTest::newRow("PNG") << 3 << int(PreviewWindow::Output::PngFile) << QSize(812, 1148);
    QTest::newRow("back to a printer") << 1 << int(PreviewWindow::Output::Printer) << QSize(812, 1148);
}

void tst_PreviewWindow::fileEntryChoosesNoPrinter()
{
    QFETCH(int, entry);
    QFETCH(int, output);
    QFETCH(QSize, copy);
    Preview p;
    chooseOutput(p, 0);
    chooseOutput(p, entry);
    QCOMPARE(int(p.form->output()), output);
    QCOMPARE(p.printer.index, entry < 2 ? entry : -1);
    p.chooseView(0);
    QCOMPARE(p.form->scaledCopy->size(), copy);
    QVERIFY(p.errors.isEmpty());
}

// "Печать" with a file chosen proposes the person's and month's name, writes
// the file and prints nothing: the PDF with the credit line, like a print;
// the PNG the sheet as shown.
void tst_PreviewWindow::printToFile_data()
{
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("name");
    QTest::newRow("PDF") << 2 << "Биоритмы Иванов Иван Февраль 2024.pdf";
    QTest::newRow("PNG") << 3 << "Биоритмы Иванов Иван Февраль 2024.png";
}

void tst_PreviewWindow::printToFile()
{
    QFETCH(int, entry);
    QFETCH(QString, name);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("лист");
    Preview p;
    p.form->buildPreview();
    const QImage built = p.form->sheet().copy();
    chooseOutput(p, entry);
    DialogAnswer dialog(path);
    p.form->printButton->click();
    QVERIFY2(p.errors.isEmpty(), qPrintable(p.errors.join("; ")));
    QCOMPARE(QFileInfo(dialog.proposed).fileName(), name);
    QVERIFY(p.printer.log.filter("Doc").isEmpty());
    const QByteArray bytes = TestFiles::readBytes(path);
    if (entry == 2) {
        QCOMPARE(bytes.left(5), QByteArray("%PDF-"));
        QVERIFY(p.form->sheet() != built);          // the credit line
    } else {
        QCOMPARE(QImage::fromData(bytes, "PNG").convertToFormat(QImage::Format_RGB32), built);
        QCOMPARE(p.form->sheet(), built);
    }
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"лист"});
}

void tst_PreviewWindow::printToFileCancelled()
{
    Preview p;
    p.form->buildPreview();
    const QImage built = p.form->sheet().copy();
    chooseOutput(p, 2);
    DialogAnswer dialog(QString{});
    p.form->printButton->click();
    QVERIFY(!dialog.proposed.isEmpty());
    QVERIFY(p.errors.isEmpty());
    QCOMPARE(p.form->sheet(), built);
    QVERIFY(p.printer.log.filter("Doc").isEmpty());
}

// The reason goes to the error box, and no file or part of one is left.
void tst_PreviewWindow::printToFileThatCannotBeWritten()
{
    QTemporaryDir dir;
    TestFiles::writeBytes(dir.filePath("файл"), "x");
    Preview p;
    p.form->buildPreview();
    chooseOutput(p, 3);
    DialogAnswer dialog(dir.filePath("файл/лист.png"));
    p.form->printButton->click();
    QCOMPARE(p.errors.size(), 1);
    QVERIFY2(p.errors.first().startsWith("Не удалось записать файл «" + dir.filePath("файл/лист.png") + "»: "),
             qPrintable(p.errors.first()));
    QVERIFY(p.errors.first().size() > QStringLiteral("Не удалось записать файл «»: ").size() + dir.filePath("файл/лист.png").size());
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"файл"});
}

namespace {

QAccessibleInterface *accessible(QObject *object)
{
    return QAccessible::queryAccessibleInterface(object);
}

// A choice made and its events run has built nothing (the host's log is
// still `before`); "Предпросмотр" then builds the sheet named `sheet`.
void buildsOnlyOnPreview(Preview &p, const QStringList &before, const QString &sheet)
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QCOMPARE(p.host.log, before);
    QVERIFY(accessible(p.form->sheetView)->text(QAccessible::Name) != sheet);

    p.form->previewButton->click();
    QCOMPARE(p.host.count(QStringLiteral("sheetRequest")), 1);
    QCOMPARE(accessible(p.form->sheetView)->text(QAccessible::Name), sheet);
}

} // namespace

void tst_PreviewWindow::controlsSayWhatTheyAre_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");

    // A combo box is named by its text (its label, when it has one, is a
    // relation; the month's is checked with the window's creation), but for
    // the printer box, whose text starts as a prompt.
    QTest::newRow("window") << "" << int(QAccessible::Dialog) << "Предпросмотр и Печать" << "";
    QTest::newRow("preview button") << "qexEllipseButton1" << int(QAccessible::Button) << "Предпросмотр" << "Построить лист месяца (Enter в поле месяца)";
    QTest::newRow("print button") << "qexEllipseButton2" << int(QAccessible::Button) << "Печать"
                                  << "Печать листа (" + QKeySequence(QKeySequence::Print).toString(QKeySequence::NativeText) + ")";
    QTest::newRow("month") << "CB_Manz" << int(QAccessible::ComboBox) << "Февраль" << "";
    QTest::newRow("year") << "SE_Year" << int(QAccessible::SpinBox) << "Год" << "Год листа: любой от 1 до 9999";
    QTest::newRow("view") << "ComboBox1" << int(QAccessible::ComboBox) << "75%" << "Вид листа";
    QTest::newRow("view's edit field") << "ComboBox1/edit" << int(QAccessible::EditableText) << "Вид листа" << "";
    QTest::newRow("printer") << "ComboBox2" << int(QAccessible::ComboBox) << "Принтер" << "";
    QTest::newRow("printer's edit field") << "ComboBox2/edit" << int(QAccessible::EditableText) << "Принтер" << "";
    QTest::newRow("sheet, not built") << "PaintBox1" << int(QAccessible::Graphic) << "Лист месяца" << "";
    QTest::newRow("copy, not made") << "Image1" << int(QAccessible::Graphic) << "Копия листа месяца" << "";
    QTest::newRow("scroll box") << "ScrollBox1" << int(QAccessible::Client) << "Просмотр листа" << "";
}

void tst_PreviewWindow::controlsSayWhatTheyAre()
{
    QFETCH(QString, control);
    QFETCH(int, role);
    QFETCH(QString, name);
    QFETCH(QString, description);

    Preview p;
    const QStringList path = control.split(u'/');
    QObject *object = control.isEmpty() ? p.form.get() : p.form->findChild<QObject *>(path.first());
    QVERIFY(object);
    if (path.size() > 1)
        object = qobject_cast<QComboBox *>(object)->lineEdit();
    QAccessibleInterface *iface = accessible(object);
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::Role(role));
    QCOMPARE(iface->text(QAccessible::Name), name);
    QCOMPARE(iface->text(QAccessible::Description), description);
}

void tst_PreviewWindow::noReachableControlIsUnnamed_data()
{
    QTest::addColumn<int>("view");     // -1: as opened, no build yet
    QTest::newRow("as opened") << -1;
    QTest::newRow("built, 100%") << 0;
    QTest::newRow("built, 75%") << 1;
    QTest::newRow("built, 50%") << 2;
}

// Walking the window as a screen reader does, every visible object without
// children says what it is, the edit fields of the two boxes included; the
// sheet or its copy is among them.
void tst_PreviewWindow::noReachableControlIsUnnamed()
{
    QFETCH(int, view);

    Preview p;
    p.form->resize(560, 412);   // the printer box in view too
    p.form->show();
    QVERIFY(QTest::qWaitForWindowExposed(p.form.get()));
    if (view >= 0) {
        p.form->buildPreview();
        p.chooseView(view);
    }
    QCoreApplication::sendPostedEvents();   // the scroll bars follow the pictures' extent
    const AccessibleTree::Walk walk = AccessibleTree::walk(p.form.get());
    QVERIFY2(walk.unnamed.isEmpty(), qPrintable(walk.unnamed.join(QStringLiteral(", "))));
    for (QObject *control : std::initializer_list<QObject *>{
             p.form->previewButton, p.form->printButton, p.form->monthBox, p.form->viewBox,
             p.form->viewBox->lineEdit(), p.form->printerBox, p.form->printerBox->lineEdit()})
        QVERIFY2(walk.reached.contains(control), qPrintable(control->objectName()));
    QVERIFY(walk.reached.contains(view == 1 ? static_cast<QObject *>(p.form->sheetView) : p.form->scaledCopy));
    // The built sheet is taller than the window, and wider at "100%" and "75%".
    if (view >= 0)
        QVERIFY(walk.reached.contains(p.form->scrollBox->verticalScrollBar()));
    if (view == 0 || view == 1)
        QVERIFY(walk.reached.contains(p.form->scrollBox->horizontalScrollBar()));
    QVERIFY(p.errors.isEmpty());
}

// The sheet says the month it was built for; the copy, the month of the sheet
// it was made from, until a view is chosen again.
void tst_PreviewWindow::sheetAndCopyAreNamedByTheirMonth()
{
    Preview p;
    p.form->buildPreview();
    QCOMPARE(accessible(p.form->sheetView)->text(QAccessible::Name), QStringLiteral("Лист месяца: Февраль 2024"));
    QCOMPARE(accessible(p.form->scaledCopy)->text(QAccessible::Name), QStringLiteral("Копия листа месяца"));
    p.chooseView(2);
    QCOMPARE(accessible(p.form->scaledCopy)->text(QAccessible::Name),
             QStringLiteral("Копия листа месяца: Февраль 2024"));

    // Another month chosen: nothing changes until it is built.
    p.form->monthBox->setCurrentIndex(10);
    QCOMPARE(accessible(p.form->sheetView)->text(QAccessible::Name), QStringLiteral("Лист месяца: Февраль 2024"));
    p.form->previewButton->click();
    QCOMPARE(accessible(p.form->sheetView)->text(QAccessible::Name), QStringLiteral("Лист месяца: Ноябрь 2024"));
    QCOMPARE(accessible(p.form->scaledCopy)->text(QAccessible::Name),
             QStringLiteral("Копия листа месяца: Февраль 2024"));
    p.chooseView(0);
    QCOMPARE(accessible(p.form->scaledCopy)->text(QAccessible::Name),
             QStringLiteral("Копия листа месяца: Ноябрь 2024"));

    // The command line's sheet of another year.
    p.form->setSheetMonth(2019, 0);
    p.form->buildPreview();
    QCOMPARE(accessible(p.form->sheetView)->text(QAccessible::Name), QStringLiteral("Лист месяца: Январь 2019"));
    QVERIFY(p.errors.isEmpty());
}

// The printer box keeps its name whatever it shows; what it shows is its
// value. It stays a combo box: its list and edit field, its list opened by a
// screen reader's command.
void tst_PreviewWindow::printerBoxIsNamedByItsJob()
{
    Preview p;
    p.form->show();
    QVERIFY(QTest::qWaitForWindowExposed(p.form.get()));
    QComboBox *box = p.form->printerBox;
    QAccessibleInterface *iface = accessible(box);
    QVERIFY(iface);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Принтер"));
    QCOMPARE(iface->text(QAccessible::Value), QStringLiteral("принтеры"));
    chooseOutput(p, 1);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Принтер"));
    QCOMPARE(iface->text(QAccessible::Value), QStringLiteral("PDF"));

    QCOMPARE(iface->childCount(), 2);
    QCOMPARE(iface->child(0)->object(), box->view());
    QCOMPARE(iface->child(1)->object(), box->lineEdit());
    QCOMPARE(iface->indexOfChild(iface->child(1)), 1);
    QCOMPARE(iface->child(1)->parent(), iface);

    QAccessibleActionInterface *actions = iface->actionInterface();
    QVERIFY(actions);
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::showMenuAction()));
    actions->doAction(QAccessibleActionInterface::showMenuAction());
    QVERIFY(QTest::qWaitFor([&] { return box->view()->isVisible(); }));
    actions->doAction(QAccessibleActionInterface::showMenuAction());
    QVERIFY(QTest::qWaitFor([&] { return !box->view()->isVisible(); }));
    QVERIFY(p.errors.isEmpty());
}

// The cells' anchors are never shown: a screen reader walking the window,
// hidden objects included, meets none of them, after one build or two; the
// sheet it walks past is still there.
void tst_PreviewWindow::anchorsAreNotInTheTree()
{
    Preview p;
    for (int build = 1; build <= 2; ++build) {
        p.form->buildPreview();
        const QList<QLabel *> anchors = p.form->findChildren<QLabel *>(
            QRegularExpression(QStringLiteral("^N[1-6][1-7]$")), Qt::FindDirectChildrenOnly);
        QCOMPARE(anchors.size(), 29);   // February 2024
        const QList<QAccessibleInterface *> tree = AccessibleTree::everything(p.form.get());
        bool sheetFound = false;
        for (QAccessibleInterface *iface : tree) {
            if (anchors.contains(iface->object()))
                QFAIL(qPrintable(iface->object()->objectName() + QStringLiteral(" is in the tree")));
            QVERIFY(iface->text(QAccessible::Name) != QStringLiteral("11.11.11"));
            sheetFound = sheetFound || iface->object() == p.form->sheetView;
        }
        QVERIFY(sheetFound);
    }
}

void tst_PreviewWindow::progressTextShowsWholeAndGoesWithTheBuild_data()
{
    QTest::addColumn<bool>("fails");
    QTest::newRow("completed build") << false;
    QTest::newRow("failed build") << true;
}

// While "Предпросмотр" builds, "N %" shows whole in the view whenever events
// run, and the text goes when the build ends, however it ends.
void tst_PreviewWindow::progressTextShowsWholeAndGoesWithTheBuild()
{
    QFETCH(bool, fails);
    Preview p;
    p.form->show();
    QVERIFY(QTest::qWaitForWindowExposed(p.form.get()));
    QLabel *progress = p.form->progressLabel;
    QStringList texts, cut;
    // A zero timer fires each time the build lets events run.
    QTimer watcher;
    watcher.setInterval(0);
    connect(&watcher, &QTimer::timeout, &watcher, [&] {
        if (!p.form->buildRunning())
            return;
        texts << progress->text();
        // Whole inside the scrolled area and inside the view's window on it.
        const QRect onArea = progress->geometry();
        const QRect inView(progress->mapTo(p.form->scrollBox->viewport(), QPoint(0, 0)), progress->size());
        if (progress->isHidden() || !progress->parentWidget()->rect().contains(onArea)
            || !p.form->scrollBox->viewport()->rect().contains(inView))
            cut << progress->text();
    });
    watcher.start();
    if (fails)
        p.host.onRequest = [] { throw EConvertError(QStringLiteral("x")); };
    p.form->previewButton->click();
    watcher.stop();
    if (!fails)
        QVERIFY(!texts.isEmpty());
    QCOMPARE(cut, QStringList());
    QCOMPARE(p.errors.size(), fails ? 1 : 0);
    QVERIFY(progress->isHidden());
    QCOMPARE(p.form->ProgressPercent, 0);
    QVERIFY(!p.form->buildRunning());
}

void tst_PreviewWindow::choosingAMonthBuildsNothingUntilPreview_data()
{
    QTest::addColumn<QDate>("today");
    QTest::addColumn<int>("month");       // index in the month box
    QTest::addColumn<QString>("sheet");   // the sheet the build names
    QTest::newRow("January in December: this year's") << QDate(2024, 12, 10) << 0 << "Лист месяца: Январь 2024";
    QTest::newRow("November in February") << QDate(2024, 2, 10) << 10 << "Лист месяца: Ноябрь 2024";
}

// The user picks a month: nothing is built until "Предпросмотр", which then
// builds that month of the current year, even when it has passed.
void tst_PreviewWindow::choosingAMonthBuildsNothingUntilPreview()
{
    QFETCH(QDate, today);
    QFETCH(int, month);
    QFETCH(QString, sheet);
    Preview p;
    Clock::setToday(today);
    p.form->show();
    QVERIFY(QTest::qWaitForWindowExposed(p.form.get()));
    const QStringList before = p.host.log;
    p.form->monthBox->setFocus();
    QTest::keyClick(p.form->monthBox, Qt::Key_Home);
    for (int i = 0; i < month; ++i)
        QTest::keyClick(p.form->monthBox, Qt::Key_Down);
    QCOMPARE(p.form->monthBox->currentIndex(), month);
    buildsOnlyOnPreview(p, before, sheet);
    QVERIFY(!QTest::currentTestFailed());
    QVERIFY(p.errors.isEmpty());
}

void tst_PreviewWindow::keysPrintAndBuild_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<QString>("does");   // "print" or "build"
    for (const char *focus : {"CB_Manz", "ComboBox1", "ComboBox2", "qexEllipseButton1"})
        QTest::addRow("Ctrl+P on %s", focus) << QString::fromLatin1(focus) << QKeySequence(QKeySequence::Print)
                                             << "print";
    QTest::newRow("Enter on the month") << "CB_Manz" << QKeySequence(Qt::Key_Return) << "build";
    QTest::newRow("keypad Enter on the month") << "CB_Manz" << QKeySequence(Qt::KeypadModifier | Qt::Key_Enter)
                                               << "build";
    QTest::newRow("Space on Предпросмотр") << "qexEllipseButton1" << QKeySequence(Qt::Key_Space) << "build";
    QTest::newRow("Enter on Печать") << "qexEllipseButton2" << QKeySequence(Qt::Key_Return) << "print";
}

// The preview without a mouse: Ctrl+P prints wherever the focus is, Enter on
// the month builds it, and a focused button takes Enter and Space.
void tst_PreviewWindow::keysPrintAndBuild()
{
    QFETCH(QString, focus);
    QFETCH(QKeySequence, keys);
    QFETCH(QString, does);
    Preview p;
    p.form->show();
    p.form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(p.form.get()));
    auto *target = p.form->findChild<QWidget *>(focus);
    QVERIFY(target);
    target->setFocus(Qt::TabFocusReason);
    QVERIFY(QTest::qWaitFor([target] { return target->hasFocus() || target->isAncestorOf(QApplication::focusWidget()); }));
    p.form->monthBox->setCurrentIndex(10);
    QTest::keySequence(QApplication::focusWidget(), keys);
    if (does == u"print") {
        QCOMPARE(p.printer.log, (QStringList{"beginDoc", "draw", "endDoc"}));
        QCOMPARE(p.host.count(QStringLiteral("sheetRequest")), 0);
    } else {
        QVERIFY(p.printer.log.isEmpty());
        QCOMPARE(p.host.count(QStringLiteral("sheetRequest")), 1);
        QCOMPARE(accessible(p.form->sheetView)->text(QAccessible::Name), QStringLiteral("Лист месяца: Ноябрь 2024"));
    }
    QVERIFY(p.form->isVisible());
    QVERIFY(p.errors.isEmpty());
}

// Tab goes round the window through both elliptic buttons.
void tst_PreviewWindow::tabReachesBothButtons()
{
    Preview p;
    p.form->show();
    p.form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(p.form.get()));
    p.form->monthBox->setFocus(Qt::TabFocusReason);
    QSet<QWidget *> reached;
    for (int i = 0; i < 12; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        reached.insert(QApplication::focusWidget());
    }
    QVERIFY(reached.contains(p.form->previewButton));
    QVERIFY(reached.contains(p.form->printButton));
    QVERIFY(reached.contains(p.form->monthBox));
}

void tst_PreviewWindow::choosingAYearBuildsNothingUntilPreview_data()
{
    QTest::addColumn<QStringList>("keys");   // typed into the year box: text, or "Up" / "Down"
    QTest::addColumn<int>("year");           // the year the box then shows
    QTest::addColumn<QString>("sheet");      // the sheet the build names (March)
    QTest::newRow("typed") << QStringList{"1999"} << 1999 << "Лист месяца: Март 1999";
    QTest::newRow("stepped up") << QStringList{"Up", "Up"} << 2026 << "Лист месяца: Март 2026";
    QTest::newRow("the first year") << QStringList{"1", "Down"} << 1 << "Лист месяца: Март 1";
    QTest::newRow("the last year") << QStringList{"9999", "Up"} << 9999 << "Лист месяца: Март 9999";
    QTest::newRow("typed past the last year") << QStringList{"12345"} << 12345 << "Лист месяца: Март 9999";
}

// The year beside the month: nothing is built until "Предпросмотр", which
// then builds that month of that year; a PDF is then proposed under it.
void tst_PreviewWindow::choosingAYearBuildsNothingUntilPreview()
{
    QFETCH(QStringList, keys);
    QFETCH(int, year);
    QFETCH(QString, sheet);
    Preview p;
    p.form->show();
    QVERIFY(QTest::qWaitForWindowExposed(p.form.get()));
    const QStringList before = p.host.log;
    p.form->monthBox->setCurrentIndex(2);
    p.form->yearSpin->setFocus();
    for (const QString &key : keys) {
        if (key == QLatin1String("Up") || key == QLatin1String("Down")) {
            QTest::keyClick(p.form->yearSpin, key == QLatin1String("Up") ? Qt::Key_Up : Qt::Key_Down);
        } else {
            QTest::keyClick(p.form->yearSpin, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(p.form->yearSpin, key);
        }
    }
    QCOMPARE(p.form->yearSpin->value(), year);
    buildsOnlyOnPreview(p, before, sheet);
    QVERIFY(!QTest::currentTestFailed());
    QCOMPARE(p.host.aftermaths.size(), 1);
    const int built = sheet.section(u' ', -1).toInt();
    QCOMPARE(DateTime::toDate(p.host.aftermaths.first().currentDate), QDate(built, 3, 16));

    // Saved as a PDF, named after the sheet's year.
    QTemporaryDir dir;
    const int pdf = int(p.printer.names.size());
    p.form->printerBox->setCurrentIndex(pdf);
    emit p.form->printerBox->activated(pdf);
    DialogAnswer dialog(dir.filePath(QStringLiteral("sheet.pdf")));
    p.form->printButton->click();
    QVERIFY2(dialog.proposed.endsWith(QStringLiteral(" Март %1.pdf").arg(built)), qPrintable(dialog.proposed));
    QVERIFY(QFile::exists(dir.filePath(QStringLiteral("sheet.pdf"))));
    QVERIFY(p.errors.isEmpty());
}

QTEST_MAIN(tst_PreviewWindow)
#include "tst_previewwindow.moc"
