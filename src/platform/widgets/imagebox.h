// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QImage>
#include <QWidget>

// A picture control: shows an image at its own size at the top-left corner,
// or stretched proportionally and centred. The image is a copy the control
// owns; an empty control shows nothing. Icons keep their transparency.
class ImageBox : public QWidget
{
    Q_OBJECT
public:
    explicit ImageBox(QWidget *parent = nullptr);

    const QImage &picture() const { return m_picture; }
    void setPicture(const QImage &picture);
    void clear() { setPicture(QImage()); }

    void setStretchProportional(bool on) { m_stretch = on; update(); }
    // The control takes the size of each picture it gets (its top-left
    // corner stays), so that the picture is shown one to one.
    void setAutoSize(bool on);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage m_picture;
    bool m_stretch = false;
    bool m_autoSize = false;
};
