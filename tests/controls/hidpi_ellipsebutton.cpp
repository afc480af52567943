// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The elliptical button on a screen of more device pixels than pixels (run
// at the ratios the CMake file names): drawn at the device pixels from the
// same boxes, its rims a pixel's worth of device pixels wide, its caption at
// the device size, and the window shape, which Qt scales and rounds, never
// cutting what is drawn.
#include "canvas.h"
#include "ellipsegeometry.h"
#include "ellipsebutton.h"
#include "uifont.h"

#include <QApplication>
#include <QtTest>

namespace {

const QColor Colour(90, 160, 200);
const QColor Behind(255, 0, 255);

QString where(int x, int y)
{
    return QStringLiteral("device pixel (%1, %2)").arg(x).arg(y);
}

// The bounding box of the black pixels inside `area`.
QRect blackBox(const QImage &image, const QRect &area)
{
    QRect box;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if ((image.pixel(x, y) & 0xffffff) == 0 && qAlpha(image.pixel(x, y)) == 255)
                box |= QRect(x, y, 1, 1);
    return box;
}

} // namespace

class tst_HidpiEllipseButton : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void sizes_data();
    void drawnAtDevicePixels_data() { sizes_data(); }
    void drawnAtDevicePixels();
    void shapeHoldsEverythingDrawn_data() { sizes_data(); }
    void shapeHoldsEverythingDrawn();
    void pressedLookStaysInside();

private:
    QWidget *m_host = nullptr;
    qreal m_ratio = 1;
};

void tst_HidpiEllipseButton::init()
{
    m_ratio = qApp->devicePixelRatio();
    QVERIFY2(m_ratio > 1.0, "run at a scale factor above 1");
    m_host = new QWidget;
    m_host->setFont(UiFont::font(8, true));
    QPalette palette = m_host->palette();
    palette.setColor(QPalette::Window, Behind);
    m_host->setPalette(palette);
    m_host->setAutoFillBackground(true);
    m_host->resize(200, 120);
    m_host->show();
}

void tst_HidpiEllipseButton::cleanup()
{
    delete m_host;
    m_host = nullptr;
}

void tst_HidpiEllipseButton::sizes_data()
{
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("caption");
    // The main window's "?" and "Печать", the preview's wide button.
    // At multiples of 4 pixels, which are whole device pixels at every
    // ratio tested, so that the screen's pixels line up with the picture's.
    QTest::newRow("25x24") << QRect(12, 8, 25, 24) << QStringLiteral("?");
    QTest::newRow("57x31") << QRect(20, 40, 57, 31) << QStringLiteral("Печать");
    QTest::newRow("105x32") << QRect(80, 12, 105, 32) << QStringLiteral("Предпросмотр");
}

// The picture has the device pixels; at the top of the centre column the
// face's black outline and the white rim below it are each a pixel's worth
// of device pixels; the caption is drawn at its device size, not enlarged.
void tst_HidpiEllipseButton::drawnAtDevicePixels()
{
    QFETCH(QRect, geometry);
    QFETCH(QString, caption);
    auto *button = new EllipseButton(m_host);
    button->setGeometry(geometry);
    button->setColor(Colour);
    button->setCaption(caption);
    const QImage image = button->picture();
    const int w = geometry.width(), h = geometry.height();
    QCOMPARE(image.size(), QSize(int(std::ceil(w * m_ratio)), int(std::ceil(h * m_ratio))));

    const int line = lineWidthAt(m_ratio);
    const int x = int(std::llrint((w - 2) / 2 * m_ratio));
    int y = 0;
    while (y < image.height() && qAlpha(image.pixel(x, y)) == 0)
        ++y;
    for (int i = 0; i < line; ++i, ++y)
        QVERIFY2(image.pixelColor(x, y) == Qt::black, qPrintable(where(x, y)));
    for (int i = 0; i < line; ++i, ++y)
        QVERIFY2(image.pixelColor(x, y) == Qt::white, qPrintable(where(x, y)));
    QCOMPARE(image.pixelColor(x, y), Colour);

    // The caption's ink at one pixel a pixel, drawn the same way.
    QImage plain(w, h, QImage::Format_RGB32);
    plain.fill(Colour);
    Canvas canvas(plain);
    canvas.setBrushColor(Colour);
    canvas.setFont(button->font());
    canvas.textOut(0, 0, caption);
    const QRect plainInk = blackBox(plain, plain.rect());
    // What the caption adds to the picture.
    button->setCaption(QString());
    const QImage bare = button->picture();
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != bare.pixel(x, y))
                ink |= QRect(x, y, 1, 1);
    QVERIFY(!ink.isEmpty());
    QVERIFY2(std::abs(ink.height() - plainInk.height() * m_ratio) <= 1.5 * m_ratio,
             qPrintable(QStringLiteral("caption ink %1 high, %2 at one pixel a pixel")
                            .arg(ink.height()).arg(plainInk.height())));
}

// What the screen shows of the button is exactly its picture wherever that is
// opaque (nothing cut off by the shape) and the window behind it elsewhere.
void tst_HidpiEllipseButton::shapeHoldsEverythingDrawn()
{
    QFETCH(QRect, geometry);
    QFETCH(QString, caption);
    auto *button = new EllipseButton(m_host);
    button->setGeometry(geometry);
    button->setColor(Colour);
    button->setCaption(caption);
    button->show();
    const QImage picture = button->picture();
    const QImage screen = m_host->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(screen.devicePixelRatio(), m_ratio);

    const QPoint origin(int(std::llrint(geometry.left() * m_ratio)), int(std::llrint(geometry.top() * m_ratio)));
    // The device pixels wholly inside the button's rectangle: its last
    // column and row may be shared with what lies beside it.
    const QRect onScreen(origin, QSize(int(std::floor(geometry.width() * m_ratio)),
                                       int(std::floor(geometry.height() * m_ratio))));
    int opaque = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QPoint at = origin + QPoint(x, y);
            if (!onScreen.contains(at))
                continue;
            const QRgb p = picture.pixel(x, y);
            const QRgb expected = qAlpha(p) == 255 ? p : Behind.rgb();
            if (qAlpha(p) == 255)
                ++opaque;
            QVERIFY2((screen.pixel(at) & 0xffffff) == (expected & 0xffffff),
                     qPrintable(where(x, y) + QStringLiteral(" shows #%1, drawn #%2")
                                                  .arg(screen.pixel(at) & 0xffffff, 6, 16, QLatin1Char('0'))
                                                  .arg(p & 0xffffff, 6, 16, QLatin1Char('0'))));
        }
    QVERIFY(opaque > picture.width() * picture.height() / 2);
    // The corners stay the window's.
    QCOMPARE(screen.pixelColor(origin), Behind);
}

// The pressed look redraws the face over the picture: still inside the shape.
void tst_HidpiEllipseButton::pressedLookStaysInside()
{
    auto *button = new EllipseButton(m_host);
    button->setGeometry(20, 40, 57, 31);
    button->setColor(Colour);
    button->setCaption(QStringLiteral("Печать"));
    const QImage released = button->picture();
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(28, 15), button->mapToGlobal(QPointF(28, 15)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(button, &press);
    const QImage pressed = button->picture();
    QCOMPARE(pressed.size(), released.size());
    QVERIFY(pressed != released);
    for (int y = 0; y < pressed.height(); ++y)
        for (int x = 0; x < pressed.width(); ++x)
            QVERIFY2(qAlpha(pressed.pixel(x, y)) == qAlpha(released.pixel(x, y)), qPrintable(where(x, y)));
}

QTEST_MAIN(tst_HidpiEllipseButton)
#include "hidpi_ellipsebutton.moc"
