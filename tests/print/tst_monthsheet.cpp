// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The month sheet: which month a build covers, the day grid, the day numbers,
// the faces, the header, the chart, heading, legend, and what a build leaves
// behind in the preview window and the main window.
#include "chartpainter.h"
#include "clock.h"
#include "datetime.h"
#include "errorbox.h"
#include "errors.h"
#include "fakeprinter.h"
#include "fakesheethost.h"
#include "monthsheet.h"
#include "pixels.h"
#include "rounding.h"
#include "sheetcomposer.h"
#include "sheetview.h"
#include "previewwindow.h"
#include "uifont.h"

#include <QComboBox>
#include <QLabel>
#include <QRegularExpression>
#include <QSet>
#include <QTimer>
#include <QtTest>
#include <memory>

using Cycle = SheetHost::Cycle;

namespace {

// The legend's fills of the emotional and the intellectual cycle.
const QColor Green(0, 128, 0);
const QColor Azure(0, 128, 255);

// A preview window over a fake main window, for a month of a fixed year. The
// timer is stopped: the tests run the handlers themselves.
struct Preview
{
    FakeSheetHost host;
    FakePrinter printer;
    std::unique_ptr<PreviewWindow> form;

    Preview(int year, int monthIndex)
    {
        Printer::setInstance(&printer);
        Clock::setToday(QDate(year, monthIndex + 1, 10));
        form = std::make_unique<PreviewWindow>(host);
        form->shapeTimer->stop();
        form->monthBox->setCurrentIndex(monthIndex);
    }
    ~Preview()
    {
        form.reset();
        Printer::setInstance(nullptr);
        Clock::setToday(std::nullopt);
    }
    void choose(int year, int monthIndex)
    {
        Clock::setToday(QDate(year, 1, 1));
        form->monthBox->setCurrentIndex(monthIndex);
    }
    // The anchors in reading order: the k-th is the cell of day k + 1.
    QList<QLabel *> anchors() const
    {
        QList<QLabel *> list = form->findChildren<QLabel *>(QRegularExpression(QStringLiteral("^N\\d\\d$")),
                                                            Qt::FindDirectChildrenOnly);
        std::sort(list.begin(), list.end(), [](QLabel *a, QLabel *b) {
            return std::pair(a->y(), a->x()) < std::pair(b->y(), b->x());
        });
        return list;
    }
};

QString colourName(QRgb c)
{
    return QStringLiteral("(%1, %2, %3)").arg(qRed(c)).arg(qGreen(c)).arg(qBlue(c));
}

// The colours present in a box of the sheet.
QSet<QRgb> coloursIn(const QImage &image, const QRect &box)
{
    QSet<QRgb> colours;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            colours.insert(image.pixel(x, y) | 0xff000000u);
    return colours;
}

// Compares a text box on the sheet with the same text drawn alone (its first
// columns and rows, when given); returns the first pixel that differs, or an
// empty string.
QString textDiff(const QImage &sheet, QPoint at, const QString &text, int points, QColor colour,
                 QColor brush, int columns = -1, int rows = -1)
{
    QImage probe(1, 1, QImage::Format_RGB32);
    Canvas measure(probe);
    measure.setFontSize(points);
    const QSize size(measure.textWidth(text), measure.textHeight(text));
    QImage expected(size, QImage::Format_RGB32);
    expected.fill(Qt::white);
    Canvas canvas(expected);
    canvas.setFontSize(points);
    canvas.setFontColor(colour);
    canvas.setBrushColor(brush);
    canvas.textOut(0, 0, text);
    const int width = columns < 0 ? size.width() : qMin(columns, size.width());
    const int height = rows < 0 ? size.height() : qMin(rows, size.height());
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const QRgb want = expected.pixel(x, y) | 0xff000000u;
            const QRgb got = sheet.pixel(at.x() + x, at.y() + y) | 0xff000000u;
            if (want != got)
                return QStringLiteral("\"%1\" at (%2, %3): %4 instead of %5")
                    .arg(text).arg(at.x() + x).arg(at.y() + y).arg(colourName(got), colourName(want));
        }
    return {};
}

QRgb rgb(const QColor &c)
{
    return c.rgb() | 0xff000000u;
}

} // namespace

class tst_MonthSheet : public QObject
{
    Q_OBJECT
private slots:
    void init() { ErrorBox::setRecorder([](const QString &m) { QFAIL(qPrintable(m)); }); }
    void cleanup() { ErrorBox::setRecorder({}); }

    void month_data();
    void month();
    void monthNames();
    void anchorFont();
    void grid_data();
    void grid();
    void asksMainWindowOnce();
    void dayNumbersRedOnWeekends();
    void facesAtTheirOffsets();
    void weekdayHeader();
    void chartOnTheSheet();
    void headingMonthLineAndLegend();
    void legendCoversTheSixthRowsFaces();
    void buildLeavesMainWindowAndCanvas();
    void secondBuildLeavesNoTrace();
    void secondBuildDuringBuildIsIgnored();
    void failedBuildCanBeRepeated();
};

void tst_MonthSheet::month_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("monthIndex");
    QTest::addColumn<int>("startColumn");
    QTest::addColumn<int>("dayCount");
    QTest::newRow("February of a leap year") << 2024 << 1 << 4 << 29;
    QTest::newRow("February of a common year") << 2023 << 1 << 3 << 28;
    QTest::newRow("December") << 2023 << 11 << 5 << 31;
    QTest::newRow("January from Monday") << 2024 << 0 << 1 << 31;
    QTest::newRow("October from Sunday") << 2023 << 9 << 7 << 31;
    QTest::newRow("April, 30 days") << 2023 << 3 << 6 << 30;
    QTest::newRow("February 2100, no leap day") << 2100 << 1 << 1 << 28;
}

void tst_MonthSheet::month()
{
    QFETCH(int, year);
    QFETCH(int, monthIndex);
    QFETCH(int, startColumn);
    QFETCH(int, dayCount);
    const MonthSheet::Month m = MonthSheet::month(year, monthIndex);
    QCOMPARE(m.month, monthIndex + 1);
    QCOMPARE(DateTime::toDate(m.firstDay), QDate(year, monthIndex + 1, 1));
    QCOMPARE(m.startColumn, startColumn);
    QCOMPARE(m.dayCount, dayCount);
}

void tst_MonthSheet::monthNames()
{
    QCOMPARE(MonthSheet::monthNames(),
             (QStringList{"Январь", "Февраль", "Март", "Апрель", "Май", "Июнь", "Июль", "Август",
                          "Сентябрь", "Октябрь", "Ноябрь", "Декабрь"}));
}

// The grid's pitch comes from the window's font; the cells must stand under
// the weekday header's step of 63.
void tst_MonthSheet::anchorFont()
{
    Preview p(2024, 0);
    const QSize a = p.form->anchorSize();
    qInfo("Wa = %d, Ha = %d", a.width(), a.height());
    QCOMPARE(a, MonthSheet::anchorSize(UiFont::font(8)));
    QVERIFY2(qAbs(a.width() + MonthSheet::ColumnGap - MonthSheet::HeaderStep) <= 5,
             qPrintable(QString::number(a.width())));
    QVERIFY(a.height() >= 12 && a.height() <= 14);
}

// Each row: the month, then days with the row and column their cell must
// take. Every cell is also checked against the reading order of the grid.
void tst_MonthSheet::grid_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("monthIndex");
    QTest::addColumn<int>("dayCount");
    QTest::addColumn<QList<QList<int>>>("cells");   // day, row, column
    QTest::addColumn<int>("lastRow");
    QTest::newRow("Feb 2024: 29 cells from Thursday") << 2024 << 1 << 29
        << QList<QList<int>>{{1, 1, 4}, {4, 1, 7}, {5, 2, 1}, {29, 5, 4}} << 5;
    QTest::newRow("Feb 2023: 28 cells from Wednesday") << 2023 << 1 << 28
        << QList<QList<int>>{{1, 1, 3}, {28, 5, 2}} << 5;
    QTest::newRow("December: 31 cells") << 2023 << 11 << 31
        << QList<QList<int>>{{1, 1, 5}, {31, 5, 7}} << 5;
    QTest::newRow("month from Monday: 1st in row 1, column 1") << 2024 << 0 << 31
        << QList<QList<int>>{{1, 1, 1}, {7, 1, 7}, {8, 2, 1}, {31, 5, 3}} << 5;
    QTest::newRow("28-day February from Monday: exactly four rows") << 2021 << 1 << 28
        << QList<QList<int>>{{1, 1, 1}, {28, 4, 7}} << 4;
    QTest::newRow("31 days from Sunday: 30th and 31st in row 6") << 2023 << 9 << 31
        << QList<QList<int>>{{1, 1, 7}, {2, 2, 1}, {30, 6, 1}, {31, 6, 2}} << 6;
    QTest::newRow("30 days from Sunday: 30th in row 6") << 2024 << 8 << 30
        << QList<QList<int>>{{1, 1, 7}, {30, 6, 1}} << 6;
    QTest::newRow("31 days from Saturday: 31st in row 6") << 2023 << 6 << 31
        << QList<QList<int>>{{1, 1, 6}, {31, 6, 1}} << 6;
}

void tst_MonthSheet::grid()
{
    QFETCH(int, year);
    QFETCH(int, monthIndex);
    QFETCH(int, dayCount);
    QFETCH(QList<QList<int>>, cells);
    QFETCH(int, lastRow);

    Preview p(year, monthIndex);
    p.form->drawGrid();
    const QSize a = p.form->anchorSize();
    const QList<QLabel *> anchors = p.anchors();
    QCOMPARE(anchors.size(), dayCount);

    const int startColumn = MonthSheet::month(year, monthIndex).startColumn;
    QSet<QString> names;
    for (int k = 0; k < anchors.size(); ++k) {
        const int index = startColumn - 1 + k;
        const int row = index / 7 + 1;
        const int column = index % 7 + 1;
        const QLabel *anchor = anchors.at(k);
        const QString where = QStringLiteral("day %1").arg(k + 1);
        QCOMPARE(anchor->objectName(), QStringLiteral("N%1%2").arg(row).arg(column));
        QVERIFY2(!anchor->isVisibleTo(p.form.get()), qPrintable(where));
        QCOMPARE(anchor->text(), QStringLiteral("11.11.11"));
        QCOMPARE(anchor->size(), a);
        QCOMPARE(anchor->y(), 250 + (row - 1) * (a.height() + 55));
        QCOMPARE(anchor->x(), (row == 1 ? 5 : 10) + (a.width() + 20) * column);
        names.insert(anchor->objectName());
    }
    QCOMPARE(names.size(), dayCount);
    for (const QList<int> &cell : cells) {
        const QLabel *anchor = anchors.at(cell[0] - 1);
        QCOMPARE(anchor->objectName(), QStringLiteral("N%1%2").arg(cell[1]).arg(cell[2]));
    }
    QCOMPARE(anchors.last()->y(), 250 + (lastRow - 1) * (a.height() + 55));

    // The progress text ends at three per day, the sheet is on show.
    QCOMPARE(p.form->ProgressPercent, 3 * dayCount);
    QCOMPARE(p.form->progressLabel->text(), QStringLiteral("%1 %").arg(3 * dayCount));
    QVERIFY(p.form->sheetView->isVisibleTo(p.form.get()));
}

// The grid step asks the main window once for what the sheet is composed
// from and leaves it alone; a whole build then hands it the 16th at its own
// time of day.
void tst_MonthSheet::asksMainWindowOnce()
{
    Preview p(2023, 1);
    p.host.date = DateTime::fromDate(QDate(2023, 5, 5)) + 0.25;
    p.form->drawGrid();
    QCOMPARE(p.host.log, QStringList{"sheetRequest"});
    QCOMPARE(p.host.date, DateTime::fromDate(QDate(2023, 5, 5)) + 0.25);

    p.form->buildPreview();
    QCOMPARE(p.host.log, (QStringList{"sheetRequest", "sheetRequest", "aftermath"}));
    QCOMPARE(DateTime::toDate(p.host.date), QDate(2023, 2, 16));
    QCOMPARE(DateTime::timeOfDay(p.host.date), 0.25);
}

// Pixels of every day number: red on Saturdays and Sundays, black otherwise.
void tst_MonthSheet::dayNumbersRedOnWeekends()
{
    Preview p(2023, 9);
    p.form->drawGrid();
    const QImage &sheet = p.form->sheet();
    const QList<QLabel *> anchors = p.anchors();
    for (int k = 0; k < anchors.size(); ++k) {
        const QDate day(2023, 10, k + 1);
        const QString text = QString::number(k + 1);
        const bool weekend = day.dayOfWeek() >= 6;
        const QPoint at(anchors.at(k)->x() + 20, anchors.at(k)->y() - 7);
        const QString diff = textDiff(sheet, at, text, 12, weekend ? MonthSheet::Red : MonthSheet::Black,
                                      Qt::white);
        QVERIFY2(diff.isEmpty(), qPrintable(diff));
        QVERIFY(coloursIn(sheet, QRect(at, QSize(8, 15))).contains(rgb(weekend ? MonthSheet::Red : MonthSheet::Black)));
    }
}

// The three faces of each cell stand at their offsets from the anchor; their
// transparent parts leave the sheet white. The fake's faces are opaque only in
// (4, 4)-(28, 28), so an edge pixel and its outer neighbour pin each offset.
// Each face is the rating of its day at the current date's time of day.
void tst_MonthSheet::facesAtTheirOffsets()
{
    Preview p(2024, 8);
    p.form->drawGrid();
    const QImage &sheet = p.form->sheet();
    const QList<QLabel *> anchors = p.anchors();
    QCOMPARE(anchors.size(), 30);
    const QRgb white = 0xffffffffu;
    for (int k = 0; k < anchors.size(); ++k) {
        const double day = DateTime::withDate(p.host.date, QDate(2024, 9, k + 1));
        const auto levels = SheetComposer::rated({}, day, p.host.birth, p.host.periods);
        const int x = anchors.at(k)->x();
        const int y = anchors.at(k)->y();
        const QRgb phys = rgb(FakeSheetHost::levelColour(levels[int(Cycle::Physical)].value()));
        const QRgb emo = rgb(FakeSheetHost::levelColour(levels[int(Cycle::Emotional)].value()));
        const QRgb intel = rgb(FakeSheetHost::levelColour(levels[int(Cycle::Intellectual)].value()));
        const QString where = QStringLiteral("day %1").arg(k + 1);
        // Physical at (x, y + 8): its top-left opaque corner.
        QVERIFY2(sheet.pixel(x + 4, y + 8 + 4) == phys, qPrintable(where));
        QVERIFY2(sheet.pixel(x + 3, y + 8 + 4) == white, qPrintable(where));
        QVERIFY2(sheet.pixel(x + 4, y + 8 + 3) == white, qPrintable(where));
        // Intellectual at (x + 22, y + 8): its top-right corner, and it covers
        // the physical one where they overlap.
        QVERIFY2(sheet.pixel(x + 22 + 27, y + 8 + 4) == intel, qPrintable(where));
        QVERIFY2(sheet.pixel(x + 22 + 28, y + 8 + 4) == white, qPrintable(where));
        QVERIFY2(sheet.pixel(x + 22 + 27, y + 8 + 3) == white, qPrintable(where));
        QVERIFY2(sheet.pixel(x + 27, y + 8 + 10) == intel, qPrintable(where));
        QVERIFY2(sheet.pixel(x + 25, y + 8 + 10) == phys, qPrintable(where));
        // Emotional at (x + 12, y + 29): its bottom-left corner, over both.
        QVERIFY2(sheet.pixel(x + 12 + 4, y + 29 + 27) == emo, qPrintable(where));
        QVERIFY2(sheet.pixel(x + 12 + 3, y + 29 + 27) == white, qPrintable(where));
        QVERIFY2(sheet.pixel(x + 12 + 4, y + 29 + 28) == white, qPrintable(where));
        QVERIFY2(sheet.pixel(x + 20, y + 8 + 26) == emo, qPrintable(where));
        // A transparent corner of the physical face stays white.
        QVERIFY2(sheet.pixel(x + 1, y + 8 + 1) == white, qPrintable(where));
    }
}

// The header is drawn at every Monday; its last drawing starts at 86 and
// names Saturday and Sunday in red.
void tst_MonthSheet::weekdayHeader()
{
    Preview p(2024, 0);
    p.form->drawGrid();
    const QImage &sheet = p.form->sheet();
    const QStringList names{"Пн", "Вт", "Ср", "Чт", "Пт", "Сб", "Вс"};
    for (int k = 0; k < 7; ++k) {
        const QColor colour = k >= 5 ? MonthSheet::Red : MonthSheet::Black;
        const QString diff = textDiff(sheet, QPoint(86 + 63 * k, 210), names.at(k), 14, colour, Qt::white);
        QVERIFY2(diff.isEmpty(), qPrintable(diff));
    }
    // The first drawing, from 85, shows only in its first column.
    QCOMPARE(sheet.pixel(85, 215) | 0xff000000u, 0xffffffffu);

    // A month without a Monday in it does not exist, but one whose first
    // Monday is late still gets the header.
    Preview late(2023, 9);
    late.form->drawGrid();
    const QString diff = textDiff(late.form->sheet(), QPoint(86 + 63 * 6, 210), "Вс", 14, MonthSheet::Red, Qt::white);
    QVERIFY2(diff.isEmpty(), qPrintable(diff));
}

// The sheet's chart is the main window's painter at its sheet size, 592 x 128
// with 15 days either side of the 16th, and its weekday strip 21 high; the
// two land in (15, 50)-(543, 178) and (15, 179)-(543, 195) and nowhere else.
void tst_MonthSheet::chartOnTheSheet()
{
    Preview p(2023, 1);
    SheetRequest request = p.host.sheetRequest();
    request.year = 2023;
    request.monthIndex = 1;
    QImage sheet(553, 757, QImage::Format_RGB32);
    sheet.fill(QColor(12, 34, 56));   // not a colour of the chart, so every drawn pixel shows
    const QImage blank = sheet;
    Canvas canvas(sheet);
    SheetComposer(request).paintChart(canvas);
    QRect touched;
    for (int y = 0; y < sheet.height(); ++y)
        for (int x = 0; x < sheet.width(); ++x)
            if (sheet.pixel(x, y) != blank.pixel(x, y))
                touched |= QRect(x, y, 1, 1);
    QCOMPARE(touched, QRect(QPoint(15, 50), QPoint(542, 194)));
    for (int x = 0; x < sheet.width(); ++x)
        QCOMPARE(sheet.pixel(x, 178), blank.pixel(x, 178));   // the gap between chart and strip
    QCOMPARE(QColor(sheet.pixel(15, 50)), QColor(Qt::black));   // the chart's border

    QImage chart(592, 128, QImage::Format_RGB32);
    chart.fill(Qt::white);
    QImage strip(592, 21, QImage::Format_RGB32);
    strip.fill(Qt::white);
    QImage header(592, 21, QImage::Format_RGB32);
    ChartInput in;
    in.birthDate = p.host.birth;
    in.currentDate = DateTime::withDate(p.host.date, QDate(2023, 2, 16));
    in.daysShown = 15;
    in.periods = p.host.periods;
    in.infoBk = request.infoBk;
    in.windowText = request.windowText;
    paintChart(in, chart, strip, header);
    QImage expected = blank;
    Canvas drawn(expected);
    drawn.stretchDraw(QRect(QPoint(15, 50), QPoint(542, 177)), chart);
    drawn.stretchDraw(QRect(QPoint(15, 179), QPoint(542, 194)), strip);
    COMPARE_PICTURE(sheet, expected);

    // The preview's build puts the same there.
    p.form->buildPreview();
    for (const QRect &box : {QRect(QPoint(15, 50), QPoint(542, 177)), QRect(QPoint(15, 179), QPoint(542, 194))}) {
        const QString diff = firstDifference(p.form->sheet(), expected, box);
        QVERIFY2(diff.isEmpty(), qPrintable(diff));
    }
}

void tst_MonthSheet::headingMonthLineAndLegend()
{
    Preview p(2023, 1);
    p.form->buildPreview();
    const QImage &sheet = p.form->sheet();

    Canvas measure(p.form->sheet());
    measure.setFontSize(14);
    const QString heading = QStringLiteral("Биоритмы  Иванов Иван (15.06.1976)");
    const int headingLeft = 276 - int(Round(measure.textWidth(heading) / 2.0));
    // The month line's cell, drawn later from row 22, covers the heading's
    // lowest rows.
    QString diff = textDiff(sheet, QPoint(headingLeft, 2), heading, 14, MonthSheet::Blue, Qt::white, -1, 20);
    QVERIFY2(diff.isEmpty(), qPrintable(diff));
    const QString monthLine = QStringLiteral("Месяц Февраль");
    const int monthLeft = 276 - int(Round(measure.textWidth(monthLine) / 2.0));
    diff = textDiff(sheet, QPoint(monthLeft, 22), monthLine, 14, MonthSheet::Red, Qt::white);
    QVERIFY2(diff.isEmpty(), qPrintable(diff));

    // Ellipses: inside, outline, outside.
    struct Probe { QPoint at; QColor colour; };
    const QList<Probe> probes{
        {{40, 650}, MonthSheet::Red},    {{15, 674}, MonthSheet::Black}, {{14, 674}, Qt::white},
        {{62, 637}, MonthSheet::Black},  {{62, 636}, Qt::white},
        {{150, 650}, Azure}, {{174, 674}, MonthSheet::Black}, {{175, 674}, Qt::white},
        {{98, 730}, Green},  {{98, 738}, MonthSheet::Black}, {{98, 739}, Qt::white},
    };
    for (const Probe &probe : probes)
        QVERIFY2((sheet.pixel(probe.at) | 0xff000000u) == rgb(probe.colour),
                 qPrintable(QStringLiteral("(%1, %2): %3").arg(probe.at.x()).arg(probe.at.y())
                                .arg(colourName(sheet.pixel(probe.at)))));

    // The whole legend against one drawn from its table: ellipses and texts
    // in order, each later one covering the earlier where they meet.
    QImage expected(sheet.size(), QImage::Format_RGB32);
    expected.fill(Qt::white);
    Canvas legend(expected);
    legend.setFontSize(14);
    legend.setFontColor(Qt::white);
    struct Entry { QColor brush; int x1, y1, x2, y2; const char *text; int tx, ty; };
    const Entry table[] = {{MonthSheet::Red, 15, 637, 110, 712, "Физический", 18, 660},
                           {Green, 50, 667, 148, 739, "Эмоцион", 59, 698},
                           {Azure, 80, 637, 175, 712, "Интелект", 83, 660}};
    for (const Entry &e : table) {
        legend.setBrushColor(e.brush);
        legend.ellipse(e.x1, e.y1, e.x2, e.y2);
        legend.textOut(e.tx, e.ty, QString::fromUtf8(e.text));
    }
    for (int y = 620; y < 750; ++y)
        for (int x = 1; x < 260; ++x)
            if (sheet.pixel(x, y) != expected.pixel(x, y))
                QFAIL(qPrintable(QStringLiteral("legend (%1, %2): %3 instead of %4").arg(x).arg(y)
                                     .arg(colourName(sheet.pixel(x, y)), colourName(expected.pixel(x, y)))));

    const auto entries = MonthSheet::legend("Физический", "Эмоциональный", "Интелектуальный");
    QCOMPARE(entries.size(), 3);
    QCOMPARE(entries[0].ellipse, QRect(QPoint(15, 637), QPoint(109, 711)));
    QCOMPARE(entries[1].ellipse, QRect(QPoint(50, 667), QPoint(147, 738)));
    QCOMPARE(entries[2].ellipse, QRect(QPoint(80, 637), QPoint(174, 711)));
    // A short name loses what there is.
    QCOMPARE(MonthSheet::legend("a", "Эмоцио", "Интел").at(1).text, QStringLiteral("Эмоцио"));
}

// March 2026 begins on a Sunday and takes six rows: the legend, drawn last,
// lies over the faces of the 30th and the 31st wherever the two meet.
void tst_MonthSheet::legendCoversTheSixthRowsFaces()
{
    Preview p(2026, 2);
    p.form->buildPreview();
    const QImage &sheet = p.form->sheet();
    const QList<QLabel *> anchors = p.anchors();
    QCOMPARE(anchors.size(), 31);
    QVERIFY(anchors.at(29)->y() > anchors.at(22)->y());   // the 30th opens a sixth row

    // The legend alone, on white.
    QImage legendAlone(sheet.size(), QImage::Format_RGB32);
    legendAlone.fill(Qt::white);
    Canvas canvas(legendAlone);
    canvas.setFontSize(14);
    canvas.setFontColor(Qt::white);
    for (const MonthSheet::LegendEntry &e : MonthSheet::legend(QStringLiteral("Физический"),
                                                              QStringLiteral("Эмоциональный"),
                                                              QStringLiteral("Интелектуальный"))) {
        canvas.setBrushColor(e.brush);
        canvas.ellipse(e.ellipse.x(), e.ellipse.y(), e.ellipse.x() + e.ellipse.width(),
                       e.ellipse.y() + e.ellipse.height());
        canvas.textOut(e.textAt.x(), e.textAt.y(), e.text);
    }
    // Every opaque face pixel of the two days under the legend shows the legend.
    int covered = 0;
    for (int k : {29, 30}) {
        const int x = anchors.at(k)->x();
        const int y = anchors.at(k)->y();
        for (const QPoint face : {QPoint(x, y + 8), QPoint(x + 22, y + 8), QPoint(x + 12, y + 29)})
            for (int dy = 4; dy < 28; ++dy)
                for (int dx = 4; dx < 28; ++dx) {
                    const QPoint at = face + QPoint(dx, dy);
                    if (legendAlone.pixel(at) == 0xffffffffu)
                        continue;
                    ++covered;
                    if ((sheet.pixel(at) | 0xff000000u) != legendAlone.pixel(at))
                        QFAIL(qPrintable(QStringLiteral("day %1 at (%2, %3): %4, not the legend's %5")
                                             .arg(k + 1).arg(at.x()).arg(at.y())
                                             .arg(colourName(sheet.pixel(at)), colourName(legendAlone.pixel(at)))));
                }
    }
    QVERIFY2(covered >= 10, qPrintable(QString::number(covered)));
}

// After a build: the canvas is left at 6 points, black on white; the main
// window is asked for nothing else and shows 7 days, the 16th, its caption
// and the ratings of the last day rated, the one after the month; the
// progress is reset and hidden.
void tst_MonthSheet::buildLeavesMainWindowAndCanvas()
{
    Preview p(2023, 1);
    p.host.daysShown = 9;
    p.form->buildPreview();

    const Canvas &canvas = p.form->sheetCanvas();
    QCOMPARE(canvas.fontSize(), 6);
    QCOMPARE(canvas.fontColor(), MonthSheet::Black);
    QCOMPARE(canvas.brushColor(), MonthSheet::White);

    QCOMPARE(p.host.log, (QStringList{"sheetRequest", "aftermath"}));
    QCOMPARE(p.host.daysShown, 7);
    QCOMPARE(DateTime::toDate(p.host.date), QDate(2023, 2, 16));
    QCOMPARE(p.host.caption, QStringLiteral("Биоритмы  Иванов Иван (15.06.1976)"));
    const double march1 = DateTime::withDate(p.host.date, QDate(2023, 3, 1));
    QCOMPARE(p.host.levels, SheetComposer::rated({}, march1, p.host.birth, p.host.periods));

    QCOMPARE(p.form->ProgressPercent, 0);
    QVERIFY(p.form->progressLabel->isHidden());
    QCOMPARE(p.form->progressLabel->text(), QStringLiteral("84 %"));
    QVERIFY(!p.form->sheetView->isHidden());
}

// A second build for another month: unique anchors, and a sheet no different
// from the one a fresh window builds for that month.
void tst_MonthSheet::secondBuildLeavesNoTrace()
{
    Preview twice(2023, 6);
    twice.form->buildPreview();
    twice.choose(2023, 1);
    twice.form->buildPreview();
    const QList<QLabel *> anchors = twice.anchors();
    QCOMPARE(anchors.size(), 28);
    QSet<QString> names;
    for (const QLabel *a : anchors)
        names.insert(a->objectName());
    QCOMPARE(names.size(), 28);
    QVERIFY(!names.contains("N61"));

    Preview once(2023, 1);
    once.form->buildPreview();
    const QImage &a = twice.form->sheet();
    const QImage &b = once.form->sheet();
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                QFAIL(qPrintable(QStringLiteral("(%1, %2) differs: %3 instead of %4")
                                     .arg(x).arg(y).arg(colourName(a.pixel(x, y)), colourName(b.pixel(x, y)))));
}

// A build requested from inside a running build (an event run while the
// days go by) does nothing.
void tst_MonthSheet::secondBuildDuringBuildIsIgnored()
{
    Preview p(2023, 1);
    bool nestedRan = false;
    QTimer::singleShot(0, p.form.get(), [&] {
        nestedRan = true;
        QVERIFY(p.form->buildRunning());
        p.form->buildPreview();
        p.form->drawGrid();
    });
    p.form->buildPreview();
    QVERIFY(nestedRan);
    QCOMPARE(p.host.count("sheetRequest"), 1);
    QCOMPARE(p.host.count("aftermath"), 1);
    QCOMPARE(p.anchors().size(), 28);
    QVERIFY(!p.form->buildRunning());
}

// A failure in the main window (no person selected) ends the build; the next
// one runs in full.
void tst_MonthSheet::failedBuildCanBeRepeated()
{
    Preview p(2023, 1);
    int requests = 0;
    p.host.onRequest = [&] {
        if (++requests == 1)
            throw EListError(7);
    };
    QStringList shown;
    ErrorBox::setRecorder([&](const QString &m) { shown << m; });
    QVERIFY(!ErrorBox::guard([&] { p.form->buildPreview(); }));
    QCOMPARE(shown, QStringList{"List index out of bounds (7)"});
    QVERIFY(!p.form->buildRunning());
    QCOMPARE(p.host.count("aftermath"), 0);

    p.form->buildPreview();
    QCOMPARE(p.anchors().size(), 28);
    QCOMPARE(p.host.count("aftermath"), 1);
}

QTEST_MAIN(tst_MonthSheet)
#include "tst_monthsheet.moc"
