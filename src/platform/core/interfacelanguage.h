// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QByteArray>
#include <QLocale>
#include <QStringList>

// The language the program speaks: Russian, the language it is written in,
// or English for those who read no Russian. Everything the user reads
// (texts, month and weekday names, dates) follows the one chosen at start.
namespace InterfaceLanguage {

enum class Language { Russian, English };

// The user's languages in order of preference, as QLocale::uiLanguages()
// lists them ("en-US", "ru", "de-DE" …), and the locale the messages follow
// (LC_ALL, else LC_MESSAGES, else LANG): the first of them that is Russian or
// English; Russian when neither is listed. A C or POSIX messages locale is
// Russian whatever LANGUAGE says: gettext, too, ignores LANGUAGE there.
Language choose(const QStringList &uiLanguages, const QByteArray &messagesLocale);

// choose() for this process's environment.
Language fromEnvironment();

// The language the program shows now: Russian until install() says otherwise.
Language current();

// The locale of dates and of month and weekday names in `language`.
QLocale locale(Language language);

// Makes `language` the program's, for an application object that exists:
// our translation (for Russian only its plural forms), Qt's own texts in
// Russian for Russian (English is what Qt speaks untranslated), and the
// default locale. Returns false when a translation could not be loaded.
bool install(Language language);

} // namespace InterfaceLanguage
