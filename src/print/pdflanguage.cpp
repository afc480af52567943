// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "pdflanguage.h"

#include <QRegularExpression>

namespace PdfLanguage {

namespace {

// The value of a key in the trailer dictionary: "/Root 1 0 R" -> "1 0 R".
QByteArray entry(const QByteArray &trailer, const char *pattern)
{
    const QRegularExpression re(QString::fromLatin1(pattern));
    const QRegularExpressionMatch m = re.match(QString::fromLatin1(trailer));
    // The first match wins; an absent key gives an empty array, which the caller tests for.
    return m.hasMatch() ? m.captured(1).toLatin1() : QByteArray();
}

// Where object `number` starts, by the cross-reference table at `at`.
qsizetype objectOffset(const QByteArray &pdf, qsizetype at, qint64 number)
{
    // Only a classic table is read; a cross-reference stream does not start with this word and
    // gives -1.
    if (!pdf.mid(at, 4).startsWith("xref"))
        return -1;
    // With no newline left, indexOf gives -1 and line becomes 0, which the loop condition rejects.
    qsizetype line = pdf.indexOf('\n', at) + 1;
    while (line > 0 && line < pdf.size()) {
        // A subsection: "first count", then count entries of 20 bytes.
        const qsizetype end = pdf.indexOf('\n', line);
        // After the last subsection this reads the "trailer" line, a single word, so an unlisted
        // number ends in -1 here.
        const QList<QByteArray> header = pdf.mid(line, end - line).simplified().split(' ');
        bool okFirst = false, okCount = false;
        const qint64 first = header.value(0).toLongLong(&okFirst);
        const qint64 count = header.value(1).toLongLong(&okCount);
        if (end < 0 || header.size() != 2 || !okFirst || !okCount)
            return -1;
        const qsizetype entries = end + 1;
        if (number >= first && number < first + count) {
            // In a subsection "0 12", object 5 is the 20 bytes starting 100 past the first entry.
            const QByteArray entry = pdf.mid(entries + (number - first) * 20, 20);
            bool ok = false;
            const qsizetype offset = entry.left(10).toLongLong(&ok);
            // Byte 17 follows the ten-digit offset, a space, the five-digit generation and a
            // space: "n" marks an object in use, while a free one has no offset to give.
            return ok && entry.mid(17, 1) == "n" ? offset : -1;
        }
        line = entries + count * 20;
    }
    return -1;
}

} // namespace

std::optional<QByteArray> withLanguage(const QByteArray &pdf, const QByteArray &language)
{
    // The last cross-reference section and the trailer before it.
    const qsizetype startxref = pdf.lastIndexOf("startxref");
    const qsizetype trailerAt = pdf.lastIndexOf("trailer", startxref);
    // Both are tested only now: a startxref of -1 just makes the trailer search begin at the end.
    if (startxref < 0 || trailerAt < 0)
        return std::nullopt;
    const QByteArray trailer = pdf.mid(trailerAt, startxref - trailerAt);
    // Skips the 9 letters of "startxref" and keeps the first word after it as text, to be reused
    // for /Prev.
    const QByteArray previous = pdf.mid(startxref + 9, 32).simplified().split(' ').value(0);
    const QByteArray root = entry(trailer, R"(/Root\s+(\d+)\s+0\s+R)");
    const QByteArray size = entry(trailer, R"(/Size\s+(\d+))");
    const QByteArray info = entry(trailer, R"(/Info\s+(\d+\s+0\s+R))");
    const QByteArray id = entry(trailer, R"((/ID\s*\[[^\]]*\]))");
    bool numbers = false;
    const qsizetype xref = previous.toLongLong(&numbers);
    if (!numbers || root.isEmpty() || size.isEmpty())
        return std::nullopt;

    // The catalogue as the writer wrote it: its dictionary, closed last.
    const QByteArray head = root + " 0 obj";
    const qsizetype objectAt = objectOffset(pdf, xref, root.toLongLong());
    const qsizetype endAt = objectAt < 0 ? -1 : pdf.indexOf("endobj", objectAt);
    // The offset is trusted only if the object's own header, such as "1 0 obj", stands exactly
    // there.
    if (endAt < 0 || !pdf.mid(objectAt, head.size()).startsWith(head))
        return std::nullopt;
    QByteArray catalogue = pdf.mid(objectAt + head.size(), endAt - objectAt - head.size()).trimmed();
    if (!catalogue.startsWith("<<") || !catalogue.endsWith(">>") || !catalogue.contains("/Catalog"))
        return std::nullopt;
    if (catalogue.contains("/Lang"))
        return pdf;
    // Goes in before the closing ">>", which the check above has made the last two bytes.
    catalogue.insert(catalogue.size() - 2, "/Lang (" + language + ")\n");

    QByteArray out = pdf;
    if (!out.endsWith('\n'))
        out += '\n';
    // Taken before the object is appended, since the table needs the offset of its first byte.
    const qsizetype newObjectAt = out.size();
    out += root + " 0 obj\n" + catalogue + "\nendobj\n";
    const qsizetype xrefAt = out.size();
    // Each entry is exactly 20 bytes, as the format counts them.
    out += "xref\n0 1\n0000000000 65535 f \n" + root + " 1\n"
           + QByteArray::number(newObjectAt).rightJustified(10, '0') + " 00000 n \n";
    // The size stays as it was: the catalogue is replaced under its own number, so no new number
    // is used.
    out += "trailer\n<<\n/Size " + size + "\n/Root " + root + " 0 R\n";
    if (!info.isEmpty())
        out += "/Info " + info + '\n';
    if (!id.isEmpty())
        out += id + '\n';
    // Readers start from the last startxref, find the new catalogue there and follow /Prev for all
    // other objects.
    out += "/Prev " + previous + "\n>>\nstartxref\n" + QByteArray::number(xrefAt) + "\n%%EOF\n";
    return out;
}

} // namespace PdfLanguage
