// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "formsettings.h"
#include "errorbox.h"
#include "errors.h"
#include "filelock.h"
#include "inifile.h"
#include "safefile.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <new>
#include <QCoreApplication>

namespace {

// Thrown by save() during a close when another copy wrote the file since
// this one read it and changed a value this one changed too: the close asks
// before anything is written.
struct AnotherCopySaved
{
};

} // namespace

FormSettings::FormSettings() = default;
FormSettings::~FormSettings() = default;

Settings::State FormSettings::read()
{
    m_file = std::make_unique<IniFile>(Settings::filePath());
    Settings::State state;
    try {
        state = Settings::load(*m_file);
    } catch (const std::bad_alloc &) {
        // The persons did not fit in memory: the file counts as not read.
        state = {};
        m_file->forgetContents(SafeFile::systemError(ENOMEM));
        state = Settings::load(*m_file);
    }
    if (m_file->readFailed())
        ErrorBox::show(m_file->readFailureMessage());
    m_loaded = state;
    return state;
}

IniFile &FormSettings::file()
{
    if (!m_file)
        m_file = std::make_unique<IniFile>(Settings::filePath());
    return *m_file;
}

void FormSettings::save(const Settings::State &state)
{
    write(state, m_askBeforeOverwriting);
}

void FormSettings::write(const Settings::State &state, bool askOnConflict)
{
    IniFile &ini = file();
    if (ini.readFailed())
        throw EIniFileNotRead(ini.path(), ini.readError());
    // "Read again, compare, write" must not interleave with another copy's:
    // two copies ended together (a logout) would each see the file unchanged.
    QDir().mkpath(QFileInfo(ini.path()).absolutePath());
    const FileLock lock(ini.path());
    if (lock.busy())
        throw EIniFileException(ini.path(), lock.error());

    if (ini.changedOnDisk()) {
        IniFile disk(ini.path());
        // A file deleted meanwhile (its folder removed) is no other copy's
        // doing: this copy's settings are written whole, as on a first start.
        if (!disk.readFailed() && disk.existed()) {
            writeOnTop(std::move(disk), state, askOnConflict);
            return;
        }
    }
    Settings::store(ini, state);
    ini.updateFile();
    m_loaded = state;
}

namespace {

// The selected index as the main window takes it: outside the list, the first person.
int shownLine(const Settings::State &state)
{
    if (state.persons.isEmpty())
        return -1;
    return state.line >= 0 && state.line < state.persons.size() ? state.line : 0;
}

} // namespace

void FormSettings::writeOnTop(IniFile disk, const Settings::State &ours, bool askOnConflict)
{
    // Another copy wrote the file since this one read it. Only what this
    // copy changed goes on top of what is there now, value by value: the
    // birth-date flag, the algorithm, the selection, the person list (whose
    // count and entries are one value), the critical-day marks. A value both copies changed, to
    // different ends, is this copy's unless the user is there to be asked.
    const Settings::State theirs = Settings::load(disk);
    Settings::State merged = theirs;
    bool conflict = false;
    const auto take = [&](auto value, auto apply) {
        if (value(ours) == value(m_loaded))
            return;
        if (value(theirs) != value(m_loaded) && value(theirs) != value(ours))
            conflict = true;
        apply(merged);
    };
    take([](const Settings::State &s) { return s.showBirth; }, [&](Settings::State &m) { m.showBirth = ours.showBirth; });
    take([](const Settings::State &s) { return Settings::standardAlgorithm(s); }, [&](Settings::State &m) {
        m.easy = ours.easy;
        m.hard = ours.hard;
    });
    take([](const Settings::State &s) { return s.persons; }, [&](Settings::State &m) { m.persons = ours.persons; });
    take(shownLine, [&](Settings::State &m) { m.line = ours.line; });
    take([](const Settings::State &s) { return s.criticalDays; }, [&](Settings::State &m) { m.criticalDays = ours.criticalDays; });
    if (conflict && askOnConflict)
        throw AnotherCopySaved{};
    Settings::store(disk, merged);
    disk.updateFile();
    *m_file = std::move(disk);
    m_loaded = merged;
}

void FormSettings::checkRoom(const Settings::State &state)
{
    IniFile copy = file();
    Settings::store(copy, state);
    const int limit = int(IniFile::MaxFileSize);
    if (copy.bytes().size() > limit)
        throw Exception(QCoreApplication::translate("FormSettings",
                                                    "Личность не добавлена: файл настроек %1 стал бы больше %n байт, "
                                                    "и программа не смогла бы его прочитать.",
                                                    nullptr, limit)
                            .arg(copy.path()));
}

bool FormSettings::notRead() const
{
    return m_file && m_file->readFailed();
}

QString FormSettings::notReadMessage() const
{
    return EIniFileNotRead(m_file->path(), m_file->readError()).message();
}

bool FormSettings::saveAtClose(const std::function<void()> &save)
{
    if (notRead()) {
        ErrorBox::show(notReadMessage());
        return true;
    }
    bool overwrite = false;
    for (;;) {
        bool changed = false;
        QString failure;
        m_askBeforeOverwriting = !overwrite;
        const bool saved = ErrorBox::attempt([&] {
            try {
                save();
            } catch (const AnotherCopySaved &) {
                changed = true;
            }
        }, &failure);
        m_askBeforeOverwriting = false;
        if (saved && !changed)
            return true;
        using Choice = ErrorBox::Choice;
        Choice choice;
        if (changed) {
            // Either answer loses one copy's changes, so Enter does neither.
            choice = ErrorBox::ask(QCoreApplication::translate("FormSettings", "Файл настроек %1 изменён после того, как программа его прочитала: "
                                                  "вероятно, его записала другая копия программы. "
                                                  "Перезаписать его списком этого окна?").arg(file().path()),
                                   {Choice::Stay, Choice::Overwrite, Choice::CloseWithoutSaving});
        } else {
            choice = ErrorBox::ask(failure, {Choice::Retry, Choice::CloseWithoutSaving});
        }
        if (choice == Choice::CloseWithoutSaving)
            return true;
        if (choice == Choice::Stay)
            return false;
        overwrite = overwrite || choice == Choice::Overwrite;
    }
}

void FormSettings::saveWithoutQuestions(const std::function<Settings::State()> &collect)
{
    // No one is there to answer: what another copy wrote meanwhile is kept
    // and this copy's changes go on top of it.
    QString failure;
    if (notRead())
        failure = notReadMessage();
    else
        ErrorBox::attempt([&] { write(collect(), false); }, &failure);
    if (!failure.isEmpty())
        std::fprintf(stderr, "%s\n", failure.toLocal8Bit().constData());
}
