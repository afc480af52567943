// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "printer.h"
#include "canvas.h"
#include "errors.h"
#include "printingmodule.h"

#include <QPainter>
#include <memory>
#include <QCoreApplication>

namespace {

Printer *g_override = nullptr;

// Stands for the system's printer when the printing module did not load:
// it lists no printer and every question fails with the reason, as the
// system's printer does when there is no printer at all.
class UnavailablePrinter : public Printer
{
public:
    explicit UnavailablePrinter(const QString &reason)
        : m_message(QCoreApplication::translate("Printer", "Печать недоступна: не загружен модуль печати (%1)").arg(reason))
    {
    }

    QStringList printers() const override { return {}; }
    int printerIndex() const override { return -1; }
    void setPrinterIndex(int index) override
    {
        if (index != -1)
            fail();
    }
    QSize printableAreaMm() override { fail(); }
    QSize pageSizePixels() override { fail(); }
    void beginDoc() override { fail(); }
    void draw(const QRect &, const QImage &) override { fail(); }
    void endDoc() override { fail(); }
    void abort() override {}

private:
    [[noreturn]] void fail() const { throw EPrinterError(m_message); }

    QString m_message;
};

std::unique_ptr<Printer> systemPrinter()
{
    QString reason;
    if (std::unique_ptr<Printer> printer = PrintingModule::load(&reason))
        return printer;
    return std::make_unique<UnavailablePrinter>(reason);
}

} // namespace

Printer &Printer::instance()
{
    if (g_override)
        return *g_override;
    static const std::unique_ptr<Printer> system = systemPrinter();
    return *system;
}

void Printer::setInstance(Printer *printer)
{
    g_override = printer;
}

void Printer::printPage(const QRect &target, const QImage &image)
{
    beginDoc();
    try {
        draw(target, image);
        endDoc();
    } catch (...) {
        abort();
        throw;
    }
}

void Printer::drawPicture(const QRect &target, QSize size, const Painting &paint)
{
    // The canvas is made here, in the program, whichever module draws.
    if (QPainter *painter = pagePainter()) {
        painter->save();
        painter->translate(target.topLeft());
        painter->scale(double(target.width()) / size.width(), double(target.height()) / size.height());
        {
            Canvas canvas(*painter, size);
            paint(canvas);
        }
        painter->restore();
        return;
    }
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    Canvas canvas(image);
    paint(canvas);
    draw(target, image);
}

void Printer::printPicture(const QRect &target, QSize size, const Painting &paint)
{
    beginDoc();
    try {
        drawPicture(target, size, paint);
        endDoc();
    } catch (...) {
        abort();
        throw;
    }
}
