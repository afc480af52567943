// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The preview window's arithmetic: the growing shape, when it stops, the
// scaled copy's size and the page rectangle.
#include "canvas.h"
#include "previewgeometry.h"

#include <QtTest>

using namespace PreviewGeometry;

// Checks the preview's pure calculations against figures worked out by hand, so no window is
// opened. Qt Test pairs a slot with the _data slot of the same name and runs it once per row, and
// QFETCH finds a value by the column's name and type, so the two must be changed together. The
// expected numbers pin down the rounding: halves go to the even neighbour, and rectangles follow
// QRect's inclusive right and bottom edges.
class tst_PreviewGeometry : public QObject
{
    Q_OBJECT
private slots:
    void shapeEllipse_data();
    void shapeEllipse();
    void ellipseRegion_data();
    void ellipseRegion();
    void animationDone_data();
    void animationDone();
    void scaledCopySize_data();
    void scaledCopySize();
    void pageRect_data();
    void pageRect();
};

void tst_PreviewGeometry::shapeEllipse_data()
{
    QTest::addColumn<QSize>("outer");
    QTest::addColumn<int>("half");
    QTest::addColumn<QRect>("outerBox");
    QTest::addColumn<QRect>("clientBox");
    // 449 / 2 = 224.5 goes to the even 224; 439 / 2 = 219.5 to 220.
    QTest::newRow("designed size, first shape") << QSize(380, 449) << 10
        << QRect(180, 214, 20, 20) << QRect(176, 191, 20, 20);
    // Half of 378 x 439 gives the centre (189, 220); less 14 that is the corner (175, 206), and
    // the side is 2 * 14 = 28. The client box is the same square moved by (-4, -23).
    QTest::newRow("first tick") << QSize(378, 439) << 14
        << QRect(175, 206, 28, 28) << QRect(171, 183, 28, 28);
    QTest::newRow("last tick") << QSize(378, 439) << 442
        << QRect(189 - 442, 220 - 442, 884, 884) << QRect(185 - 442, 197 - 442, 884, 884);
}

void tst_PreviewGeometry::shapeEllipse()
{
    QFETCH(QSize, outer);
    QFETCH(int, half);
    QFETCH(QRect, outerBox);
    QFETCH(QRect, clientBox);
    // The slot has the same name as the function under test and would hide it, so the call needs
    // its namespace; toClient has no such clash.
    QCOMPARE(PreviewGeometry::shapeEllipse(outer, half, half), outerBox);
    QCOMPARE(toClient(outerBox), clientBox);
}

void tst_PreviewGeometry::ellipseRegion_data()
{
    QTest::addColumn<QRect>("box");
    QTest::newRow("first spot") << QRect(176, 191, 20, 20);
    QTest::newRow("wide") << QRect(-3, 5, 52, 34);
    // This is the last tick's client box: it starts at negative coordinates, so the region must
    // not be clipped to the window.
    QTest::newRow("larger than the window") << QRect(-257, -245, 884, 884);
}

// Every row and column of the box holds part of the ellipse, symmetric about
// the centre, full width in the middle row, the corners left out.
void tst_PreviewGeometry::ellipseRegion()
{
    QFETCH(QRect, box);
    const QRegion region = Canvas::ellipseRegion(box);
    QCOMPARE(region.boundingRect(), box);
    int rows = 0;
    for (const QRect &r : region) {
        QCOMPARE(r.height(), 1);
        // Equal gaps on the left and the right make the row symmetric; only this direction is
        // checked.
        QCOMPARE(r.left() - box.left(), box.right() - r.right());
        ++rows;
    }
    // With one-pixel-high pieces that together bound the box, as many pieces as rows means one
    // unbroken span per row.
    QCOMPARE(rows, box.height());
    QVERIFY(region.contains(QPoint(box.left(), box.center().y())));
    QVERIFY(region.contains(QPoint(box.right(), box.center().y())));
    QVERIFY(!region.contains(box.topLeft()));
    QVERIFY(!region.contains(box.bottomRight()));
}

void tst_PreviewGeometry::animationDone_data()
{
    QTest::addColumn<int>("tick");
    QTest::addColumn<bool>("done");
    QTest::newRow("92nd: neither") << 92 << false;
    QTest::newRow("93rd: width alone") << 93 << false;
    QTest::newRow("107th: width alone") << 107 << false;
    // Tick 93 gives a half of 382, past the width 378 but not the height 439; tick 107 gives 438,
    // one short; tick 108 gives 442, past both.
    QTest::newRow("108th: both") << 108 << true;
}

void tst_PreviewGeometry::animationDone()
{
    QFETCH(int, tick);
    QFETCH(bool, done);
    const int half = 10 + 4 * tick;
    QCOMPARE(PreviewGeometry::animationDone(QSize(378, 439), half, half), done);
}

void tst_PreviewGeometry::scaledCopySize_data()
{
    QTest::addColumn<QSize>("mm");
    QTest::addColumn<int>("dpi");
    QTest::addColumn<int>("divisor");
    QTest::addColumn<QSize>("size");
    // The pixels per millimetre are rounded before multiplying: 96 / 25.4 = 3.78 becomes 4, and
    // 203 * 4 = 812, where the unrounded scale would give about 767.
    QTest::newRow("100% at 96 dpi") << QSize(203, 287) << 96 << 1 << QSize(812, 1148);
    QTest::newRow("50% at 96 dpi") << QSize(203, 287) << 96 << 2 << QSize(406, 574);
    // 5 px/mm; 1015 / 2 = 507.5 and 1435 / 2 = 717.5 go to the even 508 and 718.
    QTest::newRow("50% at 120 dpi, halves") << QSize(203, 287) << 120 << 2 << QSize(508, 718);
}

void tst_PreviewGeometry::scaledCopySize()
{
    QFETCH(QSize, mm);
    QFETCH(int, dpi);
    QFETCH(int, divisor);
    QFETCH(QSize, size);
    QCOMPARE(PreviewGeometry::scaledCopySize(mm, dpi, divisor), size);
}

void tst_PreviewGeometry::pageRect_data()
{
    QTest::addColumn<QSize>("page");
    QTest::addColumn<QRect>("rect");
    QTest::newRow("4800 x 6800") << QSize(4800, 6800) << QRect(QPoint(600, 850), QPoint(4199, 5666));
    // 4804 / 8 = 600.5 goes to 600 on both sides; 6803 / 6 = 1133.8 to 1134.
    QTest::newRow("halves to even") << QSize(4804, 6803) << QRect(QPoint(600, 850), QPoint(4203, 5668));
    // The sides and the top leave an eighth, the bottom a sixth: 3508 / 8 = 438.5 goes to 438,
    // 3508 / 6 = 584.7 to 585, and the last row is 3508 - 585 - 1 = 2922.
    QTest::newRow("A4 at 300 dpi") << QSize(2480, 3508) << QRect(QPoint(310, 438), QPoint(2169, 2922));
}

void tst_PreviewGeometry::pageRect()
{
    QFETCH(QSize, page);
    QFETCH(QRect, rect);
    QCOMPARE(PreviewGeometry::pageRect(page), rect);
}

QTEST_MAIN(tst_PreviewGeometry)
#include "tst_previewgeometry.moc"
