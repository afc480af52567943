// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "formsettings.h"
#include "errorbox.h"
#include "errors.h"
#include "inifile.h"

#include <cstdio>

namespace {

// Thrown by save() during a close when another copy wrote the file since
// this one read it: the close asks before anything is written.
struct AnotherCopySaved
{
};

} // namespace

FormSettings::FormSettings() = default;
FormSettings::~FormSettings() = default;

Settings::State FormSettings::read()
{
    m_file = std::make_unique<IniFile>(Settings::filePath());
    if (m_file->readFailed())
        ErrorBox::show(m_file->readFailureMessage());
    return Settings::load(*m_file);
}

IniFile &FormSettings::file()
{
    if (!m_file)
        m_file = std::make_unique<IniFile>(Settings::filePath());
    return *m_file;
}

void FormSettings::store(const Settings::State &state)
{
    Settings::store(file(), state);
}

void FormSettings::save(const Settings::State &state)
{
    store(state);
    if (m_askBeforeOverwriting && anotherCopySaved())
        throw AnotherCopySaved{};
    file().updateFile();
}

bool FormSettings::notRead() const
{
    return m_file && m_file->readFailed();
}

QString FormSettings::notReadMessage() const
{
    return EIniFileNotRead(m_file->path(), m_file->readError()).message();
}

bool FormSettings::anotherCopySaved() const
{
    return m_file && m_file->isModified() && m_file->changedOnDisk();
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
            choice = ErrorBox::ask(QStringLiteral("Файл настроек %1 изменён после того, как программа его прочитала: "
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
    QString failure;
    if (notRead()) {
        failure = notReadMessage();
    } else {
        ErrorBox::attempt([&] {
            store(collect());
            if (anotherCopySaved())
                throw Exception(QStringLiteral("%1 was not saved: another copy of the program changed it since this one read it")
                                    .arg(file().path()));
            file().updateFile();
        }, &failure);
    }
    if (!failure.isEmpty())
        std::fprintf(stderr, "%s\n", failure.toLocal8Bit().constData());
}
