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

void SheetView::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.drawImage(event->rect(), m_sheet, event->rect());
}
