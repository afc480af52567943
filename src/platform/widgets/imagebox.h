// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QImage>
#include <QWidget>
#include <functional>

// A picture control: shows an image at its own size at the top-left corner,
// or stretched proportionally and centred. The image is a copy the control
// owns; an empty control shows nothing. Icons keep their transparency.
class ImageBox : public QWidget
{
    Q_OBJECT
public:
    explicit ImageBox(QWidget *parent = nullptr);

    // The same picture drawn for a screen of `ratio` device pixels a pixel,
    // with that device pixel ratio set; asked for when the control paints
    // on such a screen, in place of enlarging the picture.
    using SharperPicture = std::function<QImage(qreal ratio)>;

    const QImage &picture() const { return m_picture; }
    const SharperPicture &sharperPicture() const { return m_sharper; }
    void setPicture(const QImage &picture, SharperPicture sharper = {});
    void clear() { setPicture(QImage()); }

    void setStretchProportional(bool on) { m_stretch = on; update(); }
    // The control takes the size of each picture it gets (its top-left
    // corner stays), so that the picture is shown one to one.
    void setAutoSize(bool on);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    const QImage &pictureFor(qreal ratio);

    QImage m_picture;
    SharperPicture m_sharper;
    QImage m_sharp;   // the last picture m_sharper drew, at m_sharpRatio
    qreal m_sharpRatio = 0;
    bool m_stretch = false;
    bool m_autoSize = false;
};
