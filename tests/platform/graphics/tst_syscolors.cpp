// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// The colours the program makes readable: its own inks on the desktop's
// backgrounds, and the desktop's own pairs of text and background.
#include "syscolors.h"
#include "wcag.h"

#include <QGuiApplication>
#include <QtTest>


namespace {

// The colour one lightness step back towards where it came from: "just
// enough" means that one no longer reads.
QColor stepBack(const QColor &moved, int towards)
{
    const QColor hsl = moved.toHsl();
    return QColor::fromHsl(hsl.hslHue(), hsl.hslSaturation(), hsl.lightness() + towards).toRgb();
}

QString pairText(const QColor &text, const QColor &back)
{
    return QStringLiteral("%1 on %2: %3 : 1").arg(text.name(), back.name()).arg(contrastOf(text, back), 0, 'f', 2);
}

using Pair = std::pair<QPalette::ColorRole, QPalette::ColorRole>;
const QList<Pair> Pairs{{QPalette::Window, QPalette::WindowText},   {QPalette::Base, QPalette::Text},
                        {QPalette::Button, QPalette::ButtonText},   {QPalette::ToolTipBase, QPalette::ToolTipText},
                        {QPalette::Highlight, QPalette::HighlightedText}};

// A palette of one colour pair for every role pair, in every group.
QPalette allPairs(const QColor &back, const QColor &text)
{
    QPalette p;
    for (const auto &[b, t] : Pairs) {
        p.setColor(b, back);
        p.setColor(t, text);
    }
    return p;
}

} // namespace

class tst_SysColors : public QObject
{
    Q_OBJECT

private slots:
    void programInks_data();
    void programInks();
    void inkOnShades();
    void desktopPairs_data();
    void desktopPairs();
    void installs();
};

void tst_SysColors::programInks_data()
{
    QTest::addColumn<QColor>("ink");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<bool>("kept");
    const QColor face(240, 240, 240), tooltip(255, 255, 225), dark(53, 53, 53), black(0, 0, 0);
    QTest::newRow("the design's red on the light face (3.48)") << QColor(255, 0, 0) << face << true;
    QTest::newRow("the design's green on the light face (4.47)") << QColor(0, 128, 0) << face << true;
    QTest::newRow("the design's red on a tooltip (3.92)") << QColor(255, 0, 0) << tooltip << true;
    QTest::newRow("blue on the light face (7.5)") << QColor(0, 0, 255) << face << true;
    QTest::newRow("navy on the light face") << QColor(0, 0, 128) << face << true;
    // The allowance is the design's red's and green's alone.
    QTest::newRow("another red on a light face (3.8)") << QColor(250, 0, 0) << QColor(245, 245, 245) << false;
    QTest::newRow("an orange on the light face") << QColor(230, 120, 0) << face << false;
    QTest::newRow("the design's red on a mid grey") << QColor(255, 0, 0) << QColor(150, 150, 150) << false;
    QTest::newRow("the design's red on dark") << QColor(255, 0, 0) << dark << false;
    QTest::newRow("the design's green on dark") << QColor(0, 128, 0) << dark << false;
    QTest::newRow("navy on dark") << QColor(0, 0, 128) << dark << false;
    QTest::newRow("maroon on black") << QColor(128, 0, 0) << black << false;
    QTest::newRow("white on white") << QColor(255, 255, 255) << QColor(255, 255, 255) << false;
}

// An ink that reads (or is the design's red or green on light) stays; any
// other moves away from its background, hue kept, just far enough.
void tst_SysColors::programInks()
{
    QFETCH(QColor, ink);
    QFETCH(QColor, background);
    QFETCH(bool, kept);
    const QColor got = SysColor::readableOn(ink, background);
    if (kept) {
        QCOMPARE(got, ink);
        return;
    }
    QVERIFY2(got != ink, qPrintable(pairText(got, background)));
    QVERIFY2(contrastOf(got, background) >= 4.5, qPrintable(pairText(got, background)));
    if (got == QColor(0, 0, 0) || got == QColor(255, 255, 255))
        return;   // an ink with no hue of its own, or none that reads
    QCOMPARE(got.hslHue(), ink.hslHue());
    const int towards = got.lightness() > ink.lightness() ? -1 : 1;
    const QColor before = stepBack(got, towards);
    QVERIFY2(contrastOf(before, background) < 4.5, qPrintable(pairText(before, background)));
}

// On a style's gradient the ink reads on its every shade, the worst deciding.
void tst_SysColors::inkOnShades()
{
    const QList<QColor> gradient{QColor(0x52, 0x52, 0x55), QColor(0x57, 0x57, 0x5a), QColor(0x5b, 0x5b, 0x5e)};
    const QColor maroon(128, 0, 0);
    const QColor got = SysColor::readableOn(maroon, gradient);
    for (const QColor &shade : gradient)
        QVERIFY2(contrastOf(got, shade) >= 4.5, qPrintable(pairText(got, shade)));
    QVERIFY(contrastOf(stepBack(got, -1), gradient.last()) < 4.5);
    // One shade alone would have taken it less far.
    QVERIFY(SysColor::readableOn(maroon, gradient.first()).lightness() < got.lightness());
}

void tst_SysColors::desktopPairs_data()
{
    QTest::addColumn<QPalette>("desktop");
    QPalette fusion;   // Qt's own light palette, as Fusion gives it
    fusion.setColor(QPalette::Window, QColor(0xef, 0xef, 0xef));
    fusion.setColor(QPalette::Base, Qt::white);
    fusion.setColor(QPalette::Button, QColor(0xef, 0xef, 0xef));
    fusion.setColor(QPalette::ToolTipBase, QColor(0xff, 0xff, 0xdc));
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::ToolTipText})
        fusion.setColor(role, Qt::black);
    fusion.setColor(QPalette::Highlight, QColor(0x30, 0x8c, 0xc6));
    fusion.setColor(QPalette::HighlightedText, Qt::white);
    QTest::newRow("Fusion light: white on its light blue selection") << fusion;

    QPalette adwaitaDark = allPairs(QColor(0x2d, 0x2d, 0x2d), QColor(0xee, 0xee, 0xec));
    adwaitaDark.setColor(QPalette::Inactive, QPalette::Base, QColor(0x30, 0x30, 0x30));
    adwaitaDark.setColor(QPalette::Inactive, QPalette::Text, QColor(0x91, 0x91, 0x90));
    adwaitaDark.setColor(QPalette::Inactive, QPalette::WindowText, QColor(0x91, 0x91, 0x90));
    adwaitaDark.setColor(QPalette::ToolTipBase, QColor(0x26, 0x26, 0x26, 0xb2));   // translucent
    adwaitaDark.setColor(QPalette::Highlight, QColor(0x15, 0x53, 0x9e));
    QTest::newRow("Adwaita-Dark: grey text of inactive windows") << adwaitaDark;

    QPalette gtkDark = allPairs(QColor(0x32, 0x32, 0x32), QColor(0xf0, 0xf0, 0xf0));
    gtkDark.setColor(QPalette::Highlight, QColor(0x30, 0x8c, 0xc6));
    QTest::newRow("GTK dark: almost white on light blue") << gtkDark;

    QTest::newRow("dark text on dark") << allPairs(QColor(40, 40, 40), QColor(80, 80, 80));
    QTest::newRow("light text on light") << allPairs(QColor(230, 230, 230), QColor(170, 170, 170));
    QTest::newRow("white on white") << allPairs(QColor(255, 255, 255), QColor(255, 255, 255));
    QTest::newRow("black on black") << allPairs(QColor(0, 0, 0), QColor(0, 0, 0));
    QTest::newRow("white on mid grey") << allPairs(QColor(150, 150, 150), QColor(255, 255, 255));
    QTest::newRow("high contrast") << allPairs(Qt::black, Qt::white);
}

// Every pair reads in active and inactive windows; a pair that read is
// untouched, the disabled group too; a text stays on its side of its
// background, and moves no further than it must.
void tst_SysColors::desktopPairs()
{
    QFETCH(QPalette, desktop);
    const QPalette readable = SysColor::readablePalette(desktop);
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        for (const auto &[backRole, textRole] : Pairs) {
            const QColor back0 = desktop.color(group, backRole), text0 = desktop.color(group, textRole);
            const QColor back = readable.color(group, backRole), text = readable.color(group, textRole);
            const QString where = QStringLiteral("group %1, roles %2/%3: %4 became %5")
                                      .arg(int(group)).arg(int(backRole)).arg(int(textRole))
                                      .arg(pairText(text0, QColor(back0.rgb())), pairText(text, QColor(back.rgb())));
            const double before = contrastOf(text0, QColor(back0.rgb()));
            if (group == QPalette::Disabled || before >= 4.5) {
                QVERIFY2(back == back0 && text == text0, qPrintable(where));
                continue;
            }
            QVERIFY2(contrastOf(text, QColor(back.rgb())) >= 4.5, qPrintable(where));
            QCOMPARE(back.alpha(), back0.alpha());
            const bool lighter = luminanceOf(text0) > luminanceOf(back0)
                                 || (luminanceOf(text0) == luminanceOf(back0) && luminanceOf(back0) < 0.18);
            QVERIFY2((luminanceOf(text) > luminanceOf(back)) == lighter, qPrintable(where));
            // Just enough: the text, or where the text alone could not do,
            // the background, one step less moved would not read.
            if (back == back0) {
                const QColor less = stepBack(text, lighter ? -1 : 1);
                QVERIFY2(contrastOf(less, QColor(back.rgb())) < 4.5, qPrintable(where));
            } else {
                QVERIFY2(text == (lighter ? QColor(Qt::white) : QColor(Qt::black)) || text.lightness() == (lighter ? 255 : 0),
                         qPrintable(where));
                const QColor less = stepBack(QColor(back.rgb()), lighter ? 1 : -1);
                QVERIFY2(contrastOf(text, less) < 4.5, qPrintable(where));
            }
        }
    }
}

// The application takes the readable palette; a desktop whose pairs all read
// is left as it is.
void tst_SysColors::installs()
{
    const QPalette original = QGuiApplication::palette();
    QPalette fine = allPairs(Qt::white, Qt::black);
    QGuiApplication::setPalette(fine);
    SysColor::installReadablePalette();
    QCOMPARE(QGuiApplication::palette(), fine);
    QPalette faint = allPairs(QColor(230, 230, 230), QColor(170, 170, 170));
    QGuiApplication::setPalette(faint);
    SysColor::installReadablePalette();
    QCOMPARE(QGuiApplication::palette(), SysColor::readablePalette(faint));
    QVERIFY(QGuiApplication::palette() != faint);
    QCOMPARE(SysColor::btnText(), SysColor::readablePalette(faint).color(QPalette::ButtonText));
    QGuiApplication::setPalette(original);
}

QTEST_MAIN(tst_SysColors)
#include "tst_syscolors.moc"
