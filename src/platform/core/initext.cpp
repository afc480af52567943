// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "initext.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <utility>
#include <cstring>

namespace {

// Where c next occurs in data from start on, or data.size(); searched by the
// library, which is much faster on long lines than a loop of our own.
qsizetype nextOf(QByteArrayView data, qsizetype start, char c)
{
    const void *found = std::memchr(data.data() + start, c, size_t(data.size() - start));
    return found ? static_cast<const char *>(found) - data.data() : data.size();
}

qsizetype nextOf(QStringView data, qsizetype start, char c)
{
    const qsizetype found = data.indexOf(QLatin1Char(c), start);
    return found < 0 ? data.size() : found;
}

// Calls f with each line of data, without its end: LF, CR LF or a lone CR.
// The next LF and the next CR are each searched once and kept until passed,
// so that the whole is linear whichever of the two the file uses.
template<typename View, typename F>
void forEachLine(View data, F f)
{
    const qsizetype size = data.size();
    qsizetype start = 0;
    qsizetype lf = -1;
    qsizetype cr = -1;
    while (start < size) {
        if (lf < start)
            lf = nextOf(data, start, '\n');
        if (cr < start)
            cr = nextOf(data, start, '\r');
        qsizetype end = qMin(lf, cr);
        f(data.sliced(start, end - start));
        if (end == cr && end + 1 == lf)
            ++end;
        start = end + 1;
    }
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

QList<IniLine> split(const QString &text)
{
    QList<IniLine> lines;
    lines.reserve(text.count(u'\n') + 1);
    forEachLine(QStringView(text), [&lines](QStringView line) { lines.append(IniLine{line.toString(), {}}); });
    return lines;
}

QList<IniLine> decode(const QByteArray &bytes, Encoding *encoding)
{
    QByteArrayView data(bytes);
    // Windows' Notepad writes "Unicode" files: UTF-16 after its byte-order mark.
    for (const auto &[mark, utf16] : {std::pair{QByteArrayView("\xFF\xFE"), Encoding::Utf16LE},
                                      std::pair{QByteArrayView("\xFE\xFF"), Encoding::Utf16BE}}) {
        if (data.startsWith(mark)) {
            if (encoding)
                *encoding = utf16;
            QStringDecoder decoder(utf16 == Encoding::Utf16LE ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE,
                                   QStringDecoder::Flag::Stateless);
            return split(decoder(data.sliced(2)));
        }
    }
    if (encoding)
        *encoding = Encoding::Utf8;
    if (data.startsWith("\xEF\xBB\xBF"))
        data = data.sliced(3);
    // Files written by the program are UTF-8; older ones come in the Russian
    // 8-bit code page, and a user's editor may have added lines in either.
    // Cyrillic in that code page is almost never valid UTF-8, so each line
    // that is not valid UTF-8 is read as Windows-1251, unless it is UTF-8 but
    // for a few stray bytes (which then read as U+FFFD). A further byte-order
    // mark is a character of the text.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    const QString whole = utf8(data);
    if (!utf8.hasError())
        return split(whole);

    // Opening the code page's converter costs far more than a short file's
    // decoding, so it is opened once; its state is reset for every line.
    static QStringDecoder cp1251("Windows-1251");
    QList<IniLine> lines;
    lines.reserve(data.count('\n') + 1);
    forEachLine(data, [&](QByteArrayView line) {
        utf8.resetState();
        QString text = utf8(line);
        if (!utf8.hasError()) {
            lines.append(IniLine{std::move(text), {}});
            return;
        }
        if (!mostlyUtf8(line)) {
            if (cp1251.isValid()) {
                cp1251.resetState();
                text = cp1251(line);
            } else {
                text = QString::fromLatin1(line);
            }
        }
        lines.append(IniLine{std::move(text), line.toByteArray()});
    });
    return lines;
}

void Encoder::append(const IniLine &line)
{
    if (line.raw.isEmpty() || m_encoding != Encoding::Utf8) {
        m_run += line.text;
        m_run += u'\n';
        return;
    }
    m_out += m_run.toUtf8();
    m_run.clear();
    m_out += line.raw;
    m_out += '\n';
}

QByteArray Encoder::finish()
{
    if (m_encoding != Encoding::Utf8) {
        // Back in the encoding it came in, with its byte-order mark.
        QStringEncoder encoder(m_encoding == Encoding::Utf16LE ? QStringEncoder::Utf16LE : QStringEncoder::Utf16BE,
                               QStringEncoder::Flag::WriteBom);
        m_out = encoder(m_run);
        m_run.clear();
        return std::move(m_out);
    }
    m_out += m_run.toUtf8();
    m_run.clear();
    // A text that starts with a byte-order mark of its own keeps it: the
    // reader takes the first one for the file's.
    if (m_out.startsWith("\xEF\xBB\xBF"))
        m_out.prepend("\xEF\xBB\xBF");
    return std::move(m_out);
}

} // namespace IniText
