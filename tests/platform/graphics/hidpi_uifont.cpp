// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The typeface on a screen of more device pixels than pixels (run at the
// ratios the CMake file names): widget text, laid out in pixels and drawn at
// the device size, keeps its letters evenly spaced; the canvas, which draws
// at its image's own pixels, still hints fully.
#include "canvas.h"
#include "uifont.h"

#include <QGuiApplication>
#include <QPainter>
#include <QtTest>

namespace {

// The text as a widget paints it: the program's font on an image of the
// screen's device pixel ratio.
QImage asOnScreen(const QString &text, qreal ratio)
{
    const QFont font = UiFont::font(8);
    const QSize size(QFontMetrics(font).horizontalAdvance(text) + 8, 20);
    QImage image(size * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(4, 15, text);
    return image;
}

// The widths of the blank column runs between inked columns, word by word: a
// run wider than `spaceWidth` device pixels ends a word.
QList<QList<int>> gapsByWord(const QImage &image, int spaceWidth)
{
    QList<QList<int>> words{{}};
    int run = -1;   // blank columns since the last ink; -1 before any ink
    for (int x = 0; x < image.width(); ++x) {
        bool ink = false;
        for (int y = 0; y < image.height() && !ink; ++y)
            ink = qGray(image.pixel(x, y)) < 128;
        if (!ink) {
            if (run >= 0)
                ++run;
            continue;
        }
        if (run > spaceWidth)
            words.append(QList<int>());
        else if (run > 0)
            words.last().append(run);
        run = 0;
    }
    return words;
}

} // namespace

class tst_HidpiUiFont : public QObject
{
    Q_OBJECT

private slots:
    void lettersEvenlySpaced_data();
    void lettersEvenlySpaced();
    void canvasHintsFully();
};

void tst_HidpiUiFont::lettersEvenlySpaced_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("the default name") << QStringLiteral("Иван Петров");
}

// Within a word, no gap between two letters is wider than another by more
// than a pixel's worth of device pixels. Fully hinted, "Иван" came out as
// "Ив ан": gaps of 6, 4 and 2 device pixels at 2, of 3, 4 and 1 at 1.5.
void tst_HidpiUiFont::lettersEvenlySpaced()
{
    QFETCH(QString, text);
    const qreal ratio = qGuiApp->devicePixelRatio();
    QVERIFY2(ratio > 1.0, "run at a scale factor above 1");
    const QImage image = asOnScreen(text, ratio);
    const int spaceWidth = int(std::llrint(4 * ratio));
    const QList<QList<int>> words = gapsByWord(image, spaceWidth);
    QCOMPARE(words.size(), text.count(u' ') + 1);
    for (const QList<int> &gaps : words) {
        QVERIFY(!gaps.isEmpty());
        const auto [least, most] = std::minmax_element(gaps.begin(), gaps.end());
        QVERIFY2(*most - *least <= ratio,
                 qPrintable(QStringLiteral("gaps between letters from %1 to %2 device pixels")
                                .arg(*least).arg(*most)));
    }
}

void tst_HidpiUiFont::canvasHintsFully()
{
    QImage image(10, 10, QImage::Format_RGB32);
    Canvas canvas(image);
    QCOMPARE(UiFont::font(8).hintingPreference(), QFont::PreferVerticalHinting);
    QCOMPARE(canvas.font().hintingPreference(), QFont::PreferFullHinting);
    canvas.setFont(UiFont::font(8, true));
    QCOMPARE(canvas.font().hintingPreference(), QFont::PreferFullHinting);
}

QTEST_MAIN(tst_HidpiUiFont)
#include "hidpi_uifont.moc"
