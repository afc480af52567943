// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The yardstick for the start-up benchmark: the smallest Qt program that shows
// a window of the main window's size and paints it once. The main window's
// start is measured against this one's, on the same X server in the same run.
#include <QApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QWidget>

namespace {

class HelloWindow : public QWidget
{
protected:
    void paintEvent(QPaintEvent *event) override
    {
        // The tooltip-background yellow the benchmark waits for.
        QPainter painter(this);
        painter.fillRect(event->rect(), QColor(255, 255, 225));
    }
};

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    HelloWindow window;
    window.setWindowTitle(QStringLiteral("Hello"));
    window.resize(353, 285);
    window.show();
    return app.exec();
}
