// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QByteArray>
#include <QList>
#include <QString>

// One line of an INI file without its end; raw holds the bytes as read when
// they were not valid UTF-8 (and the text their Windows-1251 reading, or
// their UTF-8 reading with U+FFFD for stray bytes), so that an unchanged
// line is written back as it came. Null for every other line.
struct IniLine
{
    QString text;
    QByteArray raw;
};

// A line is a string and a byte array, both of which Qt may move by memmove;
// so may the lists of lines, which saves a move per line on every insert.
Q_DECLARE_TYPEINFO(IniLine, Q_RELOCATABLE_TYPE);

// The text of an INI file: its lines, split and decoded from the bytes read
// and encoded back into the bytes written. A line ends at LF, CR LF or a lone CR.
namespace IniText {

// The lines of a text.
QList<IniLine> split(const QString &text);
// How a file's text is stored: UTF-8 (lines in Windows-1251 among them), or
// UTF-16 after a byte-order mark, as Windows' Notepad saves "Unicode".
enum class Encoding { Utf8, Utf16LE, Utf16BE };

// The lines of a file's bytes: UTF-16 after its byte-order mark; else UTF-8
// (with or without a byte-order mark), each line that is not valid UTF-8
// read as Windows-1251 unless it is UTF-8 but for a few stray bytes.
// encoding, when given, is set to the file's.
QList<IniLine> decode(const QByteArray &bytes, Encoding *encoding = nullptr);

// The bytes of lines appended one by one, each ended by LF: UTF-8, except
// that a line with raw bytes goes back as them; or UTF-16 with its mark.
class Encoder
{
public:
    explicit Encoder(Encoding encoding = Encoding::Utf8) : m_encoding(encoding) {}
    void append(const IniLine &line);
    QByteArray finish();

private:
    Encoding m_encoding;
    QByteArray m_out;
    // Runs of lines without raw bytes are encoded in one go rather than a
    // line at a time: most files have no raw line at all.
    QString m_run;
};

} // namespace IniText
