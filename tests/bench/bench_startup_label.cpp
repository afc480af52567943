// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// A second yardstick for the start-up benchmark: the minimal window with one
// label in the program's typeface, drawn as the main window draws its own
// words, so that the report can tell the cost of showing any text at all
// (the font configuration, the font database, a face, its glyphs) from the
// program's own. It paints the pixels the benchmark waits for in the main
// window.
#include "uifont.h"

#include <QApplication>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QWidget>

namespace {

class LabelWindow : public QWidget
{
protected:
    void paintEvent(QPaintEvent *event) override
    {
        QPainter painter(this);
        painter.fillRect(event->rect(), QColor(255, 255, 225));
        painter.fillRect(QRect(0, 26, width(), 1), Qt::black);
        painter.fillRect(QRect(173, 21, 1, 1), Qt::red);
    }
};

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    LabelWindow window;
    window.setWindowTitle(QStringLiteral("Label"));
    window.resize(353, 285);
    QLabel label(QStringLiteral("Ваше имя"), &window);
    label.setFont(UiFont::ownTextFont(8));
    label.move(16, 200);
    label.adjustSize();
    window.show();
    return app.exec();
}
