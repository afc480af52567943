// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "personchoice.h"
#include "commanderror.h"
#include "inifile.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QCoreApplication>

namespace {

// Only words the failure; the constructor throws it. The file is opened a second time to learn the
// cause: if that succeeds, the contents are blamed, otherwise the system's own error text is
// quoted.
QString unreadable(const QString &path)
{
    QString reason;
    if (QFileInfo(path).isDir()) {
        reason = QCoreApplication::translate("PersonChoice", "это папка");
    } else {
        QFile file(path);
        reason = file.open(QIODevice::ReadOnly) ? QCoreApplication::translate("PersonChoice", "файл слишком велик или повреждён")
                                                : file.errorString();
    }
    return QCoreApplication::translate("PersonChoice", "не удалось прочитать файл настроек «%1»: %2").arg(path, reason);
}

} // namespace

// Once this returns, m_index lies within the list, which person() relies on.
PersonChoice::PersonChoice(const QString &person)
{
    const IniFile ini(Settings::filePath());
    if (ini.readFailed())
        throw ECommandError(unreadable(ini.path()));
    m_state = Settings::load(ini);
    m_builtIn = !QFileInfo::exists(ini.path());
    const int count = int(m_state.persons.size());
    // Must come before the choice below, whose fallback index 0 needs at least one person.
    if (count == 0)
        throw ECommandError(QCoreApplication::translate("PersonChoice", "в файле настроек «%1» нет ни одного человека").arg(ini.path()));

    if (person.isEmpty()) {
        // As the main window selects at start: the saved line, or the first.
        m_index = (m_state.line >= 0 && m_state.line < count) ? m_state.line : 0;
        return;
    }
    // Digits only: toInt alone would also take a sign, so "+2" is looked up as a name.
    static const QRegularExpression number(QStringLiteral("^[0-9]+$"));
    if (number.match(person).hasMatch()) {
        bool ok = false;
        const int n = person.toInt(&ok);
        // With three persons "2" gives index 1, while "0", "7" or an overflowing number falls
        // through to the names.
        if (ok && n >= 1 && n <= count) {
            m_index = n - 1;
            return;
        }
    }
    // Case counts, and the first of several namesakes wins; the others are reached by number.
    for (int i = 0; i < count; ++i) {
        if (m_state.persons.at(i).name == person) {
            m_index = i;
            return;
        }
    }
    throw ECommandError(QCoreApplication::translate("PersonChoice", "в списке нет человека «%1»: укажите номер от 1 до %2 или точное имя")
                            .arg(person)
                            .arg(count));
}
