// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "windowshape.h"
#include "windowsystem.h"

#include <QEvent>
#include <QPainter>
#include <QWidget>

namespace {

// Fills the shape with the window's background before the window paints:
// Qt leaves a translucent window's background unpainted. The window's own
// painting follows, inside the shape.
class ShapedBackground : public QObject
{
public:
    explicit ShapedBackground(QWidget &window) : QObject(&window), m_window(window) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == &m_window && event->type() == QEvent::Paint && m_window.autoFillBackground()) {
            QPainter painter(&m_window);
            const QRegion shape = m_window.mask();
            painter.setClipRegion(shape.isEmpty() ? QRegion(m_window.rect()) : shape);
            painter.fillRect(m_window.rect(), m_window.palette().color(m_window.backgroundRole()));
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget &m_window;
};

} // namespace

namespace WindowShape {

void prepare(QWidget &window)
{
    if (WindowSystem::masksShapeWindows())
        return;
    window.setAttribute(Qt::WA_TranslucentBackground);
    window.installEventFilter(new ShapedBackground(window));
}

void set(QWidget &window, const QRegion &shape)
{
    const bool whole = shape == QRegion(window.rect());
    window.setMask(shape);
    if (!window.testAttribute(Qt::WA_TranslucentBackground))
        return;
    // Qt clips a child's painting, and its children's, to the child's mask.
    for (QObject *object : window.children()) {
        if (!object->isWidgetType())
            continue;
        auto *child = static_cast<QWidget *>(object);
        if (child->isWindow())
            continue;
        if (whole)
            child->clearMask();
        else
            child->setMask(shape.translated(-child->pos()));
    }
    // No compositor asks for what a larger shape uncovers, as an X server
    // does, and a child whose mask grew repaints only itself, not its own
    // children: the whole window is painted again.
    window.update();
    for (QWidget *widget : window.findChildren<QWidget *>())
        widget->update();
}

} // namespace WindowShape
