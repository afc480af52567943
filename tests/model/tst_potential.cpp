// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "potential.h"

#include <QtTest>

// The face each phase gets, for the three whole cycle lengths.
class tst_Potential : public QObject
{
    Q_OBJECT

private slots:
    void faces_data();
    void faces();
};

namespace {

struct Span
{
    int from;
    int to;
    int face;
};

// The rating table by cycle length: inclusive phase ranges and their face.
// Phases in no range leave the rating image as it was.
const std::map<int, std::vector<Span>> &ratingTable()
{
    using P = Potential::Level;
    static const std::map<int, std::vector<Span>> table{
        {23, {{0, 0, P::Neutral}, {11, 12, P::Neutral}, {23, 23, P::Neutral},
              {1, 4, P::Smiling}, {7, 10, P::Smiling},
              {5, 6, P::Laughing},
              {13, 15, P::Sad}, {18, 22, P::Sad},
              {16, 17, P::Angry}}},
        {28, {{0, 0, P::Neutral}, {14, 15, P::Neutral}, {28, 28, P::Neutral},
              {1, 6, P::Smiling}, {9, 13, P::Smiling},
              {7, 8, P::Laughing},
              {16, 20, P::Sad}, {23, 27, P::Sad},
              {21, 22, P::Angry}}},
        {33, {{0, 0, P::Neutral}, {16, 17, P::Neutral}, {33, 33, P::Neutral},
              {1, 7, P::Smiling}, {10, 15, P::Smiling},
              {8, 9, P::Laughing},
              {18, 23, P::Sad}, {26, 32, P::Sad},
              {24, 25, P::Angry}}},
    };
    return table;
}

} // namespace

void tst_Potential::faces_data()
{
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("v");
    QTest::addColumn<int>("face");   // 0: unchanged

    for (const auto &[a, spans] : ratingTable()) {
        for (int v = -5; v <= a + 2; ++v) {
            int face = 0;
            for (const Span &s : spans) {
                if (s.from <= v && v <= s.to) {
                    QVERIFY2(face == 0, "overlapping spans in the test table");
                    face = s.face;
                }
            }
            QTest::addRow("a=%d v=%d", a, v) << a << v << face;
        }
    }
    // Both the sad and the angry test hold at the trough's first day; angry wins.
    QTest::newRow("phys 16 angry over sad") << 23 << 16 << int(Potential::Angry);
    // The precise algorithm's physical phase 24 is past the whole length.
    QTest::newRow("phys 24 unchanged") << 23 << 24 << 0;
    QTest::newRow("emo 28 neutral") << 28 << 28 << int(Potential::Neutral);
}

void tst_Potential::faces()
{
    QFETCH(int, a);
    QFETCH(int, v);
    QFETCH(int, face);

    const std::optional<int> got = Potential::level(a, v);
    QCOMPARE(got.value_or(0), face);
    // Rating again gives the same face.
    QCOMPARE(Potential::level(a, v).value_or(0), face);
}

QTEST_APPLESS_MAIN(tst_Potential)
#include "tst_potential.moc"
