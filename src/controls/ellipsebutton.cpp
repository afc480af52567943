// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ellipsebutton.h"
#include "ellipsegeometry.h"
#include "exposurewatcher.h"
#include "syscolors.h"
#include "ellipsebuttonaccessible.h"
#include "windowshape.h"

#include <QAccessible>
#include <QAction>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRegion>

#include <cmath>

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

EllipseButton::EllipseButton(QWidget *parent)
    : QWidget(parent), m_color(SysColor::btnFace())
{
    EllipseButtonAccessible::install();
    // Uncovering a window re-shows Qt's buffer without painting the widgets;
    // an uncovered button is painted afresh, unpressed, like any other
    // repaint the window system asks for.
    new ExposureWatcher(this, [this](const QRegion &) { paintPicture(); });
    setFocusPolicy(Qt::NoFocus);
    // A button without a parent is a window of its own, shaped as one.
    if (!parent)
        WindowShape::prepare(*this);
    resize(50, 50);
    paintPicture();
}

void EllipseButton::setColor(const QColor &color)
{
    m_color = color;
    paintPicture();
}

void EllipseButton::setCaption(const QString &caption)
{
    const bool renamed = caption != m_caption;
    m_caption = caption;
    paintPicture();
    if (renamed) {
        // The caption is the button's name to a screen reader.
        QAccessibleEvent event(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
}

void EllipseButton::setAction(QAction *action)
{
    if (m_action == action)
        return;
    disconnect(m_actionChanged);
    m_action = action;
    if (!action)
        return;
    m_actionChanged = connect(action, &QAction::changed, this, &EllipseButton::followAction);
    followAction();
}

void EllipseButton::followAction()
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

void EllipseButton::setTabStop(bool on)
{
    setFocusPolicy(on ? Qt::TabFocus : Qt::NoFocus);
}

bool EllipseButton::containsPoint(int x, int y) const
{
    return pointInEllipseButton(width(), height(), x, y);
}

QSize EllipseButton::deviceSize() const
{
    const qreal ratio = devicePixelRatioF();
    if (ratio == 1.0)
        return size();
    return QSize(int(std::ceil(width() * ratio)), int(std::ceil(height() * ratio)));
}

bool EllipseButton::prepareImage()
{
    if (width() <= 0 || height() <= 0) {
        m_image = QImage();
        return false;
    }
    const qreal ratio = devicePixelRatioF();
    if (m_image.size() != deviceSize() || m_ratio != ratio) {
        m_ratio = ratio;
        // The canvas refers to m_image, so the new surface is assigned in
        // place. Drawn for a scaled screen, what lies outside the ellipse is
        // transparent: the window shape, made of whole pixels, cannot follow
        // the ellipse's device pixels.
        if (ratio == 1.0) {
            m_image = QImage(size(), QImage::Format_RGB32);
            m_image.fill(Qt::white);
        } else {
            m_image = QImage(deviceSize(), QImage::Format_ARGB32);
            m_image.fill(Qt::transparent);
        }
    }
    return true;
}

void EllipseButton::drawCaption(int dx, int dy)
{
    if (m_ratio == 1.0) {
        const QPoint at = captionPlace(width(), height(), m_canvas.textWidth(m_caption),
                                       m_canvas.textHeight(m_caption));
        m_canvas.textOut(at.x() + dx, at.y() + dy, m_caption);
        return;
    }
    // The caption at its device size, centred on the device pixels.
    QFont font = this->font();
    if (font.pixelSize() > 0)
        font.setPixelSize(int(std::llrint(font.pixelSize() * m_ratio)));
    else
        font.setPointSizeF(font.pointSizeF() * m_ratio);
    m_canvas.setFont(font);
    const QPoint at = captionPlace(int(std::llrint(width() * m_ratio)), int(std::llrint(height() * m_ratio)),
                                   m_canvas.textWidth(m_caption), m_canvas.textHeight(m_caption));
    m_canvas.textOut(at.x() + int(std::llrint(dx * m_ratio)), at.y() + int(std::llrint(dy * m_ratio)), m_caption);
}

void EllipseButton::fillRuns(const QList<QRect> &runs, const QColor &colour)
{
    const QColor brush = m_canvas.brushColor();
    m_canvas.setBrushColor(colour);
    for (const QRect &run : runs)
        m_canvas.fillRect(run);
    m_canvas.setBrushColor(brush);
}

void EllipseButton::drawEllipse(const GdiBox &box)
{
    m_canvas.setBrushColor(m_color);
    if (m_ratio == 1.0) {
        m_canvas.setPenColor(Qt::black);
        m_canvas.ellipse(box.left, box.top, box.right, box.bottom);
        return;
    }
    const GdiBox device = scaledBox(box, m_ratio);
    const QRegion inside = Canvas::ellipseRegion(device.toRect());
    fillRuns(QList<QRect>(inside.begin(), inside.end()), m_color);
    const QPoint anywhere(device.left, device.top);
    fillRuns(ellipseRim(device, lineWidthAt(m_ratio), anywhere, anywhere), Qt::black);
}

void EllipseButton::drawArc(const GdiBox &box, QPoint from, QPoint to, const QColor &pen)
{
    if (m_ratio == 1.0) {
        m_canvas.setPenColor(pen);
        m_canvas.arc(box.left, box.top, box.right, box.bottom, from, to);
        return;
    }
    fillRuns(ellipseRim(scaledBox(box, m_ratio), lineWidthAt(m_ratio), scaledPoint(from, m_ratio),
                        scaledPoint(to, m_ratio)),
             pen);
}

void EllipseButton::paintPicture()
{
    const EllipseGeometry g = ellipseGeometry(width(), height());
    if (prepareImage()) {
        if (m_ratio == 1.0) {
            m_canvas.setBrushColor(m_color);
            m_canvas.fillRect(QRect(0, 0, width(), height()));
        } else {
            m_image.fill(Qt::transparent);
            const QRegion shape = Canvas::ellipseRegion(scaledBox(g.shape, m_ratio).toRect());
            fillRuns(QList<QRect>(shape.begin(), shape.end()), m_color);
        }
        drawEllipse(g.ellipse);
        drawArc(g.innerArc, g.lowerLeft, g.upperRight, SysColor::btnShadow());
        drawArc(g.outerArc, g.lowerLeft, g.upperRight, Qt::black);
        drawArc(g.innerArc, g.upperRight, g.lowerLeft, Qt::white);
        m_canvas.setFont(font());
        // The caption in the face's partner: the button text on the button face.
        m_canvas.setFontColor(SysColor::readableOn(SysColor::btnText(), m_color));
        drawCaption(0, 0);
    }
    // The shown and clickable area; a mask replaces the previous one and an
    // equal mask is left alone, so painting again never loops. On a scaled
    // screen the window system scales the shape's pixels and rounds them:
    // a shape two pixels larger all round holds every device pixel drawn,
    // and what it shows beyond them is transparent.
    const GdiBox shape = m_ratio == 1.0 ? g.shape
                                        : GdiBox{g.shape.left - 2, g.shape.top - 2, g.shape.right + 2, g.shape.bottom + 2};
    setMask(Canvas::ellipseRegion(shape.toRect()));
    update();
}

// The released and pressed looks differ only in which arc is light and
// where the caption sits: raised, the light falls on the upper left; pressed,
// on the lower right, with the caption pushed 2 pixels right and down.
void EllipseButton::drawReleasedLook()
{
    drawLook(Qt::black, Qt::white, 0);
}

void EllipseButton::drawPressedLook()
{
    drawLook(Qt::white, Qt::black, 2);
}

void EllipseButton::drawLook(const QColor &lowerRightPen, const QColor &upperLeftPen, int captionShift)
{
    if (!prepareImage())
        return;
    const EllipseGeometry g = ellipseGeometry(width(), height());
    drawEllipse(g.ellipse);
    drawArc(g.outerArc, g.lowerLeft, g.upperRight, lowerRightPen);
    drawArc(g.innerArc, g.upperRight, g.lowerLeft, upperLeftPen);
    drawCaption(captionShift, captionShift);
    update();
}

void EllipseButton::click()
{
    if (m_action)
        m_action->trigger();
    emit clicked();
}

void EllipseButton::paintEvent(QPaintEvent *event)
{
    if (m_image.size() != deviceSize() || m_ratio != devicePixelRatioF())
        paintPicture();
    QPainter painter(this);
    // Translucent where the mask does not cut the window: nothing outside it.
    if (testAttribute(Qt::WA_TranslucentBackground))
        painter.setClipRegion(mask());
    if (m_ratio == 1.0) {
        painter.drawImage(event->rect(), m_image, event->rect());
    } else {
        // The picture's device pixels one to one on the screen's.
        QImage shown = m_image;
        shown.setDevicePixelRatio(m_ratio);
        painter.drawImage(QPointF(0, 0), shown);
    }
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

void EllipseButton::focusInEvent(QFocusEvent *event)
{
    update();
    QWidget::focusInEvent(event);
}

void EllipseButton::focusOutEvent(QFocusEvent *event)
{
    update();
    QWidget::focusOutEvent(event);
}

void EllipseButton::resizeEvent(QResizeEvent *)
{
    paintPicture();
}

void EllipseButton::showEvent(QShowEvent *)
{
    // Shown again (or uncovered by a window that hid it): drawn released.
    paintPicture();
}

void EllipseButton::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange)
        paintPicture();
    QWidget::changeEvent(event);
}

void EllipseButton::pointerEntered()
{
    m_pointerInside = true;
    emit mouseEntered();
}

void EllipseButton::pointerLeft()
{
    m_pointerInside = false;
    emit mouseLeft();
    drawReleasedLook();
}

void EllipseButton::enterEvent(QEnterEvent *)
{
    if (!m_pointerInside)
        pointerEntered();
}

void EllipseButton::leaveEvent(QEvent *)
{
    if (m_pointerInside)
        pointerLeft();
}

void EllipseButton::mouseMoveEvent(QMouseEvent *event)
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

void EllipseButton::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_leftPressed = true;
    const QPoint p = event->position().toPoint();
    if (containsPoint(p.x(), p.y()))
        drawPressedLook();
}

void EllipseButton::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The second press of a double click never becomes a click.
    if (event->button() == Qt::LeftButton)
        m_leftPressed = false;
    const QPoint p = event->position().toPoint();
    if (containsPoint(p.x(), p.y()))
        drawPressedLook();
}

void EllipseButton::mouseReleaseEvent(QMouseEvent *event)
{
    const QPoint p = event->position().toPoint();
    if (event->button() == Qt::LeftButton && m_leftPressed) {
        m_leftPressed = false;
        // The whole rectangle counts here, not just the circle.
        if (rect().contains(p)) {
            QPointer<EllipseButton> alive(this);
            click();
            if (!alive)
                return;
        }
    }
    if (containsPoint(p.x(), p.y()))
        drawReleasedLook();
}

void EllipseButton::keyReleaseEvent(QKeyEvent *event)
{
    if (event->isAutoRepeat())
        return;
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        click();
        break;
    default:
        break;
    }
}
