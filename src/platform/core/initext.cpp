// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "initext.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <cstring>
#include <utility>

namespace {

// Where c next occurs in data from start on, or data.size(); searched by the
// library, which is much faster on long lines than a loop of our own.
qsizetype nextOf(QByteArrayView data, qsizetype start, char c)
{
    const void *found = std::memchr(data.data() + start, c, size_t(data.size() - start));
    return found ? static_cast<const char *>(found) - data.data() : data.size();
}

// True when a line that is not valid UTF-8 still holds more well-formed
// multi-byte UTF-8 characters than stray bytes: UTF-8 text with a byte
// spoiled. Windows-1251 Cyrillic almost never forms such a character.
bool mostlyUtf8(QByteArrayView line)
{
    qsizetype characters = 0;
    qsizetype strays = 0;
    const auto continuation = [&line](qsizetype i) { return i < line.size() && (uchar(line[i]) & 0xC0) == 0x80; };
    for (qsizetype i = 0; i < line.size();) {
        const uchar c = uchar(line[i]);
        const int length = c < 0x80 ? 1 : c >= 0xC2 && c <= 0xDF ? 2 : c >= 0xE0 && c <= 0xEF ? 3 : c >= 0xF0 && c <= 0xF4 ? 4 : 0;
        bool whole = length > 0;
        for (int k = 1; whole && k < length; ++k)
            whole = continuation(i + k);
        if (!whole) {
            ++strays;
            ++i;
            continue;
        }
        if (length > 1)
            ++characters;
        i += length;
    }
    return characters > strays;
}

} // namespace

namespace IniText {

Body body(const QByteArray &file)
{
    Body out;
    // Windows' Notepad writes "Unicode" files: UTF-16 after its byte-order
    // mark. Their text is kept as UTF-8, which the lines are cut from alike.
    for (const auto &[mark, utf16] : {std::pair{QByteArrayView("\xFF\xFE"), Encoding::Utf16LE},
                                      std::pair{QByteArrayView("\xFE\xFF"), Encoding::Utf16BE}}) {
        if (file.startsWith(mark)) {
            QStringDecoder decoder(utf16 == Encoding::Utf16LE ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE,
                                   QStringDecoder::Flag::Stateless);
            out.bytes = QString(decoder(QByteArrayView(file).sliced(2))).toUtf8();
            out.encoding = utf16;
            return out;
        }
    }
    out.bytes = file;   // shared, not copied
    if (file.startsWith("\xEF\xBB\xBF"))
        out.start = 3;
    return out;
}

std::vector<quint32> lineStarts(QByteArrayView bytes, qsizetype start)
{
    // Counted first, so that the offsets take exactly the room they need.
    const auto walk = [&](auto each) {
        const qsizetype size = bytes.size();
        qsizetype lf = -1;
        qsizetype cr = -1;
        while (start < size) {
            each(start);
            // The next LF and the next CR are each searched once and kept
            // until passed, so that the whole is linear whichever the file uses.
            if (lf < start)
                lf = nextOf(bytes, start, '\n');
            if (cr < start)
                cr = nextOf(bytes, start, '\r');
            qsizetype end = qMin(lf, cr);
            if (end == cr && end + 1 == lf)
                ++end;
            start = end + 1;
        }
    };
    const qsizetype from = start;
    size_t count = 0;
    walk([&count](qsizetype) { ++count; });
    std::vector<quint32> starts;
    starts.reserve(count);
    start = from;
    walk([&starts](qsizetype at) { starts.push_back(quint32(at)); });
    return starts;
}

qsizetype lineEnd(QByteArrayView bytes, qsizetype start)
{
    // Searched no further than the line's own end: a search for the next LF
    // alone would cross the whole rest of a file of lone CRs, line by line.
    const char *data = bytes.data();
    qsizetype at = start;
    while (at < bytes.size()) {
        const char c = data[at];
        if (c == '\n' || c == '\r')
            return at;
        ++at;
    }
    return bytes.size();
}

QString decodeLine(QByteArrayView line)
{
    // Files written by the program are UTF-8; older ones come in the Russian
    // 8-bit code page, and a user's editor may have added lines in either.
    // Cyrillic in that code page is almost never valid UTF-8, so a line that
    // is not valid UTF-8 is read as Windows-1251, unless it is UTF-8 but for
    // a few stray bytes (which then read as U+FFFD). A byte-order mark inside
    // the text is a character of it.
    bool ascii = true;
    for (const char c : line)
        ascii = ascii && uchar(c) < 0x80;
    if (ascii)
        return QString::fromLatin1(line);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    QString text = utf8(line);
    if (!utf8.hasError() || mostlyUtf8(line))
        return text;
    // Opening the code page's converter costs far more than a line's
    // decoding, so it is opened once; its state is reset for every line.
    static QStringDecoder cp1251("Windows-1251");
    if (!cp1251.isValid())
        return QString::fromLatin1(line);
    cp1251.resetState();
    return cp1251(line);
}

QByteArray encode(const QString &text, Encoding encoding)
{
    if (encoding == Encoding::Utf8)
        return text.toUtf8();
    QStringEncoder encoder(encoding == Encoding::Utf16LE ? QStringEncoder::Utf16LE : QStringEncoder::Utf16BE,
                           QStringEncoder::Flag::WriteBom);
    return encoder(text);
}

} // namespace IniText
