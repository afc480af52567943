// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "canvas.h"
#include "ellipsegeometry.h"
#include "syscolors.h"
#include "raisedpanel.h"
#include "ellipsebutton.h"
#include "uifont.h"

#include <QPaintEvent>
#include <QWindow>
#include <QAction>
#include <QApplication>
#include <QPalette>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Desktop colours fixed for the run, so that every probe knows what it expects.
const QColor Face(212, 208, 200);
const QColor Shadow(128, 128, 128);
const QColor Black(0, 0, 0);
// initTestCase() puts the other three colours into the application palette. White gets no role
// there, so the light rims are expected to be plain white.
const QColor White(255, 255, 255);

// Alpha is left out, so two colours that differ only in alpha read the same in a failure message.
QString describe(const QColor &c)
{
    return QStringLiteral("(%1, %2, %3)").arg(c.red()).arg(c.green()).arg(c.blue());
}

// Which of the three pictures a button shows, read from three pixels of the
// centre column: the inner rim's top, the face's bottom outline (where the
// full paint lays the shadow arc) and the outer rim's bottom.
QString lookOf(const QImage &image)
{
    // The sampled rows follow from the boxes checked in geometry(). With 57x31 the column is 27
    // and the rows are 1, 28 and 29. Row h - 3 is the last one the face ellipse covers and row h -
    // 2 the last one of the outer arc.
    const int w = image.width(), h = image.height();
    const int x = (w - 2) / 2;
    const QColor top = image.pixelColor(x, 1);
    const QColor bottom = image.pixelColor(x, h - 3);
    const QColor outer = image.pixelColor(x, h - 2);
    // The comparisons are exact, so the three looks cannot overlap: full and released differ only
    // in the bottom outline, and pressed swaps the black and white rims. Anything else falls
    // through to a text with the colours found, which makes a failed QCOMPARE readable.
    if (top == White && bottom == Shadow && outer == Black)
        return QStringLiteral("full");
    if (top == White && bottom == Black && outer == Black)
        return QStringLiteral("released");
    if (top == Black && bottom == Black && outer == White)
        return QStringLiteral("pressed");
    return QStringLiteral("other: top %1 bottom %2 outer %3")
        .arg(describe(top), describe(bottom), describe(outer));
}

// Sends a script of mouse events such as "enter; press L 12,0; move L 60,20; release L 60,20".
// Each step is delivered the way Qt delivers it to a widget.
void play(QWidget *w, const QString &script)
{
    // Buttons down so far in this script, passed as the event's buttons(). It starts empty on each
    // call, so a press made in one play() is not held in the next one.
    Qt::MouseButtons held;
    for (const QString &step : script.split(u';', Qt::SkipEmptyParts)) {
        // simplified() drops the blank left after each semicolon, so "enter; press L 12,0" splits
        // cleanly into one word and three words.
        const QStringList parts = step.simplified().split(u' ');
        if (parts == QStringList{QStringLiteral("enter")}) {
            // sendEvent() calls the widget directly, so the real pointer plays no part, and Qt
            // adds no enter or leave events of its own. A script has to state an enter if the test
            // depends on it.
            QEnterEvent enter(QPointF(0, 0), QPointF(0, 0), w->mapToGlobal(QPointF(0, 0)));
            QApplication::sendEvent(w, &enter);
            continue;
        }
        // A failed check here returns from play() only. The failure is recorded, but the calling
        // test runs on with the rest of the script unsent.
        QVERIFY2(parts.size() == 3, qPrintable(step));
        // Any letter other than L and R means the middle button, so a mistyped letter is not
        // reported.
        const Qt::MouseButton button = parts[1] == u"L" ? Qt::LeftButton
                                       : parts[1] == u"R" ? Qt::RightButton
                                                          : Qt::MiddleButton;
        const QStringList xy = parts[2].split(u',');
        const QPointF pos(xy[0].toInt(), xy[1].toInt());
        // Stays None for an unknown word, which the check after the chain turns into a failure.
        QEvent::Type type = QEvent::None;
        if (parts[0] == u"press") {
            type = QEvent::MouseButtonPress;
            // The held set is changed before the event is built, because Qt's buttons() includes
            // the button being pressed and no longer includes the one being released.
            held |= button;
        } else if (parts[0] == u"dblclick") {
            type = QEvent::MouseButtonDblClick;
            held |= button;
        } else if (parts[0] == u"release") {
            type = QEvent::MouseButtonRelease;
            held &= ~button;
        } else if (parts[0] == u"move") {
            type = QEvent::MouseMove;
        }
        QVERIFY2(type != QEvent::None, qPrintable(step));
        // A move carries no button of its own, only the held ones. The letter in a move step is
        // there just to make up the three parts. Positions may lie outside the widget, as they do
        // in Qt while a button is held down over it.
        QMouseEvent event(type, pos, w->mapToGlobal(pos), type == QEvent::MouseMove ? Qt::NoButton : button,
                          held, Qt::NoModifier);
        QApplication::sendEvent(w, &event);
    }
}

// The bounding box of the pixels in the caption's colour inside the face,
// away from the outline.
QRect textBox(const QImage &image, const QRect &area)
{
    // A null rectangle united with a pixel gives that pixel, so the box grows from the first match
    // and stays empty when nothing is black. The outline is black too, which is why callers must
    // pass an area that keeps clear of it.
    QRect box;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixelColor(x, y) == Black)
                box |= QRect(x, y, 1, 1);
    return box;
}

} // namespace

// Qt Test runs the private slots in the order declared. A slot ending in _data fills the table for
// the slot of the same name, which then runs once per row, with init() before and cleanup() after
// each row.
class tst_EllipseButton : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void geometry_data();
    void geometry();
    void hitTest_data();
    void hitTest();
    void captionPlace_data();
    void captionPlace();

    void newButton();
    void fullPaint_data();
    void fullPaint();
    void shapeHoldsTheDrawing_data();
    void shapeHoldsTheDrawing();
    void mouse_data();
    void mouse();
    void leavingDrawsReleased();
    void uncoveringRepaintsUnpressed();
    void enterAndLeaveSignals();
    void onlyClickEnterAndLeaveAreSignalled();
    void keys_data();
    void keys();
    void pressedCaptionMovesBy2();
    void focusShowsARingInsideTheEllipse_data();
    void focusShowsARingInsideTheEllipse();
    void writesRepaint();
    void resizeRepaints();
    void actionLink();
    void panelIsPlain();

private:
    // Parent of the buttons under test, made anew for each row. The buttons live on the stack of
    // the test function, so they detach themselves from it before cleanup() deletes it.
    QWidget *m_host = nullptr;
};

// Runs once, before any button exists. Reading the colours back through SysColor proves that the
// button face and shadow follow the application palette. If that fails here, Qt Test skips the
// other tests rather than letting each probe fail.
void tst_EllipseButton::initTestCase()
{
    QPalette palette = QApplication::palette();
    palette.setColor(QPalette::Button, Face);
    palette.setColor(QPalette::Dark, Shadow);
    palette.setColor(QPalette::WindowText, Black);
    QApplication::setPalette(palette);
    QCOMPARE(SysColor::btnFace(), Face);
    QCOMPARE(SysColor::btnShadow(), Shadow);
}

void tst_EllipseButton::init()
{
    // The forms give their buttons the program's face through the parent.
    m_host = new QWidget;
    // Children inherit this font, and the caption tests measure with button.font(), so text and
    // measurement agree.
    m_host->setFont(UiFont::font(8));
    m_host->resize(300, 200);
    m_host->show();
}

void tst_EllipseButton::cleanup()
{
    delete m_host;
    m_host = nullptr;
}

void tst_EllipseButton::geometry_data()
{
    QTest::addColumn<int>("w");
    QTest::addColumn<int>("h");
    QTest::addColumn<QPoint>("p");
    QTest::addColumn<QPoint>("q");
    QTest::addColumn<QRect>("e");   // left, top, right, bottom
    QTest::addColumn<int>("radius");
    // In these rows p is (w div 5, 4 * (h div 5)) and q is (4 * (w div 5), h div 5). The division
    // comes first: 57 gives 11 and then 44, not 45. The ellipse ends at w - 2 and h - 2, and the
    // radius is (w - 2) div 2, so 57 wide gives 27.
    QTest::newRow("new 50x50") << 50 << 50 << QPoint(10, 40) << QPoint(40, 10) << QRect(0, 0, 48, 48) << 24;
    QTest::newRow("Печать 57x31") << 57 << 31 << QPoint(11, 24) << QPoint(44, 6) << QRect(0, 0, 55, 29) << 27;
    QTest::newRow("? 25x24") << 25 << 24 << QPoint(5, 16) << QPoint(20, 4) << QRect(0, 0, 23, 22) << 11;
    QTest::newRow("Предпросмотр 105x32") << 105 << 32 << QPoint(21, 24) << QPoint(84, 6) << QRect(0, 0, 103, 30) << 51;
    QTest::newRow("preview Печать 50x34") << 50 << 34 << QPoint(10, 24) << QPoint(40, 6) << QRect(0, 0, 48, 32) << 24;
}

void tst_EllipseButton::geometry()
{
    QFETCH(int, w);
    QFETCH(int, h);
    QFETCH(QPoint, p);
    QFETCH(QPoint, q);
    QFETCH(QRect, e);
    QFETCH(int, radius);
    const EllipseGeometry g = ellipseGeometry(w, h);
    QCOMPARE(g.lowerLeft, p);
    QCOMPARE(g.upperRight, q);
    // The column holds four edges in a QRect only for convenience: its width() and height() carry
    // the right and bottom edges, not extents.
    QCOMPARE(g.ellipse, (GdiBox{e.x(), e.y(), e.width(), e.height()}));
    // The boxes nest. The inner arc starts one pixel in and ends one pixel short of the outer arc,
    // while the window shape reaches one pixel beyond the button on each side.
    QCOMPARE(g.outerArc, (GdiBox{0, 0, w - 1, h - 1}));
    QCOMPARE(g.innerArc, (GdiBox{1, 1, w - 2, h - 2}));
    QCOMPARE(g.shape, (GdiBox{-1, -1, w + 1, h + 1}));
    QCOMPARE(g.hitRadius, radius);
}

void tst_EllipseButton::hitTest_data()
{
    QTest::addColumn<int>("w");
    QTest::addColumn<int>("h");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<bool>("inside");
    // A point is in when its distance from (w div 2, h div 2), rounded to a whole number, does not
    // exceed the radius. For 50x50 the centre is (25, 25) and the radius 24, so 24 up is in and 25
    // up is out.
    QTest::newRow("50x50 centre") << 50 << 50 << QPoint(25, 25) << true;
    QTest::newRow("50x50 top, 24 up") << 50 << 50 << QPoint(25, 1) << true;
    QTest::newRow("50x50 top edge, 25 up") << 50 << 50 << QPoint(25, 0) << false;
    QTest::newRow("50x50 corner") << 50 << 50 << QPoint(0, 0) << false;
    // 24.49 rounds down to 24: in.
    QTest::newRow("50x50 diagonal 24.49") << 50 << 50 << QPoint(25 + 17, 25 + 17) << true;
    // 24.5 would be a tie; 17.68.. is not reachable, take 18,17: 24.76 rounds to 25.
    QTest::newRow("50x50 diagonal 24.76") << 50 << 50 << QPoint(25 + 18, 25 + 17) << false;
    // An odd width shows that the centre is a whole pixel: 25x24 has its centre at (12, 12) and
    // radius 11. Column 1 is 11 away and in, column 0 is 12 away and out.
    QTest::newRow("? (12,1)") << 25 << 24 << QPoint(12, 1) << true;
    QTest::newRow("? (12,0)") << 25 << 24 << QPoint(12, 0) << false;
    QTest::newRow("? (0,12)") << 25 << 24 << QPoint(0, 12) << false;
    QTest::newRow("? (1,12)") << 25 << 24 << QPoint(1, 12) << true;
    // The centre is (52, 16) and the radius 51, so column 103 is the last one in and column 104,
    // though inside the rectangle, is out.
    QTest::newRow("Предпросмотр (104,16)") << 105 << 32 << QPoint(104, 16) << false;
    QTest::newRow("Предпросмотр (100,16)") << 105 << 32 << QPoint(100, 16) << true;
    QTest::newRow("Предпросмотр (103,16)") << 105 << 32 << QPoint(103, 16) << true;
    // The radius follows the width: on a tall button the top is out.
    QTest::newRow("20x60 (10,2)") << 20 << 60 << QPoint(10, 2) << false;
    // The radius here is (20 - 2) div 2 = 9 around (10, 30). Row 21 is exactly 9 away and in,
    // whereas row 2 in the row before is 28 away.
    QTest::newRow("20x60 (10,21)") << 20 << 60 << QPoint(10, 21) << true;
}

void tst_EllipseButton::hitTest()
{
    QFETCH(int, w);
    QFETCH(int, h);
    QFETCH(QPoint, point);
    QFETCH(bool, inside);
    QCOMPARE(pointInEllipseButton(w, h, point.x(), point.y()), inside);
    // The same points go through the widget, so that its own size, rather than numbers handed in,
    // must lead to the same answer.
    EllipseButton button(m_host);
    button.resize(w, h);
    QCOMPARE(button.containsPoint(point.x(), point.y()), inside);
}

void tst_EllipseButton::captionPlace_data()
{
    QTest::addColumn<QSize>("button");
    QTest::addColumn<QSize>("text");
    QTest::addColumn<QPoint>("place");
    // The place is the absolute difference of button and text, halved and rounded down, on each
    // axis. A text wider than the button therefore still starts inside it: |25 - 40| = 15 gives 7,
    // and |24 - 13| = 11 gives 5.
    QTest::newRow("40 wide on 25") << QSize(25, 24) << QSize(40, 13) << QPoint(7, 5);
    QTest::newRow("centred") << QSize(57, 31) << QSize(33, 13) << QPoint(12, 9);
    QTest::newRow("odd remainder") << QSize(50, 50) << QSize(7, 13) << QPoint(21, 18);
    QTest::newRow("empty caption") << QSize(50, 50) << QSize(0, 13) << QPoint(25, 18);
    // The same rule for height: |10 - 13| = 3 gives 1, so a text too tall starts one pixel down
    // instead of above the button.
    QTest::newRow("taller text") << QSize(50, 10) << QSize(10, 13) << QPoint(20, 1);
}

void tst_EllipseButton::captionPlace()
{
    QFETCH(QSize, button);
    QFETCH(QSize, text);
    QFETCH(QPoint, place);
    // The leading colons are needed: without them the name would find this test slot and not the
    // free function.
    QCOMPARE(::captionPlace(button.width(), button.height(), text.width(), text.height()), place);
}

void tst_EllipseButton::newButton()
{
    EllipseButton button(m_host);
    QCOMPARE(button.size(), QSize(50, 50));
    QCOMPARE(button.color(), Face);
    QCOMPARE(button.caption(), QString());
    QVERIFY(!button.tabStop());
    // The focus policy has to follow the tab stop. Qt::TabFocus lets the Tab key reach the button
    // while a mouse click leaves the focus where it is.
    QCOMPARE(button.focusPolicy(), Qt::NoFocus);
    button.setTabStop(true);
    QCOMPARE(button.focusPolicy(), Qt::TabFocus);
    // The mask exists before any resize. Its box runs from -1 up to but not including 51, which
    // makes 52 pixels each way for a 50 pixel button.
    QCOMPARE(button.mask().boundingRect(), QRect(-1, -1, 52, 52));
    QCOMPARE(lookOf(button.picture()), QStringLiteral("full"));
}

void tst_EllipseButton::focusShowsARingInsideTheEllipse_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("caption");
    QTest::newRow("main Печать 57x31") << QSize(57, 31) << QStringLiteral("Печать");
    QTest::newRow("main ? 25x24") << QSize(25, 24) << QStringLiteral("?");
    QTest::newRow("preview 105x32") << QSize(105, 32) << QStringLiteral("Предпросмотр");
    QTest::newRow("preview 50x34") << QSize(50, 34) << QStringLiteral("Печать");
}

// A focused button marks itself within its face, clear of both rims, and
// its picture stays the one the mouse looks rely on; losing the focus takes
// the ring away.
void tst_EllipseButton::focusShowsARingInsideTheEllipse()
{
    QFETCH(QSize, size);
    QFETCH(QString, caption);
    EllipseButton button(m_host);
    button.setCaption(caption);
    button.resize(size);
    button.setTabStop(true);
    button.show();
    // Focus is only given in an active window, so the test waits for activation before it reads
    // hasFocus().
    m_host->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_host));
    // The window hands its only focusable control the focus on activation.
    button.clearFocus();
    QVERIFY(QTest::qWaitFor([&button] { return !button.hasFocus(); }));
    // grab() renders the widget as it would be painted, while picture() returns the button's own
    // image. The ring has to appear in the first and leave the second untouched, so both are taken
    // before the focus is set.
    const QImage unfocused = button.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage picture = button.picture();
    button.setFocus(Qt::TabFocusReason);
    QVERIFY(QTest::qWaitFor([&button] { return button.hasFocus(); }));
    const QImage focused = button.grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The ring is laid over the picture when painting. Were it drawn into the picture, the pressed
    // and released looks would be drawn on top of it and lookOf() could read the wrong colours.
    QCOMPARE(button.picture(), picture);

    const EllipseGeometry g = ellipseGeometry(size.width(), size.height());
    // The face less the two rims either side of its outline.
    const QRegion inside = Canvas::ellipseRegion(g.ellipse.toRect().adjusted(2, 2, -2, -2));
    // A ring round the face, not a mark at one place: some of it on every
    // side of the centre.
    bool left = false, right = false, above = false, below = false;
    // Each changed pixel must lie within the shrunken face, and together they must reach past a
    // sixth of the size from the centre on all four sides. For 57x31 that is more than 9 columns
    // and more than 5 rows.
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            if (focused.pixel(x, y) != unfocused.pixel(x, y)) {
                QVERIFY2(inside.contains(QPoint(x, y)), qPrintable(QStringLiteral("ring at %1,%2").arg(x).arg(y)));
                left = left || x < g.centre.x() - size.width() / 6;
                right = right || x > g.centre.x() + size.width() / 6;
                above = above || y < g.centre.y() - size.height() / 6;
                below = below || y > g.centre.y() + size.height() / 6;
            }
    QVERIFY(left && right && above && below);

    button.clearFocus();
    QVERIFY(QTest::qWaitFor([&button] { return !button.hasFocus(); }));
    // An exact match with the first grab, so no trace of the ring may remain.
    QCOMPARE(button.grab().toImage().convertToFormat(QImage::Format_RGB32), unfocused);
}

void tst_EllipseButton::fullPaint_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("50x50") << QSize(50, 50);
    QTest::newRow("57x31") << QSize(57, 31);
    QTest::newRow("25x24") << QSize(25, 24);
    QTest::newRow("105x32") << QSize(105, 32);
}

// The full paint: the rectangle in the face colour, the face outlined in
// black, the shadow arc inside the black outer arc at the lower right and the
// white arc at the upper left.
void tst_EllipseButton::fullPaint()
{
    QFETCH(QSize, size);
    const QColor colour(90, 160, 200);
    EllipseButton button(m_host);
    button.resize(size);
    button.setColor(colour);
    const QImage image = button.picture();
    const int w = size.width(), h = size.height();
    QCOMPARE(image.size(), size);
    // This format has no alpha, so the corners hold the fill colour in the picture itself and it
    // is the mask that keeps them off the window.
    QCOMPARE(image.format(), QImage::Format_RGB32);

    struct Probe
    {
        const char *what;
        QPoint at;
        QColor expected;
    };
    // The middle of the face box, which ends at w - 2 and h - 2, not of the widget. For 57x31 it
    // is (27, 14).
    const int cx = (w - 2) / 2, cy = (h - 2) / 2;
    // The right and bottom edges of the boxes are exclusive, so going down the centre column of a
    // 57x31 button the last rows are 28 for the shadow, 29 for the outer arc and 30 for the plain
    // fill. The shadow lies on the face's own bottom outline, so painting the face after the arcs
    // would turn these probes black.
    const Probe probes[] = {
        {"top-left corner: rectangle fill", {0, 0}, colour},
        {"bottom-right corner: rectangle fill", {w - 1, h - 1}, colour},
        {"last column: rectangle fill", {w - 1, cy}, colour},
        {"last row: rectangle fill", {cx, h - 1}, colour},
        {"face centre", {cx, cy}, colour},
        {"face outline at the top", {cx, 0}, Black},
        {"face outline at the left", {0, cy}, Black},
        {"white inner arc at the top", {cx, 1}, White},
        {"white inner arc at the left", {1, cy}, White},
        {"shadow arc at the bottom", {cx, h - 3}, Shadow},
        {"shadow arc at the right", {w - 3, cy}, Shadow},
        {"black outer arc at the bottom", {cx, h - 2}, Black},
        {"black outer arc at the right", {w - 2, cy}, Black},
    };
    // One check per probe with its name in the message, since a bare comparison inside a loop
    // would not tell which spot was wrong.
    for (const Probe &probe : probes) {
        const QColor got = image.pixelColor(probe.at);
        QVERIFY2(got == probe.expected,
                 qPrintable(QStringLiteral("%1 at (%2, %3): %4, expected %5")
                                .arg(QLatin1String(probe.what))
                                .arg(probe.at.x())
                                .arg(probe.at.y())
                                .arg(describe(got), describe(probe.expected))));
    }
}

void tst_EllipseButton::shapeHoldsTheDrawing_data()
{
    // The sizes are shared with fullPaint(), so a size added there is tested against the shape as
    // well.
    fullPaint_data();
}

// The window shape is the ellipse in (-1, -1, w + 1, h + 1): everything the
// button draws other than the rectangle fill lies inside it, the corners do not.
void tst_EllipseButton::shapeHoldsTheDrawing()
{
    QFETCH(QSize, size);
    const QColor colour(90, 160, 200);
    EllipseButton button(m_host);
    button.resize(size);
    button.setColor(colour);
    const QRegion shape = button.mask();
    const int w = size.width(), h = size.height();
    // For 57x31 this is 59x33: one extra pixel on each side.
    QCOMPARE(shape.boundingRect(), QRect(-1, -1, w + 2, h + 2));
    // An ellipse: symmetric about both axes of its box, whose pixel columns
    // run from -1 to w.
    for (int y = -1; y <= h; ++y)
        for (int x = -1; x <= w; ++x) {
            // The mirror of column x is w - 1 - x, which takes -1 to w and back. With w = 57 the
            // pair is -1 and 57, so the loops must include both of these columns outside the
            // widget.
            const bool in = shape.contains(QPoint(x, y));
            QVERIFY(in == shape.contains(QPoint(w - 1 - x, y)));
            QVERIFY(in == shape.contains(QPoint(x, h - 1 - y)));
        }
    const QImage image = button.picture();
    // Counts the pixels tested, so that a picture left blank cannot pass merely because it gives
    // the loop nothing to check.
    int drawn = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != colour) {
                // The button has no caption, so any pixel not in the fill colour belongs to the
                // outline or an arc. If the mask left one out, the screen would show a gap in the
                // rim.
                ++drawn;
                QVERIFY2(shape.contains(QPoint(x, y)), qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
            }
    QVERIFY(drawn > 0);
    // The corners must be cut off even though the picture paints them, or the button would show as
    // a rectangle.
    for (const QPoint corner : {QPoint(0, 0), QPoint(w - 1, 0), QPoint(0, h - 1), QPoint(w - 1, h - 1)})
        QVERIFY(!shape.contains(corner));
    // The band between the drawn face and the shape shows the rectangle fill.
    QVERIFY(shape.contains(QPoint(w / 2, -1)));
    // Row h - 1 lies below the outer arc, whose last row is h - 2, and still inside the shape. For
    // 57x31 the pixel is (28, 30).
    QVERIFY(shape.contains(QPoint(w / 2, h - 1)));
    QCOMPARE(image.pixelColor(w / 2, h - 1), colour);
}

void tst_EllipseButton::mouse_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("script");
    QTest::addColumn<int>("clicks");
    QTest::addColumn<QString>("look");

    // Clicks and looks are decided by different tests, so each row states both. The drawing on a
    // press or release uses the round hit test, here radius 27 around (28, 15); a click needs only
    // a left release inside the rectangle.
    QTest::newRow("left click") << QSize(57, 31) << "press L 28,15; release L 28,15" << 1 << "released";
    QTest::newRow("left press only") << QSize(57, 31) << "press L 28,15" << 0 << "pressed";
    // The corner is about 32 from the centre, beyond the radius of 27, so the release draws
    // nothing and the pressed look stays. It lies inside the rectangle, so the click still counts.
    QTest::newRow("release in the corner still clicks")
        << QSize(57, 31) << "press L 28,15; release L 0,0" << 1 << "pressed";
    // Column 57 is the first one past the button, whose last is 56, so there is neither a click
    // nor a redraw.
    QTest::newRow("release outside the rectangle")
        << QSize(57, 31) << "press L 28,15; release L 57,15" << 0 << "pressed";
    // Whichever way the second press arrives, the release that follows a double click must not
    // click again, so a window opened by the button is not asked for twice.
    QTest::newRow("double click, Qt 6 order")
        << QSize(57, 31) << "press L 28,15; release L 28,15; press L 28,15; dblclick L 28,15; release L 28,15"
        << 1 << "released";
    QTest::newRow("double click, second press as double click")
        << QSize(57, 31) << "press L 28,15; release L 28,15; dblclick L 28,15; release L 28,15" << 1
        << "released";
    // The right and middle buttons change the look as the left one does, but they do not click.
    QTest::newRow("right press") << QSize(57, 31) << "press R 28,15" << 0 << "pressed";
    QTest::newRow("right click") << QSize(57, 31) << "press R 28,15; release R 28,15" << 0 << "released";
    QTest::newRow("middle click") << QSize(57, 31) << "press M 28,15; release M 28,15" << 0 << "released";
    // The look follows the latest event, not the set of held buttons: the right release draws the
    // released look while the left button is still down.
    QTest::newRow("right release after left press")
        << QSize(57, 31) << "press L 28,15; press R 28,15; release R 28,15" << 0 << "released";
    QTest::newRow("? press (12,1)") << QSize(25, 24) << "press L 12,1" << 0 << "pressed";
    QTest::newRow("? press (12,0)") << QSize(25, 24) << "press L 12,0" << 0 << "full";
    QTest::newRow("? press (0,12)") << QSize(25, 24) << "press L 0,12" << 0 << "full";
    // The point is 12 from the centre with a radius of 11, so neither event draws and the look
    // stays full, but the left release in the rectangle clicks.
    QTest::newRow("? click at (12,0)") << QSize(25, 24) << "press L 12,0; release L 12,0" << 1 << "full";
    QTest::newRow("Предпросмотр press (104,16)") << QSize(105, 32) << "press L 104,16" << 0 << "full";
    QTest::newRow("Предпросмотр press (100,16)") << QSize(105, 32) << "press L 100,16" << 0 << "pressed";
    // Moving out while held draws the released look at once, before any release comes.
    QTest::newRow("held and moved out")
        << QSize(57, 31) << "enter; press L 28,15; move L 80,15" << 0 << "released";
    QTest::newRow("held, moved out, released outside")
        << QSize(57, 31) << "enter; press L 28,15; move L 80,15; release L 80,15" << 0 << "released";
    // Coming back in does not cancel the press: the release inside still clicks.
    QTest::newRow("held, moved out and back, released inside")
        << QSize(57, 31) << "enter; press L 28,15; move L 80,15; move L 28,15; release L 28,15" << 1
        << "released";
    QTest::newRow("held and moved within the rectangle")
        << QSize(57, 31) << "enter; press L 28,15; move L 40,15; release L 40,15" << 1 << "released";
    // Unlike a bare release at the corner, a move to it counts as leaving, so the released look is
    // drawn although the point is within the rectangle.
    QTest::newRow("held and moved to a corner outside the shape")
        << QSize(57, 31) << "enter; press L 28,15; move L 0,0" << 0 << "released";
}

void tst_EllipseButton::mouse()
{
    QFETCH(QSize, size);
    QFETCH(QString, script);
    QFETCH(int, clicks);
    QFETCH(QString, look);
    EllipseButton button(m_host);
    button.resize(size);
    QSignalSpy clicked(&button, &EllipseButton::clicked);
    // The button is not shown here. The events are delivered synchronously, so the click count and
    // the picture are final when play() returns.
    play(&button, script);
    QCOMPARE(clicked.count(), clicks);
    QCOMPARE(lookOf(button.picture()), look);
}

void tst_EllipseButton::leavingDrawsReleased()
{
    EllipseButton button(m_host);
    button.resize(57, 31);
    QSignalSpy left(&button, &EllipseButton::mouseLeft);
    play(&button, "enter; press L 28,15");
    QCOMPARE(lookOf(button.picture()), QStringLiteral("pressed"));
    // A leave with no move before it, while the left button is still held, has to do both things:
    // report the pointer gone and take back the pressed look.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&button, &leave);
    QCOMPARE(left.count(), 1);
    QCOMPARE(lookOf(button.picture()), QStringLiteral("released"));
}

void tst_EllipseButton::uncoveringRepaintsUnpressed()
{
    EllipseButton button(m_host);
    button.setGeometry(10, 20, 57, 31);
    button.show();
    // Waiting lets the first exposure pass before the press, since a later one would repaint the
    // button and spoil the check. The window handle used below also exists only once the window
    // has been created.
    QVERIFY(QTest::qWaitForWindowExposed(m_host));
    play(&button, "enter; press L 28,15");
    QCOMPARE(lookOf(button.picture()), QStringLiteral("pressed"));

    // Another window uncovering only some other part of ours changes nothing
    // (Qt hands a shown window each exposure as a paint request)...
    QWindow *window = m_host->windowHandle();
    // The button covers columns 10 to 66 and rows 20 to 50 of the host, so this area does not
    // touch it.
    QPaintEvent elsewhere(QRegion(200, 150, 50, 40));
    QApplication::sendEvent(window, &elsewhere);
    QCOMPARE(lookOf(button.picture()), QStringLiteral("pressed"));
    // ...uncovering the button paints it afresh, unpressed, though the mouse button is held.
    QPaintEvent overButton(QRegion(0, 0, 40, 40));
    QApplication::sendEvent(window, &overButton);
    QCOMPARE(lookOf(button.picture()), QStringLiteral("full"));
}

void tst_EllipseButton::enterAndLeaveSignals()
{
    EllipseButton button(m_host);
    button.resize(57, 31);
    QSignalSpy entered(&button, &EllipseButton::mouseEntered);
    QSignalSpy left(&button, &EllipseButton::mouseLeft);
    QEnterEvent enter(QPointF(28, 15), QPointF(28, 15), button.mapToGlobal(QPointF(28, 15)));
    QApplication::sendEvent(&button, &enter);
    QCOMPARE(entered.count(), 1);
    QCOMPARE(left.count(), 0);
    // Entering draws nothing.
    QCOMPARE(lookOf(button.picture()), QStringLiteral("full"));
    // Out while held (reported by the moves), then the late leave after the
    // release must not report the pointer leaving a second time.
    play(&button, "press L 28,15; move L 80,15; release L 80,15");
    QCOMPARE(left.count(), 1);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&button, &leave);
    QCOMPARE(left.count(), 1);
    // Neither the moves nor the release may count as a new entry, so the single enter event stays
    // the only one reported.
    QCOMPARE(entered.count(), 1);
}

// What a window using the button can listen to: the click and the pointer
// entering and leaving; a press, a release or a key let go is the button's
// own business and reaches no one, the window holding it included.
void tst_EllipseButton::onlyClickEnterAndLeaveAreSignalled()
{
    EllipseButton button(m_host);
    button.resize(57, 31);
    QStringList signalNames;
    const QMetaObject *meta = button.metaObject();
    // Starting at methodOffset() skips what QObject and QWidget declare. The names come in the
    // order of declaration, so reordering the signals fails the comparison just as adding one
    // does.
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i)
        if (meta->method(i).methodType() == QMetaMethod::Signal)
            signalNames << QString::fromLatin1(meta->method(i).name());
    QCOMPARE(signalNames, (QStringList{"clicked", "mouseEntered", "mouseLeft"}));

    // The holder sees none of the button's mouse and key events.
    struct Seen : QObject
    {
        QList<QEvent::Type> types;
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease
                || event->type() == QEvent::KeyRelease || event->type() == QEvent::KeyPress)
                types << event->type();
            return false;
        }
    } seen;
    m_host->installEventFilter(&seen);
    QSignalSpy clicked(&button, &EllipseButton::clicked);
    play(&button, "press L 28,15; release L 28,15");
    // A key that does not click is the telling case: the button has to accept its release too, or
    // Qt would pass it on to the host.
    QTest::keyRelease(&button, Qt::Key_A);
    m_host->removeEventFilter(&seen);
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(seen.types, QList<QEvent::Type>{});
}

void tst_EllipseButton::keys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("clicks");
    // Return, keypad Enter and space click whatever modifiers are held. The keys and modifiers are
    // stored as int so that the columns need no special types; keys() casts them back.
    QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier) << 1;
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << 1;
    QTest::newRow("space") << int(Qt::Key_Space) << int(Qt::NoModifier) << 1;
    QTest::newRow("Shift+Return") << int(Qt::Key_Return) << int(Qt::ShiftModifier) << 1;
    QTest::newRow("Ctrl+space") << int(Qt::Key_Space) << int(Qt::ControlModifier) << 1;
    QTest::newRow("A") << int(Qt::Key_A) << int(Qt::NoModifier) << 0;
    QTest::newRow("Escape") << int(Qt::Key_Escape) << int(Qt::NoModifier) << 0;
    QTest::newRow("Tab") << int(Qt::Key_Tab) << int(Qt::NoModifier) << 0;
}

void tst_EllipseButton::keys()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, clicks);
    EllipseButton button(m_host);
    QSignalSpy clicked(&button, &EllipseButton::clicked);
    // Pressing does nothing; the release is what clicks.
    QTest::keyPress(&button, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(clicked.count(), 0);
    QTest::keyRelease(&button, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(clicked.count(), clicks);
}

void tst_EllipseButton::pressedCaptionMovesBy2()
{
    EllipseButton button(m_host);
    button.resize(105, 32);
    button.setCaption(QStringLiteral("Печать"));
    // Columns 20 to 84 and rows 7 to 24. The area must leave room for the caption after its shift
    // as well, or the moved box would come out clipped.
    const QRect inside(20, 7, 65, 18);   // the face, clear of its outline
    const QRect released = textBox(button.picture(), inside);
    QVERIFY2(!released.isEmpty(), "no caption drawn");
    // Centred: the text's cell starts at |W - tw| div 2.
    const QFontMetrics metrics(button.font());
    const int tw = metrics.horizontalAdvance(button.caption());
    // The ink may be narrower than the text's advance width, so only the limits are checked. If tw
    // were 41, the cell would start at (105 - 41) / 2 = 32 and the ink would have to stay within
    // columns 32 to 72.
    QVERIFY(released.left() >= (105 - tw) / 2);
    QVERIFY(released.right() < (105 - tw) / 2 + tw);
    play(&button, "press L 52,16");
    // Comparing whole boxes shows that the caption moves two pixels right and down without
    // changing size, and the release has to bring it back to the same place.
    QCOMPARE(textBox(button.picture(), inside), released.translated(2, 2));
    play(&button, "release L 52,16");
    QCOMPARE(textBox(button.picture(), inside), released);
}

void tst_EllipseButton::writesRepaint()
{
    EllipseButton button(m_host);
    button.resize(57, 31);
    play(&button, "press L 28,15");
    QCOMPARE(lookOf(button.picture()), QStringLiteral("pressed"));
    const QColor red(255, 0, 0);
    // Setting a property redraws from scratch, which drops the pressed look although no release
    // has come.
    button.setColor(red);
    QCOMPARE(lookOf(button.picture()), QStringLiteral("full"));
    // The corner proves that the rectangle was filled again, and (27, 14), the middle of the face,
    // that the face was.
    QCOMPARE(button.picture().pixelColor(0, 0), red);
    QCOMPARE(button.picture().pixelColor(27, 14), red);

    const QRect inside(14, 8, 29, 15);   // the face, clear of its outline
    QVERIFY(textBox(button.picture(), inside).isEmpty());
    // Pressed again so that the caption write, too, starts from a look it has to replace.
    play(&button, "press L 28,15");
    button.setCaption(QStringLiteral("Печать"));
    QCOMPARE(lookOf(button.picture()), QStringLiteral("full"));
    QVERIFY(!textBox(button.picture(), inside).isEmpty());
}

void tst_EllipseButton::resizeRepaints()
{
    EllipseButton button(m_host);
    // Qt holds back resize events for hidden widgets, so the button is shown to get them at once.
    button.show();
    play(&button, "press R 25,25");
    QCOMPARE(lookOf(button.picture()), QStringLiteral("pressed"));
    button.resize(25, 24);
    QCOMPARE(button.picture().size(), QSize(25, 24));
    QCOMPARE(lookOf(button.picture()), QStringLiteral("full"));
    // The mask must be rebuilt along with the picture: 25 + 2 by 24 + 2. A stale one would keep
    // the outline of the 50x50 button.
    QCOMPARE(button.mask().boundingRect(), QRect(-1, -1, 27, 26));
}

void tst_EllipseButton::actionLink()
{
    QAction about(QStringLiteral("О программе"));
    QAction add(QStringLiteral("+ Добавить личность"));
    // QAction::toolTip() falls back on the action's text when no hint was set. This hint differs
    // from its text by the leading plus, so a button that took the text instead would be caught.
    add.setToolTip(QStringLiteral("Добавить личность"));
    QSignalSpy triggered(&about, &QAction::triggered);

    EllipseButton button(m_host);
    button.resize(25, 24);
    button.setCaption(QStringLiteral("?"));
    const QImage before = button.picture();
    // Linking takes over neither the text nor anything that shows: caption and picture must be the
    // same as before.
    button.setAction(&about);
    QCOMPARE(button.caption(), QStringLiteral("?"));
    QCOMPARE(button.picture(), before);
    // No hint of its own: the action's text is not a hint.
    QCOMPARE(button.toolTip(), QString());

    play(&button, "press L 12,12; release L 12,12");
    QCOMPARE(triggered.count(), 1);
    // A key release alone is enough to click, and it reaches the action by the same route as the
    // mouse.
    QTest::keyRelease(&button, Qt::Key_Space);
    QCOMPARE(triggered.count(), 2);

    // The action's enabled and visible states carry over to the button in both directions, on and
    // off. isHidden() asks about the button itself, whereas isVisible() would also depend on its
    // parents.
    about.setEnabled(false);
    QVERIFY(!button.isEnabled());
    about.setEnabled(true);
    QVERIFY(button.isEnabled());
    about.setVisible(false);
    QVERIFY(button.isHidden());
    about.setVisible(true);
    QVERIFY(!button.isHidden());

    // Setting another action has to replace the first one: the hint is taken from the new action,
    // and changes to the old one must no longer arrive.
    button.setAction(&add);
    QCOMPARE(button.toolTip(), QStringLiteral("Добавить личность"));
    // The old action no longer drives the button.
    about.setEnabled(false);
    QVERIFY(button.isEnabled());
    play(&button, "press L 12,12; release L 12,12");
    QCOMPARE(triggered.count(), 2);

    // Null removes the link. The button stays usable on its own and still emits clicked().
    button.setAction(nullptr);
    QSignalSpy clicked(&button, &EllipseButton::clicked);
    play(&button, "press L 12,12; release L 12,12");
    QCOMPARE(clicked.count(), 1);
}

void tst_EllipseButton::panelIsPlain()
{
    // The panel's look is set through the standard QFrame properties, so they can be read back
    // without painting anything.
    RaisedPanel panel(m_host);
    QCOMPARE(panel.frameShape(), QFrame::Panel);
    QCOMPARE(panel.frameShadow(), QFrame::Raised);
    QCOMPARE(panel.lineWidth(), 1);
}

// Supplies main() with a QApplication and runs the slots. The moc output is included after it
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(tst_EllipseButton)
#include "tst_ellipsebutton.moc"
