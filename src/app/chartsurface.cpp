// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "chartsurface.h"
#include "chartsurfaceaccessible.h"
#include "exposurewatcher.h"
#include "transientpopups.h"
#include "windowframe.h"

#include <QPainter>
#include <QPaintEvent>

ChartSurface::ChartSurface(QWidget *parent)
    : QWidget(parent), m_pb1(new QWidget(this)), m_image11(new QWidget(this)), m_pb2(new QWidget(this))
{
    ChartSurfaceAccessible::install();
    m_pb1->setObjectName(QStringLiteral("PB1"));
    m_image11->setObjectName(QStringLiteral("Image11"));
    m_pb2->setObjectName(QStringLiteral("PB2"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Uncovering a window does not always repaint its widgets (the backing
    // store is simply shown again): an uncovered chart returns to today as
    // any other repaint does. Only a window uncovering it counts: a transient
    // popup (menu, drop-down list, calendar, tooltip) closing gives back what
    // it covered without a repaint.
    new ExposureWatcher(this, [this](const QRegion &exposed) {
        if (TransientPopups::instance().restores(exposed.translated(WindowFrame::clientOrigin(window()))))
            return;
        m_ownRepaintPending = false;
        update();
    });
}

void ChartSurface::showNewPictures()
{
    // The paint under way copies them anyway; a hidden surface gets its
    // paint when it is shown, and that one the window system asks for.
    if (m_inPaint || !isVisible())
        return;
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
