// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "errors.h"
#include "personbox.h"
#include "tfio.h"

#include <QSignalSpy>
#include <QtTest>

// The person selector that holds the program's list of persons.
class tst_PersonBox : public QObject
{
    Q_OBJECT

private:
    // A box with one person per name, born on consecutive days from day 100.
    static void fill(TPersonBox &box, const QStringList &names)
    {
        double day = 100;
        for (const QString &name : names)
            box.appendPerson(name, std::make_unique<TFIO>(day++, name));
    }
    static QStringList texts(const TPersonBox &box)
    {
        QStringList out;
        for (int i = 0; i < box.count(); ++i)
            out << box.itemTextAt(i);
        return out;
    }
    static QStringList names(const TPersonBox &box)
    {
        QStringList out;
        for (int i = 0; i < box.personCount(); ++i)
            out << box.person(i).FullName();
        return out;
    }
    template<typename F>
    static QString failure(F &&call)
    {
        try {
            call();
        } catch (const EListError &e) {
            return e.message();
        }
        return QStringLiteral("no failure");
    }

private slots:
    void appendKeepsOrderAndSelection();
    void emptyNameAndDuplicates();
    void indexOutsideTheList_data();
    void indexOutsideTheList();
    void emptyList();
    void deletePerson_data();
    void deletePerson();
    void setSelectedIndex_data();
    void setSelectedIndex();
    void replaceTextKeepsPerson();
    void codeEmitsNoPick();
    void userPickEmits();
    void manyPersons();
    void shapesOnlyWhenANameNeedsIt();
};

void tst_PersonBox::appendKeepsOrderAndSelection()
{
    TPersonBox box;
    QVERIFY(!box.isEditable());
    fill(box, {QStringLiteral("Иван"), QStringLiteral("Ольга"), QStringLiteral("Пётр")});
    QCOMPARE(box.selectedIndex(), -1);
    QCOMPARE(box.personCount(), 3);
    QCOMPARE(texts(box), QStringList({QStringLiteral("Иван"), QStringLiteral("Ольга"), QStringLiteral("Пётр")}));
    QCOMPARE(box.person(2).BirthDate, 102.0);

    box.setSelectedIndex(1);
    box.appendPerson(QStringLiteral("Анна"), std::make_unique<TFIO>(5, QStringLiteral("Анна")));
    QCOMPARE(box.selectedIndex(), 1);
    QCOMPARE(box.selectedText(), QStringLiteral("Ольга"));
    QCOMPARE(box.selectedPerson().FullName(), QStringLiteral("Ольга"));
    QCOMPARE(box.itemTextAt(3), QStringLiteral("Анна"));
}

void tst_PersonBox::emptyNameAndDuplicates()
{
    TPersonBox box;
    box.appendPerson(QString(), std::make_unique<TFIO>(10, QString()));
    box.appendPerson(QStringLiteral("Иван"), std::make_unique<TFIO>(20, QStringLiteral("Иван")));
    box.appendPerson(QStringLiteral("Иван"), std::make_unique<TFIO>(20, QStringLiteral("Иван")));
    QCOMPARE(box.count(), 3);
    QCOMPARE(box.personCount(), 3);
    QCOMPARE(box.itemTextAt(0), QString());
    QCOMPARE(box.person(0).FullName(), QString());
    box.setSelectedIndex(0);
    QCOMPARE(box.selectedIndex(), 0);
    QCOMPARE(box.selectedText(), QString());

    // Same name and date: two items, two records.
    QVERIFY(&box.person(1) != &box.person(2));
    box.person(1).BirthDate = 21;
    QCOMPARE(box.person(2).BirthDate, 20.0);
}

void tst_PersonBox::indexOutsideTheList_data()
{
    QTest::addColumn<int>("index");
    QTest::newRow("-1")   << -1;
    QTest::newRow("-2")   << -2;
    QTest::newRow("count") << 3;
    QTest::newRow("far")  << 1000;
}

void tst_PersonBox::indexOutsideTheList()
{
    QFETCH(int, index);
    TPersonBox box;
    fill(box, {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    box.setSelectedIndex(1);
    const QString expected = QStringLiteral("List index out of bounds (%1)").arg(index);
    QCOMPARE(failure([&] { box.person(index); }), expected);
    QCOMPARE(failure([&] { box.itemTextAt(index); }), expected);
    QCOMPARE(failure([&] { box.setItemTextAt(index, QStringLiteral("x")); }), expected);
    QCOMPARE(failure([&] { box.deletePerson(index); }), expected);
    // Nothing was changed by the failed calls.
    QCOMPARE(texts(box), QStringList({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}));
    QCOMPARE(names(box), texts(box));
    QCOMPARE(box.selectedIndex(), 1);
}

void tst_PersonBox::emptyList()
{
    TPersonBox box;
    QCOMPARE(box.selectedIndex(), -1);
    QCOMPARE(box.selectedText(), QString());
    QCOMPARE(failure([&] { box.selectedPerson(); }), QStringLiteral("List index out of bounds (-1)"));

    // Emptied by deletes: the same.
    fill(box, {QStringLiteral("a")});
    box.setSelectedIndex(0);
    box.deletePerson(0);
    QCOMPARE(box.personCount(), 0);
    QCOMPARE(box.count(), 0);
    QCOMPARE(box.selectedIndex(), -1);
    QCOMPARE(box.selectedText(), QString());
    QCOMPARE(failure([&] { box.selectedPerson(); }), QStringLiteral("List index out of bounds (-1)"));
}

void tst_PersonBox::deletePerson_data()
{
    QTest::addColumn<int>("selectedBefore");
    QTest::addColumn<int>("deleted");
    QTest::addColumn<int>("selectedAfter");
    QTest::addColumn<QStringList>("left");
    const QStringList ac{QStringLiteral("a"), QStringLiteral("c")};
    QTest::newRow("middle, first selected")  << 0 << 1 << 0 << ac;
    QTest::newRow("middle, itself selected") << 1 << 1 << -1 << ac;
    QTest::newRow("middle, last selected")   << 2 << 1 << 1 << ac;
    QTest::newRow("middle, none selected")   << -1 << 1 << -1 << ac;
    QTest::newRow("first, itself selected")  << 0 << 0 << -1 << QStringList{QStringLiteral("b"), QStringLiteral("c")};
    QTest::newRow("last, itself selected")   << 2 << 2 << -1 << QStringList{QStringLiteral("a"), QStringLiteral("b")};
    QTest::newRow("last, first selected")    << 0 << 2 << 0 << QStringList{QStringLiteral("a"), QStringLiteral("b")};
}

void tst_PersonBox::deletePerson()
{
    QFETCH(int, selectedBefore);
    QFETCH(int, deleted);
    QFETCH(int, selectedAfter);
    QFETCH(QStringList, left);
    TPersonBox box;
    fill(box, {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    const TFIO *third = &box.person(2);
    box.setSelectedIndex(selectedBefore);
    QSignalSpy picked(&box, &TPersonBox::personPicked);
    QSignalSpy changed(&box, &QComboBox::currentIndexChanged);

    box.deletePerson(deleted);
    QCOMPARE(texts(box), left);
    QCOMPARE(names(box), left);        // items and records stay paired
    QCOMPARE(box.selectedIndex(), selectedAfter);
    QCOMPARE(picked.count(), 0);
    QCOMPARE(changed.count(), 0);
    if (deleted < 2)
        QCOMPARE(&box.person(1), third);   // the records after it moved up, not copied
}

void tst_PersonBox::setSelectedIndex_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("selected");
    QTest::newRow("first")   << 0 << 0;
    QTest::newRow("last")    << 2 << 2;
    QTest::newRow("none")    << -1 << -1;
    QTest::newRow("-5")      << -5 << -1;
    QTest::newRow("count")   << 3 << -1;
    QTest::newRow("7")       << 7 << -1;
}

void tst_PersonBox::setSelectedIndex()
{
    QFETCH(int, index);
    QFETCH(int, selected);
    TPersonBox box;
    fill(box, {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    box.setSelectedIndex(1);
    box.setSelectedIndex(index);
    QCOMPARE(box.selectedIndex(), selected);
    QCOMPARE(box.selectedText(), selected < 0 ? QString() : box.itemTextAt(selected));
}

void tst_PersonBox::replaceTextKeepsPerson()
{
    TPersonBox box;
    fill(box, {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    box.setSelectedIndex(1);
    const TFIO *record = &box.person(1);
    const QString longName = QStringLiteral("Абвгдеёжзийклмнопрстуфхцч");   // 25 characters
    box.person(1).setFullName(longName);
    box.setItemTextAt(1, longName);
    QCOMPARE(box.itemTextAt(1), longName);
    QCOMPARE(box.selectedText(), longName);
    QCOMPARE(&box.person(1), record);
    QCOMPARE(box.person(1).FullName(), longName.left(20));
    QCOMPARE(box.selectedIndex(), 1);
    QCOMPARE(box.itemTextAt(2), QStringLiteral("c"));
}

void tst_PersonBox::codeEmitsNoPick()
{
    TPersonBox box;
    QSignalSpy picked(&box, &TPersonBox::personPicked);
    QSignalSpy changed(&box, &QComboBox::currentIndexChanged);
    fill(box, {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    box.setSelectedIndex(2);
    box.setSelectedIndex(0);
    box.setItemTextAt(0, QStringLiteral("z"));
    box.deletePerson(1);
    box.setSelectedIndex(-1);
    QCOMPARE(picked.count(), 0);
    QCOMPARE(changed.count(), 0);
}

void tst_PersonBox::userPickEmits()
{
    TPersonBox box;
    fill(box, {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    box.setSelectedIndex(0);
    QSignalSpy picked(&box, &TPersonBox::personPicked);
    QTest::keyClick(&box, Qt::Key_Down);
    QCOMPARE(box.selectedIndex(), 1);
    QCOMPARE(picked.count(), 1);
    QTest::keyClick(&box, Qt::Key_End);
    QCOMPARE(box.selectedIndex(), 2);
    QCOMPARE(picked.count(), 2);
}

void tst_PersonBox::manyPersons()
{
    // A settings file may name thousands of persons; filling must stay quick.
    TPersonBox box;
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < 10000; ++i)
        box.appendPerson(QString::number(i), std::make_unique<TFIO>(i, QString::number(i)));
    box.setSelectedIndex(9999);
    QCOMPARE(box.selectedPerson().BirthDate, 9999.0);
    QCOMPARE(box.itemTextAt(5000), QStringLiteral("5000"));
    QVERIFY2(timer.elapsed() < 10000, qPrintable(QStringLiteral("took %1 ms").arg(timer.elapsed())));
}

// Latin and Cyrillic names are laid out without shaping, as the window's own
// words are; the box shapes from the moment one name needs it, and stops once
// no name does.
void tst_PersonBox::shapesOnlyWhenANameNeedsIt()
{
    const auto shaped = [](const TPersonBox &box) { return !(box.font().styleStrategy() & QFont::PreferNoShaping); };
    const QString arabic = QStringLiteral("\u0644\u064a\u0644\u0649");
    TPersonBox box;
    fill(box, {QStringLiteral("Иванов Иван"), QStringLiteral("John Smith")});
    QVERIFY(!shaped(box));
    fill(box, {arabic});
    QVERIFY(shaped(box));
    box.deletePerson(2);
    QVERIFY(!shaped(box));
    box.setItemTextAt(1, QStringLiteral("Mu\u0308ller"));   // a combining diaeresis
    QVERIFY(shaped(box));
    box.setItemTextAt(1, QStringLiteral("M\u00fcller"));
    QVERIFY(!shaped(box));
}

QTEST_MAIN(tst_PersonBox)
#include "tst_personbox.moc"
