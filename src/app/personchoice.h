// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "settings.h"

#include <QString>

// The person a command of the command line is about, from the settings file
// read as the program reads it at start (and never written): given by number
// (1 = the first in the list) or by exact name, or the one the settings select.
class PersonChoice
{
public:
    // Throws ECommandError when the settings cannot be read, the list is
    // empty or no person answers to `person`.
    explicit PersonChoice(const QString &person);

    int index() const { return m_index; }                 // 0-based, in the list
    const Settings::Person &person() const { return m_state.persons.at(m_index); }
    const Settings::State &state() const { return m_state; }
    // No settings file: the list is the built-in one the window starts with.
    bool builtIn() const { return m_builtIn; }

private:
    Settings::State m_state;
    bool m_builtIn = false;
    int m_index = 0;
};
