// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "printer.h"

#include <functional>
#include <memory>

class QPainter;
class QPrinter;

// The system's printers through Qt's print support (CUPS on Linux).
class SystemPrinter : public Printer
{
public:
    SystemPrinter();
    ~SystemPrinter() override;

    // Whether the print service can be reached, asked when there is no
    // printer to say why; PrintService::reachable() unless a test puts its own.
    static void setServiceProbe(std::function<bool()> probe);

    // Sends every document into this PDF file, on an A4 page with Qt's
    // default margins, instead of a printer. Empty: the printer again.
    void setPdfOutput(const QString &fileName);

    QStringList printers() const override;
    int printerIndex() const override { return m_index; }
    void setPrinterIndex(int index) override;
    QSize printableAreaMm() override;
    QSize pageSizePixels() override;
    void beginDoc() override;
    void draw(const QRect &target, const QImage &image) override;
    void endDoc() override;
    void abort() override;

protected:
    QPainter *pagePainter() override { return m_painter.get(); }

private:
    QPrinter &device();

    int m_index = -1;
    QString m_pdfOutput;
    std::unique_ptr<QPrinter> m_printer;
    std::unique_ptr<QPainter> m_painter;
};
