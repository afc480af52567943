// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The about box on a screen of more device pixels than pixels (run at the
// ratios the CMake file names): its outline is drawn at the device pixels,
// a pixel's worth of them wide, all round the ellipse, and not the outline
// of one pixel a pixel enlarged.
#include "ellipsegeometry.h"
#include "aboutbox.h"

#include <QApplication>
#include <QtTest>

#include <cmath>

class tst_HidpiTForm2 : public QObject
{
    Q_OBJECT

private slots:
    void outlineAtDevicePixels();
};

void tst_HidpiTForm2::outlineAtDevicePixels()
{
    const qreal ratio = qApp->devicePixelRatio();
    QVERIFY2(ratio > 1.0, "run at a scale factor above 1");
    AboutBox about;
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    const QImage image = about.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(image.size(), QSize(int(std::ceil(248 * ratio)), int(std::ceil(166 * ratio))));
    const auto black = [&image](int x, int y) {
        return image.rect().contains(x, y) && (image.pixel(x, y) & 0xffffff) == 0;
    };

    // The outline lies in the box (1, 1)-(246, 164): a band `line` device
    // pixels wide just inside its scaled edge, on every row it spans.
    const int line = lineWidthAt(ratio);
    const double cx = 123.5 * ratio, cy = 82.5 * ratio, rx = 122.5 * ratio, ry = 81.5 * ratio;
    for (int y = int(std::ceil(cy - ry + 2)); y <= int(std::floor(cy + ry - 2)); ++y) {
        const double half = rx * std::sqrt(std::max(0.0, 1 - std::pow((y + 0.5 - cy) / ry, 2)));
        for (const double edge : {cx - half, cx + half}) {
            bool found = false;
            // Near the top and bottom the outline runs along the rows: look
            // a little above and below too.
            for (int x = int(std::floor(edge - 2)); x <= int(std::ceil(edge + 2)) && !found; ++x)
                for (int dy = -2; dy <= 2 && !found; ++dy)
                    found = black(x, y + dy);
            QVERIFY2(found, qPrintable(QStringLiteral("no outline on device row %1 near column %2").arg(y).arg(edge)));
        }
    }
    // At the top of the centre column: exactly `line` black device pixels.
    const int x = int(cx);
    int y = 0;
    while (y < image.height() && !black(x, y))
        ++y;
    int run = 0;
    while (black(x, y + run))
        ++run;
    QCOMPARE(run, line);

    // Not made of 2 x 2 blocks: somewhere along the outline a block of
    // device pixels is partly black. Left of the texts (which Qt draws at
    // the device pixels anyway) there is only the outline.
    if (ratio == 2.0) {
        bool mixed = false;
        for (int by = 0; by + 1 < image.height() && !mixed; by += 2)
            for (int bx = 0; bx + 1 < 40 * ratio && !mixed; bx += 2) {
                const int n = black(bx, by) + black(bx + 1, by) + black(bx, by + 1) + black(bx + 1, by + 1);
                mixed = n > 0 && n < 4;
            }
        QVERIFY(mixed);
    }
}

QTEST_MAIN(tst_HidpiTForm2)
#include "hidpi_aboutbox.moc"
