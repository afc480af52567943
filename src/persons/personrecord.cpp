// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "personrecord.h"

#include <QTextBoundaryFinder>

// Steps back from unit 20 to the nearest grapheme boundary: an emoji straddling it from unit 19 is
// dropped whole, leaving 19 units; a single oversized grapheme leaves an empty name.
QString PersonRecord::cutName(const QString &name)
{
    if (name.size() <= MaxNameLength)
        return name;
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, name);
    graphemes.setPosition(MaxNameLength);
    if (!graphemes.isAtBoundary())
        graphemes.toPreviousBoundary();
    return name.left(qMax<qsizetype>(graphemes.position(), 0));
}
