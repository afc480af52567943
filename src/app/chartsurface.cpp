// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "chartsurface.h"
#include "chartsurfaceaccessible.h"
#include "transientpopups.h"
#include "windowframe.h"

#include <QEvent>
#include <QExposeEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QWindow>

ChartSurface::ChartSurface(QWidget *parent)
    : QWidget(parent), m_pb1(new QWidget(this)), m_image11(new QWidget(this)), m_pb2(new QWidget(this))
{
    ChartSurfaceAccessible::install();
    m_pb1->setObjectName(QStringLiteral("PB1"));
    m_image11->setObjectName(QStringLiteral("Image11"));
    m_pb2->setObjectName(QStringLiteral("PB2"));
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ChartSurface::showNewPictures()
{
    if (m_inPaint)
        return;   // the paint under way copies them anyway
    m_ownRepaintPending = true;
    update();
}

void ChartSurface::paintEvent(QPaintEvent *event)
{
    m_inPaint = true;
    if (m_ownRepaintPending)
        m_ownRepaintPending = false;
    else if (onRepaint)
        onRepaint();

    QPainter painter(this);
    const QColor background = palette().color(QPalette::Window);
    painter.fillRect(event->rect(), background);
    painter.drawImage(m_pb1->pos(), m_header);
    painter.drawImage(m_image11->pos(), m_chart);
    painter.drawImage(m_pb2->pos(), m_strip);
    m_inPaint = false;
}

void ChartSurface::resizeEvent(QResizeEvent *event)
{
    placeStrips();
    QWidget::resizeEvent(event);
}

void ChartSurface::placeStrips()
{
    const int w = width();
    const int h = height();
    m_pb1->setGeometry(0, 0, w, HeaderHeight);
    m_pb2->setGeometry(0, h - StripHeight, w, StripHeight);
    m_image11->setGeometry(0, HeaderHeight, w, qMax(0, h - HeaderHeight - StripHeight));
}

void ChartSurface::showEvent(QShowEvent *event)
{
    // Uncovering a window does not always repaint its widgets (the backing
    // store is simply shown again); listen to the window's expose events so
    // that an uncovered chart returns to today as any other repaint does.
    QWindow *handle = window()->windowHandle();
    if (handle && handle != m_watchedWindow) {
        if (m_watchedWindow)
            m_watchedWindow->removeEventFilter(this);
        handle->installEventFilter(this);
        m_watchedWindow = handle;
    }
    QWidget::showEvent(event);
}

bool ChartSurface::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_watchedWindow && event->type() == QEvent::Expose) {
        auto *handle = static_cast<QWindow *>(watched);
        // Only what uncovers the strips counts, and only when a window did
        // it: a transient popup (menu, drop-down list, calendar, tooltip)
        // closing gives back what it covered without a repaint.
        QT_WARNING_PUSH
        QT_WARNING_DISABLE_DEPRECATED
        const QRegion exposed = static_cast<QExposeEvent *>(event)->region();
        QT_WARNING_POP
        const QRect mine(mapTo(window(), QPoint(0, 0)), size());
        if (handle->isExposed() && (exposed.isEmpty() || exposed.intersects(mine))
            && !TransientPopups::instance().restores(exposed.translated(WindowFrame::clientOrigin(window())))) {
            m_ownRepaintPending = false;
            update();
        }
    }
    return QWidget::eventFilter(watched, event);
}
