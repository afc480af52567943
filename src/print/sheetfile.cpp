// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sheetfile.h"
#include "previewgeometry.h"

#include "safefile.h"

#include <QBuffer>
#include <QFileInfo>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace {

ESheetFileError failure(const QString &path, const QString &reason)
{
    return ESheetFileError(QStringLiteral("Не удалось записать файл «%1»: %2").arg(path, reason));
}

} // namespace

QSize SheetFile::pdfPageMm()
{
    return QSize(210, 297);
}

SheetFile::Format SheetFile::formatOf(const QString &path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("pdf"))
        return Format::Pdf;
    if (suffix == QLatin1String("png"))
        return Format::Png;
    throw ESheetFileError(
        QStringLiteral("Не знаю, в каком виде записать «%1»: имя файла должно кончаться на .pdf или .png")
            .arg(path));
}

QString SheetFile::suffix(Format format)
{
    return format == Format::Pdf ? QStringLiteral("pdf") : QStringLiteral("png");
}

QString SheetFile::proposedName(const QString &person, const QString &monthName, int year, Format format)
{
    QString name = person;
    name.replace(QLatin1Char('/'), QLatin1Char('-'));
    return QStringLiteral("Биоритмы %1 %2 %3.%4").arg(name, monthName).arg(year).arg(suffix(format));
}

void SheetFile::write(const QString &path, const QImage &sheet, Format format)
{
    // Composed in memory first, so that every byte reaches the disk through
    // the one checked write and a failure leaves no partial file.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (format == Format::Pdf)
        writePdf(buffer, sheet);
    else if (!sheet.save(&buffer, "PNG"))
        throw failure(path, buffer.errorString());
    buffer.close();
    if (const auto reason = SafeFile::write(path, bytes))
        throw failure(path, *reason);
}

void SheetFile::writePdf(QIODevice &device, const QImage &sheet)
{
    QPdfWriter writer(&device);
    writer.setCreator(QStringLiteral("Биоритмы"));
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    const QSize page = writer.pageLayout().paintRectPixels(writer.resolution()).size();
    QPainter painter;
    if (!painter.begin(&writer))
        throw ESheetFileError(QStringLiteral("Не удалось составить PDF"));
    // The same bitmap a printer gets: stretched without smoothing.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(QRectF(PreviewGeometry::pageRect(page)), sheet, QRectF(sheet.rect()));
    painter.end();
}
