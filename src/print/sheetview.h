// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QImage>
#include <QWidget>
#include <functional>

// The month sheet as the preview shows it: copies the sheet image, which the
// window owns and draws on, at its own size. It holds no copy, so every
// drawing step is seen at the next repaint.
//
// On a screen of more device pixels than pixels it shows the sheet composed
// again at that many device pixels, when the window can give it one; while
// it cannot (a build under way), the sheet's own pixels enlarged.
class SheetView : public QWidget
{
    Q_OBJECT
public:
    // The sheet drawn for `ratio` device pixels a pixel, with that device
    // pixel ratio set; a null image when there is none to give yet.
    using SharperSheet = std::function<QImage(qreal ratio)>;

    explicit SheetView(const QImage &sheet, QWidget *parent = nullptr);

    void setSharperSheet(SharperSheet sharper) { m_sharper = std::move(sharper); }
    // The sheet was drawn on: the next paint asks for a sharper one again.
    void sheetChanged();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    const QImage &m_sheet;
    SharperSheet m_sharper;
    QImage m_sharp;   // the last sheet m_sharper drew, at its ratio
};
