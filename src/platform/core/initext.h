// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <vector>

// The text of an INI file: where its lines lie in the bytes read, how each
// is decoded, and how text is encoded for writing. A line ends at LF, CR LF
// or a lone CR. Lines are kept as offsets into the bytes, not as strings, so
// that a file of many short lines takes little more memory than its size.
namespace IniText {

// How a file's text is stored: UTF-8 (lines in Windows-1251 among them), or
// UTF-16 after a byte-order mark, as Windows' Notepad saves "Unicode".
enum class Encoding { Utf8, Utf16LE, Utf16BE };

// The bytes a file's lines are cut from: a UTF-8 file's own bytes, its lines
// starting after its byte-order mark; a UTF-16 file's text as UTF-8.
struct Body
{
    QByteArray bytes;
    qsizetype start = 0;
    Encoding encoding = Encoding::Utf8;
};
Body body(const QByteArray &file);

// The offsets at which the lines of bytes from start on begin.
std::vector<quint32> lineStarts(QByteArrayView bytes, qsizetype start);
// Where the line that begins at start ends: its first CR or LF, or the end.
qsizetype lineEnd(QByteArrayView bytes, qsizetype start);

// A line's text: UTF-8 when it is valid UTF-8 or UTF-8 but for a few stray
// bytes (each read as U+FFFD); otherwise Windows-1251.
QString decodeLine(QByteArrayView line);

// Text as a file in that encoding (UTF-16 with its byte-order mark).
QByteArray encode(const QString &text, Encoding encoding);

} // namespace IniText
