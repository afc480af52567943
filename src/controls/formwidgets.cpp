// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "formwidgets.h"
#include "speedbutton.h"

#include <QColor>
#include <QLabel>
#include <QPalette>
#include <QToolButton>

#include <algorithm>

namespace FormWidgets {

namespace {

template<typename W>
W *named(W *widget, const char *name)
{
    if (name)
        widget->setObjectName(QLatin1String(name));
    return widget;
}

} // namespace

QLabel *label(QWidget *parent, const char *name, const QString &text, QPoint at)
{
    auto *label = named(new QLabel(text, parent), name);
    label->move(at);
    label->adjustSize();
    return label;
}

QLabel *label(QWidget *parent, const char *name, const QString &text, const QRect &place)
{
    auto *label = named(new QLabel(text, parent), name);
    label->setGeometry(place);
    return label;
}

QToolButton *speedButton(QWidget *parent, const char *name, const QString &text, const QRect &place,
                         Look look, const QString &hint)
{
    auto *button = named(new SpeedButton(parent), name);
    button->setText(text);
    button->setGeometry(place);
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoRaise(look == Look::Flat);
    if (!hint.isEmpty()) {
        button->setToolTip(hint);
        const bool sign = std::none_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
        if (sign)
            button->setAccessibleName(hint.trimmed());
    }
    return button;
}

QFrame *bevel(QWidget *parent, const char *name, QFrame::Shape shape, const QRect &place)
{
    auto *frame = named(new QFrame(parent), name);
    frame->setFrameShape(shape);
    frame->setFrameShadow(QFrame::Raised);
    frame->setGeometry(place);
    return frame;
}

void setTextColor(QWidget *widget, const QColor &color)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::Text, color);
    widget->setPalette(palette);
}

} // namespace FormWidgets
