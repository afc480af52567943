// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QString>

// A person: a birth date and a name of at most 20 characters.
class PersonRecord
{
public:
    static constexpr int MaxNameLength = 20;

    PersonRecord() = default;
    PersonRecord(double birthDate, const QString &fullName) : BirthDate(birthDate) { setFullName(fullName); }

    double BirthDate = 0.0;     // days from 30 December 1899; only the whole day is used

    const QString &FullName() const { return m_fullName; }
    void setFullName(const QString &name) { m_fullName = cutName(name); }

    // The first MaxNameLength UTF-16 units of a name, or fewer, so that no
    // character the user sees is split (an emoji, a letter and its accent).
    static QString cutName(const QString &name);

private:
    QString m_fullName;
};
