// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "imagebox.h"
#include "roleaccessible.h"

#include <QPainter>

ImageBox::ImageBox(QWidget *parent) : QWidget(parent)
{
    // A picture to a screen reader, named by what the form says it shows.
    RoleAccessible::install("ImageBox", QAccessible::Graphic);
    setAttribute(Qt::WA_TranslucentBackground);
}

void ImageBox::setPicture(const QImage &picture)
{
    m_picture = picture;
    if (m_autoSize && !m_picture.isNull())
        resize(m_picture.size());
    update();
}

void ImageBox::setAutoSize(bool on)
{
    m_autoSize = on;
    if (m_autoSize && !m_picture.isNull())
        resize(m_picture.size());
}

void ImageBox::paintEvent(QPaintEvent *)
{
    if (m_picture.isNull())
        return;
    QPainter painter(this);
    if (!m_stretch || m_picture.size() == size()) {
        painter.drawImage(0, 0, m_picture);
        return;
    }
    // Fit inside the control keeping the proportions, centred; a small icon is
    // stretched too (a 32 x 32 face in a 30 x 30 frame).
    QSize size = m_picture.size().scaled(this->size(), Qt::KeepAspectRatio);
    const QRect target(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.drawImage(target, m_picture);
}
