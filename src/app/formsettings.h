// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "settings.h"

#include <functional>
#include <memory>

class IniFile;

// The settings file as the main window keeps it from the start to the close.
// It remembers what was read, so that a save neither writes over a file it
// could not read nor over what another copy of the program wrote meanwhile.
class FormSettings
{
public:
    FormSettings();
    ~FormSettings();

    // Reads the file once, at the start. A file that cannot be read is
    // reported in the error box and gives the defaults.
    Settings::State read();
    // Puts the state into the file and writes it; throws when it cannot.
    void save(const Settings::State &state);

    // Throws, with a message for the user, when the file with this state
    // would grow past what the program can read back.
    void checkRoom(const Settings::State &state);

    // The close: true when the window may close. `save` is the window's close
    // handler, which collects its state once and calls save() with it. A file
    // that cannot be written keeps the window open with the reason and two
    // ways on: retry (after freeing the disk or fixing the rights) or close
    // without saving. When another copy saved meanwhile, this copy's changes
    // go on top of its; only a value both changed differently is asked about
    // (overwrite it, stay, or close without saving). Either way a failed
    // save leaves the file on disk as it was.
    bool saveAtClose(const std::function<void()> &save);
    // The save when the session ends (logout, SIGTERM, SIGHUP): no dialog;
    // this copy's changes go on top of what another copy saved meanwhile,
    // and a failure goes to stderr.
    void saveWithoutQuestions(const std::function<Settings::State()> &collect);

private:
    IniFile &file();
    // Writes the state under the lock; when another copy wrote the file
    // meanwhile, only what this copy changed, on top of it.
    void write(const Settings::State &state, bool askOnConflict);
    void writeOnTop(IniFile disk, const Settings::State &ours, bool askOnConflict);
    bool notRead() const;
    QString notReadMessage() const;

    std::unique_ptr<IniFile> m_file;
    Settings::State m_loaded;      // what the file held when read or last written
    // Set while a close has not yet been told to write over another copy's save.
    bool m_askBeforeOverwriting = false;
};
