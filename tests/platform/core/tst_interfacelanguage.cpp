// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "interfacelanguage.h"

#include <QtTest>

using InterfaceLanguage::Language;

// Checks the choice between English and Russian made from two inputs, a list of UI languages and
// the name of the messages locale. Qt Test pairs choose() with choose_data() by the suffix and
// runs it once for each row. The environment in a row's name is only a label: nothing here sets
// it, and the values are passed in by hand.
class tst_InterfaceLanguage : public QObject
{
    Q_OBJECT
private slots:
    void choose_data();
    void choose();
};

// uiLanguages as Qt lists them for the environment named in the row.
void tst_InterfaceLanguage::choose_data()
{
    // Names and types must match the QFETCH calls in choose(), and each row streams its values in
    // this column order.
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<QByteArray>("messages");
    QTest::addColumn<Language>("language");
    QTest::newRow("LANG=en_US.UTF-8") << QStringList{"en-US", "en-Latn-US", "en"} << QByteArray("en_US.UTF-8")
                                      << Language::English;
    QTest::newRow("LANG=en_GB.UTF-8") << QStringList{"en-GB", "en-Latn-GB"} << QByteArray("en_GB.UTF-8")
                                      << Language::English;
    QTest::newRow("LANG=ru_RU.UTF-8") << QStringList{"ru-RU", "ru-Cyrl-RU", "ru"} << QByteArray("ru_RU.UTF-8")
                                      << Language::Russian;
    // The order of the list decides: "en" stands before "ru", and the German locale does not
    // matter.
    QTest::newRow("LANGUAGE=en:ru, LANG=de_DE")
        << QStringList{"en", "en-Latn-US", "en-US", "ru", "ru-Cyrl-RU", "ru-RU"} << QByteArray("de_DE.UTF-8")
        << Language::English;
    QTest::newRow("LANGUAGE=ru:en, LANG=en_US")
        << QStringList{"ru", "ru-Cyrl-RU", "ru-RU", "en", "en-Latn-US", "en-US"} << QByteArray("en_US.UTF-8")
        << Language::Russian;
    // An unsupported first language does not end the search, and ru_RU does not outweigh the "en"
    // further down.
    QTest::newRow("LANGUAGE=de:en: German passed over")
        << QStringList{"de", "de-Latn-DE", "de-DE", "en", "en-Latn-US", "en-US"} << QByteArray("ru_RU.UTF-8")
        << Language::English;
    QTest::newRow("LANGUAGE=de:fr: neither") << QStringList{"de", "de-DE", "fr", "fr-FR"} << QByteArray("de_DE.UTF-8")
                                             << Language::Russian;
    QTest::newRow("LANG=de_DE.UTF-8") << QStringList{"de-DE", "de-Latn-DE", "de"} << QByteArray("de_DE.UTF-8")
                                      << Language::Russian;
    QTest::newRow("LANG=C") << QStringList{"C"} << QByteArray("C") << Language::Russian;
    QTest::newRow("LANG=C.UTF-8") << QStringList{"C"} << QByteArray("C.UTF-8") << Language::Russian;
    QTest::newRow("LANG=POSIX") << QStringList{"C"} << QByteArray("POSIX") << Language::Russian;
    QTest::newRow("nothing set") << QStringList{"C"} << QByteArray() << Language::Russian;
    // The list alone would give English, as in the "en:ru" row; the C locale overrules it.
    QTest::newRow("LANGUAGE=en, LANG=C") << QStringList{"en", "en-Latn-US", "en-US"} << QByteArray("C")
                                         << Language::Russian;
    QTest::newRow("LANGUAGE=en, LC_ALL=C.UTF-8") << QStringList{"en", "en-Latn-US", "en-US"} << QByteArray("C.UTF-8")
                                                 << Language::Russian;
    QTest::newRow("LC_MESSAGES=en_GB, LANG=ru_RU") << QStringList{"en-GB", "en-Latn-GB"} << QByteArray("en_GB.UTF-8")
                                                   << Language::English;
    // Guards against matching by prefix: "eng" starts with "en" but must still fall back to
    // Russian.
    QTest::newRow("an English that is not en: 'eng'") << QStringList{"eng"} << QByteArray("eng")
                                                       << Language::Russian;
}

void tst_InterfaceLanguage::choose()
{
    QFETCH(QStringList, uiLanguages);
    QFETCH(QByteArray, messages);
    QFETCH(Language, language);
    QCOMPARE(InterfaceLanguage::choose(uiLanguages, messages), language);
}

// Builds a QCoreApplication, so the test needs no display.
QTEST_GUILESS_MAIN(tst_InterfaceLanguage)
#include "tst_interfacelanguage.moc"
