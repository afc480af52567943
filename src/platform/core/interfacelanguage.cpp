// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "interfacelanguage.h"

#include "qttranslations.h"

#include <QCoreApplication>
#include <QTranslator>

namespace {

// Picks Russian or English from the system's interface languages and the locale variables, then
// switches the running application to it. The choice itself changes nothing; install() records the
// language, sets the default locale and replaces the translators of the previous call. The
// recorded language and the translator list are the state kept between calls.
InterfaceLanguage::Language g_current = InterfaceLanguage::Language::Russian;
// Ours and Qt's, as install() last loaded them: a language chosen again
// replaces them.
QList<QTranslator *> g_translators;

// "C", "C.UTF-8", "POSIX": no language at all.
bool isCLocale(const QByteArray &name)
{
    // "C.UTF-8" is cut to "C". An empty name counts as C too, so choose() answers Russian when no
    // locale variable is set.
    const QByteArray base = name.split('.').constFirst();
    return base.isEmpty() || base == "C" || base == "POSIX";
}

// The language part of "en-US", "en_GB.UTF-8", "ru".
QString languageOf(const QString &tag)
{
    QString language = tag;
    // Each cut works on what the last one left: "en_GB.UTF-8" becomes "en_GB.UTF" at the hyphen,
    // then "en" at the underscore.
    for (const QChar stop : {u'-', u'_', u'.', u'@'})
        language = language.section(stop, 0, 0);
    return language.toLower();
}

QByteArray messagesLocale()
{
    // A variable set to nothing is passed over like an unset one.
    for (const char *name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QByteArray value = qgetenv(name);
        if (!value.isEmpty())
            return value;
    }
    return {};
}

} // namespace

namespace InterfaceLanguage {

Language choose(const QStringList &uiLanguages, const QByteArray &messagesLocale)
{
    if (isCLocale(messagesLocale))
        return Language::Russian;
    // Order decides: "de-DE", "en-US", "ru" gives English, as German is skipped.
    for (const QString &tag : uiLanguages) {
        const QString language = languageOf(tag);
        if (language == QLatin1String("ru"))
            return Language::Russian;
        if (language == QLatin1String("en"))
            return Language::English;
    }
    return Language::Russian;
}

Language fromEnvironment()
{
    return choose(QLocale::system().uiLanguages(), messagesLocale());
}

Language current()
{
    return g_current;
}

QLocale locale(Language language)
{
    return language == Language::English ? QLocale(QLocale::English, QLocale::UnitedStates)
                                         : QLocale(QLocale::Russian, QLocale::Russia);
}

bool install(Language language)
{
    // Language and default locale change even when there is no application and the result is
    // false.
    g_current = language;
    QLocale::setDefault(locale(language));
    auto *app = QCoreApplication::instance();
    if (app == nullptr)
        return false;
    for (QTranslator *translator : std::as_const(g_translators)) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    g_translators.clear();
    // Russian is the language of the sources: its file holds only the plural
    // forms ("1 день", "2 дня", "5 дней").
    auto *ours = new QTranslator(app);
    const bool loaded = ours->load(language == Language::English ? QStringLiteral(":/i18n/biorhythms_en.qm")
                                                                 : QStringLiteral(":/i18n/biorhythms_ru.qm"));
    if (loaded && QCoreApplication::installTranslator(ours))
        g_translators << ours;
    else
        delete ours;
    if (language == Language::English)
        return loaded;
    QTranslator *qt = QtTranslations::install(locale(language));
    if (qt)
        g_translators << qt;
    // Without Qt's translation the result is false, yet ours stays installed.
    return qt && loaded;
}

} // namespace InterfaceLanguage
