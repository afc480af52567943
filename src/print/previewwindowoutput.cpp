// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The preview's outputs: the view chosen, the printer or file chosen, and
// "Печать" sending the sheet there.
#include "previewwindow.h"
#include "imagebox.h"
#include "monthsheet.h"
#include "printer.h"
#include "previewgeometry.h"
#include "savedialog.h"
#include "sheethost.h"
#include "sheetview.h"

#include <QComboBox>
#include <QPainter>
#include <QDir>
#include <QStandardPaths>
#include <cmath>

namespace {

// The index a classic combo box reports: the chosen entry, or -1 once text
// has been typed into its edit field.
int itemIndex(const QComboBox *box)
{
    const int index = box->currentIndex();
    if (index >= 0 && box->isEditable() && box->currentText() != box->itemText(index))
        return -1;
    return index;
}

} // namespace

void PreviewWindow::printSheet()
{
    if (m_output == Output::PdfFile)
        return printToFile(SheetFile::Format::Pdf);
    if (m_output == Output::PngFile)
        return printToFile(SheetFile::Format::Png);
    writeCreditLine();
    Printer &printer = Printer::instance();
    const QRect page = PreviewGeometry::pageRect(printer.pageSizePixels());
    printer.printPicture(page, QSize(MonthSheet::Width, MonthSheet::Height),
                         [this](Canvas &canvas) { paintSheet(canvas); });
}

void PreviewWindow::paintSheet(Canvas &canvas) const
{
    paintRecipe(canvas, m_recipe, m_sheet);
}

void PreviewWindow::paintRecipe(Canvas &canvas, const Recipe &recipe, const QImage &sheet)
{
    if (!recipe.request) {
        canvas.stretchDraw(QRect(0, 0, MonthSheet::Width, MonthSheet::Height), sheet);
        return;
    }
    // The same calls as the build and the print made, in their order.
    SheetComposer composer(*recipe.request);
    composer.paintGrid(canvas);
    if (recipe.chart)
        composer.paintChartAndLegend(canvas);
    if (recipe.creditLine)
        SheetComposer::paintCreditLine(canvas);
}

QImage PreviewWindow::composeAt(const Recipe &recipe, const QImage &sheet, QSize size, qreal ratio)
{
    QImage picture(QSize(int(std::ceil(size.width() * ratio)), int(std::ceil(size.height() * ratio))),
                   QImage::Format_RGB32);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.scale(double(size.width()) / MonthSheet::Width, double(size.height()) / MonthSheet::Height);
    {
        Canvas canvas(painter, QSize(MonthSheet::Width, MonthSheet::Height));
        paintRecipe(canvas, recipe, sheet);
    }
    return picture;
}

// The sheet as a file: the PDF like a printed page, credit line included; the
// PNG the sheet as the window shows it. Cancelling the dialog changes nothing.
void PreviewWindow::printToFile(SheetFile::Format format)
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::homePath();
    // Named after the month on the sheet (the chosen one before any build).
    const MonthSheet::Month shown = m_builtMonth.month > 0
        ? m_builtMonth : MonthSheet::month(currentYear(), monthBox->currentIndex());
    const QString proposed = QDir(folder).filePath(SheetFile::proposedName(
        m_host.personName(), MonthSheet::monthNames().value(shown.month - 1), shown.year, format));
    const QString suffix = SheetFile::suffix(format);
    const QString path = SaveDialog::ask(
        this, PreviewWindow::tr("Сохранить лист в файл %1").arg(suffix.toUpper()), proposed,
        PreviewWindow::tr("Файлы %1 (*.%2)").arg(suffix.toUpper(), suffix), suffix);
    if (path.isEmpty())
        return;
    if (format == SheetFile::Format::Png)
        return SheetFile::write(path, m_sheet, format);
    writeCreditLine();
    SheetFile::writePdf(path, SheetFile::pdfTitle(m_host.personName(), MonthSheet::monthNames().value(shown.month - 1),
                                                  shown.year),
                        {[this](Canvas &canvas) { paintSheet(canvas); }});
}

void PreviewWindow::viewChanged()
{
    const int index = itemIndex(viewBox);
    scaledCopy->show();
    sheetView->hide();
    if (index == 0)
        ZoomDivisor = 1;
    if (index == 1) {
        scaledCopy->hide();
        sheetView->show();
    }
    if (index == 2)
        ZoomDivisor = 2;
    updateScrollRange();
    makeScaledCopy();
}

// A file entry is no printer: the printer object goes back to the system's
// default, as when text is typed into the box.
void PreviewWindow::choosePrinter()
{
    const int index = itemIndex(printerBox);
    m_output = Output::Printer;
    if (index == m_printerCount)
        m_output = Output::PdfFile;
    else if (index == m_printerCount + 1)
        m_output = Output::PngFile;
    Printer::instance().setPrinterIndex(m_output == Output::Printer ? index : -1);
}
