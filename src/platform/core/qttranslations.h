// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QLocale>

class QTranslator;

// Qt's own words in the interface language: the context menus of the edit
// fields, the file dialog, the print dialog and the print service's messages
// come from Qt, not from us, and are English unless Qt's translation is
// loaded. Debian ships them in qt6-translations-l10n.
namespace QtTranslations {

// Loads Qt's translation for `language` into the running application and
// returns it, owned by the application. Null when there is none (the package
// is missing, or Qt has no translation for that language); Qt then speaks
// English, as before.
QTranslator *install(const QLocale &language);

}
