// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "systemprinter.h"
#include "errors.h"
#include "printservice.h"
#include "rounding.h"

#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QCoreApplication>

namespace {

// One probe shared by all SystemPrinter objects. Only noPrinter() calls it, so it runs once a
// printer has already turned out to be missing.
std::function<bool()> g_serviceProbe;

// No printer to print on: either the print service answers and has no
// default printer, or there is no print service to ask at all.
QString noPrinter()
{
    // The real check may take up to two seconds, which is why it is left to this failure path.
    const bool serviceUp = g_serviceProbe ? g_serviceProbe() : PrintService::reachable();
    return serviceUp ? QCoreApplication::translate("SystemPrinter", "Не выбран принтер по умолчанию")
                     : QCoreApplication::translate("SystemPrinter", "Служба печати недоступна: нет связи с сервером печати (CUPS)");
}

} // namespace

SystemPrinter::SystemPrinter() = default;

void SystemPrinter::setServiceProbe(std::function<bool()> probe)
{
    g_serviceProbe = std::move(probe);
}

// A document still open is ended here, not aborted. m_painter is declared after m_printer and so
// is destroyed before the device it draws on; keep that order.
SystemPrinter::~SystemPrinter()
{
    if (m_painter && m_painter->isActive())
        m_painter->end();
}

void SystemPrinter::setPdfOutput(const QString &fileName)
{
    m_pdfOutput = fileName;
    // The next device() call builds the new target. Call this between documents, since an open
    // painter still draws on the old QPrinter.
    m_printer.reset();
}

QStringList SystemPrinter::printers() const
{
    return QPrinterInfo::availablePrinterNames();
}

void SystemPrinter::setPrinterIndex(int index)
{
    const QStringList names = printers();
    // With three printers, -1 to 2 pass and 3 throws, leaving the former choice and device in
    // place.
    if (index < -1 || index >= names.size())
        throw EPrinterError(QCoreApplication::translate("SystemPrinter", "Номер принтера вне списка (%1)").arg(index));
    m_index = index;
    m_printer.reset();
}

// Builds the QPrinter on first use and keeps it until setPdfOutput() or setPrinterIndex() drops
// it.
QPrinter &SystemPrinter::device()
{
    if (m_printer)
        return *m_printer;
    // PDF output goes first, so it needs no printer and ignores m_index.
    if (!m_pdfOutput.isEmpty()) {
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        m_printer->setOutputFormat(QPrinter::PdfFormat);
        m_printer->setOutputFileName(m_pdfOutput);
        m_printer->setPageSize(QPageSize(QPageSize::A4));
        return *m_printer;
    }
    QPrinterInfo info;
    if (m_index >= 0) {
        const QStringList names = printers();
        // The list is read afresh and may have shrunk since the choice: index 2 with two names
        // left keeps info null and throws below.
        if (m_index < names.size())
            info = QPrinterInfo::printerInfo(names.at(m_index));
    } else {
        info = QPrinterInfo::defaultPrinter();
    }
    // Qt falls back to a PDF writer when there is no printer; a print command
    // must not quietly produce a file instead.
    if (info.isNull())
        throw EPrinterError(noPrinter());
    m_printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    if (m_printer->outputFormat() != QPrinter::NativeFormat) {
        // Without this reset the next call would return the rejected device from the cache.
        m_printer.reset();
        throw EPrinterError(noPrinter());
    }
    return *m_printer;
}

QSize SystemPrinter::printableAreaMm()
{
    const QRectF area = device().pageLayout().paintRect(QPageLayout::Millimeter);
    // Halves go to the even number: 190.5 mm gives 190.
    return QSize(int(Round(area.width())), int(Round(area.height())));
}

QSize SystemPrinter::pageSizePixels()
{
    QPrinter &printer = device();
    return printer.pageLayout().paintRectPixels(printer.resolution()).size();
}

void SystemPrinter::beginDoc()
{
    QPrinter &printer = device();
    m_painter = std::make_unique<QPainter>();
    if (!m_painter->begin(&printer)) {
        // Draw() and endDoc() take a non-null painter as an open document, so a failed start must
        // leave none.
        m_painter.reset();
        throw EPrinterError(QCoreApplication::translate("SystemPrinter", "Не удалось начать печать на принтере «%1»")
                                .arg(printer.printerName()));
    }
    // Enlarged image pixels keep hard edges instead of blending.
    m_painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
}

void SystemPrinter::draw(const QRect &target, const QImage &image)
{
    if (!m_painter)
        throw EPrinterError(QCoreApplication::translate("SystemPrinter", "Печать не начата"));
    m_painter->drawImage(QRectF(target), image, QRectF(image.rect()));
}

void SystemPrinter::endDoc()
{
    if (!m_painter)
        throw EPrinterError(QCoreApplication::translate("SystemPrinter", "Печать не начата"));
    const bool ended = m_painter->end();
    // Dropped before the check, so a failed document is closed too and beginDoc() can start
    // another.
    m_painter.reset();
    if (!ended || m_printer->printerState() == QPrinter::Error)
        throw EPrinterError(QCoreApplication::translate("SystemPrinter", "Принтер «%1» не принял документ")
                                .arg(m_printer->printerName()));
}

void SystemPrinter::abort()
{
    // The printer is aborted before the painter ends, because ending first would complete the
    // document.
    if (m_printer)
        m_printer->abort();
    if (m_painter && m_painter->isActive())
        m_painter->end();
    m_painter.reset();
}
