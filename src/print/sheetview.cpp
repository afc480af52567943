// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sheetview.h"
#include "roleaccessible.h"

#include <QImage>
#include <QPaintEvent>
#include <QPainter>

SheetView::SheetView(const QImage &sheet, QWidget *parent) : QWidget(parent), m_sheet(sheet)
{
    // A picture to a screen reader, named by the preview after its month.
    RoleAccessible::install("SheetView", QAccessible::Graphic);
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(sheet.size());
}

void SheetView::sheetChanged()
{
    m_sharp = QImage();
    update();
}

void SheetView::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    // What the painter paints on (the screen's buffer, a grab) says how many
    // device pixels a pixel has; at 1 the sheet itself is the picture.
    const qreal ratio = painter.device()->devicePixelRatioF();
    if (ratio != 1.0 && m_sharper && (m_sharp.isNull() || m_sharp.devicePixelRatio() != ratio))
        m_sharp = m_sharper(ratio);
    if (ratio == 1.0 || m_sharp.isNull() || m_sharp.devicePixelRatio() != ratio) {
        painter.drawImage(event->rect(), m_sheet, event->rect());
        return;
    }
    const QRect r = event->rect();
    painter.drawImage(QRectF(r), m_sharp, QRectF(QPointF(r.topLeft()) * ratio, QSizeF(r.size()) * ratio));
}
