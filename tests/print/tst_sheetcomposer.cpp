// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The sheet composer on its own, in a program with no widgets at all (a GUI
// application, not a widgets one): the faces a day gets when its phase has no
// level; the frames around the critical days.
#include "canvas.h"
#include "cycles.h"
#include "datetime.h"
#include "fakesheethost.h"
#include "sheetcomposer.h"

#include <QGuiApplication>
#include <QMap>
#include <QRegion>
#include <QtTest>

using Cycle = Cycles::Cycle;
using Levels = std::array<std::optional<int>, 3>;

namespace {

// A person born after the month: every phase is negative, and only a phase of
// 0 has a level (neutral). Born at 18:00 and counted from noon, a cycle's
// phase rounds to 0 once a period.
SheetRequest bornAfter(const Levels &before)
{
    FakeSheetHost host;
    host.birth = DateTime::fromDate(QDate(2030, 3, 5)) + 0.75;
    host.levels = before;
    SheetRequest r = host.sheetRequest();
    r.year = 2029;
    r.monthIndex = 8;   // September 2029, from a Saturday
    return r;
}

// The level whose face covers the given pixel, or 0 for none.
int levelAt(const QImage &sheet, QPoint at)
{
    for (int level = 1; level <= 5; ++level)
        if ((sheet.pixel(at) | 0xff000000u) == (FakeSheetHost::levelColour(level).rgb() | 0xff000000u))
            return level;
    return 0;
}

} // namespace

class tst_SheetComposer : public QObject
{
    Q_OBJECT
private slots:
    void dayWithoutLevelKeepsTheFaceBefore_data();
    void dayWithoutLevelKeepsTheFaceBefore();
    void criticalDaysFramed_data();
    void criticalDaysFramed();
};

void tst_SheetComposer::dayWithoutLevelKeepsTheFaceBefore_data()
{
    QTest::addColumn<Levels>("before");
    QTest::newRow("faces shown before") << Levels{5, 4, 1};
    QTest::newRow("no face yet") << Levels{};
}

// Day by day, each face is the one before it unless the phase is 0, which is
// neutral; the 1st starts from the faces the main window showed.
void tst_SheetComposer::dayWithoutLevelKeepsTheFaceBefore()
{
    QFETCH(Levels, before);
    const SheetRequest request = bornAfter(before);
    SheetComposer composer(request);
    const QImage sheet = composer.compose();
    QCOMPARE(composer.cells().size(), 30);

    Levels expected = before;
    bool someDayNeutral = false;
    bool someDayKept = false;
    double day = DateTime::withDate(request.currentDate, QDate(2029, 9, 1));
    int dayOfMonth = 0;
    for (const SheetCell &cell : composer.cells()) {
        ++dayOfMonth;
        for (const Cycle cycle : Cycles::All) {
            const int phase = Cycles::phase(day - request.birthDate, Cycles::period(request.periods, cycle));
            QVERIFY(phase <= 0);
            if (phase == 0) {
                expected[int(cycle)] = 3;
                someDayNeutral = true;
            } else if (expected[int(cycle)]) {
                someDayKept = true;
            }
        }
        // Each face's own corner: physical top-left, intellectual top-right,
        // emotional bottom-left (the fake faces are opaque in (4, 4)-(28, 28)).
        const int x = cell.anchor.x();
        const int y = cell.anchor.y();
        const QString where = QStringLiteral("%1.09.2029").arg(dayOfMonth);
        QVERIFY2(levelAt(sheet, {x + 4, y + 8 + 4}) == expected[int(Cycle::Physical)].value_or(0), qPrintable(where));
        QVERIFY2(levelAt(sheet, {x + 22 + 27, y + 8 + 4}) == expected[int(Cycle::Intellectual)].value_or(0),
                 qPrintable(where));
        QVERIFY2(levelAt(sheet, {x + 12 + 4, y + 29 + 27}) == expected[int(Cycle::Emotional)].value_or(0),
                 qPrintable(where));
        day += 1;
    }
    QVERIFY(someDayNeutral);
    if (before[0])
        QVERIFY(someDayKept);
}

void tst_SheetComposer::criticalDaysFramed_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("monthIndex");
    QTest::addColumn<bool>("precise");
    QTest::addColumn<QStringList>("table");   // biorhythms --critical over the month, born 15.06.1976

    QTest::newRow("February 2023, standard")
        << 2023 << 1 << false
        << QStringList{"07.02.2023: эмоциональный", "12.02.2023: физический", "13.02.2023: интеллектуальный",
                       "21.02.2023: эмоциональный", "23.02.2023: физический"};
    QTest::newRow("February 2023, precise: a double day")
        << 2023 << 1 << true
        << QStringList{"10.02.2023: эмоциональный", "12.02.2023: физический", "15.02.2023: интеллектуальный",
                       "24.02.2023: физический, эмоциональный"};
    // Before the birth day, nothing.
    QTest::newRow("the birth month: a triple day")
        << 1976 << 5 << false
        << QStringList{"15.06.1976: физический, эмоциональный, интеллектуальный", "26.06.1976: физический",
                       "29.06.1976: эмоциональный"};
    // The last day of the month, in the sixth row.
    QTest::newRow("January 2027: a triple day, and the 31st")
        << 2027 << 0 << false
        << QStringList{"02.01.2027: интеллектуальный", "05.01.2027: эмоциональный", "08.01.2027: физический",
                       "19.01.2027: физический, эмоциональный, интеллектуальный", "31.01.2027: физический"};
}

// Each day the table lists gets a frame around its number and faces, one
// pixel wide in its cycle's colour; in black, with sides two pixels wide for
// a double day and three for a triple one (the grid leaves no more room
// above and below);
// the frames cover no ink of the sheet, the program's own faces and numbers
// stay whole, and nothing else changes but the chart, which gets its marks.
void tst_SheetComposer::criticalDaysFramed()
{
    QFETCH(int, year);
    QFETCH(int, monthIndex);
    QFETCH(bool, precise);
    QFETCH(QStringList, table);

    FakeSheetHost host;
    host.periods = precise ? Cycles::precisePeriods() : Cycles::standardPeriods();
    SheetRequest request = host.sheetRequest();
    request.faces = SheetComposer::shippedFaces();
    // Where the faces leave ink on white paper: the frame may pass over
    // their empty edge.
    QRect ink;
    for (const QImage &face : request.faces) {
        QImage paper(face.size(), QImage::Format_RGB32);
        paper.fill(Qt::white);
        Canvas(paper).drawIcon(0, 0, face);
        for (int y = 0; y < paper.height(); ++y)
            for (int x = 0; x < paper.width(); ++x)
                if (paper.pixel(x, y) != qRgb(255, 255, 255))
                    ink |= QRect(x, y, 1, 1);
    }
    const QSize face = request.faces[0].size();
    request.year = year;
    request.monthIndex = monthIndex;
    SheetComposer plain(request);
    const QImage off = plain.compose();
    request.criticalDays = true;
    SheetComposer marked(request);
    const QImage on = marked.compose();
    QCOMPARE(marked.cells().size(), plain.cells().size());

    const QRgb colours[3] = {qRgb(255, 0, 0), qRgb(0, 128, 0), qRgb(0, 0, 255)};
    const QStringList names{"физический", "эмоциональный", "интеллектуальный"};
    QMap<int, QStringList> listed;   // day of the month: its cycles
    for (const QString &line : table) {
        const QDate day = QDate::fromString(line.left(10), QStringLiteral("dd.MM.yyyy"));
        QVERIFY2(day.isValid() && day.year() == year && day.month() == monthIndex + 1, qPrintable(line));
        listed[day.day()] = line.mid(12).split(QStringLiteral(", "));
    }

    // Each frame's ring of pixels and its colour. Two days one above the
    // other share the line between them, which takes either one's colour.
    QRegion framed;
    QList<QPair<QRegion, QRgb>> rings;
    for (int i = 0; i < marked.cells().size(); ++i) {
        const QStringList cycles = listed.value(i + 1);
        if (cycles.isEmpty())
            continue;
        const QString where = QStringLiteral("day %1").arg(i + 1);
        const QRgb colour = cycles.size() == 1 ? colours[names.indexOf(cycles.first())] : qRgb(0, 0, 0);
        const int thick = int(cycles.size());
        const QRect frame = SheetComposer::criticalFrame(marked.cells()[i].anchor, face);
        // Inside the frame's edges: the ink of the three faces (physical at
        // the anchor, emotional 12 right and 29 down, intellectual 22 right,
        // 8 down).
        const QRect inside = frame.adjusted(thick, 1, -thick, -1);
        const QPoint anchor = marked.cells()[i].anchor.topLeft();
        const QRect faces = ink.translated(anchor + QPoint(0, 8)) | ink.translated(anchor + QPoint(12, 29))
                            | ink.translated(anchor + QPoint(22, 8));
        QVERIFY2(inside.contains(faces), qPrintable(where));
        // Each side as thick as the day's kind, counted from outside in at its middle.
        const auto run = [&](QPoint from, QPoint step) {
            int n = 0;
            while (frame.contains(from) && on.pixel(from) == colour) {
                ++n;
                from += step;
            }
            return n;
        };
        QCOMPARE(run({frame.left(), frame.center().y()}, {1, 0}), thick);
        QCOMPARE(run({frame.right(), frame.center().y()}, {-1, 0}), thick);
        QRegion ring(frame);
        ring -= QRegion(inside);
        rings.append({ring, colour});
        framed += ring;
    }
    for (const QRect &r : framed) {
        for (int y = r.top(); y <= r.bottom(); ++y) {
            for (int x = r.left(); x <= r.right(); ++x) {
                bool expected = false;
                for (const auto &[ring, colour] : rings)
                    expected = expected || (ring.contains(QPoint(x, y)) && on.pixel(x, y) == colour);
                QVERIFY2(expected, qPrintable(QStringLiteral("(%1, %2) is %3").arg(x).arg(y).arg(on.pixel(x, y), 0, 16)));
            }
        }
    }
    const QRect chart(QPoint(15, 50), QPoint(MonthSheet::Width - 10 - 1, 195 - 1));
    for (int y = 0; y < off.height(); ++y) {
        for (int x = 0; x < off.width(); ++x) {
            const QPoint p(x, y);
            if (chart.contains(p))
                continue;
            if (framed.contains(p))
                QVERIFY2(off.pixel(p) == qRgb(255, 255, 255), qPrintable(QStringLiteral("a frame over ink at (%1, %2)").arg(x).arg(y)));
            else
                QVERIFY2(on.pixel(p) == off.pixel(p), qPrintable(QStringLiteral("(%1, %2) changed").arg(x).arg(y)));
        }
    }
    QVERIFY(on.copy(chart) != off.copy(chart));
}

// No QApplication: the composer must not need one.
int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    tst_SheetComposer test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_sheetcomposer.moc"
