// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qttranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

QTranslator *QtTranslations::install(const QLocale &language)
{
    auto *app = QCoreApplication::instance();
    if (app == nullptr)
        return nullptr;
    // "qtbase" holds the widgets, dialogs and print support; the umbrella
    // "qt" file would drag in the translations of modules we never load.
    auto *translator = new QTranslator(app);
    if (!translator->load(language, QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return nullptr;
    }
    if (!QCoreApplication::installTranslator(translator)) {
        delete translator;
        return nullptr;
    }
    return translator;
}
