// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QImage>
#include <QWidget>
#include <functional>

// The part of the main window that the chart redraw paints: the header strip
// chartHeader, the chart chartView and the weekday strip weekdayStrip, stacked top to bottom.
// The three are child widgets (named, with the pop-up menu) that let this
// surface show through; the surface paints their pictures in one pass.
//
// Every repaint that the window system asks for (first showing, uncovering by
// a window, resizing) runs onRepaint first — the main window's "today"
// handler — while repaints that a redraw itself requests, and transient
// popups closing over the surface, only copy the pictures.
class ChartSurface : public QWidget
{
    Q_OBJECT
public:
    static constexpr int HeaderHeight = 21;   // chartHeader
    static constexpr int StripHeight = 19;    // weekdayStrip

    explicit ChartSurface(QWidget *parent = nullptr);

    QWidget *chartHeader() const { return m_pb1; }
    QWidget *chartView() const { return m_image11; }
    QWidget *weekdayStrip() const { return m_pb2; }

    QImage &headerImage() { return m_header; }
    QImage &chartImage() { return m_chart; }
    QImage &stripImage() { return m_strip; }

    // Puts chartHeader, chartView and weekdayStrip where the surface's size says, also before the
    // surface has had its resize event (a hidden window resized from code).
    void placeStrips();

    // Called by a redraw once its pictures are ready.
    void showNewPictures();

    std::function<void()> onRepaint;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QWidget *m_pb1;
    QWidget *m_image11;
    QWidget *m_pb2;
    QImage m_header;
    QImage m_chart;
    QImage m_strip;
    bool m_inPaint = false;
    bool m_ownRepaintPending = false;
};
