// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "errors.h"
#include "printer.h"

#include <QStringList>

// A printer that records what it is asked for. With no printer names it
// behaves as the system does without a printer: every question fails.
class FakePrinter : public Printer
{
public:
    QStringList names{QStringLiteral("Laser"), QStringLiteral("PDF")};
    int index = -1;
    QSize areaMm{203, 287};
    QSize pagePixels{4800, 6800};
    bool failDraw = false;
    QStringList log;
    QRect drawnRect;
    QImage drawnImage;

    QStringList printers() const override { return names; }
    int printerIndex() const override { return index; }
    void setPrinterIndex(int i) override
    {
        log << QStringLiteral("setPrinterIndex %1").arg(i);
        index = i;
    }
    QSize printableAreaMm() override
    {
        check();
        return areaMm;
    }
    QSize pageSizePixels() override
    {
        check();
        return pagePixels;
    }
    void beginDoc() override
    {
        check();
        log << QStringLiteral("beginDoc");
    }
    void draw(const QRect &target, const QImage &image) override
    {
        log << QStringLiteral("draw");
        if (failDraw)
            throw EPrinterError(QStringLiteral("Бумага кончилась"));
        drawnRect = target;
        drawnImage = image.copy();
    }
    void endDoc() override { log << QStringLiteral("endDoc"); }
    void abort() override { log << QStringLiteral("abort"); }

private:
    void check() const
    {
        if (names.isEmpty())
            throw EPrinterError(QStringLiteral("Не выбран принтер по умолчанию"));
    }
};
