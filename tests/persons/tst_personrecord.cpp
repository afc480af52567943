// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "personrecord.h"

#include <QtTest>

// The person record.
class tst_PersonRecord : public QObject
{
    Q_OBJECT

private slots:
    void newRecordIsEmpty();
    void nameIsCut_data();
    void nameIsCut();
};

// A default-made record must have its date set to zero; a plain double left uninitialised would
// hold an arbitrary value.
void tst_PersonRecord::newRecordIsEmpty()
{
    const PersonRecord fresh;
    QCOMPARE(fresh.BirthDate, 0.0);
    QVERIFY(fresh.FullName().isEmpty());
}

void tst_PersonRecord::nameIsCut_data()
{
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("stored");
    QTest::newRow("25 characters") << "Abcdefghijklmnopqrstuvwxy" << "Abcdefghijklmnopqrst";
    QTest::newRow("21 characters") << "Abcdefghijklmnopqrstu" << "Abcdefghijklmnopqrst";
    QTest::newRow("20 characters") << "Abcdefghijklmnopqrst" << "Abcdefghijklmnopqrst";
    // The limit counts UTF-16 units, not UTF-8 bytes: ten letters, a space and nine more letters
    // make 20, though Cyrillic letters take two bytes each in UTF-8.
    QTest::newRow("Cyrillic 25")   << "Константин Константинопол" << "Константин Константи";
    QTest::newRow("short")         << "Иван" << "Иван";
    QTest::newRow("empty")         << "" << "";
    // Never a split character: an emoji (two UTF-16 units) across the limit
    // goes whole; so does a letter whose combining mark would come 21st.
    QTest::newRow("emoji at 20")   << QStringLiteral("Abcdefghijklmnopqrs\U0001F600z") << "Abcdefghijklmnopqrs";
    // Eighteen letters and the emoji's two units make exactly 20, so it stays and only the z goes.
    QTest::newRow("emoji at 19")   << QStringLiteral("Abcdefghijklmnopqr\U0001F600z") << QStringLiteral("Abcdefghijklmnopqr\U0001F600");
    QTest::newRow("mark at 21")    << QStringLiteral("Андрей Николаевич Ки\u0306й") << "Андрей Николаевич К";
    // The mark is the 20th unit and stays with its letter, the 19th; the letter after it is
    // dropped.
    QTest::newRow("mark at 20")    << QStringLiteral("Андрей Николаевич И\u0306в") << QStringLiteral("Андрей Николаевич И\u0306");
}

void tst_PersonRecord::nameIsCut()
{
    QFETCH(QString, given);
    QFETCH(QString, stored);
    const PersonRecord created(27926.75, given);
    QCOMPARE(created.FullName(), stored);
    QCOMPARE(created.BirthDate, 27926.75);

    // The setter has to cut just as the constructor does. Starting from "x" shows that an empty
    // name really replaces the old one.
    PersonRecord changed(1, QStringLiteral("x"));
    changed.setFullName(given);
    QCOMPARE(changed.FullName(), stored);
    QCOMPARE(changed.BirthDate, 1.0);
}

QTEST_GUILESS_MAIN(tst_PersonRecord)
#include "tst_personrecord.moc"
