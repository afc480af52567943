// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "personbox.h"

#include <QAbstractItemView>
#include <QScreen>
#include <QStyle>
#include <QStyleFactory>
#include <QSignalSpy>
#include <QStringListModel>
#include <QtTest>

#include <memory>

// The person selector: it shows a list it does not own (here a plain string
// list stands for the persons), one line a row.
class tst_PersonBox : public QObject
{
    Q_OBJECT

private:
    static QStringList texts(const PersonBox &box)
    {
        QStringList out;
        for (int i = 0; i < box.count(); ++i)
            out << box.itemText(i);
        return out;
    }
    static bool shaped(const PersonBox &box) { return !(box.font().styleStrategy() & QFont::PreferNoShaping); }

private slots:
    void showsTheListAsItChanges();
    void rowsAddedKeepTheSelection_data();
    void rowsAddedKeepTheSelection();
    void setSelectedIndex_data();
    void setSelectedIndex();
    void codeEmitsNoPick();
    void userPickEmits();
    void shapesOnlyWhenANameNeedsIt();
    void hintFollowsTheCutName();
    void listNoWiderThanTheScreen();
};

void tst_PersonBox::showsTheListAsItChanges()
{
    QStringListModel list({"Иван", "Ольга", "Пётр"});
    PersonBox box;
    QVERIFY(!box.isEditable());
    box.setPersons(&list);
    QCOMPARE(texts(box), (QStringList{"Иван", "Ольга", "Пётр"}));
    QCOMPARE(box.selectedIndex(), -1);
    QCOMPARE(box.selectedText(), QString());

    box.setSelectedIndex(1);
    list.setData(list.index(1), QStringLiteral("Ольга Сергеевна Петрова"));
    QCOMPARE(box.selectedText(), QStringLiteral("Ольга Сергеевна Петрова"));
    list.removeRows(0, 1);
    QCOMPARE(texts(box), (QStringList{"Ольга Сергеевна Петрова", "Пётр"}));
    list.setStringList({"Анна"});
    QCOMPARE(texts(box), QStringList{"Анна"});
}

void tst_PersonBox::rowsAddedKeepTheSelection_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<int>("selected");
    QTest::addColumn<int>("at");
    QTest::newRow("into an empty list") << QStringList{} << -1 << 0;
    QTest::newRow("at the end, none selected") << QStringList{"Иван"} << -1 << 1;
    QTest::newRow("at the end, the first selected") << QStringList{"Иван", "Ольга"} << 0 << 2;
}

// The combo box would select the first line put into an empty list by itself.
void tst_PersonBox::rowsAddedKeepTheSelection()
{
    QFETCH(QStringList, before);
    QFETCH(int, selected);
    QFETCH(int, at);
    QStringListModel list(before);
    PersonBox box;
    box.setPersons(&list);
    box.setSelectedIndex(selected);
    QSignalSpy picked(&box, &PersonBox::personPicked);
    list.insertRows(at, 1);
    list.setData(list.index(at), QStringLiteral("Анна"));
    QCOMPARE(box.count(), before.size() + 1);
    QCOMPARE(box.itemText(at), QStringLiteral("Анна"));
    QCOMPARE(box.selectedIndex(), selected);
    QCOMPARE(picked.count(), 0);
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
    QStringListModel list({"a", "b", "c"});
    PersonBox box;
    box.setPersons(&list);
    box.setSelectedIndex(1);
    box.setSelectedIndex(index);
    QCOMPARE(box.selectedIndex(), selected);
    QCOMPARE(box.selectedText(), selected < 0 ? QString() : list.stringList().at(selected));
}

// Neither the code's selection nor the list's changes count as a pick; the
// code's selection changes the box quietly.
void tst_PersonBox::codeEmitsNoPick()
{
    QStringListModel list;
    PersonBox box;
    QSignalSpy picked(&box, &PersonBox::personPicked);
    box.setPersons(&list);
    list.setStringList({"a", "b", "c"});
    QSignalSpy changed(&box, &QComboBox::currentIndexChanged);
    box.setSelectedIndex(2);
    box.setSelectedIndex(0);
    box.setSelectedIndex(-1);
    QCOMPARE(changed.count(), 0);
    box.setSelectedIndex(1);
    list.setData(list.index(0), QStringLiteral("z"));
    list.insertRows(3, 1);
    list.removeRows(1, 1);
    list.setStringList({"d"});
    QCOMPARE(box.selectedIndex(), -1);
    QCOMPARE(picked.count(), 0);
}

void tst_PersonBox::userPickEmits()
{
    QStringListModel list({"a", "b", "c"});
    PersonBox box;
    box.setPersons(&list);
    box.setSelectedIndex(0);
    QSignalSpy picked(&box, &PersonBox::personPicked);
    QTest::keyClick(&box, Qt::Key_Down);
    QCOMPARE(box.selectedIndex(), 1);
    QCOMPARE(picked.count(), 1);
    QCOMPARE(picked.last().first().toInt(), 1);
    QTest::keyClick(&box, Qt::Key_End);
    QCOMPARE(box.selectedIndex(), 2);
    QCOMPARE(picked.count(), 2);
    QCOMPARE(picked.last().first().toInt(), 2);
}

// Latin and Cyrillic names are laid out without shaping, as the window's own
// words are; the box shapes from the moment one name needs it, and stops once
// no name does, however the names came and went.
void tst_PersonBox::shapesOnlyWhenANameNeedsIt()
{
    const QString arabic = QStringLiteral("\u0644\u064a\u0644\u0649");
    QStringListModel list({"Иванов Иван", "John Smith"});
    PersonBox box;
    box.setPersons(&list);
    QVERIFY(!shaped(box));
    list.insertRows(2, 1);
    list.setData(list.index(2), arabic);
    QVERIFY(shaped(box));
    list.removeRows(2, 1);
    QVERIFY(!shaped(box));
    list.setData(list.index(1), QStringLiteral("Mu\u0308ller"));   // a combining diaeresis
    QVERIFY(shaped(box));
    list.setData(list.index(1), QStringLiteral("M\u00fcller"));
    QVERIFY(!shaped(box));
    list.setStringList({"Anna", arabic});
    QVERIFY(shaped(box));
    list.setStringList({"Anna"});
    QVERIFY(!shaped(box));
    // A list the box is given later counts from its own names.
    QStringListModel other({arabic});
    box.setPersons(&other);
    QVERIFY(shaped(box));
}

// The hint holds the whole name while the box shows only its beginning,
// whatever changed: the selection, the name, the box's width or its font.
void tst_PersonBox::hintFollowsTheCutName()
{
    const QString longName = QStringLiteral("Ольга Константиновна");
    QStringListModel list({"Анна", longName});
    PersonBox box;
    box.setGeometry(0, 0, 102, 21);
    box.setPersons(&list);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QCOMPARE(box.toolTip(), QString());
    box.setSelectedIndex(1);
    QVERIFY(box.shownText() != longName);
    QCOMPARE(box.toolTip(), longName);
    QTest::keyClick(&box, Qt::Key_Up);   // the user's pick
    QCOMPARE(box.selectedIndex(), 0);
    QCOMPARE(box.toolTip(), QString());
    list.setData(list.index(0), longName);
    QCOMPARE(box.toolTip(), longName);
    list.setData(list.index(1), QStringLiteral("Пётр"));   // not the one shown
    QCOMPARE(box.toolTip(), longName);
    box.resize(400, 21);
    QCOMPARE(box.shownText(), longName);
    QCOMPARE(box.toolTip(), QString());
    QFont small = box.font();
    small.setPixelSize(4);
    box.resize(102, 21);
    box.setFont(small);
    QCOMPARE(box.shownText(), longName);
    QCOMPARE(box.toolTip(), QString());
    list.removeRows(0, 1);   // the box selects the next one itself
    QCOMPARE(box.selectedIndex(), 0);
    QCOMPARE(box.toolTip(), QString());
}

// However long a name in however large a font, the list stays on the screen
// (here a list of lines of their own, as the Windows style drops down).
void tst_PersonBox::listNoWiderThanTheScreen()
{
    QStringListModel list({"Анна", QStringLiteral("Ш").repeated(20)});
    const std::unique_ptr<QStyle> windows(QStyleFactory::create(QStringLiteral("Windows")));
    PersonBox box;
    box.setStyle(windows.get());
    QFont large = box.font();
    large.setPixelSize(200);
    box.setFont(large);
    box.setGeometry(0, 0, 102, 21);
    box.setPersons(&list);
    box.setSelectedIndex(1);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    const int screen = box.screen()->availableGeometry().width();
    QVERIFY(box.fontMetrics().horizontalAdvance(list.stringList().at(1)) > screen);
    box.showPopup();
    QWidget *popup = box.view()->window();
    QVERIFY(QTest::qWaitForWindowExposed(popup));
    QVERIFY2(popup->width() <= screen, qPrintable(QStringLiteral("%1 pixels on a screen of %2").arg(popup->width()).arg(screen)));
    QVERIFY(popup->width() > screen / 2);
    box.hidePopup();
}

QTEST_MAIN(tst_PersonBox)
#include "tst_personbox.moc"
