// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QWidget>

class QImage;

// The month sheet as the preview shows it: copies the sheet image, which the
// window owns and draws on, at its own size. It holds no copy, so every
// drawing step is seen at the next repaint.
class SheetView : public QWidget
{
    Q_OBJECT
public:
    explicit SheetView(const QImage &sheet, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    const QImage &m_sheet;
};
