// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings.h"
#include "datetime.h"
#include "inifile.h"
#include "personrecord.h"

#include <QDir>
#include <QFile>
#include <pwd.h>
#include <unistd.h>

namespace {

const QString kolVo = QStringLiteral("Kol_Vo");
const QString alg = QStringLiteral("alg");
const QString fio = QStringLiteral("Fio");
const QString critical = QStringLiteral("Critical");
const QString marks = QStringLiteral("marks");

constexpr int DefaultYear = 1976;
const QDate defaultBirth(DefaultYear, 6, 15);

QString g_pathOverride;

// The birth date of an entry: day and month from Birth<N>, the year from
// Birth_year<N>. Not every combination is a date: a year outside 1..9999
// takes the default year 1976, and 29 February in a common year becomes
// 28 February, so that every entry still loads as a person.
QDate birthDate(int year, int month, int day)
{
    if (year < 1 || year > 9999)
        year = DefaultYear;
    if (month == 2 && day == 29 && !QDate::isLeapYear(year))
        day = 28;
    return QDate(year, month, day);
}

// The highest N for which Birth<N>, FIO<N> or Birth_year<N> is in the file
// (N as the program writes it: decimal, no sign, no leading zero).
int lastEntry(const IniFile &ini)
{
    int last = 0;
    for (const QString &key : ini.keys(fio)) {
        const QString name = key.trimmed().toCaseFolded();
        QStringView digits;
        for (const QStringView prefix : {u"birth_year", u"birth", u"fio"}) {
            if (name.startsWith(prefix)) {
                digits = QStringView(name).sliced(prefix.size());
                break;
            }
        }
        if (digits.isEmpty() || digits.front() == u'0')
            continue;
        bool allDigits = true;
        for (const QChar c : digits)
            allDigits = allDigits && c >= u'0' && c <= u'9';
        bool ok = false;
        const int n = allDigits ? digits.toInt(&ok) : 0;
        if (ok && n > last)
            last = n;
    }
    return last;
}

// Whether any of entry n's keys is in the file.
bool hasEntry(const IniFile &ini, int n)
{
    const QString number = QString::number(n);
    for (const QString &key : {QStringLiteral("Birth"), QStringLiteral("FIO"), QStringLiteral("Birth_year")})
        if (ini.contains(fio, key + number))
            return true;
    return false;
}

// The user's home: $HOME, or without it the one the password database
// names (Qt would give "/" then).
QString homeFolder()
{
    const QString home = qEnvironmentVariable("HOME");
    if (!home.isEmpty())
        return home;
    if (const passwd *entry = ::getpwuid(::getuid()); entry && entry->pw_dir && *entry->pw_dir)
        return QFile::decodeName(entry->pw_dir);
    return QDir::homePath();
}

// Entry n as the loader reads it.
Settings::Person personAt(const IniFile &ini, int n)
{
    const QString number = QString::number(n);
    QDate dayAndMonth = DateTime::parseShortDate(ini.readString(fio, QStringLiteral("Birth") + number, QString()));
    if (!dayAndMonth.isValid())
        dayAndMonth = defaultBirth;
    Settings::Person person;
    person.name = PersonRecord::cutName(ini.readString(fio, QStringLiteral("FIO") + number, Settings::defaultName()));
    const int year = ini.readInteger(fio, QStringLiteral("Birth_year") + number, DefaultYear);
    person.birth = birthDate(year, dayAndMonth.month(), dayAndMonth.day());
    return person;
}

// True when the file holds entry n in full and it reads as this person: the
// user did not touch it, and its lines stay byte for byte as they are, even
// when the loader had to cut the name or complete the date.
bool holds(const IniFile &ini, int n, const Settings::Person &person)
{
    const QString number = QString::number(n);
    for (const QString &key : {QStringLiteral("Birth"), QStringLiteral("FIO"), QStringLiteral("Birth_year")})
        if (!ini.contains(fio, key + number))
            return false;
    return personAt(ini, n) == person;
}

} // namespace

namespace Settings {

QString defaultName()
{
    return QStringLiteral("Иван Петров");
}

State load(const IniFile &ini)
{
    State state;
    state.easy = ini.readBool(alg, QStringLiteral("algoritm_easy"), true);
    state.hard = ini.readBool(alg, QStringLiteral("algoritm_hard"), false);
    int count = ini.readInteger(kolVo, QStringLiteral("count"), 1);
    state.showBirth = ini.readBool(kolVo, QStringLiteral("checked"), true);

    if (count == 0)
        count = 1;
    // When the file holds an entry as far as the count, the count stands;
    // only then is every key of the list read for the last entry present.
    if (count > MaxPersons && !hasEntry(ini, count))
        count = qMin(count, qMax(MaxPersons, lastEntry(ini)));
    if (count > 0)
        state.persons.reserve(count);
    for (int n = 1; n <= count; ++n)
        state.persons.append(personAt(ini, n));

    state.line = ini.readInteger(kolVo, QStringLiteral("line"), 0);
    state.criticalDays = ini.readBool(critical, marks, false);
    return state;
}

bool standardAlgorithm(const State &state)
{
    return state.easy && !state.hard;
}

void store(IniFile &ini, const State &state)
{
    ini.writeInteger(kolVo, QStringLiteral("count"), int(state.persons.size()));
    ini.writeBool(kolVo, QStringLiteral("checked"), state.showBirth);
    ini.writeBool(alg, QStringLiteral("algoritm_easy"), state.easy);
    ini.writeBool(alg, QStringLiteral("algoritm_hard"), state.hard);
    for (int i = 0; i < state.persons.size(); ++i) {
        const Person &person = state.persons[i];
        if (holds(ini, i + 1, person))
            continue;
        const QString number = QString::number(i + 1);
        ini.writeString(fio, QStringLiteral("Birth") + number, DateTime::shortDate(person.birth));
        ini.writeString(fio, QStringLiteral("FIO") + number, PersonRecord::cutName(person.name));
        ini.writeInteger(fio, QStringLiteral("Birth_year") + number, person.birth.year());
    }
    ini.writeInteger(kolVo, QStringLiteral("line"), state.line);
    if (state.criticalDays || ini.contains(critical, marks))
        ini.writeBool(critical, marks, state.criticalDays);
}

QString filePath()
{
    QString path = g_pathOverride;
    if (path.isEmpty()) {
        // A relative XDG_CONFIG_HOME is to be ignored, like an empty one.
        QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
        if (base.isEmpty() || QDir::isRelativePath(base))
            base = homeFolder() + QStringLiteral("/.config");
        path = base + QStringLiteral("/biorhythms/MY11.INI");
    }
    return path;
}

void setFilePathOverride(const QString &path)
{
    g_pathOverride = path;
}

} // namespace Settings
