#pragma once
#include <QString>

// A person: a birth date and a name of at most 20 characters.
class TFIO
{
public:
    static constexpr int MaxNameLength = 20;

    TFIO() = default;
    TFIO(double birthDate, const QString &fullName) : BirthDate(birthDate) { setFullName(fullName); }

    double BirthDate = 0.0;     // days from 30 December 1899; only the whole day is used

    const QString &FullName() const { return m_fullName; }
    void setFullName(const QString &name) { m_fullName = name.left(MaxNameLength); }

private:
    QString m_fullName;
};
