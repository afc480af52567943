// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "errors.h"

#include <QImage>
#include <QSize>
#include <QString>

// The sheet could not be written to its file.
class ESheetFileError : public Exception
{
public:
    using Exception::Exception;
};

// The month sheet as a file instead of a printed page: a PDF of one A4 page
// with the sheet where a print puts it, or a PNG of the sheet itself. Files
// are composed in memory and replaced atomically, every write checked: a
// failure (a full disk too) leaves the old file or none, never part of one.
class SheetFile
{
public:
    enum class Format { Pdf, Png };

    // A PDF page has no unprintable border: its printable area is the whole
    // A4 page, 210 x 297 mm.
    static QSize pdfPageMm();

    // The format a file name asks for by its extension (.pdf or .png, in any
    // case); throws ESheetFileError for any other name.
    static Format formatOf(const QString &path);
    static QString suffix(Format format);   // "pdf", "png"

    // "Биоритмы <имя> <месяц> <год>.pdf": the name proposed for a sheet. A
    // slash in the person's name would make a folder of it, so it becomes "-".
    static QString proposedName(const QString &person, const QString &monthName, int year,
                                Format format);

    // Writes the sheet; throws ESheetFileError with the system's reason.
    static void write(const QString &path, const QImage &sheet, Format format);

private:
    static void writePdf(class QIODevice &device, const QImage &sheet);
};
