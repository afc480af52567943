// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "inisyntax.h"

#include <limits>

namespace {

// Reads one INI line or one value at a time and keeps no state between calls. Names are folded to
// a comparable form, key lines and headers are told apart by their first characters and
// delimiters, and integers are built digit by digit with the two helpers below. The views
// splitKeyLine() returns point into the caller's text, which must outlive them.
bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

int hexValue(QChar c)
{
    if (isAsciiDigit(c))
        return c.unicode() - u'0';
    if (c >= u'a' && c <= u'f')
        return c.unicode() - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c.unicode() - u'A' + 10;
    return -1;
}

} // namespace

namespace IniSyntax {

FoldedName::FoldedName(QStringView name)
{
    name = name.trimmed();
    if (name.size() <= Capacity) {
        qsizetype i = 0;
        for (; i < name.size(); ++i) {
            const char16_t c = name[i].unicode();
            if (c >= 0x80)
                break;
            m_buffer[i] = c >= u'A' && c <= u'Z' ? char16_t(c - u'A' + u'a') : c;
        }
        if (i == name.size()) {
            // fromRawData() copies nothing, so m_name is valid only as long as m_buffer.
            m_name = QString::fromRawData(reinterpret_cast<const QChar *>(m_buffer), name.size());
            return;
        }
    }
    // Reached by names over Capacity or with a non-ASCII character; a half-filled buffer is simply
    // ignored.
    m_name = name.toString().toCaseFolded();
}

std::optional<KeyLine> splitKeyLine(QStringView line)
{
    const QStringView trimmed = line.trimmed();
    if (trimmed.startsWith(u';'))
        return std::nullopt;
    const qsizetype eq = trimmed.indexOf(u'=');
    // Covers both no "=" (-1) and an empty key (0). The first "=" splits, so "a=b=c" gives the
    // value "b=c".
    if (eq <= 0)
        return std::nullopt;
    const QStringView name = trimmed.left(eq).trimmed();
    if (name.isEmpty())
        return std::nullopt;
    return KeyLine{name, trimmed.mid(eq + 1).trimmed()};
}

bool sectionName(QStringView line, QString *name)
{
    const QStringView trimmed = line.trimmed();
    if (!trimmed.startsWith(u'['))
        return false;
    // Text after the last "]" is ignored: "[a]b] x" names "a]b".
    const qsizetype close = trimmed.lastIndexOf(u']');
    if (close <= 0)
        return false;
    *name = trimmed.mid(1, close - 1).trimmed().toString();
    return true;
}

bool parseInteger(QStringView text, int *out)
{
    qsizetype i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    if (i + 1 < text.size() && text[i] == u'0' && (text[i + 1] == u'x' || text[i + 1] == u'X')) {
        i += 2;
        if (i == text.size())
            return false;
        quint64 bits = 0;
        for (; i < text.size(); ++i) {
            const int digit = hexValue(text[i]);
            if (digit < 0)
                return false;
            bits = bits * 16 + quint64(digit);
            // Checked after each digit, so bits cannot overflow, however many leading zeros there
            // are.
            if (bits > 0xFFFFFFFFull)
                return false;
        }
        // Unsigned negation wraps: "-0x1" becomes 0xFFFFFFFF, hence -1.
        const quint32 pattern = negative ? quint32(0) - quint32(bits) : quint32(bits);
        *out = int(qint32(pattern));
        return true;
    }
    if (i == text.size())
        return false;
    qint64 value = 0;
    for (; i < text.size(); ++i) {
        if (!isAsciiDigit(text[i]))
            return false;
        value = value * 10 + (text[i].unicode() - u'0');
        // One above the maximum passes here so that "-2147483648" can be read; without the minus,
        // the range check below rejects it.
        if (value > qint64(std::numeric_limits<int>::max()) + 1)
            return false;
    }
    if (negative)
        value = -value;
    if (value > std::numeric_limits<int>::max() || value < std::numeric_limits<int>::min())
        return false;
    *out = int(value);
    return true;
}

} // namespace IniSyntax
