// SPDX-FileCopyrightText: 2027 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The floor for the command's PDF: the smallest Qt program that writes one
// line of text onto an A4 page with Qt's PDF writer (its font embedded).
// usage: yardstick_pdf_line file.pdf
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc < 2)
        return 2;
    QPdfWriter writer(QString::fromLocal8Bit(argv[1]));
    QPainter painter;
    if (!painter.begin(&writer))
        return 1;
    painter.drawText(1200, 1200, QStringLiteral("Биоритмы"));
    return painter.end() ? 0 : 1;
}
