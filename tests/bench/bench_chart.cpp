// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Times the chart redraw's drawing at the window's own size and on a large
// screen with the most and the fewest days, and on that screen at a device
// pixel ratio of 2 beside 1 (goal: at most 4 times).
#include "chartpainter.h"
#include "datetime.h"

#include <QDate>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

// The mean time of paintChart alone (the bitmaps are made fresh and white
// before each call, outside the timing) and of a whole redraw with them.
double measure(int W, int H, int days, int iterations, qreal ratio = 1.0)
{
    const int HB = 19, HT = 21;
    ChartInput in;
    in.birthDate = DateTime::fromDate(QDate(1976, 6, 15)) + 0.25;
    in.currentDate = DateTime::fromDate(QDate(2001, 7, 6)) + 0.25 + 0.0000302431;
    in.daysShown = days;
    in.periods = Cycles::standardPeriods();
    in.infoBk = QColor(255, 255, 225);
    in.windowText = Qt::black;
    const auto device = [ratio](int w, int h) { return QSize(int(std::ceil(w * ratio)), int(std::ceil(h * ratio))); };
    QImage header(device(W, HT), QImage::Format_RGB32);
    header.fill(Qt::lightGray);

    // Fonts and locale data load on first use; keep that out of the figure.
    for (int i = 0; i < 3; ++i) {
        QImage chart(device(W, H), QImage::Format_RGB32), strip(device(W, HB + 2), QImage::Format_RGB32);
        chart.fill(Qt::white);
        strip.fill(Qt::white);
        paintChart(in, chart, strip, header, ratio);
    }

    qint64 paintNs = 0;
    QElapsedTimer whole, timer;
    whole.start();
    for (int i = 0; i < iterations; ++i) {
        QImage chart(device(W, H), QImage::Format_RGB32), strip(device(W, HB + 2), QImage::Format_RGB32);
        chart.fill(Qt::white);
        strip.fill(Qt::white);
        in.currentDate += 1.0;
        timer.start();
        paintChart(in, chart, strip, header, ratio);
        paintNs += timer.nsecsElapsed();
    }
    const double wholeMs = whole.nsecsElapsed() / 1e6 / iterations;
    std::printf("paintChart %dx%d %d days at ratio %g: %.3f ms (with making the white bitmaps: %.3f ms)\n",
                W, H, days, ratio, paintNs / 1e6 / iterations, wholeMs);
    std::fflush(stdout);
    return paintNs / 1e6 / iterations;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    // An argument 1 ... 4 runs only that case (for profiling).
    const int only = argc > 1 ? std::atoi(argv[1]) : 0;
    if (only == 0 || only == 1)
        measure(353, 128, 7, 5000);
    if (only == 0 || only == 2)
        measure(1920, 1000, 30, 500);
    if (only == 0 || only == 3)
        measure(1920, 1000, 2, 500);
    if (only == 0 || only == 4) {
        const double one = measure(1920, 1000, 30, 200);
        const double two = measure(1920, 1000, 30, 200, 2.0);
        std::printf("ratio 2 against ratio 1: %.2f x (goal <= 4)\n", two / one);
    }
    return 0;
}
