// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "canvas.h"
#include "pixels.h"
#include "syscolors.h"
#include "uifont.h"

#include <QFontMetrics>
#include <QSet>
#include <QtTest>
#include <functional>

using Pixels = QList<QPoint>;

namespace {

// qRgb() sets the alpha byte to 0xff, and QImage::pixel() gives the same alpha for an RGB32 image,
// so these values compare directly with what is read back.
const QRgb White = qRgb(255, 255, 255);
const QRgb Black = qRgb(0, 0, 0);
const QRgb Red = qRgb(255, 0, 0);
const QRgb Blue = qRgb(0, 0, 255);

// A fresh QImage holds uninitialised memory, so without the fill any pixel the canvas leaves alone
// would be random and no comparison would hold.
QImage whiteImage(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(White);
    return image;
}

// The picture a predicate describes, colour per pixel.
QImage picture(int w, int h, const std::function<QRgb(int, int)> &colourAt)
{
    QImage image = whiteImage(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, colourAt(x, y));
    return image;
}

// Both sides get a full alpha byte before the comparison, so only red, green and blue decide. A
// set rather than a list lets the arc tests combine results with +, - and &.
QSet<std::pair<int, int>> pixelsOf(const QImage &image, QRgb colour)
{
    QSet<std::pair<int, int>> set;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) | 0xff000000) == (colour | 0xff000000))
                set.insert({x, y});
    return set;
}

// QSet iterates in no dependable order, so the entries are sorted before joining: equal sets then
// give equal strings. The order is that of text, not of numbers, so "(10, 2)" comes before "(2,
// 2)".
QString listed(const QSet<std::pair<int, int>> &set)
{
    QStringList out;
    for (const auto &p : set)
        out << QStringLiteral("(%1, %2)").arg(p.first).arg(p.second);
    out.sort();
    return out.join(u' ');
}

// Number of 8-connected pieces the pixel set falls into.
int pieces(QSet<std::pair<int, int>> set)
{
    // A flood fill that uses up its own copy of the set: a pixel still in the set has not been
    // visited yet. An empty set gives 0, which lets a test for one piece also fail when nothing
    // was drawn.
    int count = 0;
    while (!set.isEmpty()) {
        ++count;
        // The starting pixel is copied into the list before it is erased, since the iterator no
        // longer refers to it afterwards.
        QList<std::pair<int, int>> todo{*set.begin()};
        set.erase(set.begin());
        while (!todo.isEmpty()) {
            const auto p = todo.takeLast();
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const std::pair<int, int> n{p.first + dx, p.second + dy};
                    // remove() returns true only for a pixel that was still there, so no pixel is
                    // queued twice. The step (0, 0) is harmless for the same reason: p has already
                    // left the set.
                    if (set.remove(n))
                        todo.append(n);
                }
        }
    }
    return count;
}

// The reference for the arc tests. The white brush makes the inside look like the background, so
// the black pixels are the outline alone. The far corner is left + width, not QRect::right(),
// which would be one less than the x2 that Canvas takes.
QImage ellipseOutline(int w, int h, QRect box)
{
    QImage image = whiteImage(w, h);
    Canvas canvas(image);
    canvas.setPenColor(QColor(Black));
    canvas.setBrushColor(QColor(White));
    canvas.ellipse(box.left(), box.top(), box.left() + box.width(), box.top() + box.height());
    return image;
}

} // namespace

// Each test draws on a small image through a canvas and checks the pixels, mostly against a
// picture computed from a rule. Qt Test runs a slot ending in _data first and then the slot of the
// same name once per row. The arc tests take their outline from Canvas::ellipse(), so when
// ellipse() fails, look there before at the arcs.
class tst_Canvas : public QObject
{
    Q_OBJECT
private slots:
    void defaults();
    void rectangle_data();
    void rectangle();
    void fillRect();
    void lines_data();
    void lines();
    void polylineClosesWithoutGapsOrDoubles();
    void ellipse_data();
    void ellipse();
    void ellipseRegionIsWhatTheEllipseCovers_data();
    void ellipseRegionIsWhatTheEllipseCovers();
    void arc_data();
    void arc();
    void arcHalvesMakeTheWholeOutline_data();
    void arcHalvesMakeTheWholeOutline();
    void arcWithOneRayIsTheWholeOutline();
    void clipping();
    void opaqueText();
    void laterTextCoversEarlier();
    void fontSize();
    void stretchDraw_data();
    void stretchDraw();
    void stretchSqueezesByWholeRows();
    void iconTransparency();
};

// Other tests lean on these defaults: they draw with the black pen without setting it and measure
// text with a separate font of size 8.
void tst_Canvas::defaults()
{
    QImage image = whiteImage(4, 4);
    Canvas canvas(image);
    QCOMPARE(canvas.penColor(), QColor(Qt::black));
    QCOMPARE(canvas.brushColor(), QColor(Qt::white));
    QCOMPARE(canvas.fontColor(), SysColor::windowText());
    QCOMPARE(canvas.fontSize(), 8);
    QCOMPARE(canvas.font().family(), UiFont::family());
    QCOMPARE(canvas.font().pixelSize(), 11);
}

void tst_Canvas::rectangle_data()
{
    QTest::addColumn<QRect>("box");   // x1, y1 as the corner, x2 - x1 and y2 - y1 as the size
    QTest::newRow("5 x 3 inside") << QRect(2, 3, 5, 3);
    QTest::newRow("one pixel") << QRect(4, 4, 1, 1);
    QTest::newRow("one column") << QRect(5, 1, 1, 6);
    QTest::newRow("two by two, no inside") << QRect(1, 1, 2, 2);
    // The box covers columns 0 to 10 and rows 0 to 8 of the 12 x 10 image, so column 11 and row 9
    // have to stay white. A border drawn one pixel too far shows there.
    QTest::newRow("leaves last column and row") << QRect(0, 0, 11, 9);
    // Only columns 0 to 3 and rows 0 to 3 are visible. The left and top borders fall off the
    // image, so black may appear just in column 3 and row 3; clipping must not move a border to
    // the image's edge.
    QTest::newRow("sticks out top left") << QRect(-2, -3, 6, 7);
    QTest::newRow("sticks out bottom right") << QRect(8, 7, 10, 10);
}

void tst_Canvas::rectangle()
{
    QFETCH(QRect, box);
    QImage image = whiteImage(12, 10);
    Canvas canvas(image);
    canvas.setBrushColor(QColor(Red));
    canvas.rectangle(box.left(), box.top(), box.left() + box.width(), box.top() + box.height());

    const int x1 = box.left(), y1 = box.top();
    const int x2 = x1 + box.width(), y2 = y1 + box.height();
    // x2 and y2 are exclusive and the border lies inside the box. For "5 x 3 inside" the box runs
    // from (2, 3) to (6, 5): the brush fills x 3 to 5 on row 4 and the rest is pen. A box one or
    // two pixels wide is all border.
    const QImage expected = picture(12, 10, [&](int x, int y) {
        if (x < x1 || x >= x2 || y < y1 || y >= y2)
            return White;
        return (x == x1 || x == x2 - 1 || y == y1 || y == y2 - 1) ? Black : Red;
    });
    const QString diff = firstDifference(image, expected);
    QVERIFY2(diff.isEmpty(), qPrintable(diff));
}

void tst_Canvas::fillRect()
{
    QImage image = whiteImage(8, 8);
    Canvas canvas(image);
    canvas.setBrushColor(QColor(Blue));
    // The far corner is excluded, so this fills x 2 to 4 and y 1 to 6. The pen is still black
    // here, so a border drawn by fillRect() would show as a difference.
    canvas.fillRect(Canvas::box(2, 1, 5, 7));
    const QImage expected = picture(8, 8, [](int x, int y) {
        return (x >= 2 && x < 5 && y >= 1 && y < 7) ? Blue : White;
    });
    const QString diff = firstDifference(image, expected);
    QVERIFY2(diff.isEmpty(), qPrintable(diff));
}

// A line draws its start and leaves out its end, so swapping the two points changes the picture: 1
// to 5 draws columns 1 to 4, 5 to 1 draws columns 5 to 2. That is why the directions have rows of
// their own.
void tst_Canvas::lines_data()
{
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<Pixels>("pixels");
    QTest::newRow("across") << QPoint(1, 2) << QPoint(5, 2)
                            << Pixels{{1, 2}, {2, 2}, {3, 2}, {4, 2}};
    QTest::newRow("leftward") << QPoint(5, 2) << QPoint(1, 2)
                              << Pixels{{5, 2}, {4, 2}, {3, 2}, {2, 2}};
    QTest::newRow("down") << QPoint(3, 0) << QPoint(3, 4)
                          << Pixels{{3, 0}, {3, 1}, {3, 2}, {3, 3}};
    QTest::newRow("up") << QPoint(3, 4) << QPoint(3, 0)
                        << Pixels{{3, 4}, {3, 3}, {3, 2}, {3, 1}};
    QTest::newRow("diagonal") << QPoint(0, 0) << QPoint(4, 4)
                              << Pixels{{0, 0}, {1, 1}, {2, 2}, {3, 3}};
    QTest::newRow("anti-diagonal") << QPoint(6, 1) << QPoint(3, 4)
                                   << Pixels{{6, 1}, {5, 2}, {4, 3}};
    // The longer axis advances a pixel at a time and the other is rounded to the nearest: y is x /
    // 3, so x = 1 gives 0.33 and stays on row 0, x = 2 gives 0.67 and moves to row 1, x = 5 gives
    // 1.67 and moves to row 2.
    QTest::newRow("shallow") << QPoint(0, 0) << QPoint(6, 2)
                             << Pixels{{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 1}, {5, 2}};
    // The same rounding with the axes swapped: x is 1 + y / 5, which passes 1.5 between y = 2
    // (1.4) and y = 3 (1.6).
    QTest::newRow("steep") << QPoint(1, 0) << QPoint(2, 5)
                           << Pixels{{1, 0}, {1, 1}, {1, 2}, {2, 3}, {2, 4}};
    // The start is also the end that is left out, so nothing is drawn.
    QTest::newRow("no length") << QPoint(3, 3) << QPoint(3, 3) << Pixels{};
    QTest::newRow("one step") << QPoint(3, 3) << QPoint(4, 3) << Pixels{{3, 3}};
    // The line covers x from -3 to 1; the columns below 0 are dropped and the remaining two stay
    // where they were.
    QTest::newRow("clipped") << QPoint(-3, 1) << QPoint(2, 1) << Pixels{{0, 1}, {1, 1}};
}

void tst_Canvas::lines()
{
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(Pixels, pixels);
    QImage image = whiteImage(8, 6);
    Canvas canvas(image);
    canvas.line(from.x(), from.y(), to.x(), to.y());
    // The whole picture is compared, not just the listed pixels, so a surplus pixel fails as
    // surely as a missing one.
    const QImage expected = picture(8, 6, [&](int x, int y) {
        return pixels.contains(QPoint(x, y)) ? Black : White;
    });
    const QString diff = firstDifference(image, expected);
    QVERIFY2(diff.isEmpty(), qPrintable(diff));
}

void tst_Canvas::polylineClosesWithoutGapsOrDoubles()
{
    // Each segment leaves its end out and the next one starts there, so a
    // closed path draws every corner once. Each segment has its own colour:
    // a corner drawn twice shows the later colour, a gap shows white.
    QImage image = whiteImage(8, 8);
    Canvas canvas(image);
    // moveTo() only sets the position; each lineTo() draws from there and leaves the position at
    // its end. The pen may therefore change between segments without breaking the path.
    canvas.moveTo(1, 1);
    canvas.setPenColor(QColor(Red));
    canvas.lineTo(6, 1);
    canvas.setPenColor(QColor(Blue));
    canvas.lineTo(6, 6);
    canvas.setPenColor(QColor(Black));
    canvas.lineTo(1, 6);
    canvas.setPenColor(QColor(0, 128, 0));
    canvas.lineTo(1, 1);
    // Each corner has the colour of the segment that starts there: (1, 1) red, (6, 1) blue, (6, 6)
    // black, (1, 6) green. The comparisons with < and > shift from side to side to say so. The
    // closing green segment must not repaint (1, 1).
    const QImage expected = picture(8, 8, [](int x, int y) {
        if (y == 1 && x >= 1 && x < 6)
            return Red;
        if (x == 6 && y >= 1 && y < 6)
            return Blue;
        if (y == 6 && x > 1 && x <= 6)
            return Black;
        if (x == 1 && y > 1 && y <= 6)
            return qRgb(0, 128, 0);
        return White;
    });
    const QString diff = firstDifference(image, expected);
    QVERIFY2(diff.isEmpty(), qPrintable(diff));
}

// These rows also serve the region test. A box added here must fit into the 110 x 50 image of
// ellipse(), because that test expects paint on all four sides of the box; larger boxes belong in
// the region test's own data, where the image grows with the box.
void tst_Canvas::ellipse_data()
{
    QTest::addColumn<QRect>("box");
    QTest::newRow("button 50, box E") << QRect(0, 0, 48, 48);
    QTest::newRow("button 57 x 31, box O") << QRect(0, 0, 56, 30);
    QTest::newRow("button 25 x 24, box I") << QRect(1, 1, 22, 21);
    QTest::newRow("wide button") << QRect(0, 0, 103, 30);
    QTest::newRow("legend dot") << QRect(3, 2, 13, 13);
    QTest::newRow("odd square") << QRect(2, 2, 21, 21);
    QTest::newRow("tall") << QRect(5, 1, 9, 40);
    QTest::newRow("tiny") << QRect(1, 1, 3, 2);
    QTest::newRow("one pixel") << QRect(4, 4, 1, 1);
}

void tst_Canvas::ellipse()
{
    QFETCH(QRect, box);
    const int w = 110, h = 50;
    QImage image = whiteImage(w, h);
    Canvas canvas(image);
    canvas.setBrushColor(QColor(Red));
    const int x1 = box.left(), y1 = box.top(), x2 = x1 + box.width(), y2 = y1 + box.height();
    canvas.ellipse(x1, y1, x2, y2);

    // The pen is the default black and the brush is red, so outline and inside can be told apart
    // by colour.
    const auto outline = pixelsOf(image, Black);
    const auto inside = pixelsOf(image, Red);
    QVERIFY(!outline.isEmpty());

    // The extremes start beyond the opposite ends, so the first painted pixel replaces all four.
    int minX = w, maxX = -1, minY = h, maxY = -1;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const bool painted = image.pixel(x, y) != White;
            const bool inBox = x >= x1 && x < x2 && y >= y1 && y < y2;
            QVERIFY2(!painted || inBox, qPrintable(QStringLiteral("(%1, %2) painted outside the box").arg(x).arg(y)));
            if (!painted)
                continue;
            minX = std::min(minX, x), maxX = std::max(maxX, x);
            minY = std::min(minY, y), maxY = std::max(maxY, y);
            // Mirrored in both axes of the box.
            const QRgb here = image.pixel(x, y);
            // The last column is x2 - 1, so x mirrors to x1 + x2 - 1 - x: in the legend dot's box,
            // columns 3 to 15, column 3 pairs with 3 + 16 - 1 - 3 = 15. The check that the pixel
            // lies in the box comes first and keeps the mirrored position inside the image.
            QVERIFY2(image.pixel(x1 + x2 - 1 - x, y) == here && image.pixel(x, y1 + y2 - 1 - y) == here,
                     qPrintable(QStringLiteral("(%1, %2) has no mirror image").arg(x).arg(y)));
        }
    // It touches all four sides of its box.
    QCOMPARE(minX, x1);
    QCOMPARE(maxX, x2 - 1);
    QCOMPARE(minY, y1);
    QCOMPARE(maxY, y2 - 1);

    // Closed: the outline is one piece, and no inside pixel touches the white outside.
    QCOMPARE(pieces(outline), 1);
    for (const auto &p : inside)
        for (const QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)})
            QVERIFY2(image.pixel(p.first + d.x(), p.second + d.y()) != White,
                     qPrintable(QStringLiteral("inside pixel (%1, %2) leaks").arg(p.first).arg(p.second)));
    // Thin: an outline pixel always has the outside or the inside next to it.
    for (const auto &p : outline) {
        bool touches = false;
        for (const QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
            const int x = p.first + d.x(), y = p.second + d.y();
            // Beyond the image counts as outside. Several boxes start at (0, 0), and their outline
            // pixels on the edge have no white pixel beyond them to read.
            if (x < 0 || y < 0 || x >= w || y >= h || image.pixel(x, y) != Black)
                touches = true;
        }
        QVERIFY2(touches, qPrintable(QStringLiteral("outline pixel (%1, %2) buried").arg(p.first).arg(p.second)));
    }
    // A box wider and taller than two pixels has an inside.
    if (box.width() > 4 && box.height() > 4)
        QVERIFY(!inside.isEmpty());
}

void tst_Canvas::ellipseRegionIsWhatTheEllipseCovers_data()
{
    ellipse_data();
    QTest::newRow("button shape, left of and above the origin") << QRect(-1, -1, 52, 52);
    QTest::newRow("about box") << QRect(0, 0, 248, 166);
    // The canvas draws at the margin, not at this position, so a negative origin only exercises
    // the region and the shift back. The image becomes 888 x 888.
    QTest::newRow("preview, larger than its window") << QRect(-257, -245, 884, 884);
    QTest::newRow("needle: end rows hold no pixel centre") << QRect(0, 0, 4, 40);
    // An empty box must give an empty region and no paint at all.
    QTest::newRow("no width") << QRect(3, 3, 0, 5);
}

// A window shaped by the region shows every pixel the ellipse paints in the
// same box and not one more, wherever the box lies.
void tst_Canvas::ellipseRegionIsWhatTheEllipseCovers()
{
    QFETCH(QRect, box);
    const QRegion region = Canvas::ellipseRegion(box);
    const int margin = 2;
    // The margin stays white around the box, so paint that spills over by a pixel or two is seen
    // instead of being clipped away. For the row without width this makes a 4 x 9 image.
    QImage image = whiteImage(qMax(box.width(), 0) + 2 * margin, box.height() + 2 * margin);
    Canvas canvas(image);
    // One colour for pen and brush: the region makes no difference between outline and inside, so
    // anything not white counts as covered.
    canvas.setPenColor(QColor(Red));
    canvas.setBrushColor(QColor(Red));
    // The same box drawn with its top-left at (margin, margin), read back a
    // run of drawn pixels at a time.
    canvas.ellipse(margin, margin, margin + box.width(), margin + box.height());
    QRegion drawn;
    int painted = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) == White)
                continue;
            int end = x;
            while (end < image.width() && image.pixel(end, y) != White)
                ++end;
            // One rectangle for a run rather than for a pixel keeps the region small on the 884 x
            // 884 box.
            drawn += QRect(x, y, end - x, 1);
            painted += end - x;
            // end is white or past the last column, so the loop's ++x may skip it. Ink in columns
            // 2 to 5 gives end = 6 and a width of 4, and the search goes on at 7.
            x = end;
        }
    // Undoes the placement at the margin: for the box at (-257, -245) the shift is (-259, -247),
    // which takes pixel (2, 2) to the box's corner.
    drawn.translate(box.topLeft() - QPoint(margin, margin));
    // The exclusive or keeps what just one of the two regions has, so missing and surplus pixels
    // both show.
    const QRegion differ = region ^ drawn;
    QVERIFY2(differ.isEmpty(), qPrintable(QStringLiteral("they differ in (%1, %2) %3 x %4")
                                              .arg(differ.boundingRect().x()).arg(differ.boundingRect().y())
                                              .arg(differ.boundingRect().width()).arg(differ.boundingRect().height())));
    // Two empty regions would agree as well, so this makes sure that something was painted exactly
    // when the box has an area.
    QCOMPARE(painted == 0, box.isEmpty());
}

// start and end only give the directions of two rays from the box's centre, and the arc runs
// counterclockwise on the screen from the first to the second. The points may lie outside the
// ellipse or next to its centre. Swapping them gives the other part of the outline.
void tst_Canvas::arc_data()
{
    QTest::addColumn<QRect>("box");
    QTest::addColumn<QPoint>("start");
    QTest::addColumn<QPoint>("end");
    QTest::addColumn<Pixels>("drawn");
    QTest::addColumn<Pixels>("notDrawn");

    // A 41 x 41 circle centred on pixel (20, 20): its extreme pixels lie on the axes.
    const QRect circle(0, 0, 41, 41);
    const QPoint right(40, 20), top(20, 0), left(0, 20), bottom(20, 40);
    QTest::newRow("right to top: upper right quarter")
        << circle << QPoint(45, 20) << QPoint(20, -5) << Pixels{right, top} << Pixels{left, bottom};
    QTest::newRow("top to right: the other three quarters")
        << circle << QPoint(20, -5) << QPoint(45, 20) << Pixels{right, top, left, bottom} << Pixels{};
    QTest::newRow("left to right: lower half")
        << circle << QPoint(0, 20) << QPoint(40, 20) << Pixels{left, right, bottom} << Pixels{top};
    QTest::newRow("right to left: upper half")
        << circle << QPoint(40, 20) << QPoint(0, 20) << Pixels{left, right, top} << Pixels{bottom};
    // (21, 20) and (20, 19) are one pixel right of and above the centre, the same directions as in
    // the first row, so the same quarter is expected.
    QTest::newRow("rays through points near the centre")
        << circle << QPoint(21, 20) << QPoint(20, 19) << Pixels{right, top} << Pixels{left, bottom};
    // The end ray rises 3 pixels over 20, a sweep of about 8.5 degrees. An arc taken the wrong way
    // round would draw nearly the whole outline and hit the three other extremes.
    QTest::newRow("narrow, above the right end")
        << circle << QPoint(40, 20) << QPoint(40, 17) << Pixels{right} << Pixels{top, left, bottom};

    // The 50 x 50 button: arcs of O and I between P (10, 40) and Q (40, 10).
    QTest::newRow("button 50, O lower right")
        << QRect(0, 0, 49, 49) << QPoint(10, 40) << QPoint(40, 10)
        << Pixels{{24, 48}, {48, 24}} << Pixels{{24, 0}, {0, 24}};
    QTest::newRow("button 50, I lower right")
        << QRect(1, 1, 47, 47) << QPoint(10, 40) << QPoint(40, 10)
        << Pixels{{24, 47}, {47, 24}} << Pixels{{24, 1}, {1, 24}};
    QTest::newRow("button 50, I upper left")
        << QRect(1, 1, 47, 47) << QPoint(40, 10) << QPoint(10, 40)
        << Pixels{{24, 1}, {1, 24}} << Pixels{{24, 47}, {47, 24}};
    // The 57 x 31 "Печать" button, P (11, 24) and Q (44, 6).
    QTest::newRow("button 57 x 31, O lower right")
        << QRect(0, 0, 56, 30) << QPoint(11, 24) << QPoint(44, 6)
        << Pixels{{28, 29}, {55, 15}} << Pixels{{28, 0}, {0, 15}};
    QTest::newRow("button 57 x 31, I upper left")
        << QRect(1, 1, 54, 28) << QPoint(44, 6) << QPoint(11, 24)
        << Pixels{{28, 1}, {1, 15}} << Pixels{{28, 28}, {54, 15}};
}

void tst_Canvas::arc()
{
    QFETCH(QRect, box);
    QFETCH(QPoint, start);
    QFETCH(QPoint, end);
    QFETCH(Pixels, drawn);
    QFETCH(Pixels, notDrawn);
    const int w = 60, h = 50;
    QImage image = whiteImage(w, h);
    Canvas canvas(image);
    canvas.setPenColor(QColor(Blue));
    canvas.arc(box.left(), box.top(), box.left() + box.width(), box.top() + box.height(), start, end);

    const auto arcPixels = pixelsOf(image, Blue);
    // The full ellipse in the same box: an arc may leave out pixels of it but must not choose
    // different ones, or two arcs would not meet in a closed outline.
    const auto outline = pixelsOf(ellipseOutline(w, h, box), Black);
    const auto stray = arcPixels - outline;
    QVERIFY2(stray.isEmpty(), qPrintable(QStringLiteral("off the outline: ") + listed(stray)));
    QCOMPARE(pieces(arcPixels), 1);
    for (const QPoint &p : drawn)
        QVERIFY2(arcPixels.contains({p.x(), p.y()}), qPrintable(QStringLiteral("(%1, %2) missing").arg(p.x()).arg(p.y())));
    for (const QPoint &p : notDrawn)
        QVERIFY2(!arcPixels.contains({p.x(), p.y()}), qPrintable(QStringLiteral("(%1, %2) drawn").arg(p.x()).arg(p.y())));

    // Against angles measured independently: an outline pixel clearly inside
    // the counterclockwise sweep is drawn, one clearly outside is not; pixels
    // on a ray may go either way.
    const double cx = box.left() + (box.width() - 1) / 2.0, cy = box.top() + (box.height() - 1) / 2.0;
    // Rows count downward, so cy - y turns the axis up and makes atan2 grow counterclockwise as
    // seen on the screen.
    auto angle = [&](double x, double y) { return std::atan2(cy - y, x - cx); };
    auto sweep = [&](double x, double y) {
        // The difference of two atan2 values can be as low as -2 pi, and fmod keeps the sign of
        // its operand. Adding 4 pi first brings the result into 0 to 2 pi. From the top (pi / 2)
        // to the right (0) this gives 3 pi / 2, the three quarters the data expects.
        return std::fmod(angle(x, y) - angle(start.x(), start.y()) + 4 * M_PI, 2 * M_PI);
    };
    const double full = sweep(end.x(), end.y());
    const double margin = 1e-9;
    for (const auto &p : outline) {
        const double a = sweep(p.first, p.second);
        // A pixel on the start ray can come out just above 0 or, through rounding, just below 2
        // pi, so both ends are tested besides the end ray. The margin covers rounding only; a
        // pixel merely near a ray is still checked.
        const bool onRay = a < margin || a > 2 * M_PI - margin || std::abs(a - full) < margin;
        if (onRay)
            continue;
        QVERIFY2(arcPixels.contains(p) == (a < full),
                 qPrintable(QStringLiteral("(%1, %2) at %3 of a %4 sweep %5")
                                .arg(p.first).arg(p.second).arg(a).arg(full)
                                .arg(arcPixels.contains(p) ? "drawn" : "left out")));
    }
}

void tst_Canvas::arcHalvesMakeTheWholeOutline_data()
{
    QTest::addColumn<QRect>("box");
    QTest::addColumn<QPoint>("p");
    QTest::addColumn<QPoint>("q");
    QTest::newRow("button 50, O") << QRect(0, 0, 49, 49) << QPoint(10, 40) << QPoint(40, 10);
    QTest::newRow("button 50, I") << QRect(1, 1, 47, 47) << QPoint(10, 40) << QPoint(40, 10);
    QTest::newRow("button 57 x 31, O") << QRect(0, 0, 56, 30) << QPoint(11, 24) << QPoint(44, 6);
    QTest::newRow("button 25 x 24, I") << QRect(1, 1, 22, 21) << QPoint(5, 16) << QPoint(20, 4);
    QTest::newRow("button 105 x 32, O") << QRect(0, 0, 104, 31) << QPoint(21, 24) << QPoint(84, 6);
}

void tst_Canvas::arcHalvesMakeTheWholeOutline()
{
    // The lower-right and the upper-left arc of a button together draw the
    // whole ellipse outline, overlapping only where the rays cross it.
    QFETCH(QRect, box);
    QFETCH(QPoint, p);
    QFETCH(QPoint, q);
    const int w = 110, h = 40;
    const int x2 = box.left() + box.width(), y2 = box.top() + box.height();
    QImage lower = whiteImage(w, h), upper = whiteImage(w, h);
    // Swapping p and q turns one sweep into the rest of the full turn, so the two arcs share
    // nothing but the pixels at the rays.
    Canvas(lower).arc(box.left(), box.top(), x2, y2, p, q);
    Canvas(upper).arc(box.left(), box.top(), x2, y2, q, p);
    const auto a = pixelsOf(lower, Black), b = pixelsOf(upper, Black);
    // The reference uses the same w and h as the arcs, so whatever the image cuts off is absent
    // from both sides of the comparison.
    const auto outline = pixelsOf(ellipseOutline(w, h, box), Black);
    QCOMPARE(listed(a + b), listed(outline));
    // Four pixels leave room for two at each of the two rays.
    QVERIFY2((a & b).size() <= 4, qPrintable(QStringLiteral("overlap: ") + listed(a & b)));
    // An arc that drew everything and one that drew nothing would pass the two checks above;
    // requiring more than a quarter of the outline from each rules that out.
    QVERIFY(a.size() > outline.size() / 4);
    QVERIFY(b.size() > outline.size() / 4);
}

void tst_Canvas::arcWithOneRayIsTheWholeOutline()
{
    QImage image = whiteImage(30, 30);
    // Equal points could mean no sweep or a full turn; the canvas has to take them as a full turn.
    // The corner (27, 21) matches the 25 x 18 box at (2, 3) used for the reference.
    Canvas(image).arc(2, 3, 27, 21, QPoint(25, 5), QPoint(25, 5));
    QCOMPARE(listed(pixelsOf(image, Black)), listed(pixelsOf(ellipseOutline(30, 30, QRect(2, 3, 25, 18)), Black)));
}

void tst_Canvas::clipping()
{
    QImage image = whiteImage(6, 5);
    Canvas canvas(image);
    // These four lie one pixel beyond each edge of the 6 x 5 image; (5, 4) is the last pixel
    // inside and shows that the limit is not too tight.
    canvas.setPixel(-1, 2, QColor(Red));
    canvas.setPixel(6, 2, QColor(Red));
    canvas.setPixel(2, -1, QColor(Red));
    canvas.setPixel(2, 5, QColor(Red));
    canvas.setPixel(5, 4, QColor(Red));
    // The extra parentheses keep the macro from splitting the set at its commas.
    QCOMPARE(pixelsOf(image, Red), (QSet<std::pair<int, int>>{{5, 4}}));
    QVERIFY(!canvas.pixel(6, 0).isValid());
    QVERIFY(!canvas.pixel(0, -1).isValid());
    QCOMPARE(canvas.pixel(5, 4), QColor(Red));

    // Shapes far outside leave the picture alone.
    const QImage before = image;
    canvas.rectangle(-20, -20, -10, -10);
    canvas.ellipse(10, 10, 40, 40);
    // The line spans all columns but runs on row 10, below the last row 4, so it must be dropped
    // for its row and not only for its ends.
    canvas.line(-5, 10, 20, 10);
    canvas.textOut(100, 100, QStringLiteral("Пн"));
    QCOMPARE(firstDifference(image, before), QString());
}

void tst_Canvas::opaqueText()
{
    QImage image = whiteImage(80, 30);
    Canvas canvas(image);
    // Neither white nor the font colour, so the text's background can be told from the untouched
    // image.
    const QColor brush(255, 255, 225);
    canvas.setBrushColor(brush);
    canvas.setFontColor(QColor(Red));
    const QString text = QStringLiteral("Июнь 15");
    canvas.textOut(5, 4, text);

    const QFontMetrics metrics(UiFont::font(8));
    const int tw = canvas.textWidth(text), th = canvas.textHeight(text);
    QCOMPARE(tw, metrics.horizontalAdvance(text));
    QCOMPARE(th, metrics.height());

    int ink = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y) | 0xff000000;
            // textOut() takes the top left corner of the cell, not the baseline: the cell begins
            // at (5, 4) and is as large as textWidth() and textHeight() say. Letters must not
            // reach beyond it.
            const bool inCell = x >= 5 && x < 5 + tw && y >= 4 && y < 4 + th;
            if (!inCell) {
                QVERIFY2(p == White, qPrintable(QStringLiteral("(%1, %2) outside the cell painted").arg(x).arg(y)));
                continue;
            }
            // No antialiasing: the cell holds only the brush and the font colour.
            QVERIFY2(p == brush.rgb() || p == Red,
                     qPrintable(QStringLiteral("(%1, %2) is #%3").arg(x).arg(y).arg(p & 0xffffff, 6, 16)));
            ink += p == Red;
        }
    // Without a least amount of ink, a cell filled with the brush and holding no letters would
    // pass.
    QVERIFY2(ink > 20, qPrintable(QString::number(ink)));
    // The cell's corners are background.
    QCOMPARE(image.pixel(5, 4) | 0xff000000, brush.rgb());
    QCOMPARE(image.pixel(5 + tw - 1, 4 + th - 1) | 0xff000000, brush.rgb());
}

void tst_Canvas::laterTextCoversEarlier()
{
    QImage image = whiteImage(60, 20);
    Canvas canvas(image);
    canvas.setFontColor(QColor(Red));
    canvas.textOut(0, 0, QStringLiteral("Январь"));
    canvas.setFontColor(QColor(Blue));
    // The same letters at the same place, so the new ones would cover the old almost by
    // themselves; red left over anywhere means that ink or background was not replaced.
    canvas.textOut(0, 0, QStringLiteral("Январь"));
    QVERIFY(pixelsOf(image, Red).isEmpty());
    QVERIFY(!pixelsOf(image, Blue).isEmpty());
}

void tst_Canvas::fontSize()
{
    QImage image = whiteImage(4, 4);
    Canvas canvas(image);
    QFont bold = UiFont::font(8, true);
    canvas.setFont(bold);
    // Measured before the size changes, for the comparison with size 14 below.
    const int h8 = canvas.textHeight(QStringLiteral("8"));
    canvas.setFontSize(14);
    QCOMPARE(canvas.fontSize(), 14);
    // The expected pixel sizes here are 4 / 3 of the font size, rounded: 14 gives 18.67 and so 19,
    // 6 gives 8. setFontSize() changes only the size, so bold and family must survive it.
    QCOMPARE(canvas.font().pixelSize(), 19);
    QVERIFY(canvas.font().bold());
    QCOMPARE(canvas.font().family(), UiFont::family());
    QVERIFY(canvas.textHeight(QStringLiteral("8")) > h8);
    canvas.setFontSize(6);
    QCOMPARE(canvas.font().pixelSize(), 8);
    canvas.setFont(UiFont::font(12));
    // The size has to follow a font set as a whole, too, not just setFontSize().
    QCOMPARE(canvas.fontSize(), 12);
}

void tst_Canvas::stretchDraw_data()
{
    QTest::addColumn<QRect>("target");
    QTest::addColumn<QRect>("sourceRect");
    QTest::addColumn<QStringList>("expected");   // one letter per pixel: w white, r b k g source colours

    QTest::newRow("2 x 2 into 4 x 4") << QRect(1, 1, 4, 4) << QRect(0, 0, 2, 2)
                                      << QStringList{"wwwwww", "wrrbbw", "wrrbbw", "wkkggw", "wkkggw", "wwwwww"};
    QTest::newRow("same size copies") << QRect(2, 1, 2, 2) << QRect(0, 0, 2, 2)
                                      << QStringList{"wwwwww", "wwrbww", "wwkgww", "wwwwww", "wwwwww", "wwwwww"};
    // Source column 1, blue above green, is widened to three pixels while its two rows keep their
    // height.
    QTest::newRow("part of the source") << QRect(0, 0, 3, 2) << QRect(1, 0, 1, 2)
                                        << QStringList{"bbbwww", "gggwww", "wwwwww", "wwwwww", "wwwwww", "wwwwww"};
    // The target reaches to column and row 7 but the image ends at 5. The scale still comes from
    // the full 4 x 4 target, so the visible quarter shows the red pixel alone and not a shrunken
    // source.
    QTest::newRow("clipped at the edge") << QRect(4, 4, 4, 4) << QRect(0, 0, 2, 2)
                                         << QStringList{"wwwwww", "wwwwww", "wwwwww", "wwwwww", "wwwwrr", "wwwwrr"};
}

void tst_Canvas::stretchDraw()
{
    QFETCH(QRect, target);
    QFETCH(QRect, sourceRect);
    QFETCH(QStringList, expected);
    QImage source = whiteImage(2, 2);
    source.setPixel(0, 0, Red);
    source.setPixel(1, 0, Blue);
    source.setPixel(0, 1, Black);
    source.setPixel(1, 1, qRgb(0, 128, 0));
    QImage image = whiteImage(6, 6);
    Canvas(image).stretchDraw(target, source, sourceRect);
    const QImage want = picture(6, 6, [&](int x, int y) {
        // The strings are rows, so y picks the string and x the letter. Blue has b and black has
        // k.
        switch (expected[y][x].toLatin1()) {
        case 'r': return Red;
        case 'b': return Blue;
        case 'k': return Black;
        case 'g': return qRgb(0, 128, 0);
        default: return White;
        }
    });
    const QString diff = firstDifference(image, want);
    QVERIFY2(diff.isEmpty(), qPrintable(diff));
}

void tst_Canvas::stretchSqueezesByWholeRows()
{
    // The weekday strip: 21 rows squeezed into 20. Each target row is a whole
    // source row, in order, and only one source row goes missing.
    const int w = 5, rows = 21;
    QImage source(w, rows, QImage::Format_RGB32);
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < w; ++x)
            source.setPixel(x, y, qRgb(y * 10, x * 40, 7));
    QImage image = whiteImage(w, rows - 1);
    Canvas(image).stretchDraw(QRect(0, 0, w, rows - 1), source);
    int previous = -1;
    for (int y = 0; y < rows - 1; ++y) {
        // Dividing by ten gives back the source row; a mixture of two rows would then fail the
        // comparison with that row below.
        const int from = qRed(image.pixel(0, y)) / 10;
        for (int x = 0; x < w; ++x)
            QCOMPARE(image.pixel(x, y), source.pixel(x, from));
        // The source row may advance by one or, past a dropped row, by two, never repeat or go
        // back. Starting from -1, the first target row must be source row 0.
        QVERIFY2(from == previous + 1 || (from == previous + 2 && y > 0), qPrintable(QStringLiteral("row %1 from %2").arg(y).arg(from)));
        previous = from;
    }
    // Twenty steps that end at row 19 dropped the last row; ending at row 20 they skipped one on
    // the way. Neither leaves room for a second loss.
    QVERIFY(previous >= rows - 2);
}

void tst_Canvas::iconTransparency()
{
    // A 3 x 3 icon: a red cross on a transparent ground.
    QImage icon(3, 3, QImage::Format_ARGB32);
    icon.fill(Qt::transparent);
    for (int i = 0; i < 3; ++i) {
        icon.setPixel(1, i, qRgba(255, 0, 0, 255));
        icon.setPixel(i, 1, qRgba(255, 0, 0, 255));
    }
    QImage image = whiteImage(6, 6);
    Canvas canvas(image);
    // A blue ground makes the icon's transparent corners visible: on white, a corner painted white
    // would go unnoticed.
    canvas.setBrushColor(QColor(Blue));
    canvas.fillRect(QRect(0, 0, 6, 6));
    canvas.drawIcon(1, 1, icon);
    canvas.drawIcon(4, 4, icon);   // partly outside
    const QImage expected = picture(6, 6, [](int x, int y) {
        const bool first = (x == 2 && y >= 1 && y <= 3) || (y == 2 && x >= 1 && x <= 3);
        // The icon at (4, 4) has its middle column and row at 5, the last ones of the image. The
        // part inside is red except for its transparent corner (4, 4).
        const bool second = (x == 5 && y >= 4) || (y == 5 && x >= 4);
        return first || second ? Red : Blue;
    });
    const QString diff = firstDifference(image, expected);
    QVERIFY2(diff.isEmpty(), qPrintable(diff));
}

// Supplies main() with the application object that fonts need and runs the private slots in the
// order of their declaration.
QTEST_MAIN(tst_Canvas)
#include "tst_canvas.moc"
