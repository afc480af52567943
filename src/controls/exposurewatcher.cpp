// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exposurewatcher.h"

#include <QEvent>
#include <QPaintEvent>
#include <QWidget>
#include <QWindow>

ExposureWatcher::ExposureWatcher(QWidget *widget, Handler onExposed)
    : QObject(widget), m_widget(widget), m_onExposed(std::move(onExposed))
{
    widget->installEventFilter(this);
    watchWindowOfWidget();
}

void ExposureWatcher::watchWindowOfWidget()
{
    // The top-level window has its handle once it is created, at the latest
    // when it is first shown; a widget moved into another window is shown again.
    QWindow *window = m_widget->window()->windowHandle();
    if (!window || window == m_window)
        return;
    if (m_window)
        m_window->removeEventFilter(this);
    window->installEventFilter(this);
    m_window = window;
    m_windowExposed = window->isExposed();
    m_freshlyExposed = false;
}

bool ExposureWatcher::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_widget) {
        if (event->type() == QEvent::Show)
            watchWindowOfWidget();
        else if (event->type() == QEvent::Paint)
            m_paintedSinceExposed = true;
    } else if (watched == m_window) {
        if (event->type() == QEvent::Expose) {
            // Seen before Qt handles it. A window coming out of hiding is
            // told so first and asked to paint afterwards; one that stays
            // exposed is asked to paint first.
            const bool exposedNow = m_window->isExposed();
            m_freshlyExposed = exposedNow && !m_windowExposed;
            m_windowExposed = exposedNow;
            m_paintedSinceExposed = false;
        } else if (event->type() == QEvent::Paint) {
            // A window shown paints what it never painted while handling the
            // exposure; only what Qt puts back from its buffer is reported.
            const bool paintedByQt = m_freshlyExposed && m_paintedSinceExposed;
            m_freshlyExposed = false;
            if (!paintedByQt)
                exposed(static_cast<QPaintEvent *>(event)->region());
        }
    }
    return QObject::eventFilter(watched, event);
}

void ExposureWatcher::exposed(const QRegion &inWindow)
{
    if (!m_window->isExposed() || !m_widget->isVisible())
        return;
    const QRect mine(m_widget->mapTo(m_widget->window(), QPoint(0, 0)), m_widget->size());
    if (inWindow.isEmpty() || inWindow.intersects(mine))
        m_onExposed(inWindow);
}
