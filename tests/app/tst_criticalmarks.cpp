// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The critical days' marks on the chart: a square on the axis in the middle
// of each day's cell where the table of critical days (biorhythms --critical)
// lists the day, bigger for a double or triple day, and not one other pixel
// of the three pictures changed.
#include "chartlayout.h"
#include "chartpainter.h"
#include "datetime.h"
#include "pixels.h"
#include "rounding.h"

#include <QtTest>

namespace {

const QColor InfoBk(255, 255, 225);
const QColor TextColour(0, 0, 0);
const QRgb CycleColour[3] = {qRgb(255, 0, 0), qRgb(0, 128, 0), qRgb(0, 0, 255)};

// A chart the size of the main window's, with or without the marks.
struct Pictures
{
    QImage chart, strip, header;
};

Pictures paint(const QDate &birth, const QDate &current, int days, const Cycles::Periods &periods, bool marks,
               QSize size)
{
    ChartInput in;
    in.birthDate = DateTime::fromDate(birth) + 0.25;
    in.currentDate = DateTime::fromDate(current) + 0.75;
    in.daysShown = days;
    in.periods = periods;
    in.infoBk = InfoBk;
    in.windowText = TextColour;
    in.criticalDays = marks;
    Pictures p{QImage(size, QImage::Format_RGB32), QImage(size.width(), 21, QImage::Format_RGB32),
               QImage(size.width(), 21, QImage::Format_RGB32)};
    p.chart.fill(Qt::white);
    p.strip.fill(Qt::white);
    p.header.fill(Qt::gray);
    paintChart(in, p.chart, p.strip, p.header);
    return p;
}

// "26.06.1976: физический" as the table prints it: the day and its cycles.
struct Listed
{
    QDate day;
    QList<int> cycles;   // 0 physical, 1 emotional, 2 intellectual
};

} // namespace

Q_DECLARE_METATYPE(Cycles::Periods)

class tst_CriticalMarks : public QObject
{
    Q_OBJECT

private slots:
    void marksWhereTheTableSays_data();
    void marksWhereTheTableSays();
};

void tst_CriticalMarks::marksWhereTheTableSays_data()
{
    QTest::addColumn<QDate>("birth");
    QTest::addColumn<QDate>("current");
    QTest::addColumn<int>("days");
    QTest::addColumn<Cycles::Periods>("periods");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QStringList>("table");   // the lines of biorhythms --critical over the days shown

    const QDate ivan(1976, 6, 15);
    const Cycles::Periods standard = Cycles::standardPeriods();
    const QSize window(345, 128);
    // The first days: the birth day critical in all three cycles.
    QTest::newRow("birth day, triple") << ivan << QDate(1976, 6, 22) << 7 << standard << window
                                      << QStringList{"15.06.1976: физический, эмоциональный, интеллектуальный",
                                                     "26.06.1976: физический"};
    QTest::newRow("three single days") << ivan << QDate(1976, 6, 29) << 7 << standard << window
                                       << QStringList{"26.06.1976: физический", "29.06.1976: эмоциональный",
                                                      "01.07.1976: интеллектуальный"};
    // Before the birth day nothing is critical.
    QTest::newRow("days before birth") << ivan << QDate(1976, 6, 16) << 7 << standard << window
                                       << QStringList{"15.06.1976: физический, эмоциональный, интеллектуальный"};
    QTest::newRow("a double day") << ivan << QDate(2027, 5, 14) << 7 << standard << window
                                  << QStringList{"11.05.2027: эмоциональный",
                                                 "14.05.2027: физический, интеллектуальный"};
    QTest::newRow("a triple day, fifty years on") << ivan << QDate(2027, 1, 19) << 7 << standard << window
                                                  << QStringList{"19.01.2027: физический, эмоциональный, интеллектуальный"};
    QTest::newRow("precise periods, wide days") << ivan << QDate(2001, 7, 6) << 3 << Cycles::precisePeriods()
                                                << window << QStringList{"07.07.2001: эмоциональный, интеллектуальный"};
    // The month sheet's chart: 15 days either side on 592 pixels, 1 February
    // to 2 March.
    QTest::newRow("the sheet's chart") << ivan << QDate(2023, 2, 16) << 15 << standard << QSize(592, 100)
                                       << QStringList{"07.02.2023: эмоциональный", "12.02.2023: физический",
                                                      "13.02.2023: интеллектуальный", "21.02.2023: эмоциональный",
                                                      "23.02.2023: физический", "02.03.2023: интеллектуальный"};
}

void tst_CriticalMarks::marksWhereTheTableSays()
{
    QFETCH(QDate, birth);
    QFETCH(QDate, current);
    QFETCH(int, days);
    QFETCH(Cycles::Periods, periods);
    QFETCH(QSize, size);
    QFETCH(QStringList, table);

    const Pictures off = paint(birth, current, days, periods, false, size);
    const Pictures on = paint(birth, current, days, periods, true, size);
    QCOMPARE(on.strip, off.strip);
    QCOMPARE(on.header, off.header);

    // Where each listed day's square lies: centred on the axis row, in the
    // middle of the cell from the day's tick to the next.
    const ChartLayout l = chartLayout(size.width(), size.height(), days);
    const QStringList names{"физический", "эмоциональный", "интеллектуальный"};
    QRegion marked;
    for (const QString &line : table) {
        const QDate day = QDate::fromString(line.left(10), QStringLiteral("dd.MM.yyyy"));
        QVERIFY2(day.isValid(), qPrintable(line));
        const QStringList cycles = line.mid(12).split(QStringLiteral(", "));
        const int count = int(current.daysTo(day)) + l.daysShown;
        const QPoint centre(count * l.dayWidth + int(Round(l.dayWidth / 2.0)), l.axisRow);
        const int half = int(cycles.size());
        const QRect box(centre - QPoint(half, half), centre + QPoint(half, half));
        const QRgb colour = cycles.size() == 1 ? CycleColour[names.indexOf(cycles.first())] : TextColour.rgb();
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x)
                QVERIFY2(on.chart.pixel(x, y) == colour,
                         qPrintable(QStringLiteral("%1: (%2, %3) is %4").arg(line).arg(x).arg(y)
                                        .arg(colourText(on.chart.pixel(x, y)))));
        marked += box;
    }
    // Every other pixel as without the marks.
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            if (!marked.contains(QPoint(x, y)))
                QVERIFY2(on.chart.pixel(x, y) == off.chart.pixel(x, y),
                         qPrintable(QStringLiteral("(%1, %2) changed").arg(x).arg(y)));
}

QTEST_MAIN(tst_CriticalMarks)
#include "tst_criticalmarks.moc"
