// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's one typeface in its two forms: the program's own words laid
// out without shaping look exactly as shaped; a name in a script that needs
// shaping is told apart and, in the ordinary form, shaped (Qt's "no shaping"
// hint would leave Arabic unjoined).
#include "uifont.h"

#include <QFontDatabase>
#include <QGlyphRun>
#include <QPainter>
#include <QTextLayout>
#include <QtTest>

#include "pixels.h"

namespace {

// Both pictures of a comparison come from here with the same canvas, position and colours, so a
// differing pixel can only come from the font. Text beyond the 200 pixels of width is cut off and
// not compared.
QImage drawn(const QString &text, const QFont &font)
{
    QImage image(200, 24, QImage::Format_RGB32);
    // A new QImage has undefined pixels; without the fill two pictures could differ where nothing
    // was drawn.
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    // 18 is the height of the baseline, not of the top, which leaves 6 rows below it for
    // descenders.
    painter.drawText(2, 18, text);
    return image;
}

} // namespace

class tst_UiFont : public QObject
{
    Q_OBJECT

private slots:
    void ownWordsLookTheSameUnshaped_data();
    void ownWordsLookTheSameUnshaped();
    void needsShaping_data();
    void needsShaping();
    void joiningScriptIsShaped();
};

void tst_UiFont::ownWordsLookTheSameUnshaped_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("bold");
    QTest::newRow("label") << QStringLiteral("Интелектуальный потенциал") << false;
    QTest::newRow("digits and signs") << QStringLiteral("17.12.2026  0123456789 %:+-|") << false;
    QTest::newRow("weekdays") << QStringLiteral("Пн Вт Ср Чт Пт Сб Вс") << false;
    // Shaping may join "fi" and "fl" into ligatures in fonts that have them, which plain layout
    // would not do.
    QTest::newRow("Latin") << QStringLiteral("Biorhythms PDF PNG fi fl") << false;
    QTest::newRow("bold signs") << QStringLiteral("< > ? Печать") << true;
}

void tst_UiFont::ownWordsLookTheSameUnshaped()
{
    QFETCH(QString, text);
    QFETCH(bool, bold);
    // A text that needs shaping stops here, before the pictures are compared.
    QVERIFY(!UiFont::needsShaping(text));
    COMPARE_PICTURE(drawn(text, UiFont::ownTextFont(8, bold)), drawn(text, UiFont::font(8, bold)));
}

void tst_UiFont::needsShaping_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("needs");
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("Cyrillic") << QStringLiteral("Иванов Иван") << false;
    QTest::newRow("Latin, precomposed accent") << QStringLiteral("M\u00fcller") << false;
    QTest::newRow("Greek") << QStringLiteral("\u0396\u03c9\u03ae") << false;
    // The same name as in the precomposed row, but with u followed by the separate mark U+0308,
    // which has to be placed over its letter.
    QTest::newRow("combining accent") << QStringLiteral("Mu\u0308ller") << true;
    QTest::newRow("Arabic") << QStringLiteral("\u0644\u064a\u0644\u0649") << true;
    QTest::newRow("Hebrew") << QStringLiteral("\u05d3\u05df") << true;
    QTest::newRow("Devanagari") << QStringLiteral("\u0915\u094d\u0937") << true;
    // This character lies beyond U+FFFF, so the QString holds it as the surrogate pair D83D DE00.
    QTest::newRow("emoji") << QStringLiteral("Ann \U0001F600") << true;
    QTest::newRow("zero-width joiner") << QStringLiteral("a\u200db") << true;
}

void tst_UiFont::needsShaping()
{
    QFETCH(QString, text);
    QFETCH(bool, needs);
    QCOMPARE(UiFont::needsShaping(text), needs);
}

void tst_UiFont::joiningScriptIsShaped()
{
    if (QFontDatabase::families(QFontDatabase::Arabic).isEmpty())
        QSKIP("no font for Arabic on this machine");
    // Lam and alef become one glyph when shaped.
    QTextLayout layout(QStringLiteral("\u0644\u0627"), UiFont::font(8));
    // A QTextLayout has glyph runs only for lines created between beginLayout() and endLayout().
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    // Glyphs are summed over the runs, as a line may be split into several. Two letters left
    // unjoined would give 2.
    int glyphs = 0;
    for (const QGlyphRun &run : layout.glyphRuns())
        glyphs += int(run.glyphIndexes().size());
    QCOMPARE(glyphs, 1);
}

QTEST_MAIN(tst_UiFont)
#include "tst_uifont.moc"
