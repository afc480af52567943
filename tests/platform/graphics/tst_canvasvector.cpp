// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "canvas.h"
#include "pixels.h"

#include <QPainter>
#include <QtTest>
#include <functional>

using Drawing = std::function<void(Canvas &)>;
Q_DECLARE_METATYPE(Drawing)

namespace {

const QRgb White = qRgb(255, 255, 255);
const QRgb Red = qRgb(255, 0, 0);
const QRgb Blue = qRgb(0, 0, 255);

constexpr QSize Size(40, 30);

QImage whiteImage(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(White);
    return image;
}

// The drawing on an image, pixel by pixel.
QImage onPixels(const Drawing &draw)
{
    QImage image = whiteImage(Size);
    Canvas canvas(image);
    draw(canvas);
    return image;
}

// The same drawing as shapes through a painter at a scale.
QImage onPainter(const Drawing &draw, int scale)
{
    QImage image = whiteImage(Size * scale);
    QPainter painter(&image);
    {
        Canvas canvas(painter, Size, scale);
        draw(canvas);
    }
    return image;
}

// Pixel by pixel enlargement: what a scaled drawing would be if it only
// enlarged the picture.
QImage enlarged(const QImage &image, int scale)
{
    return image.scaled(image.size() * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

int differing(const QImage &a, const QImage &b)
{
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            count += (a.pixel(x, y) & 0xffffff) != (b.pixel(x, y) & 0xffffff);
    return count;
}

// The pixels of a whose colour b has nowhere within radius pixels, and the
// other way round: a shape moved or misshapen by more than that shows.
int misplaced(const QImage &a, const QImage &b, int radius)
{
    auto oneWay = [radius](const QImage &from, const QImage &in) {
        int count = 0;
        for (int y = 0; y < from.height(); ++y)
            for (int x = 0; x < from.width(); ++x) {
                const QRgb c = from.pixel(x, y) & 0xffffff;
                bool found = false;
                for (int dy = -radius; dy <= radius && !found; ++dy)
                    for (int dx = -radius; dx <= radius && !found; ++dx)
                        found = in.rect().contains(x + dx, y + dy) && (in.pixel(x + dx, y + dy) & 0xffffff) == c;
                count += !found;
            }
        return count;
    };
    return oneWay(a, b) + oneWay(b, a);
}

QImage cross()
{
    QImage icon(5, 5, QImage::Format_ARGB32);
    icon.fill(Qt::transparent);
    for (int i = 0; i < 5; ++i) {
        icon.setPixel(2, i, qRgba(255, 0, 0, 255));
        icon.setPixel(i, 2, qRgba(0, 0, 255, 255));
    }
    return icon;
}

void shapes_data()
{
    QTest::addColumn<Drawing>("draw");
    // Pixels that may differ between the shapes at scale 1 and the pixel
    // drawing: none where the shape lies on whole pixels; along a slanted or
    // curved edge the two rasterisers may choose the other of two pixels.
    QTest::addColumn<int>("atOne");
    // How far (in pixels of the larger picture) the drawing at scale 2 may
    // put a colour from where the enlarged pixel drawing has it: none for
    // shapes on whole pixels; a slanted or curved edge is smooth instead of
    // stepped, so within a pixel of the steps.
    QTest::addColumn<int>("atTwo");

    QTest::newRow("rectangle") << Drawing([](Canvas &c) {
        c.setPenColor(QColor(Red));
        c.setBrushColor(QColor(Blue));
        c.rectangle(3, 4, 20, 15);
    }) << 0 << 0;
    QTest::newRow("rectangle given backwards") << Drawing([](Canvas &c) {
        c.setPenColor(QColor(Red));
        c.rectangle(20, 15, 3, 4);
    }) << 0 << 0;
    QTest::newRow("fillRect") << Drawing([](Canvas &c) {
        c.setBrushColor(QColor(Blue));
        c.fillRect(QRect(2, 3, 9, 4));
    }) << 0 << 0;
    QTest::newRow("pixels") << Drawing([](Canvas &c) {
        c.setPixel(0, 0, QColor(Red));
        c.setPixel(39, 29, QColor(Blue));
        c.setPixel(40, 5, QColor(Red));   // outside
    }) << 0 << 0;
    QTest::newRow("horizontal and vertical lines, end left out") << Drawing([](Canvas &c) {
        c.line(2, 3, 30, 3);
        c.line(30, 20, 5, 20);
        c.setPenColor(QColor(Red));
        c.line(7, 1, 7, 25);
        c.line(35, 25, 35, 2);
    }) << 0 << 0;
    QTest::newRow("lines beyond the canvas") << Drawing([](Canvas &c) {
        c.line(-10, 5, 60, 5);
        c.line(12, -4, 12, 50);
    }) << 0 << 0;
    QTest::newRow("slanted lines") << Drawing([](Canvas &c) {
        c.line(2, 2, 30, 12);
        c.line(5, 28, 12, 3);
        c.line(38, 2, 20, 28);
    }) << 12 << 1;
    QTest::newRow("ellipse") << Drawing([](Canvas &c) {
        c.setBrushColor(QColor(Blue));
        c.ellipse(3, 2, 35, 27);
    }) << 24 << 1;
    QTest::newRow("arc") << Drawing([](Canvas &c) {
        c.arc(3, 2, 35, 27, QPoint(35, 14), QPoint(3, 14));
    }) << 16 << 1;
    QTest::newRow("icon") << Drawing([](Canvas &c) {
        c.setBrushColor(QColor(qRgb(0, 200, 0)));
        c.fillRect(QRect(0, 0, 40, 30));
        c.drawIcon(4, 6, cross());
        c.drawIcon(37, 27, cross());   // partly outside
    }) << 0 << 0;
}

} // namespace

// The canvas drawing shapes onto a painter (a PDF's, a printer's, a larger
// image's) instead of pixels.
class tst_CanvasVector : public QObject
{
    Q_OBJECT
private slots:
    void atScaleOneAsOnPixels_data() { shapes_data(); }
    void atScaleOneAsOnPixels();
    void atScaleTwoEveryPixelTwiceAsLarge_data() { shapes_data(); }
    void atScaleTwoEveryPixelTwiceAsLarge();
    void textIsDrawnNotEnlarged();
    void iconTakesItsResolution();
    void painterGivenBackAsItWas();
    void squeezedCanvasesTakeTurns();
};

void tst_CanvasVector::atScaleOneAsOnPixels()
{
    QFETCH(Drawing, draw);
    QFETCH(int, atOne);
    const QImage pixels = onPixels(draw);
    const QImage shapes = onPainter(draw, 1);
    if (atOne == 0) {
        COMPARE_PICTURE(shapes, pixels);
        return;
    }
    const int count = differing(shapes, pixels);
    QVERIFY2(count <= atOne, qPrintable(QStringLiteral("%1 pixels differ, first %2")
                                            .arg(count).arg(firstDifference(shapes, pixels))));
}

void tst_CanvasVector::atScaleTwoEveryPixelTwiceAsLarge()
{
    QFETCH(Drawing, draw);
    QFETCH(int, atTwo);
    const QImage expected = enlarged(onPixels(draw), 2);
    const QImage shapes = onPainter(draw, 2);
    QCOMPARE(shapes.size(), Size * 2);
    if (atTwo == 0) {
        COMPARE_PICTURE(shapes, expected);
        return;
    }
    QCOMPARE(misplaced(shapes, expected, atTwo), 0);
    // Smooth, not the enlarged steps.
    QVERIFY(differing(shapes, expected) > 0);
}

void tst_CanvasVector::textIsDrawnNotEnlarged()
{
    const Drawing draw = [](Canvas &c) {
        c.setBrushColor(QColor(qRgb(255, 255, 225)));
        c.setFontColor(QColor(Red));
        c.setFontSize(12);
        c.textOut(3, 4, QStringLiteral("Пн 15"));
    };
    // At scale 1 the painter's text is the image's text.
    COMPARE_PICTURE(onPainter(draw, 1), onPixels(draw));

    // At scale 2 the cell is the enlarged cell, and the letters inside it are
    // drawn at the larger size: not the enlarged pixels, yet about as much ink
    // (four times as many pixels, give or take the finer strokes).
    const QImage small = onPixels(draw);
    const QImage large = onPainter(draw, 2);
    const QImage expected = enlarged(small, 2);
    int inkSmall = 0, inkLarge = 0, outside = 0;
    for (int y = 0; y < large.height(); ++y)
        for (int x = 0; x < large.width(); ++x) {
            const bool wasBackground = (expected.pixel(x, y) & 0xffffff) == (White & 0xffffff);
            const bool isBackground = (large.pixel(x, y) & 0xffffff) == (White & 0xffffff);
            outside += wasBackground != isBackground;
            inkLarge += (large.pixel(x, y) & 0xffffff) == (Red & 0xffffff);
        }
    for (int y = 0; y < small.height(); ++y)
        for (int x = 0; x < small.width(); ++x)
            inkSmall += (small.pixel(x, y) & 0xffffff) == (Red & 0xffffff);
    QCOMPARE(outside, 0);
    QVERIFY(differing(large, expected) > 0);
    QVERIFY2(inkLarge > 2 * inkSmall && inkLarge < 6 * inkSmall,
             qPrintable(QStringLiteral("ink %1 at scale 2, %2 at 1").arg(inkLarge).arg(inkSmall)));
}

void tst_CanvasVector::iconTakesItsResolution()
{
    // An icon of 10 x 10 pixels for a 5 x 5 box: at scale 2 every one of its
    // pixels shows; at scale 1 it covers the same 5 x 5 pixels.
    QImage icon(10, 10, QImage::Format_ARGB32);
    icon.fill(Qt::transparent);
    for (int i = 0; i < 10; ++i)
        icon.setPixel(i, i, qRgba(255, 0, 0, 255));
    icon.setDevicePixelRatio(2);
    const Drawing draw = [&icon](Canvas &c) { c.drawIcon(4, 6, icon); };

    const QImage large = onPainter(draw, 2);
    QImage expected = whiteImage(Size * 2);
    for (int i = 0; i < 10; ++i)
        expected.setPixel(8 + i, 12 + i, Red);
    COMPARE_PICTURE(large, expected);

    const QImage one = onPainter(draw, 1);
    for (int y = 0; y < one.height(); ++y)
        for (int x = 0; x < one.width(); ++x)
            if ((one.pixel(x, y) & 0xffffff) != (White & 0xffffff))
                QVERIFY2(QRect(4, 6, 5, 5).contains(x, y), qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
}

void tst_CanvasVector::painterGivenBackAsItWas()
{
    QImage image = whiteImage(Size * 3);
    QPainter painter(&image);
    painter.translate(5, 7);
    painter.setPen(QColor(Blue));
    const QTransform before = painter.transform();
    {
        Canvas canvas(painter, QSize(4, 4), 3);
        QCOMPARE(canvas.width(), 4);
        QCOMPARE(canvas.scale(), 3.0);
        QCOMPARE(canvas.painter(), &painter);
        QVERIFY(!canvas.pixel(0, 0).isValid());
        canvas.setBrushColor(QColor(Red));
        canvas.fillRect(QRect(-5, -5, 100, 100));   // clipped to the 4 x 4 pixels
    }
    QCOMPARE(painter.transform(), before);
    QVERIFY(!painter.hasClipping());
    QCOMPARE(painter.pen().color(), QColor(Blue));
    painter.end();
    // From the painter's origin, 4 x 4 pixels of 3 x 3: (5, 7) .. (16, 18).
    QImage expected = whiteImage(Size * 3);
    expected.fill(White);
    for (int y = 7; y < 19; ++y)
        for (int x = 5; x < 17; ++x)
            expected.setPixel(x, y, Red);
    COMPARE_PICTURE(image, expected);
}

void tst_CanvasVector::squeezedCanvasesTakeTurns()
{
    // Two pictures of 10 x 10 pixels stretched into boxes of a canvas at
    // scale 2, drawn in turns as a chart and its strip are.
    QImage image = whiteImage(Size * 2);
    QPainter painter(&image);
    {
        Canvas sheet(painter, Size, 2);
        sheet.setBrushColor(QColor(Blue));
        sheet.fillRect(QRect(0, 0, 1, 1));
        Canvas wide(sheet, QRectF(5, 2, 20, 10), QSize(10, 10));
        Canvas tall(sheet, QRectF(30, 5, 5, 20), QSize(10, 10));
        wide.setBrushColor(QColor(Red));
        tall.setBrushColor(QColor(Blue));
        wide.fillRect(QRect(0, 0, 10, 10));
        tall.fillRect(QRect(-5, -5, 30, 30));     // clipped to its box
        wide.setPixel(9, 9, QColor(Blue));
        tall.setPixel(0, 0, QColor(Red));
        sheet.setPixel(39, 29, QColor(Red));
    }
    QCOMPARE(painter.transform(), QTransform());
    painter.end();

    QImage expected = whiteImage(Size * 2);
    auto fill = [&expected](QRect r, QRgb c) {
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                expected.setPixel(x, y, c);
    };
    fill(QRect(0, 0, 2, 2), Blue);
    fill(QRect(10, 4, 40, 20), Red);      // wide: 4 x 2 device pixels a pixel
    fill(QRect(46, 22, 4, 2), Blue);
    fill(QRect(60, 10, 10, 40), Blue);    // tall: 1 x 4
    fill(QRect(60, 10, 1, 4), Red);
    fill(QRect(78, 58, 2, 2), Red);
    COMPARE_PICTURE(image, expected);
}

QTEST_MAIN(tst_CanvasVector)
#include "tst_canvasvector.moc"
