// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The sheet composer on its own, in a program with no widgets at all (a GUI
// application, not a widgets one): the faces a day gets when its phase has no
// level.
#include "canvas.h"
#include "cycles.h"
#include "datetime.h"
#include "fakesheethost.h"
#include "sheetcomposer.h"

#include <QGuiApplication>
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

// No QApplication: the composer must not need one.
int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    tst_SheetComposer test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_sheetcomposer.moc"
