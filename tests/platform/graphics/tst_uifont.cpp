// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's one typeface also shows the persons' names, which may be in
// any script: a script whose letters join is shaped, not drawn letter by
// letter (Qt's "no shaping" hint would leave Arabic unjoined).
#include "uifont.h"

#include <QFontDatabase>
#include <QGlyphRun>
#include <QTextLayout>
#include <QtTest>

class tst_UiFont : public QObject
{
    Q_OBJECT

private slots:
    void joiningScriptIsShaped();
};

void tst_UiFont::joiningScriptIsShaped()
{
    if (QFontDatabase::families(QFontDatabase::Arabic).isEmpty())
        QSKIP("no font for Arabic on this machine");
    // Lam and alef become one glyph when shaped.
    QTextLayout layout(QStringLiteral("\u0644\u0627"), UiFont::font(8));
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    int glyphs = 0;
    for (const QGlyphRun &run : layout.glyphRuns())
        glyphs += int(run.glyphIndexes().size());
    QCOMPARE(glyphs, 1);
}

QTEST_MAIN(tst_UiFont)
#include "tst_uifont.moc"
