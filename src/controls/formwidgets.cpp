// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "formwidgets.h"
#include "speedbutton.h"
#include "syscolors.h"

#include <QColor>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QSet>
#include <QStyle>
#include <QStyleOptionToolButton>
#include <QToolButton>

#include <algorithm>

namespace FormWidgets {

namespace {

// Returns the widget under its own type, so the builders can create and name it in one expression.
// A null name leaves objectName() as it was.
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
    // Sizes the label once: a longer text set later is cut off unless the caller adjusts the size
    // again.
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
        // True when no character is a letter: "+" or "10" takes the hint as its accessible name,
        // "OK" keeps its text. An empty text counts as a sign too.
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
    // Labels draw with WindowText and fields with Text, so both are set; without a colour group,
    // setColor() covers the disabled and inactive states as well.
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::Text, color);
    widget->setPalette(palette);
}

// Measures the button as it stands, so its size, style, palette and auto-raise must be set before
// the call; a later change to them is not followed.
void setCaptionColor(QToolButton *button, const QColor &color)
{
    button->ensurePolished();
    // The face as the style paints it with no caption, in an active and an
    // inactive window: its shades where the caption may go, all its height
    // within the frame across the middle half of its width.
    QList<QColor> backgrounds;
    QSet<QRgb> seen;
    for (const bool active : {true, false}) {
        QStyleOptionToolButton option;
        option.initFrom(button);
        option.subControls = QStyle::SC_ToolButton;
        option.toolButtonStyle = Qt::ToolButtonTextOnly;
        option.state.setFlag(QStyle::State_Active, active);
        option.state |= button->autoRaise() ? QStyle::State_AutoRaise : QStyle::State_Raised;
        // Starts from the window colour because a flat button's style may leave its background
        // unpainted.
        QImage face(button->size(), QImage::Format_RGB32);
        face.fill(button->palette().color(active ? QPalette::Active : QPalette::Inactive, QPalette::Window));
        {
            QPainter painter(&face);
            button->style()->drawComplexControl(QStyle::CC_ToolButton, &option, &painter, button);
        }
        constexpr int Frame = 3;
        // An 80 x 24 button is sampled at x 20 to 59 and y 3 to 20, as QRect's right and bottom
        // are inclusive. At a height of 6 or less the loops find nothing and add no shades.
        const QRect middle(face.width() / 4, Frame, face.width() / 2, face.height() - 2 * Frame);
        for (int y = middle.top(); y <= middle.bottom(); ++y)
            for (int x = middle.left(); x <= middle.right(); ++x)
                if (const QRgb shade = face.pixel(x, y); !seen.contains(shade)) {
                    // Each shade is listed once, however many pixels and both window states share
                    // it.
                    seen.insert(shade);
                    backgrounds << QColor(shade);
                }
    }
    QPalette palette = button->palette();
    // The colour is chosen against all the collected shades together, so one caption colour serves
    // active and inactive windows.
    palette.setColor(QPalette::ButtonText, SysColor::readableOn(color, backgrounds));
    button->setPalette(palette);
}

} // namespace FormWidgets
