// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "errors.h"

#include <QImage>
#include <QList>
#include <QSize>
#include <QString>

#include <functional>
#include <optional>

class Canvas;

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

    // "Биоритмы <имя> <месяц> <год>.pdf" ("Биоритмы <имя> <год>.pdf" for a
    // whole year, monthName empty): the name proposed for a sheet, one
    // file-name component whatever the person's name holds (the settings
    // file may hold anything). A slash would make a folder of it, so it
    // becomes "-"; a NUL would cut the name the system sees short, and line
    // breaks and other control characters (bidirectional overrides too) would
    // make the printed name lie, so each becomes a blank. A name too long for
    // the file system (255 bytes for the whole file name) is cut, between
    // characters.
    static QString proposedName(const QString &person, const QString &monthName, int year,
                                Format format);
    // "<head> <person><tail>", the person's name made one file-name component
    // as for a sheet; tail holds its own separator (" 2026.pdf", ".ics").
    static QString fileName(const QString &head, const QString &person, const QString &tail);

    // The program's settings file: no sheet is ever written over it, through
    // a link or a hard link either. Empty: none.
    static void setSettingsFile(const QString &path);
    // Whether writing path would replace file: the same name once links are
    // followed as a write follows them (to their end, even to a file that
    // does not exist yet), or the same file under another name.
    static bool wouldReplace(const QString &path, const QString &file);
    // Throws ESheetFileError when writing path would replace the settings
    // file; write() asks it too, a command of several files before the first.
    static void refuseSettings(const QString &path);

    // The file of one month in a year of PNG files: "-MM" before the
    // extension, "год.png" -> "год-01.png" ... "год-12.png" (month 1 .. 12).
    static QString monthPath(const QString &path, int month);

    // Writes the sheet; throws ESheetFileError with the system's reason, or
    // when path leads to the settings file.
    static void write(const QString &path, const QImage &sheet, Format format);
    // The file's bytes, for a stream instead of a file; throws ESheetFileError.
    static QByteArray encode(const QImage &sheet, Format format);
    // The picture with a palette of its own colours, the same pixels; none
    // when it has more than 256 colours.
    static std::optional<QImage> withPalette(const QImage &picture);

    // Several sheets as one PDF, a page each in their order, every page laid
    // out as the one-sheet PDF's; the same checks and the same atomic write.
    static void writePdf(const QString &path, const QList<QImage> &sheets);
    static QByteArray encodePdf(const QList<QImage> &sheets);

    // What draws one page: the sheet onto a canvas of the sheet's size, which
    // puts it on the page as shapes and text at the PDF's resolution.
    using Page = std::function<void(Canvas &)>;
    // The PDF of those pages, titled `title`, its text marked Russian.
    static void writePdf(const QString &path, const QString &title, const QList<Page> &pages);
    static QByteArray encodePdf(const QString &title, const QList<Page> &pages);
    // "Биоритмы <имя> <месяц> <год>" ("Биоритмы <имя> <год>" for a year,
    // monthName empty): the PDF's title.
    static QString pdfTitle(const QString &person, const QString &monthName, int year);
    // "Биоритмы <version>": the program that made the PDF.
    static QString pdfCreator();

private:
    static void writePdf(class QIODevice &device, const QString &title, const QList<Page> &pages);
    static void writeBytes(const QString &path, const std::function<QByteArray()> &encode);
};
