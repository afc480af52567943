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

void ImageBox::setPicture(const QImage &picture, SharperPicture sharper)
{
    m_picture = picture;
    m_sharper = std::move(sharper);
    m_sharp = QImage();
    m_sharpRatio = 0;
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

const QImage &ImageBox::pictureFor(qreal ratio)
{
    if (!m_sharper || ratio <= 1.0)
        return m_picture;
    if (m_sharp.isNull() || m_sharpRatio != ratio) {
        m_sharp = m_sharper(ratio);
        m_sharpRatio = ratio;
    }
    return m_sharp.isNull() ? m_picture : m_sharp;
}

void ImageBox::paintEvent(QPaintEvent *)
{
    if (m_picture.isNull())
        return;
    QPainter painter(this);
    // What the painter paints on (the screen's buffer, a grab) says how many
    // device pixels a pixel has.
    const QImage &shown = pictureFor(painter.device()->devicePixelRatioF());
    if (!m_stretch || m_picture.size() == size()) {
        if (&shown == &m_picture)
            painter.drawImage(0, 0, m_picture);
        else
            painter.drawImage(QRect(QPoint(0, 0), m_picture.size()), shown);
        return;
    }
    // Fit inside the control keeping the proportions, centred; a small icon is
    // stretched too (a 32 x 32 face in a 30 x 30 frame).
    QSize size = m_picture.size().scaled(this->size(), Qt::KeepAspectRatio);
    const QRect target(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.drawImage(target, shown);
}
