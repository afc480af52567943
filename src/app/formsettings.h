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

    // The close: true when the window may close. `save` is the window's close
    // handler, which collects its state once and calls save() with it. A file
    // that cannot be written keeps the window open with the reason and two
    // ways on: retry (after freeing the disk or fixing the rights) or close
    // without saving; another copy's save is asked about. Either way a failed
    // save leaves the file on disk as it was.
    bool saveAtClose(const std::function<void()> &save);
    // The save when the session ends (logout, SIGTERM): no dialog; a failure,
    // or a file another copy changed since this one read it, goes to stderr.
    void saveWithoutQuestions(const std::function<Settings::State()> &collect);

private:
    IniFile &file();
    // Puts the state into the file's text; nothing reaches the disk yet.
    void store(const Settings::State &state);
    bool notRead() const;
    QString notReadMessage() const;
    bool anotherCopySaved() const;

    std::unique_ptr<IniFile> m_file;
    // Set while a close has not yet been told to write over another copy's save.
    bool m_askBeforeOverwriting = false;
};
