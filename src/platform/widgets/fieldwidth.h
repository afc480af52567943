// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QRect>
#include <QString>

class QAbstractSpinBox;
class QComboBox;
class QLineEdit;

// Fields of a fixed size that still show their text whole in any style and
// font: each keeps its designed width where that is enough and grows by what
// its style and font need beyond it.
namespace FieldWidth {

// The width the field needs to show `sample` whole, at its current height.
int needed(const QAbstractSpinBox &field, const QString &sample);
int needed(const QComboBox &box, const QString &sample);

// Where the style draws the text of a box without an edit field, from where
// the text starts to where it has to end: its edit field less the margins the
// style keeps inside it.
QRect labelRoom(const QComboBox &box);

// Narrows the text margins a style gives a field's line edit as far as
// `sample` needs to show whole in it, never widening them.
void narrowMargins(QLineEdit &edit, const QString &sample);

// Widens the field to the width it needs, never narrowing it.
void fit(QAbstractSpinBox &field, const QString &sample);
void fit(QComboBox &box, const QString &sample);

} // namespace FieldWidth
