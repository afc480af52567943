// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QDate>
#include <QList>
#include <QString>

class IniFile;

// What MY11.INI holds, read and written key by key in the program's order.
// The main window applies a loaded state to its controls and collects one to save.
namespace Settings {

// The name a person gets when the file names none.
QString defaultName();
// A count beyond the last entry present invents default persons up to this
// many at most, so that a damaged count does not stop the start. Persons whose
// entries are present are always loaded, however many there are.
inline constexpr int MaxPersons = 10000;

struct Person
{
    QDate birth;       // whole day
    QString name;      // at most 20 characters

    bool operator==(const Person &) const = default;
};

// What the file holds, as read by load() and written by store().
struct State
{
    bool easy = true;          // alg/algoritm_easy: the check mark of "Стандартный алгоритм"
    bool hard = false;         // alg/algoritm_hard: the check mark of "Более точный алгоритм"
    bool showBirth = true;     // Kol_Vo/checked
    int line = 0;              // Kol_Vo/line, the selected index; -1 when nothing is selected.
                               // Read as it is, not checked against the list: the main
                               // window selects item 0 when it is outside
    QList<Person> persons;     // as many as count says (0 counts as 1), see MaxPersons
    // Critical/marks: the critical days marked on the chart and the sheet. A
    // section of its own, which older copies of the program skip; written
    // only once the user turns the marks on, so a file that never had it
    // stays byte for byte as it was.
    bool criticalDays = false;
};

State load(const IniFile &ini);

// Which algorithm the two flags choose. They are radio items checked one
// after the other: the standard one only when easy is set and hard is not;
// every other pair gives the precise algorithm.
bool standardAlgorithm(const State &state);

// Writes the keys in the order the program always has, in memory.
void store(IniFile &ini, const State &state);

// $XDG_CONFIG_HOME/biorhythms/MY11.INI (~/.config/... when unset). Asking for
// it creates nothing: the folder is made by the first save, so commands that
// only read the settings leave no trace. Tests may point it elsewhere.
QString filePath();
void setFilePathOverride(const QString &path);   // empty: the standard place

} // namespace Settings
