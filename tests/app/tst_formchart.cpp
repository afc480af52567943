// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The chart on screen: a redraw that would repaint the surface with what it
// already shows keeps the pictures; any change of what the picture depends on
// paints anew.
#include "chartsurface.h"
#include "datetime.h"
#include "formchart.h"
#include "pixels.h"

#include <QtTest>

namespace {

const QColor Window(212, 208, 200);

ChartInput someInput()
{
    ChartInput in;
    in.birthDate = DateTime::fromDate(QDate(1990, 5, 17)) + 0.25;
    in.currentDate = DateTime::fromDate(QDate(2026, 12, 17)) + 0.25;
    in.daysShown = 7;
    in.periods = Cycles::standardPeriods();
    in.infoBk = QColor(255, 255, 225);
    in.windowText = QColor(0, 0, 0);
    return in;
}

// A cacheKey changes when an image is painted on or replaced, while plain copies share it. Two
// equal triples therefore mean that nothing was painted, even where a repaint would have given the
// same pixels.
struct Shown
{
    qint64 header, chart, strip;
    bool operator==(const Shown &) const = default;
};

Shown shown(ChartSurface &surface)
{
    return {surface.headerImage().cacheKey(), surface.chartImage().cacheKey(), surface.stripImage().cacheKey()};
}

} // namespace

// Redraws a chart repeatedly on a bare surface, without a window. One test tells from the cache
// keys whether the second redraw painted; the other compares pixels, because images drawn on two
// surfaces have different keys even when they look alike.
class tst_FormChart : public QObject
{
    Q_OBJECT

private slots:
    void repaintsOnlyWhatChanged_data();
    void repaintsOnlyWhatChanged();
    void sameInputAgainGivesSamePicture();
};

void tst_FormChart::repaintsOnlyWhatChanged_data()
{
    QTest::addColumn<ChartInput>("next");
    QTest::addColumn<QColor>("window");
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("painted");

    // The later rows depart from this input in one respect at a time, so a failing row names the
    // dependency at fault.
    const ChartInput in = someInput();
    QTest::newRow("nothing") << in << Window << 200 << false;
    ChartInput later = in;
    later.currentDate += 1;
    QTest::newRow("current date") << later << Window << 200 << true;
    ChartInput laterInDay = in;
    laterInDay.currentDate += 0.5;
    QTest::newRow("time of day") << laterInDay << Window << 200 << true;
    ChartInput birth = in;
    birth.birthDate -= 1;
    QTest::newRow("birth date") << birth << Window << 200 << true;
    ChartInput days = in;
    days.daysShown = 9;
    QTest::newRow("days shown") << days << Window << 200 << true;
    ChartInput periods = in;
    periods.periods = Cycles::precisePeriods();
    QTest::newRow("periods") << periods << Window << 200 << true;
    ChartInput background = in;
    background.infoBk = QColor(255, 255, 255);
    QTest::newRow("background") << background << Window << 200 << true;
    ChartInput text = in;
    text.windowText = QColor(0, 0, 128);
    QTest::newRow("text colour") << text << Window << 200 << true;
    // The window colour and the surface height are not part of ChartInput: this row and the next
    // repeat the first input and vary redraw's second argument and the surface itself.
    QTest::newRow("window colour") << in << QColor(236, 233, 216) << 200 << true;
    QTest::newRow("surface height") << in << Window << 230 << true;
}

void tst_FormChart::repaintsOnlyWhatChanged()
{
    QFETCH(ChartInput, next);
    QFETCH(QColor, window);
    QFETCH(int, height);
    QFETCH(bool, painted);

    ChartSurface surface;
    surface.resize(353, 200);
    FormChart chart(surface);
    const ChartOutput first = chart.redraw(someInput(), Window);
    const Shown before = shown(surface);

    surface.resize(353, height);
    const ChartOutput again = chart.redraw(next, window);
    QCOMPARE(shown(surface) != before, painted);
    // A redraw that keeps the pictures must still return the full output, equal to that of the
    // redraw that painted them.
    if (!painted) {
        QCOMPARE(again.daysLived, first.daysLived);
        QCOMPARE(again.dayWidth, first.dayWidth);
        QCOMPARE(QList<int>(again.phases, again.phases + 3), QList<int>(first.phases, first.phases + 3));
        QCOMPARE(QList<int>(again.shifts, again.shifts + 3), QList<int>(first.shifts, first.shifts + 3));
    }
}

// Away and back: the picture is the one drawn afresh, not the one kept from
// before the change.
void tst_FormChart::sameInputAgainGivesSamePicture()
{
    ChartSurface fresh;
    fresh.resize(353, 200);
    FormChart(fresh).redraw(someInput(), Window);

    ChartSurface surface;
    surface.resize(353, 200);
    FormChart chart(surface);
    chart.redraw(someInput(), Window);
    ChartInput other = someInput();
    other.currentDate += 40;
    chart.redraw(other, Window);
    // This input equals the first one but not the one just drawn, so pictures kept from the redraw
    // 40 days later would be wrong here.
    chart.redraw(someInput(), Window);

    COMPARE_PICTURE(surface.chartImage(), fresh.chartImage());
    COMPARE_PICTURE(surface.headerImage(), fresh.headerImage());
    COMPARE_PICTURE(surface.stripImage(), fresh.stripImage());
}

QTEST_MAIN(tst_FormChart)
#include "tst_formchart.moc"
