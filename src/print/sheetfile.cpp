// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sheetfile.h"
#include "canvas.h"
#include "interfacelanguage.h"
#include "monthsheet.h"
#include "pdflanguage.h"
#include "previewgeometry.h"

#include "safefile.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextBoundaryFinder>
#include <sys/stat.h>
#include <QCoreApplication>

namespace {

// The longest file name the file systems take, in bytes.
constexpr qsizetype NameMax = 255;

QString g_settingsFile;

bool breaksTheName(QChar c)
{
    switch (c.category()) {
    case QChar::Other_Control:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    default:
        break;
    }
    // The marks and overrides that reorder how a name is shown.
    const char16_t u = c.unicode();
    return u == 0x061C || u == 0x200E || u == 0x200F || (u >= 0x202A && u <= 0x202E)
           || (u >= 0x2066 && u <= 0x2069);
}

// The person's name as part of a file name, at most `bytes` bytes of UTF-8.
QString nameComponent(const QString &person, qsizetype bytes)
{
    QString name = person;
    for (QChar &c : name) {
        if (c == u'/')
            c = u'-';
        else if (breaksTheName(c))
            c = u' ';
    }
    name = name.trimmed();
    if (name.toUtf8().size() <= bytes)
        return name;
    // Cut at a boundary between characters as the user sees them.
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, name);
    qsizetype fits = 0;
    for (qsizetype at = finder.toNextBoundary(); at > 0; at = finder.toNextBoundary()) {
        if (QStringView(name).left(at).toUtf8().size() > bytes)
            break;
        fits = at;
    }
    return name.left(fits).trimmed();
}

// Where a write to path lands: a chain of links is followed to its end, as
// QSaveFile follows it, even when the end does not exist yet. The folder is
// the one the system finds, so that "a/../b" and a linked folder compare equal.
QString landing(const QString &path)
{
    QFileInfo info(path);
    for (int depth = 0; depth < 128 && info.isSymLink(); ++depth)
        info.setFile(info.symLinkTarget());
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    return folder.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : folder + u'/' + info.fileName();
}

// A sheet already drawn, as a page: its pixels stretched into the page.
QList<SheetFile::Page> imagePages(const QList<QImage> &sheets)
{
    QList<SheetFile::Page> pages;
    for (const QImage &sheet : sheets)
        pages << [sheet](Canvas &canvas) { canvas.stretchDraw(QRect(0, 0, canvas.width(), canvas.height()), sheet); };
    return pages;
}

ESheetFileError failure(const QString &path, const QString &reason)
{
    return ESheetFileError(QCoreApplication::translate("SheetFile", "Не удалось записать файл «%1»: %2").arg(path, reason));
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
        QCoreApplication::translate("SheetFile", "Не знаю, в каком виде записать «%1»: имя файла должно кончаться на .pdf или .png")
            .arg(path));
}

QString SheetFile::suffix(Format format)
{
    return format == Format::Pdf ? QStringLiteral("pdf") : QStringLiteral("png");
}

QString SheetFile::proposedName(const QString &person, const QString &monthName, int year, Format format)
{
    const QString head = QCoreApplication::translate("SheetFile", "Биоритмы");
    const QString tail = monthName.isEmpty() ? QStringLiteral("%1.%2").arg(year).arg(suffix(format))
                                             : QStringLiteral("%1 %2.%3").arg(monthName).arg(year).arg(suffix(format));
    return fileName(head, person, u' ' + tail);
}

QString SheetFile::fileName(const QString &head, const QString &person, const QString &tail)
{
    const QString name = nameComponent(person, NameMax - (head + tail).toUtf8().size() - 1);
    return name.isEmpty() ? head + tail : head + u' ' + name + tail;
}

void SheetFile::setSettingsFile(const QString &path)
{
    g_settingsFile = path;
}

bool SheetFile::wouldReplace(const QString &path, const QString &file)
{
    if (landing(path) == landing(file))
        return true;
    struct stat a {}, b {};
    return ::stat(QFile::encodeName(path).constData(), &a) == 0
           && ::stat(QFile::encodeName(file).constData(), &b) == 0 && a.st_dev == b.st_dev
           && a.st_ino == b.st_ino;
}

void SheetFile::refuseSettings(const QString &path)
{
    if (!g_settingsFile.isEmpty() && wouldReplace(path, g_settingsFile))
        throw failure(path, QCoreApplication::translate("SheetFile", "это файл настроек «%1»").arg(g_settingsFile));
}

QString SheetFile::monthPath(const QString &path, int month)
{
    const qsizetype dot = path.lastIndexOf(u'.');
    return path.left(dot) + QStringLiteral("-%1").arg(month, 2, 10, QLatin1Char('0')) + path.mid(dot);
}

void SheetFile::writeBytes(const QString &path, const std::function<QByteArray()> &encode)
{
    refuseSettings(path);
    // Composed in memory first, so that every byte reaches the disk through
    // the one checked write and a failure leaves no partial file.
    QByteArray bytes;
    try {
        bytes = encode();
    } catch (const ESheetFileError &e) {
        throw failure(path, e.message());
    }
    if (const auto reason = SafeFile::write(path, bytes))
        throw failure(path, *reason);
}

void SheetFile::write(const QString &path, const QImage &sheet, Format format)
{
    writeBytes(path, [&] { return encode(sheet, format); });
}

void SheetFile::writePdf(const QString &path, const QList<QImage> &sheets)
{
    writePdf(path, QCoreApplication::translate("SheetFile", "Биоритмы"), imagePages(sheets));
}

void SheetFile::writePdf(const QString &path, const QString &title, const QList<Page> &pages)
{
    writeBytes(path, [&] { return encodePdf(title, pages); });
}

QByteArray SheetFile::encodePdf(const QList<QImage> &sheets)
{
    return encodePdf(QCoreApplication::translate("SheetFile", "Биоритмы"), imagePages(sheets));
}

QByteArray SheetFile::encodePdf(const QString &title, const QList<Page> &pages)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    writePdf(buffer, title, pages);
    buffer.close();
    // Should the writer ever lay its file out otherwise, the PDF stays as it
    // wrote it, only without the language.
    // The language of the sheet's words: the interface's.
    const char *language = InterfaceLanguage::current() == InterfaceLanguage::Language::English ? "en" : "ru";
    return PdfLanguage::withLanguage(bytes, language).value_or(bytes);
}

QByteArray SheetFile::encode(const QImage &sheet, Format format)
{
    if (format == Format::Pdf)
        return encodePdf(QList<QImage>{sheet});
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!withPalette(sheet).value_or(sheet).save(&buffer, "PNG"))
        throw ESheetFileError(buffer.errorString());
    buffer.close();
    return bytes;
}

std::optional<QImage> SheetFile::withPalette(const QImage &picture)
{
    // A sheet is drawn without smoothing in a few dozen colours: as a PNG of
    // a palette it is the same pixels in a third of the bytes, and a third
    // of the work to write.
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    QImage indexed(rgb.size(), QImage::Format_Indexed8);
    if (indexed.isNull())
        return std::nullopt;
    QList<QRgb> table;
    QHash<QRgb, uchar> index;
    index.reserve(256);
    for (int y = 0; y < rgb.height(); ++y) {
        const auto *in = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        uchar *out = indexed.scanLine(y);
        for (int x = 0; x < rgb.width(); ++x) {
            // Most of a sheet is runs of one colour: a run looks up once.
            if (x > 0 && in[x] == in[x - 1]) {
                out[x] = out[x - 1];
                continue;
            }
            auto it = index.constFind(in[x]);
            if (it == index.constEnd()) {
                if (table.size() == 256)
                    return std::nullopt;
                it = index.insert(in[x], uchar(table.size()));
                table.append(in[x]);
            }
            out[x] = *it;
        }
    }
    indexed.setColorTable(table);
    indexed.setDotsPerMeterX(picture.dotsPerMeterX());
    indexed.setDotsPerMeterY(picture.dotsPerMeterY());
    return indexed;
}

QString SheetFile::pdfTitle(const QString &person, const QString &monthName, int year)
{
    QStringList words{QCoreApplication::translate("SheetFile", "Биоритмы"), person};
    if (!monthName.isEmpty())
        words << monthName;
    words << QString::number(year);
    return words.join(u' ');
}

QString SheetFile::pdfCreator()
{
    return QCoreApplication::translate("SheetFile", "Биоритмы ") + QStringLiteral(BIORHYTHMS_VERSION);
}

void SheetFile::writePdf(QIODevice &device, const QString &title, const QList<Page> &pages)
{
    QPdfWriter writer(&device);
    writer.setCreator(pdfCreator());
    writer.setTitle(title);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    const QSize page = writer.pageLayout().paintRectPixels(writer.resolution()).size();
    // The sheet stretched into the page's rectangle, as a printer gets it.
    const QRect target = PreviewGeometry::pageRect(page);
    QPainter painter;
    if (!painter.begin(&writer))
        throw ESheetFileError(QCoreApplication::translate("SheetFile", "Не удалось составить PDF"));
    for (qsizetype i = 0; i < pages.size(); ++i) {
        if (i > 0 && !writer.newPage())
            throw ESheetFileError(QCoreApplication::translate("SheetFile", "Не удалось составить PDF"));
        painter.save();
        painter.translate(target.topLeft());
        painter.scale(double(target.width()) / MonthSheet::Width, double(target.height()) / MonthSheet::Height);
        {
            Canvas canvas(painter, QSize(MonthSheet::Width, MonthSheet::Height));
            pages.at(i)(canvas);
        }
        painter.restore();
    }
    painter.end();
}
