// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's list of persons: loading, adding, changing, deleting and
// selecting, the name rule and the add check, and what a view of it is told.
#include "errors.h"
#include "personlist.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

// A list of the named persons (birth dates 1, 2, 3 ...), the given one selected.
std::unique_ptr<PersonList> listOf(const QStringList &names, int selected = -1)
{
    // Callers attach their signal spies after this returns, so the signals that load() and
    // select() send here are not counted in a test.
    auto list = std::make_unique<PersonList>();
    std::vector<PersonRecord> persons;
    // Dates follow the order of the names: in a list of two, person 0 has 1.0 and person 1 has
    // 2.0.
    for (int i = 0; i < names.size(); ++i)
        persons.emplace_back(double(i + 1), names.at(i));
    list->load(std::move(persons));
    // Selecting has to come after loading, as a freshly loaded list has nothing selected; the
    // default of -1 keeps it that way.
    list->select(selected);
    return list;
}

// Reads each row through the model's own data(), as an attached view would, so a comparison covers
// the displayed texts, their order and the row count together.
QStringList texts(const PersonList &list)
{
    QStringList out;
    for (int row = 0; row < list.rowCount(); ++row)
        out << list.data(list.index(row)).toString();
    return out;
}

// Longer than a stored name may be, so the stored and the typed form differ. The refused add also
// relies on its first letter, which survives the cut.
const QString Long = QStringLiteral("Александра Константиновна");   // 25 letters

} // namespace

class tst_PersonList : public QObject
{
    Q_OBJECT

private slots:
    void loadResetsOnceAndSelectsNone();
    void addKeepsTheSelectionAndCutsTheName();
    void refusedAddChangesNothing();
    void changeShowsTheNameAsTyped();
    void remove_data();
    void remove();
    void select_data();
    void select();
    void outsideTheList_data();
    void outsideTheList();
};

void tst_PersonList::loadResetsOnceAndSelectsNone()
{
    // Built by hand instead of with listOf(), since the spies have to be listening before the
    // first load.
    PersonList list;
    QSignalSpy resets(&list, &QAbstractItemModel::modelReset);
    QSignalSpy inserts(&list, &QAbstractItemModel::rowsInserted);
    std::vector<PersonRecord> persons;
    // Each birth date equals its index, so person 999 must come back with 999.0. Only row 7
    // carries a name that needs cutting.
    for (int i = 0; i < 1000; ++i)
        persons.emplace_back(double(i), i == 7 ? Long : QString::number(i));
    list.load(std::move(persons));
    // However many persons are loaded, a view is told once to read everything anew; a signal per
    // row would show up as 1000 inserts.
    QCOMPARE(resets.count(), 1);
    QCOMPARE(inserts.count(), 0);
    QCOMPARE(list.count(), 1000);
    QCOMPARE(list.rowCount(), 1000);
    QCOMPARE(list.selected(), -1);
    QCOMPARE(list.selectedText(), QString());
    QCOMPARE(list.person(999).BirthDate, 999.0);
    // The name rule holds for what is loaded, and the text is the stored name.
    QCOMPARE(list.person(7).FullName(), Long.left(PersonRecord::MaxNameLength));
    QCOMPARE(list.text(7), Long.left(PersonRecord::MaxNameLength));
}

void tst_PersonList::addKeepsTheSelectionAndCutsTheName()
{
    auto list = listOf({"Иван", "Ольга"}, 1);
    QSignalSpy inserts(list.get(), &QAbstractItemModel::rowsInserted);
    QSignalSpy selections(list.get(), &PersonList::selectedChanged);
    list->add(PersonRecord(40000.0, Long));
    QCOMPARE(inserts.count(), 1);
    // Argument 1 of rowsInserted is the first new row: 2, just past the two persons already there.
    // Because adding appends, the selected index 1 still means the same person and no selection
    // signal is due.
    QCOMPARE(inserts.first().at(1).toInt(), 2);
    QCOMPARE(texts(*list), (QStringList{"Иван", "Ольга", Long.left(PersonRecord::MaxNameLength)}));
    QCOMPARE(list->person(2).BirthDate, 40000.0);
    QCOMPARE(list->selected(), 1);
    QCOMPARE(selections.count(), 0);

    // Into an empty list: still nothing selected.
    PersonList empty;
    empty.add(PersonRecord(1.0, "Пётр"));
    QCOMPARE(empty.selected(), -1);
    QCOMPARE(empty.count(), 1);
}

// The check sees the person as it would be stored; when it throws, the list
// stays as it was and the reason reaches the caller.
void tst_PersonList::refusedAddChangesNothing()
{
    auto list = listOf({"Иван"}, 0);
    QString checked;
    // Keeps the name the check was handed, so that it can be compared with the cut form after the
    // throw.
    list->setAddCheck([&](const PersonRecord &person) {
        checked = person.FullName();
        if (person.FullName().startsWith(u'А'))
            throw Exception(QStringLiteral("файл настроек стал бы слишком велик"));
    });
    QSignalSpy inserts(list.get(), &QAbstractItemModel::rowsInserted);
    QVERIFY_THROWS_EXCEPTION(Exception, list->add(PersonRecord(1.0, Long)));
    QCOMPARE(checked, Long.left(PersonRecord::MaxNameLength));
    QCOMPARE(inserts.count(), 0);
    QCOMPARE(texts(*list), QStringList{"Иван"});
    // The check stays installed after a refusal and lets this name through, so the list must still
    // take new persons.
    list->add(PersonRecord(2.0, "Ольга"));
    QCOMPARE(texts(*list), (QStringList{"Иван", "Ольга"}));
}

// The stored name is cut, the text shown is the name as typed (until the list
// is next loaded); a view hears of that one row.
void tst_PersonList::changeShowsTheNameAsTyped()
{
    auto list = listOf({"Иван", "Ольга", "Пётр"}, 2);
    QSignalSpy changes(list.get(), &QAbstractItemModel::dataChanged);
    list->change(1, 30000.0, Long);
    QCOMPARE(list->person(1).FullName(), Long.left(PersonRecord::MaxNameLength));
    QCOMPARE(list->person(1).BirthDate, 30000.0);
    QCOMPARE(list->text(1), Long);
    QCOMPARE(changes.count(), 1);
    // Arguments 0 and 1 of dataChanged are the top left and bottom right index; both in row 1
    // means that no other row is reported.
    QCOMPARE(changes.first().at(0).toModelIndex().row(), 1);
    QCOMPARE(changes.first().at(1).toModelIndex().row(), 1);
    QCOMPARE(list->selected(), 2);

    // The birth date alone: the text stays.
    list->setBirthDate(1, 31000.0);
    QCOMPARE(list->person(1).BirthDate, 31000.0);
    // Had the text been rebuilt from the stored name, it would now be the cut one.
    QCOMPARE(list->text(1), Long);
}

// The selection follows the person, not the row: with 2 selected, removing row 0 leaves index 1,
// which is still the same person. Removing the selected person selects nobody, not even a
// neighbour.
void tst_PersonList::remove_data()
{
    QTest::addColumn<int>("selected");
    QTest::addColumn<int>("removed");
    QTest::addColumn<int>("selectedAfter");
    QTest::addColumn<QStringList>("left");
    QTest::newRow("before the selected") << 2 << 0 << 1 << QStringList{"Ольга", "Пётр"};
    QTest::newRow("the selected") << 1 << 1 << -1 << QStringList{"Иван", "Пётр"};
    QTest::newRow("after the selected") << 0 << 2 << 0 << QStringList{"Иван", "Ольга"};
    QTest::newRow("none selected") << -1 << 1 << -1 << QStringList{"Иван", "Пётр"};
    QTest::newRow("the last, selected") << 2 << 2 << -1 << QStringList{"Иван", "Ольга"};
}

void tst_PersonList::remove()
{
    QFETCH(int, selected);
    QFETCH(int, removed);
    QFETCH(int, selectedAfter);
    QFETCH(QStringList, left);
    auto list = listOf({"Иван", "Ольга", "Пётр"}, selected);
    QSignalSpy removes(list.get(), &QAbstractItemModel::rowsRemoved);
    QSignalSpy selections(list.get(), &PersonList::selectedChanged);
    list->remove(removed);
    QCOMPARE(texts(*list), left);
    QCOMPARE(removes.count(), 1);
    QCOMPARE(removes.first().at(1).toInt(), removed);
    QCOMPARE(list->selected(), selectedAfter);
    // The signal comes once per removal even when the index stays the same, as in the rows going
    // from 0 to 0 and from -1 to -1.
    QCOMPARE(selections.count(), 1);
    QCOMPARE(selections.first().first().toInt(), selectedAfter);
}

// An index outside the list is no error here: 2 in a list of two and -5 both end as -1, the same
// as asking for none.
void tst_PersonList::select_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("selected");
    QTest::addColumn<QString>("text");
    QTest::newRow("first") << 0 << 0 << "Иван";
    QTest::newRow("last") << 1 << 1 << "Ольга";
    QTest::newRow("none") << -1 << -1 << "";
    QTest::newRow("past the end") << 2 << -1 << "";
    QTest::newRow("far below") << -5 << -1 << "";
}

void tst_PersonList::select()
{
    QFETCH(int, index);
    QFETCH(int, selected);
    QFETCH(QString, text);
    // Starts with 1 selected, so the row "last" selects what is selected already and still expects
    // one signal.
    auto list = listOf({"Иван", "Ольга"}, 1);
    QSignalSpy selections(list.get(), &PersonList::selectedChanged);
    list->select(index);
    QCOMPARE(list->selected(), selected);
    QCOMPARE(list->selectedText(), text);
    QCOMPARE(selections.count(), 1);
    QCOMPARE(selections.first().first().toInt(), selected);
    // With nobody selected the text is merely empty, but asking for the person throws; callers
    // have to look at selected() first.
    if (selected < 0)
        QVERIFY_THROWS_EXCEPTION(EListError, list->selectedPerson());
    else
        QCOMPARE(list->selectedPerson().FullName(), text);
}

void tst_PersonList::outsideTheList_data()
{
    QTest::addColumn<int>("index");
    QTest::newRow("-1") << -1;
    // The smallest index past the end, where a bounds test that is off by one would let the call
    // through.
    QTest::newRow("count") << 2;
    QTest::newRow("far") << 1000;
}

// Every call that names a person fails outside the list, changing nothing.
void tst_PersonList::outsideTheList()
{
    QFETCH(int, index);
    auto list = listOf({"Иван", "Ольга"}, 0);
    QVERIFY_THROWS_EXCEPTION(EListError, list->person(index));
    QVERIFY_THROWS_EXCEPTION(EListError, list->text(index));
    QVERIFY_THROWS_EXCEPTION(EListError, list->change(index, 1.0, "Пётр"));
    QVERIFY_THROWS_EXCEPTION(EListError, list->setBirthDate(index, 1.0));
    QVERIFY_THROWS_EXCEPTION(EListError, list->remove(index));
    QCOMPARE(texts(*list), (QStringList{"Иван", "Ольга"}));
    QCOMPARE(list->person(0).BirthDate, 1.0);
    QCOMPARE(list->selected(), 0);
    // The model side does not throw: a row outside the list yields an invalid index, and data()
    // answers that with an invalid QVariant.
    QVERIFY(!list->data(list->index(index)).isValid());
}

QTEST_GUILESS_MAIN(tst_PersonList)
#include "tst_personlist.moc"
