// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "faces.h"

#include <QPainter>
#include <QSet>
#include <QtTest>

// The shipped pictures: size, the round mask, the palette and the outline.
class tst_Faces : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs the private slots as tests in the order declared. A slot ending in _data is no
    // test: it fills the rows for the slot of the same name without the suffix, so the two must be
    // renamed together.
    void picture_data();
    void picture();
    void outline_data();
    void outline();
    void facesDiffer();
    void levelOutOfRange();
    void drawnAtRatio_data();
    void drawnAtRatio();
    void sizeBetweenDrawnOnes_data();
    void sizeBetweenDrawnOnes();
    void shapesDrawThePictures_data();
    void shapesDrawThePictures();
};

namespace {

// The round face: pixels whose centre lies within 16 of the picture's centre.
bool insideFace(int x, int y)
{
    // The half moves from a pixel's corner to its centre. In the top row x = 12 gives 3.5² + 15.5²
    // = 252.5, inside, and x = 11 gives 260.5, outside, so that row's face runs from x = 12 to 19.
    const double dx = x + 0.5 - 16.0, dy = y + 0.5 - 16.0;
    return dx * dx + dy * dy <= 256.0;
}

// A face pixel next to (8-neighbour) a transparent one or to the picture's edge.
bool onRim(int x, int y)
{
    if (!insideFace(x, y))
        return false;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (!insideFace(x + dx, y + dy) || x + dx < 0 || y + dy < 0 || x + dx > 31 || y + dy > 31)
                return true;
    return false;
}

} // namespace

void tst_Faces::picture_data()
{
    // Column names and types must match the QFETCH lines of the test that reads them, or the fetch
    // fails at run time.
    QTest::addColumn<QImage>("image");
    QTest::addColumn<bool>("yellow");
    QTest::newRow("laughing") << Faces::face(1) << true;
    QTest::newRow("smiling") << Faces::face(2) << true;
    QTest::newRow("neutral") << Faces::face(3) << true;
    QTest::newRow("sad") << Faces::face(4) << true;
    QTest::newRow("angry") << Faces::face(5) << true;
    // The start icon shares the size, mask and palette limits with the faces; false only skips the
    // checks for yellow skin and black.
    QTest::newRow("start icon") << Faces::startIcon() << false;
}

void tst_Faces::picture()
{
    QFETCH(QImage, image);
    QFETCH(bool, yellow);

    QCOMPARE(image.size(), QSize(32, 32));
    QCOMPARE(image.format(), QImage::Format_ARGB32);
    int transparent = 0;
    QSet<QRgb> colours;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const QRgb p = image.pixel(x, y);
            const int alpha = qAlpha(p);
            if (alpha != 0 && alpha != 255)
                QFAIL(qPrintable(QStringLiteral("alpha %1 at (%2, %3)").arg(alpha).arg(x).arg(y)));
            // The alpha is known to be 0 or 255 by now, so equal truth values mean one of two
            // faults: a hole inside the circle, or paint outside it.
            if ((alpha == 0) == insideFace(x, y))
                QFAIL(qPrintable(QStringLiteral("(%1, %2) is %3 but should be %4")
                                     .arg(x).arg(y)
                                     .arg(alpha == 0 ? "transparent" : "opaque")
                                     .arg(alpha == 0 ? "opaque" : "transparent")));
            // Transparent pixels stay out of the set, so neither the palette limit nor the search
            // for black below counts them.
            if (alpha == 0)
                ++transparent;
            else
                colours.insert(p);
        }
    }
    // The circle test takes in 812 of the 1024 pixel centres, which leaves 212 in the corners. A
    // change to the radius in insideFace() changes this number too.
    QCOMPARE(transparent, 212);
    QVERIFY2(colours.size() <= 16, qPrintable(QString::number(colours.size())));
    if (yellow) {
        int yellowPixels = 0;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                yellowPixels += image.pixel(x, y) == qRgb(255, 255, 0);
        // Most of a face is its yellow skin.
        QVERIFY2(yellowPixels > 400, qPrintable(QString::number(yellowPixels)));
        QVERIFY(colours.contains(qRgb(0, 0, 0)));
    }
}

void tst_Faces::outline_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QRgb>("rim");
    QTest::newRow("laughing") << 1 << qRgb(0, 0, 0);
    QTest::newRow("smiling") << 2 << qRgb(0, 0, 0);
    QTest::newRow("neutral") << 3 << qRgb(0, 0, 0);
    QTest::newRow("sad") << 4 << qRgb(0, 0, 0);
    // Without an outline the skin itself must reach the edge, so the expected rim is yellow rather
    // than a row left out.
    QTest::newRow("angry, no outline") << 5 << qRgb(255, 255, 0);
}

void tst_Faces::outline()
{
    QFETCH(int, level);
    QFETCH(QRgb, rim);
    const QImage image = Faces::face(level);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            if (onRim(x, y) && image.pixel(x, y) != rim)
                QFAIL(qPrintable(QStringLiteral("rim pixel (%1, %2) is #%3")
                                     .arg(x).arg(y).arg(image.pixel(x, y), 8, 16, QLatin1Char('0'))));
}

void tst_Faces::facesDiffer()
{
    // Starting b after a takes each of the ten pairs once and never compares a face with itself.
    for (int a = 1; a <= 5; ++a)
        for (int b = a + 1; b <= 5; ++b)
            QVERIFY2(Faces::face(a) != Faces::face(b), qPrintable(QStringLiteral("%1 = %2").arg(a).arg(b)));
    for (int a = 1; a <= 5; ++a)
        QVERIFY(Faces::face(a) != Faces::startIcon());
}

void tst_Faces::levelOutOfRange()
{
    // 0 and 6 lie directly beside the valid levels 1 to 5, so a bound that is off by one shows
    // here.
    QVERIFY(Faces::face(0).isNull());
    QVERIFY(Faces::face(6).isNull());
}

void tst_Faces::drawnAtRatio_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<int>("rimWidth");   // 0: no outline (the angry face)
    const qreal ratios[] = {1.25, 1.5, 1.75, 2.0};
    // The expected outline is 1 device pixel at 1.25 and 2 from 1.5 up, for faces of 40, 48, 56
    // and 64 pixels.
    for (int level = 1; level <= 5; ++level)
        for (const qreal ratio : ratios)
            QTest::addRow("face %d at %g", level, ratio)
                << level << ratio << (level == 5 ? 0 : (ratio >= 1.5 ? 2 : 1));
}

// Each face drawn for the screen's ratio: round at its own size, its outline
// one picture pixel wide in device pixels, the same face as at 32 pixels, and
// not the 32-pixel picture enlarged.
void tst_Faces::drawnAtRatio()
{
    QFETCH(int, level);
    QFETCH(qreal, ratio);
    QFETCH(int, rimWidth);
    const QImage image = Faces::face(level, ratio);
    const int size = int(32 * ratio);
    QCOMPARE(image.size(), QSize(size, size));
    QCOMPARE(image.devicePixelRatio(), ratio);
    QCOMPARE(image.deviceIndependentSize(), QSizeF(32, 32));

    const double half = size / 2.0;
    // Unlike insideFace(), this one follows the size of the row's picture, and points beyond the
    // picture count as outside, so the neighbour search below may step over the edge.
    const auto inside = [&](int x, int y) {
        const double dx = x + 0.5 - half, dy = y + 0.5 - half;
        return x >= 0 && y >= 0 && x < size && y < size && dx * dx + dy * dy <= half * half;
    };
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const QRgb p = image.pixel(x, y);
            if ((qAlpha(p) == 255) != inside(x, y))
                QFAIL(qPrintable(QStringLiteral("(%1, %2) alpha %3").arg(x).arg(y).arg(qAlpha(p))));
            if (rimWidth == 0 || !inside(x, y))
                continue;
            // A pixel belongs to the outline when an outside pixel lies within rimWidth steps,
            // diagonals included. At 48 pixels and width 2, (24, 1) reaches row -1 and must be
            // black, while (24, 2) reaches only row 0, still inside there, and is not checked.
            bool nearEdge = false;
            for (int dy = -rimWidth; dy <= rimWidth; ++dy)
                for (int dx = -rimWidth; dx <= rimWidth; ++dx)
                    nearEdge = nearEdge || !inside(x + dx, y + dy);
            if (nearEdge && p != qRgb(0, 0, 0))
                QFAIL(qPrintable(QStringLiteral("outline pixel (%1, %2) is #%3").arg(x).arg(y).arg(p, 8, 16, QLatin1Char('0'))));
        }
    }

    const QImage small = Faces::face(level);
    // The fast transformation only repeats pixels, so a face made by plain enlargement would
    // differ from this nowhere. At ratio 2 more than 64 of the 4096 pixels have to differ.
    const QImage enlarged = small.scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    int differ = 0;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            differ += image.pixel(x, y) != enlarged.pixel(x, y);
    QVERIFY2(differ > size, qPrintable(QStringLiteral("only %1 pixels differ from the enlarged face").arg(differ)));

    // Seen at 32 pixels it is the same face: most pixels keep their colour.
    QImage back = image.scaled(32, 32, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    back.setDevicePixelRatio(1);
    int alike = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const QColor a = QColor::fromRgba(back.pixel(x, y)), b = QColor::fromRgba(small.pixel(x, y));
            // Smooth scaling blends colours along edges, so each channel may be off by up to 95
            // before a pixel counts as changed.
            alike += qAbs(a.red() - b.red()) < 96 && qAbs(a.green() - b.green()) < 96 && qAbs(a.blue() - b.blue()) < 96;
        }
    // Integer division makes the limit 870 pixels, the transparent corners being part of the 1024.
    QVERIFY2(alike >= 1024 * 85 / 100, qPrintable(QStringLiteral("%1 of 1024 pixels alike").arg(alike)));
}

void tst_Faces::sizeBetweenDrawnOnes_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<int>("size");
    QTest::newRow("1 is the shipped face") << 1.0 << 32;
    // 1.1 asks for 35.2 device pixels and expects 36, 1.3 asks for 41.6 and expects 42, and 3 asks
    // for 96 but gets 64.
    QTest::newRow("1.1") << 1.1 << 36;
    QTest::newRow("1.3") << 1.3 << 42;
    QTest::newRow("3: the largest drawn") << 3.0 << 64;
}

void tst_Faces::sizeBetweenDrawnOnes()
{
    QFETCH(qreal, ratio);
    QFETCH(int, size);
    for (int level = 1; level <= 5; ++level) {
        const QImage image = Faces::face(level, ratio);
        QCOMPARE(image.size(), QSize(size, size));
        // The picture carries the ratio of the size it really has, not the one asked for: 36
        // pixels give 1.125 and 64 give 2, so it still measures 32 by 32 in logical pixels.
        QCOMPARE(image.devicePixelRatio(), size / 32.0);
        if (size == 32)
            QCOMPARE(image, Faces::face(level));
    }
    QVERIFY(Faces::face(0, 2.0).isNull());
}

void tst_Faces::shapesDrawThePictures_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<qreal>("ratio");
    for (int level = 1; level <= 5; ++level)
        for (const qreal ratio : {1.0, 2.0})
            QTest::addRow("face %d at %g", level, ratio) << level << ratio;
    QTest::newRow("no face") << 0 << 1.0;
}

// The faces' shapes are what their pictures are drawn from: filled with hard
// edges at a picture's size they give that picture, in its colours, but
// for pixels along edges.
void tst_Faces::shapesDrawThePictures()
{
    QFETCH(int, level);
    QFETCH(qreal, ratio);
    const Faces::Shapes &shapes = Faces::shapes(level);
    // Level 0 has no picture to compare with, so the row ends here and its ratio goes unused.
    if (level == 0) {
        QVERIFY(shapes.isEmpty());
        return;
    }
    const QImage picture = Faces::face(level, ratio);
    const int size = picture.width();
    QImage drawn(size, size, QImage::Format_ARGB32);
    drawn.fill(Qt::transparent);
    {
        // The painter has to be gone before the pixels are read, hence the block. Antialiasing
        // stays off, which gives the hard edges, and the scale maps the shapes' 32 units to the
        // picture's size.
        QPainter painter(&drawn);
        painter.scale(size / 32.0, size / 32.0);
        // Order matters: a later shape covers the earlier ones beneath it.
        for (const auto &[path, colour] : shapes)
            painter.fillPath(path, colour);
    }
    // Transparent pixels are kept in this palette, since the untouched corners of the drawn image
    // are looked up in it as well.
    QSet<QRgb> palette;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            palette.insert(picture.pixel(x, y));
    int differ = 0;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const QRgb d = drawn.pixel(x, y), p = picture.pixel(x, y);
            QVERIFY2(palette.contains(d), qPrintable(QStringLiteral("(%1, %2) is #%3").arg(x).arg(y).arg(d, 8, 16)));
            differ += d != p;
        }
    // Edges: the pictures take a pixel's colour from 16 samples, the fill
    // from the pixel's centre.
    qInfo() << "pixels that differ" << differ << "of" << size * size;
    // A twentieth of the pixels may differ: 51 of 1024 at ratio 1, 204 of 4096 at ratio 2.
    QVERIFY2(differ <= size * size / 20, qPrintable(QString::number(differ)));
}

// The class with Q_OBJECT is defined in a .cpp, so its moc output has to be included here, after
// the class.
QTEST_MAIN(tst_Faces)
#include "tst_faces.moc"
