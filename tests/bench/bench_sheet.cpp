// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Times one full preview build of a 31-day month (the grid step, the chart,
// heading and legend), without the opening animation: once over the real
// main window, which then shows what the build left, once over a fake one
// that shows nothing, so that the sheet's own share shows.
#include "clock.h"
#include "errorbox.h"
#include "fakeprinter.h"
#include "fakesheethost.h"
#include "settings.h"
#include "mainwindow.h"
#include "previewwindow.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

void measure(const char *what, SheetHost &host, int iterations)
{
    PreviewWindow form(host);
    form.shapeTimer->stop();
    form.monthBox->setCurrentIndex(0);   // January: 31 days
    // Fonts, locale data and the first layout load on first use; keep them out.
    form.buildPreview();

    std::vector<double> ms;
    QElapsedTimer timer;
    for (int i = 0; i < iterations; ++i) {
        timer.start();
        form.buildPreview();
        ms.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    double sum = 0;
    for (double v : ms)
        sum += v;
    std::printf("preview build, 31 days, %s: mean %.1f ms, median %.1f ms, max %.1f ms (%d builds)\n",
                what, sum / ms.size(), ms[ms.size() / 2], ms.back(), iterations);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QTemporaryDir dir;
    Settings::setFilePathOverride(dir.filePath("MY11.INI"));
    Clock::setToday(QDate(2024, 1, 15));
    ErrorBox::setRecorder([](const QString &m) { std::fprintf(stderr, "error: %s\n", qPrintable(m)); });
    FakePrinter printer;
    Printer::setInstance(&printer);

    {
        MainWindow mainWindow;
        mainWindow.show();
        QApplication::processEvents();
        measure("real main window", mainWindow, 20);
    }
    FakeSheetHost fake;
    measure("fake main window", fake, 20);

    Printer::setInstance(nullptr);
    return 0;
}
