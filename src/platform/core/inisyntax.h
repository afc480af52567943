// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QString>
#include <QStringView>
#include <optional>

// The syntax of one INI line and of its values, as the classic profile
// functions read them: pure functions of the text, no file involved.
namespace IniSyntax {

// How names are compared: without the blanks around them, case folded. Names
// are nearly always short ASCII, which is folded into a buffer of the
// object's own: a lookup then allocates nothing. The name refers into the
// buffer, so the object is not copied; toString() gives a name to keep.
class FoldedName
{
public:
    explicit FoldedName(QStringView name);
    FoldedName(const FoldedName &) = delete;
    FoldedName &operator=(const FoldedName &) = delete;

    // Valid while this object lives.
    const QString &name() const { return m_name; }
    // A copy of its own, to be kept.
    QString toString() const { return QString(m_name.constData(), m_name.size()); }

private:
    static constexpr qsizetype Capacity = 48;
    char16_t m_buffer[Capacity];
    QString m_name;
};

// A line "key=value" with a non-empty key, both without the blanks around
// them; comment lines (";...") are not keys.
struct KeyLine
{
    QStringView name;
    QStringView value;
};
std::optional<KeyLine> splitKeyLine(QStringView line);

// A line "[name]"; the name is what lies between the bracket and the last "]".
bool sectionName(QStringView line, QString *name);

// Decimal with an optional sign, or hexadecimal after 0x/0X; nothing else.
// A hexadecimal value is a 32-bit pattern, so 0xFFFFFFFF reads as -1.
bool parseInteger(QStringView text, int *out);

} // namespace IniSyntax
