// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QFrame>
#include <QPoint>
#include <QRect>
#include <QString>

class QColor;
class QLabel;
class QToolButton;
class QWidget;

// The small controls every window places by hand at fixed positions. Each
// gets its design name as its objectName(), so tests and a reader holding the
// design find it.
namespace FormWidgets {

// A label at `at`, as large as its text.
QLabel *label(QWidget *parent, const char *name, const QString &text, QPoint at);
// A label in the box `place`.
QLabel *label(QWidget *parent, const char *name, const QString &text, const QRect &place);

enum class Look { Flat, Raised };
// A tool button that takes no focus; a flat one rises under the pointer. A
// caption that is a mere sign ("+", "--") with a hint is named by the hint
// for screen readers, whose press clicks it from the event loop (SpeedButton).
QToolButton *speedButton(QWidget *parent, const char *name, const QString &text, const QRect &place,
                         Look look, const QString &hint = {});

// A raised frame of the given shape over `place`.
QFrame *bevel(QWidget *parent, const char *name, QFrame::Shape shape, const QRect &place);

// The colour of a widget's text, for labels and fields alike.
void setTextColor(QWidget *widget, const QColor &color);
// A colour of the program's own for a button's caption, made readable on the
// face the style paints, which may be lighter or darker than the desktop's
// button colour and shaded.
void setCaptionColor(QToolButton *button, const QColor &color);

} // namespace FormWidgets
