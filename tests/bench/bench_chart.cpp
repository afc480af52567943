// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Times the chart redraw's drawing at the window's own size and on a large
// screen with the most and the fewest days.
#include "chartpainter.h"
#include "datetime.h"

#include <QDate>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>

namespace {

// The mean time of paintChart alone (the bitmaps are made fresh and white
// before each call, outside the timing) and of a whole redraw with them.
void measure(int W, int H, int days, int iterations)
{
    const int HB = 19, HT = 21;
    ChartInput in;
    in.birthDate = DateTime::fromDate(QDate(1976, 6, 15)) + 0.25;
    in.currentDate = DateTime::fromDate(QDate(2001, 7, 6)) + 0.25 + 0.0000302431;
    in.daysShown = days;
    in.periods = Cycles::standardPeriods();
    in.infoBk = QColor(255, 255, 225);
    in.windowText = Qt::black;
    QImage header(W, HT, QImage::Format_RGB32);
    header.fill(Qt::lightGray);

    // Fonts and locale data load on first use; keep that out of the figure.
    for (int i = 0; i < 3; ++i) {
        QImage chart(W, H, QImage::Format_RGB32), strip(W, HB + 2, QImage::Format_RGB32);
        chart.fill(Qt::white);
        strip.fill(Qt::white);
        paintChart(in, chart, strip, header);
    }

    qint64 paintNs = 0;
    QElapsedTimer whole, timer;
    whole.start();
    for (int i = 0; i < iterations; ++i) {
        QImage chart(W, H, QImage::Format_RGB32), strip(W, HB + 2, QImage::Format_RGB32);
        chart.fill(Qt::white);
        strip.fill(Qt::white);
        in.currentDate += 1.0;
        timer.start();
        paintChart(in, chart, strip, header);
        paintNs += timer.nsecsElapsed();
    }
    const double wholeMs = whole.nsecsElapsed() / 1e6 / iterations;
    std::printf("paintChart %dx%d %d days: %.3f ms (with making the white bitmaps: %.3f ms)\n",
                W, H, days, paintNs / 1e6 / iterations, wholeMs);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    // An argument 1, 2 or 3 runs only that case (for profiling).
    const int only = argc > 1 ? std::atoi(argv[1]) : 0;
    if (only == 0 || only == 1)
        measure(353, 128, 7, 5000);
    if (only == 0 || only == 2)
        measure(1920, 1000, 30, 500);
    if (only == 0 || only == 3)
        measure(1920, 1000, 2, 500);
    return 0;
}
