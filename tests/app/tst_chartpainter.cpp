// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The chart redraw's pictures, pixel by pixel: the chart, the weekday strip
// and the header strip, for the window's own size and the sizes and day counts
// where the picture changes its look.
#include "canvas.h"
#include "chartlayout.h"
#include "chartpainter.h"
#include "datetime.h"
#include "rounding.h"
#include "pixels.h"
#include "uifont.h"

#include <QtTest>
#include <cmath>
#include <vector>

namespace {

const QColor InfoBk(255, 255, 225);
const QColor TextColour(0, 0, 0);
const QColor Untouched(212, 208, 200);   // what the header strip showed before
const QRgb White = qRgb(255, 255, 255);
const QRgb Black = qRgb(0, 0, 0);
const QRgb Red = qRgb(255, 0, 0);
const QRgb Green = qRgb(0, 128, 0);
const QRgb Blue = qRgb(0, 0, 255);
const QRgb CurveColour[3] = {Red, Green, Blue};

// The current-date control lies this much later in its day than the birth date.
constexpr double TimeOffset = 0.0000302431;

const char *const MonthNames[12] = {"Январь", "Февраль", "Март", "Апрель", "Май", "Июнь",
                                    "Июль", "Август", "Сентябрь", "Октябрь", "Ноябрь", "Декабрь"};
// By QDate::dayOfWeek(): 1 = Monday.
const char *const WeekdayNames[7] = {"Пн", "Вт", "Ср", "Чт", "Пт", "Сб", "Вс"};

QString monthName(const QDate &d) { return QString::fromUtf8(MonthNames[d.month() - 1]); }

struct Painted
{
    int W = 0, H = 0, HB = 19, HT = 21;
    int days = 7;   // as drawn
    QDate birth, current;
    Cycles::Periods periods = Cycles::standardPeriods();
    QImage chart, strip, header;
    ChartOutput out;
};

Painted paint(int W, int H, int days, QDate birth, QDate current,
              Cycles::Periods periods = Cycles::standardPeriods(), int HB = 19, int HT = 21)
{
    Painted p;
    p.W = W;
    p.H = H;
    p.HB = HB;
    p.HT = HT;
    p.days = days;
    p.birth = birth;
    p.current = current;
    p.periods = periods;
    ChartInput in;
    in.birthDate = DateTime::fromDate(birth) + 0.25;
    in.currentDate = DateTime::fromDate(current) + 0.25 + TimeOffset;
    in.daysShown = days;
    in.periods = periods;
    in.infoBk = InfoBk;
    in.windowText = TextColour;
    p.chart = QImage(W, H, QImage::Format_RGB32);
    p.chart.fill(Qt::white);
    p.strip = QImage(W, HB + 2, QImage::Format_RGB32);
    p.strip.fill(Qt::white);
    p.header = QImage(W, HT, QImage::Format_RGB32);
    p.header.fill(Untouched);
    p.out = paintChart(in, p.chart, p.strip, p.header);
    p.days = p.out.daysShown;
    return p;
}

// The geometry a picture is expected to have, given by each test.
struct Geometry
{
    int dayWidth = 0;
    int M = 0;
    int tickSpacing = 0;
    int numberRow = 0;
};

// The curves' pixels: for every column and cycle the row of its sine, the
// value at the larger x (= column + shift) staying where two meet, and at the
// same x the later cycle. 0 where no curve passes.
std::vector<QRgb> curvePixels(const Painted &p, const Geometry &g)
{
    std::vector<QRgb> pixels(size_t(p.W) * p.H, 0);
    std::vector<qint64> winnerX(pixels.size(), 0);
    std::vector<int> winnerCycle(pixels.size(), -1);
    const double D = p.birth.daysTo(p.current) + TimeOffset;
    const double P[3] = {p.periods.phys, p.periods.emo, p.periods.intel};
    for (int col = 0; col < p.W; ++col) {
        for (int i = 0; i < 3; ++i) {
            const qint64 shift = qint64(Cycles::phase(D, P[i]) - p.days) * g.dayWidth;
            const qint64 x = col + shift;
            const double v = std::sin(double(x) * (6.28 / (double(g.dayWidth) * P[i])));
            const int y = int(Round((1.0 - v) * g.M + 3.0));
            for (int row : {y, y + 1}) {
                if (row == y + 1 && g.dayWidth <= 55)
                    break;
                if (row < 0 || row >= p.H)
                    continue;
                const size_t k = size_t(row) * p.W + col;
                if (winnerCycle[k] < 0 || x > winnerX[k] || (x == winnerX[k] && i > winnerCycle[k])) {
                    winnerX[k] = x;
                    winnerCycle[k] = i;
                    pixels[k] = CurveColour[i];
                }
            }
        }
    }
    return pixels;
}

void put(QImage &img, int x, int y, QRgb c)
{
    if (x >= 0 && y >= 0 && x < img.width() && y < img.height())
        img.setPixel(x, y, c);
}

// The chart as it should look, built from the test's geometry: background and
// border, centre line, axis, red ticks, day ticks, day numbers, then curves.
QImage expectedChart(const Painted &p, const Geometry &g)
{
    const int W = p.W, H = p.H;
    QImage e(W, H, QImage::Format_RGB32);
    e.fill(Qt::white);
    for (int y = 0; y <= H - 2; ++y)
        for (int x = 0; x <= W - 2; ++x)
            put(e, x, y, (x == 0 || y == 0 || x == W - 2 || y == H - 2) ? Black : InfoBk.rgb());
    const int X0 = p.days * g.dayWidth;
    for (int y = 0; y <= H - 2; ++y)
        put(e, X0, y, Black);
    for (int x = 0; x < W; ++x)
        put(e, x, g.M + 4, Black);
    for (int y = 0; y <= H - 1; y += std::max(g.tickSpacing, 1)) {
        for (int x = X0 - 2; x <= X0 + 2; ++x)
            put(e, x, y, Red);
        if (g.tickSpacing == 0)
            break;
    }
    Canvas canvas(e);
    canvas.setBrushColor(InfoBk);
    canvas.setFontColor(TextColour);
    for (int count = 0; count * g.dayWidth <= W; ++count) {
        const int x = count * g.dayWidth;
        for (int y = g.M + 1; y <= g.M + 6; ++y)
            put(e, x, y, Black);
        if (g.dayWidth >= 12) {
            const QDate d = p.current.addDays(count - p.days);
            canvas.textOut(x + int(Round(g.dayWidth / 2.0)) - 9, g.numberRow, QString::number(d.day()));
        }
    }
    const std::vector<QRgb> curves = curvePixels(p, g);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            if (curves[size_t(y) * W + x])
                e.setPixel(x, y, curves[size_t(y) * W + x]);
    return e;
}

// The weekday strip as it should look (two rows taller than shown).
QImage expectedStrip(const Painted &p, int dayWidth, bool captions)
{
    const int W = p.W, HB = p.HB;
    QImage e(W, HB + 2, QImage::Format_RGB32);
    e.fill(Qt::white);
    for (int y = 0; y <= HB - 4; ++y)
        for (int x = 0; x <= W - 2; ++x)
            put(e, x, y, (x == 0 || x == W - 2 || y == HB - 4) ? Black : InfoBk.rgb());
    if (captions) {
        Canvas canvas(e);
        canvas.setBrushColor(InfoBk);
        canvas.setFontSize(6);
        for (int count = 0; count * dayWidth <= W; ++count) {
            const QDate d = p.current.addDays(count - p.days);
            canvas.setFontColor(d.dayOfWeek() == 7 ? QColor(Red) : QColor(Black));
            canvas.textOut(count * dayWidth + int(Round(dayWidth / 2.0)), 0,
                           QString::fromUtf8(WeekdayNames[d.dayOfWeek() - 1]));
        }
    }
    return e;
}

struct Caption
{
    int x;
    QString text;
};

// The header strip as it should look with these month captions, in order.
QImage expectedHeader(const Painted &p, const QList<Caption> &captions)
{
    const int W = p.W, HT = p.HT;
    QImage e(W, HT, QImage::Format_RGB32);
    e.fill(Untouched);
    for (int y = 3; y <= HT - 1; ++y)
        for (int x = 0; x <= W - 2; ++x)
            put(e, x, y, (x == 0 || y == 3 || x == W - 2) ? Black : InfoBk.rgb());
    Canvas canvas(e);
    canvas.setBrushColor(InfoBk);
    canvas.setFontColor(TextColour);
    for (const Caption &c : captions)
        canvas.textOut(c.x, 7, c.text);
    return e;
}

// The month captions the days in view write: the 1st writes the month before
// and "| " with its own; the 8th, 17th and 23rd write their month.
QList<Caption> monthCaptions(const Painted &p, int dayWidth)
{
    QList<Caption> list;
    for (int count = 0; count * dayWidth <= p.W; ++count) {
        const int x = count * dayWidth;
        const QDate d = p.current.addDays(count - p.days);
        if (d.day() == 1) {
            list.append({x - dayWidth - 10, monthName(d.addDays(-1))});
            list.append({x, (QStringLiteral("| ") + monthName(d)).left(12)});
        } else if (d.day() == 8 || d.day() == 17 || d.day() == 23) {
            list.append({x, monthName(d)});
        }
    }
    return list;
}

bool columnHas(const QImage &img, int x, QRgb colour)
{
    for (int y = 0; y < img.height(); ++y)
        if ((img.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF))
            return true;
    return false;
}

int rowOf(const QImage &img, int x, QRgb colour)
{
    for (int y = 0; y < img.height(); ++y)
        if ((img.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF))
            return y;
    return -1;
}

// The form's two days: born 15 June 1976, viewed on Friday 6 July 2001.
const QDate FormBirth(1976, 6, 15);
const QDate FormCurrent(2001, 7, 6);

} // namespace

Q_DECLARE_METATYPE(Caption)

class tst_ChartPainter : public QObject
{
    Q_OBJECT

private slots:
    void workedLayout();
    void layout_data();
    void layout();
    void pictures_data();
    void pictures();
    void monthNames_data();
    void monthNames();
    void weekdayColours();
    void birthOnCurrentDate();
    void everyColumnHasEachCurve_data();
    void everyColumnHasEachCurve();
    void numberCellHidesCentreLine();
    void unusableSizes_data();
    void unusableSizes();
    void dayCaption_data();
    void dayCaption();
    void atDeviceRatios_data();
    void atDeviceRatios();
};

// The window at its size in the form: chart 353 x 128, seven days each side.
void tst_ChartPainter::workedLayout()
{
    const Painted p = paint(353, 128, 7, FormBirth, FormCurrent);
    QCOMPARE(p.out.daysLived, std::int64_t(9152));
    QCOMPARE(p.out.phases[0], 21);
    QCOMPARE(p.out.phases[1], 24);
    QCOMPARE(p.out.phases[2], 11);
    QCOMPARE(p.out.dayWidth, 25);
    QCOMPARE(p.out.daysShown, 7);
    // (phase - 7) * 25
    QCOMPARE(p.out.shifts[0], 350);
    QCOMPARE(p.out.shifts[1], 425);
    QCOMPARE(p.out.shifts[2], 100);

    const Geometry g{25, 60, 13, 39};
    COMPARE_PICTURE(p.chart, expectedChart(p, g));
    COMPARE_PICTURE(p.strip, expectedStrip(p, 25, true));
    // 1 July at x = 50: "Июнь" 35 pixels to its left; 8 July at x = 225.
    const QList<Caption> months{{15, QStringLiteral("Июнь")}, {50, QStringLiteral("| Июль")},
                                {225, QStringLiteral("Июль")}};
    COMPARE_PICTURE(p.header, expectedHeader(p, months));

    // A few of the fixed places spelled out, so a failure reads plainly.
    QCOMPARE(p.chart.pixel(175, 0), Red);       // the first tick covers the border
    QCOMPARE(p.chart.pixel(175, 126), Black);   // the line ends on the bottom border
    QCOMPARE(p.chart.pixel(175, 127), White);
    QCOMPARE(p.chart.pixel(177, 130 - 13), Red);
    QCOMPARE(p.chart.pixel(178, 117), InfoBk.rgb());
    QCOMPARE(p.chart.pixel(352, 127), White);
    QCOMPARE(p.header.pixel(100, 2), Untouched.rgb());
    QCOMPARE(p.header.pixel(352, 10), Untouched.rgb());
}

// Day width, amplitude and where things go, including the roundings of odd sizes.
void tst_ChartPainter::layout_data()
{
    QTest::addColumn<int>("W");
    QTest::addColumn<int>("H");
    QTest::addColumn<int>("days");
    QTest::addColumn<int>("usedDays");
    QTest::addColumn<int>("dayWidth");
    QTest::addColumn<int>("M");
    QTest::addColumn<int>("centre");
    QTest::addColumn<int>("ticks");
    QTest::addColumn<int>("numberRow");

    QTest::newRow("form size") << 353 << 128 << 7 << 7 << 25 << 60 << 175 << 13 << 39;
    QTest::newRow("H 129: 60.5 and 64.5 round down") << 353 << 129 << 7 << 7 << 25 << 60 << 175 << 13 << 39;
    QTest::newRow("H 131") << 353 << 131 << 7 << 7 << 25 << 62 << 175 << 13 << 41;
    QTest::newRow("30 days") << 353 << 128 << 30 << 30 << 6 << 60 << 180 << 13 << 39;
    QTest::newRow("15 days") << 353 << 128 << 15 << 15 << 12 << 60 << 180 << 13 << 39;
    QTest::newRow("2 days") << 353 << 128 << 2 << 2 << 88 << 60 << 176 << 13 << 39;
    QTest::newRow("35 days as typed") << 353 << 128 << 35 << 35 << 5 << 60 << 175 << 13 << 39;
    QTest::newRow("0 days: one") << 353 << 128 << 0 << 1 << 176 << 60 << 176 << 13 << 39;
    QTest::newRow("-3 days: one") << 353 << 128 << -3 << 1 << 176 << 60 << 176 << 13 << 39;
    QTest::newRow("1000 days: W - 1") << 353 << 128 << 1000 << 352 << 1 << 60 << 352 << 13 << 39;
    QTest::newRow("W days: W - 1") << 353 << 128 << 353 << 352 << 1 << 60 << 352 << 13 << 39;
    QTest::newRow("H 5: no tick spacing") << 353 << 5 << 7 << 7 << 25 << -2 << 175 << 0 << -23;
}

void tst_ChartPainter::layout()
{
    QFETCH(int, W);
    QFETCH(int, H);
    QFETCH(int, days);
    QFETCH(int, usedDays);
    QFETCH(int, dayWidth);
    QFETCH(int, M);
    QFETCH(int, centre);
    QFETCH(int, ticks);
    QFETCH(int, numberRow);

    const ChartLayout l = chartLayout(W, H, days);
    QCOMPARE(l.daysShown, usedDays);
    QCOMPARE(l.dayWidth, dayWidth);
    QCOMPARE(l.amplitude, M);
    QCOMPARE(l.axisRow, M + 4);
    QCOMPARE(l.centreColumn, centre);
    QCOMPARE(l.tickSpacing, ticks);
    QCOMPARE(l.dayNumberRow, numberRow);

    const Painted p = paint(W, H, days, FormBirth, FormCurrent);
    QCOMPARE(p.out.daysShown, usedDays);
    QCOMPARE(p.out.dayWidth, dayWidth);
}

// Whole pictures at the day counts and sizes where captions appear, vanish or
// the curves thicken: numbers from a day width of 12, weekday captions from
// 17, double curves from 56.
void tst_ChartPainter::pictures_data()
{
    QTest::addColumn<int>("W");
    QTest::addColumn<int>("H");
    QTest::addColumn<int>("days");
    QTest::addColumn<int>("dayWidth");
    QTest::addColumn<int>("M");
    QTest::addColumn<int>("numberRow");
    QTest::addColumn<bool>("weekdays");
    QTest::addColumn<QDate>("birth");

    const QDate birth = FormBirth;
    QTest::newRow("30 days: width 6, no captions") << 353 << 128 << 30 << 6 << 60 << 39 << false << birth;
    QTest::newRow("15 days: width 12, numbers only") << 353 << 128 << 15 << 12 << 60 << 39 << false << birth;
    QTest::newRow("2 days: width 88, thick") << 353 << 128 << 2 << 88 << 60 << 39 << true << birth;
    QTest::newRow("width 11: no numbers") << 220 << 128 << 10 << 11 << 60 << 39 << false << birth;
    QTest::newRow("width 12: numbers") << 240 << 128 << 10 << 12 << 60 << 39 << false << birth;
    QTest::newRow("width 16: no weekdays") << 320 << 128 << 10 << 16 << 60 << 39 << false << birth;
    QTest::newRow("width 17: weekdays") << 340 << 128 << 10 << 17 << 60 << 39 << true << birth;
    QTest::newRow("width 55: thin") << 330 << 128 << 3 << 55 << 60 << 39 << true << birth;
    QTest::newRow("width 56: thick") << 336 << 128 << 3 << 56 << 60 << 39 << true << birth;
    QTest::newRow("H 129") << 353 << 129 << 7 << 25 << 60 << 39 << true << birth;
    QTest::newRow("H 131") << 353 << 131 << 7 << 25 << 62 << 41 << true << birth;
    QTest::newRow("35 days: width 5") << 353 << 128 << 35 << 5 << 60 << 39 << false << birth;
    QTest::newRow("before birth") << 353 << 128 << 7 << 25 << 60 << 39 << true << FormCurrent.addDays(46);
    QTest::newRow("wide window") << 900 << 300 << 12 << 38 << 146 << 125 << true << birth;
}

void tst_ChartPainter::pictures()
{
    QFETCH(int, W);
    QFETCH(int, H);
    QFETCH(int, days);
    QFETCH(int, dayWidth);
    QFETCH(int, M);
    QFETCH(int, numberRow);
    QFETCH(bool, weekdays);
    QFETCH(QDate, birth);

    const Painted p = paint(W, H, days, birth, FormCurrent);
    QCOMPARE(p.out.dayWidth, dayWidth);
    const Geometry g{dayWidth, M, int(Round(H / 10.0)), numberRow};
    COMPARE_PICTURE(p.chart, expectedChart(p, g));
    COMPARE_PICTURE(p.strip, expectedStrip(p, dayWidth, weekdays));
    COMPARE_PICTURE(p.header, expectedHeader(p, monthCaptions(p, dayWidth)));
}

// Month names stand over the 1st (with the month before to its left), the
// 8th, 17th and 23rd, and nowhere else.
void tst_ChartPainter::monthNames_data()
{
    QTest::addColumn<int>("days");
    QTest::addColumn<QDate>("current");
    QTest::addColumn<QList<Caption>>("captions");

    QTest::newRow("1st leftmost") << 7 << QDate(2001, 7, 8)
        << QList<Caption>{{-35, QStringLiteral("Июнь")}, {0, QStringLiteral("| Июль")},
                          {175, QStringLiteral("Июль")}};
    QTest::newRow("1st on the centre line") << 7 << QDate(2001, 9, 1)
        << QList<Caption>{{140, QStringLiteral("Август")}, {175, QStringLiteral("| Сентябрь")},
                          {350, QStringLiteral("Сентябрь")}};
    QTest::newRow("17th and 23rd") << 7 << QDate(2001, 3, 20)
        << QList<Caption>{{100, QStringLiteral("Март")}, {250, QStringLiteral("Март")}};
    QTest::newRow("nothing to name") << 2 << QDate(2001, 3, 12) << QList<Caption>{};
    QTest::newRow("January after December") << 7 << QDate(2002, 1, 3)
        << QList<Caption>{{90, QStringLiteral("Декабрь")}, {125, QStringLiteral("| Январь")},
                          {300, QStringLiteral("Январь")}};
    // Six pixels a day: the names crowd, the later one covering the earlier.
    QTest::newRow("30 days") << 30 << FormCurrent
        << QList<Caption>{{12, QStringLiteral("Июнь")}, {66, QStringLiteral("Июнь")},
                          {102, QStringLiteral("Июнь")}, {134, QStringLiteral("Июнь")},
                          {150, QStringLiteral("| Июль")}, {192, QStringLiteral("Июль")},
                          {246, QStringLiteral("Июль")}, {282, QStringLiteral("Июль")},
                          {320, QStringLiteral("Июль")}, {336, QStringLiteral("| Август")}};
}

void tst_ChartPainter::monthNames()
{
    QFETCH(int, days);
    QFETCH(QDate, current);
    QFETCH(QList<Caption>, captions);

    const Painted p = paint(353, 128, days, FormBirth, current);
    COMPARE_PICTURE(p.header, expectedHeader(p, captions));
}

void tst_ChartPainter::weekdayColours()
{
    // 6 July 2001 is a Friday: Saturday 7 July at x = 200, Sunday 8 July at 225.
    const Painted p = paint(353, 128, 7, FormBirth, FormCurrent);
    const QRect saturday(212, 0, 13, 15), sunday(237, 0, 13, 15);
    bool red = false, black = false, redOnSaturday = false, blackOnSunday = false;
    for (int y = 0; y < 15; ++y) {
        for (int x = saturday.left(); x <= saturday.right(); ++x) {
            black |= p.strip.pixel(x, y) == Black;
            redOnSaturday |= p.strip.pixel(x, y) == Red;
        }
        for (int x = sunday.left(); x <= sunday.right(); ++x) {
            red |= p.strip.pixel(x, y) == Red;
            blackOnSunday |= p.strip.pixel(x, y) == Black;
        }
    }
    QVERIFY2(red && !blackOnSunday, "Sunday's caption is red");
    QVERIFY2(black && !redOnSaturday, "Saturday's caption is black");
}

// Born today: every phase 0, each curve crosses row M + 3 on the centre line
// rising to the right.
void tst_ChartPainter::birthOnCurrentDate()
{
    const Painted p = paint(353, 128, 7, FormCurrent, FormCurrent);
    QCOMPARE(p.out.daysLived, std::int64_t(0));
    QCOMPARE(p.out.phases[0], 0);
    QCOMPARE(p.out.phases[1], 0);
    QCOMPARE(p.out.phases[2], 0);
    // All three meet there; the intellectual curve is drawn last.
    QCOMPARE(p.chart.pixel(175, 63), Blue);
    for (int i = 0; i < 3; ++i) {
        // Left and right of the crossing (outside the other curves' way).
        // A day to each side, where the three lie on different rows.
        const int left = rowOf(p.chart, 150, CurveColour[i]);
        const int right = rowOf(p.chart, 200, CurveColour[i]);
        QVERIFY2(left > 63 && right >= 0 && right < 63,
                 qPrintable(QStringLiteral("cycle %1: row %2 left, %3 right").arg(i).arg(left).arg(right)));
    }
}

// Whatever the phase, each curve has a pixel in every column: two or three
// days shown near the end of a cycle, phase 0 and before birth.
void tst_ChartPainter::everyColumnHasEachCurve_data()
{
    QTest::addColumn<int>("days");
    QTest::addColumn<QDate>("birth");

    QTest::newRow("2 days, phases 22") << 2 << FormCurrent.addDays(-22);
    QTest::newRow("3 days, emotional 27") << 3 << FormCurrent.addDays(-(28 + 27));
    QTest::newRow("2 days, phase 32") << 2 << FormCurrent.addDays(-32);
    QTest::newRow("phase 0") << 7 << FormCurrent;
    QTest::newRow("10 days before birth") << 7 << FormCurrent.addDays(10);
    QTest::newRow("2 days, 30 before birth") << 2 << FormCurrent.addDays(30);
}

void tst_ChartPainter::everyColumnHasEachCurve()
{
    QFETCH(int, days);
    QFETCH(QDate, birth);

    const Painted p = paint(353, 128, days, birth, FormCurrent);
    const ChartLayout l = chartLayout(353, 128, days);
    const Geometry g{l.dayWidth, l.amplitude, l.tickSpacing, l.dayNumberRow};
    const std::vector<QRgb> curves = curvePixels(p, g);
    // A column may lack a colour only where another curve covers its pixel.
    for (int x = 0; x < p.W; ++x) {
        for (int i = 0; i < 3; ++i) {
            if (columnHas(p.chart, x, CurveColour[i]))
                continue;
            bool covered = false;
            for (int y = 0; y < p.H; ++y)
                covered |= curves[size_t(y) * p.W + x] != 0 && curves[size_t(y) * p.W + x] != CurveColour[i];
            QVERIFY2(covered, qPrintable(QStringLiteral("column %1 has no pixel of cycle %2").arg(x).arg(i)));
        }
    }
    COMPARE_PICTURE(p.chart, expectedChart(p, g));
}

// With a day width of 12 to 18 the centre day's number cell starts left of the
// centre line and, drawn later, hides it; the curves go over the numbers.
void tst_ChartPainter::numberCellHidesCentreLine()
{
    const Painted p = paint(353, 128, 15, FormBirth, FormCurrent);
    QCOMPARE(p.out.dayWidth, 12);
    // X0 = 180, the centre day's cell starts at 177.
    QImage scratch(10, 10, QImage::Format_RGB32);
    Canvas canvas(scratch);
    const int cellHeight = canvas.textHeight(QStringLiteral("6"));
    const int cellWidth = canvas.textWidth(QStringLiteral("6"));
    QVERIFY(cellWidth > 3);
    // Above and below the cell the line (or a curve over it) is there.
    QVERIFY(p.chart.pixel(180, 38) != InfoBk.rgb());
    QVERIFY(p.chart.pixel(180, 39 + cellHeight) != InfoBk.rgb());
    int lineInCell = 0;
    for (int y = 39; y < 39 + cellHeight; ++y)
        lineInCell += p.chart.pixel(180, y) == Black;
    // The glyph may cross the column, but the line itself is gone.
    QVERIFY2(lineInCell < cellHeight / 2, qPrintable(QString::number(lineInCell)));
}

// Sizes and day counts the window never makes: the redraw neither crashes nor
// hangs, and reports what it drew with.
void tst_ChartPainter::unusableSizes_data()
{
    QTest::addColumn<int>("W");
    QTest::addColumn<int>("H");
    QTest::addColumn<int>("days");
    QTest::addColumn<int>("usedDays");
    QTest::addColumn<int>("dayWidth");

    QTest::newRow("0 days") << 353 << 128 << 0 << 1 << 176;
    QTest::newRow("-3 days") << 353 << 128 << -3 << 1 << 176;
    QTest::newRow("1000 days") << 353 << 128 << 1000 << 352 << 1;
    QTest::newRow("most negative") << 353 << 128 << std::numeric_limits<int>::min() << 1 << 176;
    QTest::newRow("largest") << 353 << 128 << std::numeric_limits<int>::max() << 352 << 1;
    QTest::newRow("H 5, no tick spacing") << 353 << 5 << 7 << 7 << 25;
    QTest::newRow("H 1") << 353 << 1 << 7 << 7 << 25;
    QTest::newRow("W 2") << 2 << 128 << 7 << 1 << 1;
    QTest::newRow("W 1") << 1 << 128 << 7 << 1 << 1;
    QTest::newRow("W 1, H 1") << 1 << 1 << 7 << 1 << 1;
}

void tst_ChartPainter::unusableSizes()
{
    QFETCH(int, W);
    QFETCH(int, H);
    QFETCH(int, days);
    QFETCH(int, usedDays);
    QFETCH(int, dayWidth);

    const Painted p = paint(W, H, days, FormBirth, FormCurrent, Cycles::standardPeriods(), 1, 1);
    QCOMPARE(p.out.daysShown, usedDays);
    QCOMPARE(p.out.dayWidth, dayWidth);
    QCOMPARE(p.out.daysLived, std::int64_t(9152));
    QCOMPARE(p.out.phases[2], 11);
    // Drawn as any other chart with the day count it reports (with one pixel
    // a day every column carries its day tick).
    const Geometry g{dayWidth, int(Round(H / 2.0 - 4.0)), int(Round(H / 10.0)), int(Round(H / 2.0)) - 25};
    COMPARE_PICTURE(p.chart, expectedChart(p, g));
    COMPARE_PICTURE(p.strip, expectedStrip(p, dayWidth, dayWidth > 16));
    COMPARE_PICTURE(p.header, expectedHeader(p, monthCaptions(p, dayWidth)));

    // No images at all.
    ChartInput in;
    in.daysShown = days;
    in.periods = Cycles::standardPeriods();
    QImage none, alsoNone, noHeader;
    const ChartOutput out = paintChart(in, none, alsoNone, noHeader);
    QCOMPARE(out.daysShown, 1);
    QVERIFY(out.dayWidth >= 1);
}

void tst_ChartPainter::dayCaption_data()
{
    QTest::addColumn<QDate>("current");
    QTest::addColumn<int>("offset");
    QTest::addColumn<QString>("day");
    QTest::addColumn<QString>("month");
    QTest::addColumn<QString>("weekday");
    QTest::addColumn<int>("weekdayNo");

    QTest::newRow("current day") << FormCurrent << 0 << "6" << "Июль" << "Пт" << 6;
    QTest::newRow("Sunday before") << FormCurrent << -5 << "1" << "Июль" << "Вс" << 1;
    QTest::newRow("back into June") << FormCurrent << -7 << "29" << "Июнь" << "Пт" << 6;
    QTest::newRow("Saturday") << FormCurrent << 1 << "7" << "Июль" << "Сб" << 7;
    QTest::newRow("over the year") << QDate(2001, 12, 30) << 3 << "2" << "Январь" << "Ср" << 4;
    QTest::newRow("long name fits") << QDate(2001, 9, 1) << 0 << "1" << "Сентябрь" << "Сб" << 7;
}

void tst_ChartPainter::dayCaption()
{
    QFETCH(QDate, current);
    QFETCH(int, offset);
    QFETCH(QString, day);
    QFETCH(QString, month);
    QFETCH(QString, weekday);
    QFETCH(int, weekdayNo);

    // The control's time of day must not move the day.
    for (double time : {0.0, 0.25 + TimeOffset, 0.999}) {
        const DayCaption c = MakeDayCaption(DateTime::fromDate(current) + time, offset);
        QCOMPARE(c.DayText, day);
        QCOMPARE(c.MonthName, month);
        QCOMPARE(c.WeekdayName, weekday);
        QCOMPARE(c.WeekdayNo, weekdayNo);
    }
}

QTEST_MAIN(tst_ChartPainter)
#include "tst_chartpainter.moc"

void tst_ChartPainter::atDeviceRatios_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<int>("days");
    QTest::newRow("2, 7 days") << 2.0 << 7;
    QTest::newRow("1.5, 7 days") << 1.5 << 7;
    QTest::newRow("1.25, 30 days") << 1.25 << 30;
    QTest::newRow("2, 2 days: thick curves") << 2.0 << 2;
}

// The chart for a screen of `ratio` device pixels a pixel: its images have
// the device pixels; the axis is a pixel's worth of device rows; each curve
// follows the sine computed at the device pixels, not the curve of one pixel
// a pixel enlarged.
void tst_ChartPainter::atDeviceRatios()
{
    QFETCH(qreal, ratio);
    QFETCH(int, days);
    const int W = 353, H = 128, HB = 19, HT = 21;
    const auto device = [ratio](int w, int h) { return QSize(int(std::ceil(w * ratio)), int(std::ceil(h * ratio))); };
    ChartInput in;
    in.birthDate = DateTime::fromDate(FormBirth) + 0.25;
    in.currentDate = DateTime::fromDate(FormCurrent) + 0.25 + TimeOffset;
    in.daysShown = days;
    in.periods = Cycles::standardPeriods();
    in.infoBk = InfoBk;
    in.windowText = TextColour;
    QImage chart(device(W, H), QImage::Format_RGB32), strip(device(W, HB + 2), QImage::Format_RGB32);
    QImage header(device(W, HT), QImage::Format_RGB32);
    chart.fill(Qt::white);
    strip.fill(Qt::white);
    header.fill(Untouched);
    const ChartOutput out = paintChart(in, chart, strip, header, ratio);
    QCOMPARE(chart.devicePixelRatio(), ratio);
    // The border's right column is pixel W - 2, the last column untouched:
    // the geometry is that of W pixels, whatever the rounding up of devices.
    const int row = int(10.5 * ratio);
    QCOMPARE(chart.pixel(int((W - 1.5) * ratio), row), Black);
    QCOMPARE(chart.pixel(int((W - 0.5) * ratio), row), White);
    const ChartLayout l = chartLayout(W, H, days);
    QCOMPARE(out.dayWidth, l.dayWidth);

    // The axis: in a column left of the centre line and clear of the ticks,
    // a run of black as many device rows as a pixel has, where its row lies.
    const int line = std::max(1, int(std::llrint(ratio)));
    const int x = int(std::llrint(3 * ratio));
    int top = int(std::llrint(l.axisRow * ratio)) - line;
    while (top < chart.height() && chart.pixel(x, top) != Black)
        ++top;
    int run = 0;
    while (top + run < chart.height() && chart.pixel(x, top + run) == Black)
        ++run;
    QCOMPARE(top, int(std::llrint(l.axisRow * ratio)));
    QCOMPARE(run, line);

    // Each curve: the middle of its colour in every device column lies
    // within a device pixel of the sine at that column's centre, wherever
    // nothing covers it.
    const double periods[3] = {in.periods.phys, in.periods.emo, in.periods.intel};
    int fine = 0;   // columns whose curve row differs from their left neighbour's within a pixel
    for (int i = 0; i < 3; ++i) {
        const double step = 6.28 / (double(out.dayWidth) * periods[i]);
        int previous = -1;
        for (int X = 0; X < chart.width() - 1; ++X) {
            QList<int> rows;
            for (int Y = 0; Y < chart.height(); ++Y)
                if (chart.pixel(X, Y) == CurveColour[i])
                    rows << Y;
            if (rows.isEmpty()) {
                previous = -1;
                continue;
            }
            const double column = (X + 0.5) / ratio - 0.5;
            const double v = std::sin((column + out.shifts[i]) * step);
            const double ideal = ((1.0 - v) * l.amplitude + 3.0 + (thickCurves(out.dayWidth) ? 1.0 : 0.5)) * ratio;
            const double middle = (rows.first() + rows.last() + 1) / 2.0;
            if (rows.size() >= line && rows.last() - rows.first() < 3 * line)
                QVERIFY2(std::abs(middle - ideal) <= 1.0 + (thickCurves(out.dayWidth) ? ratio : 0.0),
                         qPrintable(QStringLiteral("cycle %1, device column %2: rows %3 to %4, the sine at %5")
                                        .arg(i).arg(X).arg(rows.first()).arg(rows.last()).arg(ideal)));
            if (previous >= 0 && rows.first() != previous && X % int(std::ceil(ratio)) != 0)
                ++fine;
            previous = rows.first();
        }
    }
    // Enlarged, the rows would change only where a pixel's device columns begin.
    QVERIFY2(fine > 20, qPrintable(QString::number(fine)));
}
