// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tqexellipsebutton.h"
#include "ellipsegeometry.h"
#include "exposurewatcher.h"
#include "syscolors.h"
#include "tqexellipsebuttonaccessible.h"

#include <QAccessible>
#include <QAction>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRegion>

namespace {

// An action's hint: its tool tip when one was given. Qt falls back to the
// action's text, which the classic hint never did.
QString hintOf(const QAction &action)
{
    QString text = action.text();
    text.replace(QLatin1String("&&"), QLatin1String("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    text = text.trimmed();
    if (text.endsWith(QLatin1String("...")))
        text.chop(3);
    const QString tip = action.toolTip();
    return tip == text ? QString() : tip;
}

} // namespace

TqexEllipseButton::TqexEllipseButton(QWidget *parent)
    : QWidget(parent), m_color(SysColor::btnFace())
{
    TqexEllipseButtonAccessible::install();
    // Uncovering a window re-shows Qt's buffer without painting the widgets;
    // an uncovered button is painted afresh, unpressed, like any other
    // repaint the window system asks for.
    new ExposureWatcher(this, [this](const QRegion &) { Paint(); });
    setFocusPolicy(Qt::NoFocus);
    resize(50, 50);
    Paint();
}

void TqexEllipseButton::setColor(const QColor &color)
{
    m_color = color;
    Paint();
}

void TqexEllipseButton::setCaption(const QString &caption)
{
    const bool renamed = caption != m_caption;
    m_caption = caption;
    Paint();
    if (renamed) {
        // The caption is the button's name to a screen reader.
        QAccessibleEvent event(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
}

void TqexEllipseButton::setAction(QAction *action)
{
    if (m_action == action)
        return;
    disconnect(m_actionChanged);
    m_action = action;
    if (!action)
        return;
    m_actionChanged = connect(action, &QAction::changed, this, &TqexEllipseButton::followAction);
    followAction();
}

void TqexEllipseButton::followAction()
{
    if (!m_action)
        return;
    setEnabled(m_action->isEnabled());
    // A button without a parent is a window of its own; the action must not
    // pop it up.
    if (!m_action->isVisible())
        hide();
    else if (parentWidget() && isHidden())
        show();
    setToolTip(hintOf(*m_action));
}

void TqexEllipseButton::setTabStop(bool on)
{
    setFocusPolicy(on ? Qt::TabFocus : Qt::NoFocus);
}

bool TqexEllipseButton::PointInCircle(int x, int y) const
{
    return pointInEllipseButton(width(), height(), x, y);
}

bool TqexEllipseButton::prepareImage()
{
    if (width() <= 0 || height() <= 0) {
        m_image = QImage();
        return false;
    }
    if (m_image.size() != size()) {
        // The canvas refers to m_image, so the new surface is assigned in place.
        m_image = QImage(size(), QImage::Format_RGB32);
        m_image.fill(Qt::white);
    }
    return true;
}

void TqexEllipseButton::drawCaption(int dx, int dy)
{
    const QPoint at = captionPlace(width(), height(), m_canvas.textWidth(m_caption),
                                   m_canvas.textHeight(m_caption));
    m_canvas.textOut(at.x() + dx, at.y() + dy, m_caption);
}

void TqexEllipseButton::Paint()
{
    if (prepareImage()) {
        const EllipseGeometry g = ellipseGeometry(width(), height());
        m_canvas.setBrushColor(m_color);
        m_canvas.setPenColor(Qt::black);
        m_canvas.fillRect(QRect(0, 0, width(), height()));
        m_canvas.ellipse(g.ellipse.left, g.ellipse.top, g.ellipse.right, g.ellipse.bottom);
        m_canvas.setPenColor(SysColor::btnShadow());
        m_canvas.arc(g.innerArc.left, g.innerArc.top, g.innerArc.right, g.innerArc.bottom,
                     g.lowerLeft, g.upperRight);
        m_canvas.setPenColor(Qt::black);
        m_canvas.arc(g.outerArc.left, g.outerArc.top, g.outerArc.right, g.outerArc.bottom,
                     g.lowerLeft, g.upperRight);
        m_canvas.setPenColor(Qt::white);
        m_canvas.arc(g.innerArc.left, g.innerArc.top, g.innerArc.right, g.innerArc.bottom,
                     g.upperRight, g.lowerLeft);
        m_canvas.setFont(font());
        // The caption in the face's partner: the button text on the button face.
        m_canvas.setFontColor(SysColor::readableOn(SysColor::btnText(), m_color));
        drawCaption(0, 0);
    }
    // The shown and clickable area; a mask replaces the previous one and an
    // equal mask is left alone, so painting again never loops.
    const EllipseGeometry g = ellipseGeometry(width(), height());
    setMask(Canvas::ellipseRegion(g.shape.toRect()));
    update();
}

// The released and pressed looks differ only in which arc is light and
// where the caption sits: raised, the light falls on the upper left; pressed,
// on the lower right, with the caption pushed 2 pixels right and down.
void TqexEllipseButton::drawReleasedLook()
{
    drawLook(Qt::black, Qt::white, 0);
}

void TqexEllipseButton::drawPressedLook()
{
    drawLook(Qt::white, Qt::black, 2);
}

void TqexEllipseButton::drawLook(const QColor &lowerRightPen, const QColor &upperLeftPen, int captionShift)
{
    if (!prepareImage())
        return;
    const EllipseGeometry g = ellipseGeometry(width(), height());
    m_canvas.setBrushColor(m_color);
    m_canvas.setPenColor(Qt::black);
    m_canvas.ellipse(g.ellipse.left, g.ellipse.top, g.ellipse.right, g.ellipse.bottom);
    m_canvas.setPenColor(lowerRightPen);
    m_canvas.arc(g.outerArc.left, g.outerArc.top, g.outerArc.right, g.outerArc.bottom,
                 g.lowerLeft, g.upperRight);
    m_canvas.setPenColor(upperLeftPen);
    m_canvas.arc(g.innerArc.left, g.innerArc.top, g.innerArc.right, g.innerArc.bottom,
                 g.upperRight, g.lowerLeft);
    drawCaption(captionShift, captionShift);
    update();
}

void TqexEllipseButton::Click()
{
    if (m_action)
        m_action->trigger();
    emit clicked();
}

void TqexEllipseButton::paintEvent(QPaintEvent *event)
{
    if (m_image.size() != size())
        Paint();
    QPainter painter(this);
    painter.drawImage(event->rect(), m_image, event->rect());
    if (hasFocus()) {
        // Inside the face, clear of both rims, in the caption's colour.
        const QRect face = ellipseGeometry(width(), height()).ellipse.toRect().adjusted(3, 3, -4, -4);
        if (face.width() > 2 && face.height() > 2) {
            QColor ink = m_canvas.fontColor();
            if (!ink.isValid())
                ink = SysColor::windowText();
            painter.setPen(QPen(ink, 1, Qt::DotLine));
            painter.setBrush(Qt::NoBrush);
            painter.drawEllipse(face);
        }
    }
}

void TqexEllipseButton::focusInEvent(QFocusEvent *event)
{
    update();
    QWidget::focusInEvent(event);
}

void TqexEllipseButton::focusOutEvent(QFocusEvent *event)
{
    update();
    QWidget::focusOutEvent(event);
}

void TqexEllipseButton::resizeEvent(QResizeEvent *)
{
    Paint();
}

void TqexEllipseButton::showEvent(QShowEvent *)
{
    // Shown again (or uncovered by a window that hid it): drawn released.
    Paint();
}

void TqexEllipseButton::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange)
        Paint();
    QWidget::changeEvent(event);
}

void TqexEllipseButton::pointerEntered()
{
    m_pointerInside = true;
    emit mouseEntered();
}

void TqexEllipseButton::pointerLeft()
{
    m_pointerInside = false;
    emit mouseLeft();
    drawReleasedLook();
}

void TqexEllipseButton::enterEvent(QEnterEvent *)
{
    if (!m_pointerInside)
        pointerEntered();
}

void TqexEllipseButton::leaveEvent(QEvent *)
{
    if (m_pointerInside)
        pointerLeft();
}

void TqexEllipseButton::mouseMoveEvent(QMouseEvent *event)
{
    // While a button is held the pointer is grabbed and Qt reports the leave
    // only after the release; the button must look released at once.
    const QPoint p = event->position().toPoint();
    const bool inside = rect().contains(p) && (mask().isEmpty() || mask().contains(p));
    if (inside && !m_pointerInside)
        pointerEntered();
    else if (!inside && m_pointerInside)
        pointerLeft();
}

void TqexEllipseButton::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_leftPressed = true;
    const QPoint p = event->position().toPoint();
    if (PointInCircle(p.x(), p.y()))
        drawPressedLook();
}

void TqexEllipseButton::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The second press of a double click never becomes a click.
    if (event->button() == Qt::LeftButton)
        m_leftPressed = false;
    const QPoint p = event->position().toPoint();
    if (PointInCircle(p.x(), p.y()))
        drawPressedLook();
}

void TqexEllipseButton::mouseReleaseEvent(QMouseEvent *event)
{
    const QPoint p = event->position().toPoint();
    if (event->button() == Qt::LeftButton && m_leftPressed) {
        m_leftPressed = false;
        // The whole rectangle counts here, not just the circle.
        if (rect().contains(p)) {
            QPointer<TqexEllipseButton> alive(this);
            Click();
            if (!alive)
                return;
        }
    }
    if (PointInCircle(p.x(), p.y()))
        drawReleasedLook();
}

void TqexEllipseButton::keyReleaseEvent(QKeyEvent *event)
{
    if (event->isAutoRepeat())
        return;
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        Click();
        break;
    default:
        break;
    }
}
