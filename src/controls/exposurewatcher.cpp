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
}

bool ExposureWatcher::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_widget && event->type() == QEvent::Show)
        watchWindowOfWidget();
    else if (watched == m_window && event->type() == QEvent::Paint)
        exposed(static_cast<QPaintEvent *>(event)->region());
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
