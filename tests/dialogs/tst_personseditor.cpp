// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "accessibletree.h"
#include "clock.h"
#include "dateedit.h"
#include "datetime.h"
#include "errorbox.h"
#include "personlist.h"
#include "personseditor.h"
#include "personrecord.h"

#include <QAccessible>
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

namespace {

// Drives the persons editor dialog through real mouse clicks and key presses and checks what
// reaches the program's PersonList. Each test gets a fresh three-person list from init(), opens a
// PersonsEditor on it, acts through click() and clickLine() or sent keys, then compares three
// views: the records, the texts the person box shows, and the dialog's own lines. The clock is
// pinned to Today, so the date offered for a new person is known in advance. Messages sent to
// ErrorBox are gathered in m_errors, where tests check either that none came or exactly which one
// did.
const QDate Today(2026, 3, 10);
const QString Name25 = QStringLiteral("Александра Константинова");   // 24 letters and a blank
// The part of the long name that confirm() expects to survive in a stored record: the first 20
// characters, blank included.
const QString Name20 = Name25.left(20);

// Gives a birth date as the double that PersonRecord takes, so test data can be written as year,
// month, day.
double day(int y, int m, int d)
{
    return DateTime::fromDate(QDate(y, m, d));
}

// Reads the list widget itself rather than the copies behind it, so a line that was not refreshed
// after an edit shows up as a difference.
QStringList lines(const PersonsEditor &dialog)
{
    QStringList out;
    for (int i = 0; i < dialog.listBox->count(); ++i)
        out << dialog.listBox->item(i)->text();
    return out;
}

// What the person box shows of the list.
QStringList itemTexts(const PersonList &list)
{
    QStringList out;
    for (int i = 0; i < list.count(); ++i)
        out << list.text(i);
    return out;
}

// Each person of the main list as "dd.mm.yyyy name", whole day only.
QStringList persons(const PersonList &list)
{
    QStringList out;
    for (int i = 0; i < list.count(); ++i)
        out << DateTime::format(QStringLiteral("dd/mm/yyyy"), list.person(i).BirthDate) + u' '
                   + list.person(i).FullName();
    return out;
}

// Fills a list with the given persons, nothing selected.
void load(PersonList &list, const QList<std::pair<QString, double>> &persons)
{
    std::vector<PersonRecord> records;
    for (const auto &[name, birth] : persons)
        records.emplace_back(birth, name);
    list.load(std::move(records));
}

} // namespace

// Qt Test finds the private slots through the meta-object and runs them in order of declaration. A
// slot whose name ends in _data fills the table for the test of the same name, which then runs
// once per row. The helpers below the slots are plain private methods, so they are not taken for
// tests.
class tst_PersonsEditor : public QObject
{
    Q_OBJECT

private slots:
    // Runs once, before the first test; init() and cleanup() run around each test and, for a test
    // with a table, around each row.
    void initTestCase();
    void init();
    void cleanup();

    void opening();
    void window();
    void confirm_data();
    void confirm();
    void listClickReplacesTyping();
    void keysMoveTheSelectionAndLoad();
    void selectionCannotBeEmptied_data();
    void selectionCannotBeEmptied();
    void cancelChangesNothing();
    void keysEditTheList_data();
    void keysEditTheList();
    void deletePerson_data();
    void deletePerson();
    void deleteTheOnlyPerson();
    void emptyList();
    void closeDropsUnconfirmed_data();
    void closeDropsUnconfirmed();
    void manyPersons();
    void controlsSayWhatTheyAre_data();
    void controlsSayWhatTheyAre();
    void fieldsAreLabelledByTheLabelsAboveThem();
    void noReachableControlIsUnnamed_data();
    void noReachableControlIsUnnamed();

private:
    void click(QToolButton *button);
    void clickLine(PersonsEditor &dialog, int row);

    // Created in init() and deleted in cleanup(), so no row sees the edits of the one before.
    // Tests that need another set of persons use a local list and leave this one alone.
    PersonList *m_box = nullptr;   // the program's list, which the editor edits
    // Filled by the recorder set in initTestCase() and emptied by init(), so a message found here
    // came from the current test or row.
    QStringList m_errors;
};

// Both settings are global and stay for the whole run. The pinned day is what makes "10.03.2026" a
// fixed expectation for an added person. The recorder captures this, which holds because the test
// object lives as long as its tests run.
void tst_PersonsEditor::initTestCase()
{
    Clock::setToday(Today);
    ErrorBox::setRecorder([this](const QString &message) { m_errors << message; });
}

void tst_PersonsEditor::init()
{
    m_errors.clear();
    m_box = new PersonList;
    load(*m_box, {{QStringLiteral("Иван"), day(1976, 6, 15)},
                  {QStringLiteral("Мария"), day(1980, 2, 1)},
                  {QStringLiteral("Пётр"), day(1999, 12, 31)}});
    // load() leaves nothing selected, while opening() expects the main list on row 0, so the
    // selection is made here. A test that needs another starting point selects again before it
    // creates its dialog.
    m_box->select(0);
}

void tst_PersonsEditor::cleanup()
{
    // The dialogs are locals of the test functions, so each is already destroyed when the list it
    // refers to is deleted here.
    delete m_box;
    m_box = nullptr;
}

void tst_PersonsEditor::click(QToolButton *button)
{
    // A button on a hidden panel counts as not visible, so each click also proves that the right
    // panel is up. A failed check returns from this helper only: the test is marked as failed, but
    // the caller goes on with its next statement.
    QVERIFY2(button->isVisible(), qPrintable(button->text() + QStringLiteral(" is not shown")));
    QTest::mouseClick(button, Qt::LeftButton);
}

// Selects a line the way a user does, so the dialog's click handling runs, which setting the row
// from code would not do. The line must be scrolled into view first, since the click goes to the
// centre of its rectangle.
void tst_PersonsEditor::clickLine(PersonsEditor &dialog, int row)
{
    QListWidgetItem *item = dialog.listBox->item(row);
    QVERIFY(item);
    const QRect rect = dialog.listBox->visualItemRect(item);
    QVERIFY(!rect.isEmpty());
    // An item view takes its mouse events on the viewport, and visualItemRect() gives viewport
    // coordinates, so the point needs no conversion.
    QTest::mouseClick(dialog.listBox->viewport(), Qt::LeftButton, {}, rect.center());
    QCOMPARE(dialog.listBox->currentRow(), row);
}

void tst_PersonsEditor::opening()
{
    PersonsEditor dialog(*m_box);
    dialog.show();
    QCOMPARE(lines(dialog), (QStringList{QStringLiteral("15.06.1976 Иван"), QStringLiteral("01.02.1980 Мария"),
                                         QStringLiteral("31.12.1999 Пётр")}));
    QCOMPARE(dialog.listBox->currentRow(), 0);
    QCOMPARE(dialog.listBox->visualItemRect(dialog.listBox->item(1)).height(), 13);
    QCOMPARE(dialog.editMode, quint8(PersonsEditor::Idle));
    QVERIFY(dialog.buttonBar->isVisible());
    QVERIFY(!dialog.editPanel->isVisible());
    // The copies are copies, not the main list's objects.
    QVERIFY(dialog.copyAt(1));
    // Comparing addresses shows that the editor holds objects of its own. Equal names alone would
    // also pass if it pointed into the main list.
    QVERIFY(dialog.copyAt(1) != &m_box->person(1));
    QCOMPARE(dialog.copyAt(1)->FullName(), QStringLiteral("Мария"));
    // Three persons have the indexes 0 to 2, so 3 is the first index past the end; copyAt() must
    // answer it with null.
    QCOMPARE(dialog.copyAt(3), nullptr);
    // Opening changes nothing in the main list.
    QCOMPARE(itemTexts(*m_box), (QStringList{QStringLiteral("Иван"), QStringLiteral("Мария"), QStringLiteral("Пётр")}));
    QCOMPARE(m_box->selected(), 0);
}

void tst_PersonsEditor::window()
{
    PersonsEditor dialog(*m_box);
    QCOMPARE(dialog.windowTitle(), QStringLiteral(" Личности"));
    QCOMPARE(dialog.size(), QSize(135, 174));
    // Centred on the off-screen desktop (800 x 600) by the outer size 143 x 201.
    const QRect desktop = QGuiApplication::primaryScreen()->virtualGeometry();
    // The division drops the half pixel. With an 800 x 600 desktop starting at 0,0 the position is
    // (800 - 143) / 2 = 328 and (600 - 201) / 2 = 199. The outer size exceeds the 135 x 174 client
    // size by 8 and 27 pixels, and centring by the client size would give another position.
    QCOMPARE(dialog.pos(), QPoint(desktop.left() + (desktop.width() - 143) / 2,
                                  desktop.top() + (desktop.height() - 201) / 2));
    // One row per button. The texts are plain char pointers holding UTF-8, hence fromUtf8() in the
    // comparisons; the blank at the end of the first hint is part of what is compared.
    struct Button
    {
        QToolButton *button;
        const char *text;
        const char *hint;
    };
    for (const Button &b : {Button{dialog.addButton, "+", "Добавить личность "},
                            Button{dialog.deleteButton, "--", "Удалить личность из списка"},
                            Button{dialog.changeButton, "Изм", "Сделать изменение в данных"},
                            Button{dialog.exitButton, "выход", ""}, Button{dialog.okButton, "Ок", ""},
                            Button{dialog.cancelButton, "Отмена", ""}}) {
        QCOMPARE(b.button->text(), QString::fromUtf8(b.text));
        QCOMPARE(b.button->toolTip(), QString::fromUtf8(b.hint));
        // Without a focus policy a click on a button leaves the keyboard focus where it was, in
        // the list or in a field.
        QCOMPARE(b.button->focusPolicy(), Qt::NoFocus);
    }
    // This text is in the field before anything was loaded into it. emptyList() relies on it to
    // show that "Изм" with no person loads nothing.
    QCOMPARE(dialog.nameEdit->text(), QStringLiteral("Имя"));
    // The list fills what the button bar leaves, then what both panels leave.
    dialog.show();
    // The window is 174 high in both modes and the list takes up the difference: 174 - 27 = 147
    // with the button bar, 174 - 83 = 91 while editing.
    QCOMPARE(dialog.listBox->height(), 174 - 27);
    click(dialog.addButton);
    // Qt posts layout requests instead of handling them at once, so the queue is delivered here
    // before the new height is read.
    QCoreApplication::sendPostedEvents();
    QCOMPARE(dialog.size(), QSize(135, 174));
    QCOMPARE(dialog.listBox->height(), 174 - 83);
}

// Each row describes one pass: select a line, press "+" or "Изм", perhaps click another line,
// perhaps type, then "Ок". The last three columns are the expected records, box texts and editor
// lines.
void tst_PersonsEditor::confirm_data()
{
    QTest::addColumn<bool>("change");        // "Изм" instead of "+"
    QTest::addColumn<int>("selectFirst");    // line clicked before the button
    QTest::addColumn<int>("clickAfter");     // line clicked in the edit panel, -1 none
    QTest::addColumn<QString>("typedName");  // null: keep what the panel shows
    QTest::addColumn<QDate>("typedDate");    // invalid: keep what the panel shows
    QTest::addColumn<QStringList>("mainPersons");
    QTest::addColumn<QStringList>("mainTexts");
    QTest::addColumn<QStringList>("editorLines");

    const QStringList three{QStringLiteral("15.06.1976 Иван"), QStringLiteral("01.02.1980 Мария"),
                            QStringLiteral("31.12.1999 Пётр")};
    const QStringList texts{QStringLiteral("Иван"), QStringLiteral("Мария"), QStringLiteral("Пётр")};

    QTest::newRow("add with the prompt")
        << false << 0 << -1 << QString() << QDate()
        << three + QStringList{QStringLiteral("10.03.2026 введите имя")}
        << texts + QStringList{QStringLiteral("введите имя")}
        << three + QStringList{QStringLiteral("10.03.2026 введите имя")};
    QTest::newRow("add after a click on an existing line")
        << false << 0 << 1 << QString() << QDate()
        << three + QStringList{QStringLiteral("01.02.1980 Мария")}
        << texts + QStringList{QStringLiteral("Мария")}
        << three + QStringList{QStringLiteral("01.02.1980 Мария")};
    QTest::newRow("add typed")
        << false << 2 << -1 << QStringLiteral("Ольга") << QDate(2001, 7, 6)
        << three + QStringList{QStringLiteral("06.07.2001 Ольга")}
        << texts + QStringList{QStringLiteral("Ольга")}
        << three + QStringList{QStringLiteral("06.07.2001 Ольга")};
    // On an add the cut name appears in all three views, the box text included. Compare the change
    // to the same name further down.
    QTest::newRow("add a 25-character name")
        << false << 0 << -1 << Name25 << QDate()
        << three + QStringList{QStringLiteral("10.03.2026 ") + Name20}
        << texts + QStringList{Name20}
        << three + QStringList{QStringLiteral("10.03.2026 ") + Name20};
    QTest::newRow("add an empty name")
        << false << 0 << -1 << QStringLiteral("") << QDate(1950, 1, 1)
        << three + QStringList{QStringLiteral("01.01.1950 ")}
        << texts + QStringList{QString()}
        << three + QStringList{QStringLiteral("01.01.1950 ")};
    // Only index 1 is replaced; the neighbours and the order stay, so the changed person is not
    // moved to the end.
    QTest::newRow("change the second person")
        << true << 1 << -1 << QStringLiteral("Мария Ивановна") << QDate(1981, 2, 2)
        << QStringList{three[0], QStringLiteral("02.02.1981 Мария Ивановна"), three[2]}
        << QStringList{texts[0], QStringLiteral("Мария Ивановна"), texts[2]}
        << QStringList{three[0], QStringLiteral("02.02.1981 Мария Ивановна"), three[2]};
    // Here the views differ on purpose. The record and the editor's line hold the first 20
    // characters, while the box text is the whole name as typed. The date stays 31.12.1999 because
    // the row types none.
    QTest::newRow("change to a 25-character name")
        << true << 2 << -1 << Name25 << QDate()
        << QStringList{three[0], three[1], QStringLiteral("31.12.1999 ") + Name20}
        << QStringList{texts[0], texts[1], Name25}
        << QStringList{three[0], three[1], QStringLiteral("31.12.1999 ") + Name20};
    // Confirming without typing writes the loaded values back, so all three views must equal the
    // starting state.
    QTest::newRow("change unedited")
        << true << 0 << -1 << QString() << QDate() << three << texts << three;
    // The click while changing picks the person the change goes to.
    QTest::newRow("change after a click on another line")
        << true << 0 << 2 << QStringLiteral("Павел") << QDate()
        << QStringList{three[0], three[1], QStringLiteral("31.12.1999 Павел")}
        << QStringList{texts[0], texts[1], QStringLiteral("Павел")}
        << QStringList{three[0], three[1], QStringLiteral("31.12.1999 Павел")};
}

void tst_PersonsEditor::confirm()
{
    QFETCH(bool, change);
    QFETCH(int, selectFirst);
    QFETCH(int, clickAfter);
    QFETCH(QString, typedName);
    QFETCH(QDate, typedDate);
    QFETCH(QStringList, mainPersons);
    QFETCH(QStringList, mainTexts);
    QFETCH(QStringList, editorLines);

    m_box->select(1);
    // The spy is attached after select(1), so that selection is not counted and any signal it
    // records comes from the editor.
    QSignalSpy picked(m_box, &PersonList::selectedChanged);
    PersonsEditor dialog(*m_box);
    dialog.show();
    clickLine(dialog, selectFirst);

    // The line was clicked before this, while the dialog was idle. For a change, that line decides
    // whose data the panel shows; for an add, the panel starts from the prompt and today whatever
    // line is selected.
    click(change ? dialog.changeButton : dialog.addButton);
    QCOMPARE(dialog.editMode, quint8(change ? PersonsEditor::Changing : PersonsEditor::Adding));
    QVERIFY(dialog.editPanel->isVisible());
    QVERIFY(!dialog.buttonBar->isVisible());
    if (change) {
        // The edit panel shows the selected person.
        QCOMPARE(dialog.nameEdit->text(), m_box->person(selectFirst).FullName());
        QCOMPARE(dialog.birthDateEdit->date(), DateTime::toDate(m_box->person(selectFirst).BirthDate));
    } else {
        QCOMPARE(dialog.nameEdit->text(), QStringLiteral("введите имя"));
        QCOMPARE(dialog.birthDateEdit->date(), Today);
    }
    if (clickAfter >= 0)
        clickLine(dialog, clickAfter);
    // Tests for null and not for empty, so that a row can also type an empty name. The typing
    // comes after clickLine(), because a click on a line loads that person and would overwrite it.
    if (!typedName.isNull())
        dialog.nameEdit->setText(typedName);
    if (typedDate.isValid())
        dialog.birthDateEdit->setDate(typedDate);
    const QString shownName = dialog.nameEdit->text();

    click(dialog.okButton);
    QVERIFY(m_errors.isEmpty());
    QCOMPARE(persons(*m_box), mainPersons);
    QCOMPARE(itemTexts(*m_box), mainTexts);
    QCOMPARE(lines(dialog), editorLines);
    // Back to the button bar with the first line selected; selecting it from
    // code loaded nothing into the hidden fields.
    QCOMPARE(dialog.editMode, quint8(PersonsEditor::Idle));
    QVERIFY(dialog.buttonBar->isVisible());
    QVERIFY(!dialog.editPanel->isVisible());
    QCOMPARE(dialog.listBox->currentRow(), 0);
    QCOMPARE(dialog.nameEdit->text(), shownName);
    // The main selection is the main window's business.
    QCOMPARE(m_box->selected(), 1);
    QCOMPARE(picked.count(), 0);
}

// While adding, a click on a line replaces what was typed but does not turn the add into a change:
// the mode is still Adding at the end.
void tst_PersonsEditor::listClickReplacesTyping()
{
    PersonsEditor dialog(*m_box);
    dialog.show();
    click(dialog.addButton);
    dialog.nameEdit->setText(QStringLiteral("Хр"));
    clickLine(dialog, 2);
    QCOMPARE(dialog.nameEdit->text(), QStringLiteral("Пётр"));
    QCOMPARE(dialog.birthDateEdit->date(), QDate(1999, 12, 31));
    // Clicking the line that is already selected loads it again.
    dialog.nameEdit->setText(QStringLiteral("Хр"));
    // The current row does not change on this second click, so loading that hung only on a change
    // of row would miss it and leave "Хр" in the field.
    clickLine(dialog, 2);
    QCOMPARE(dialog.nameEdit->text(), QStringLiteral("Пётр"));
    QCOMPARE(dialog.editMode, quint8(PersonsEditor::Adding));
}

// The keyboard counterpart of clicking a line during an edit. The editor opens on row 0, so the
// panel first shows Иван, and one Down must both move to row 1 and load Мария.
void tst_PersonsEditor::keysMoveTheSelectionAndLoad()
{
    PersonsEditor dialog(*m_box);
    dialog.show();
    click(dialog.changeButton);
    QCOMPARE(dialog.nameEdit->text(), QStringLiteral("Иван"));
    dialog.listBox->setFocus();
    QTest::keyClick(dialog.listBox, Qt::Key_Down);
    QCOMPARE(dialog.listBox->currentRow(), 1);
    QCOMPARE(dialog.nameEdit->text(), QStringLiteral("Мария"));
    QCOMPARE(dialog.birthDateEdit->date(), QDate(1980, 2, 1));
}

void tst_PersonsEditor::keysEditTheList_data()
{
    // Keys, one a character: I Insert, E Enter, K keypad Enter, F F2, D Delete,
    // X Esc, n types "Нина" into the focused field. Line 1 (Мария) is selected first.
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<bool>("editing");   // the edit panel still shown
    const QString ivan = QStringLiteral("15.06.1976 Иван");
    const QString maria = QStringLiteral("01.02.1980 Мария");
    const QString petr = QStringLiteral("31.12.1999 Пётр");
    QTest::newRow("Insert, type, Enter adds") << "InE" << QStringList{ivan, maria, petr, "10.03.2026 Нина"} << false;
    QTest::newRow("Insert, type, keypad Enter adds") << "InK" << QStringList{ivan, maria, petr, "10.03.2026 Нина"} << false;
    QTest::newRow("Esc cancels the add only") << "InX" << QStringList{ivan, maria, petr} << false;
    QTest::newRow("Insert keeps the panel open") << "In" << QStringList{ivan, maria, petr} << true;
    // The same Enter has two meanings: on the list it opens the change, in the field it confirms
    // it. The name becomes "Нина" and not "МарияНина", so typing must replace the loaded name too.
    // The date is kept.
    QTest::newRow("Enter, type, Enter renames") << "EnE" << QStringList{ivan, "01.02.1980 Нина", petr} << false;
    QTest::newRow("F2, type, Enter renames") << "FnE" << QStringList{ivan, "01.02.1980 Нина", petr} << false;
    QTest::newRow("Esc cancels the change") << "EnX" << QStringList{ivan, maria, petr} << false;
    QTest::newRow("Delete deletes at once") << "D" << QStringList{ivan, petr} << false;
    // The focus is in the name field when D comes, so the key must edit text there. If it reached
    // the list's delete, Мария would be missing from the expected lines.
    QTest::newRow("Delete while typing is the field's") << "InD" << QStringList{ivan, maria, petr} << true;
}

// The editor without a mouse: the keys run the buttons' handlers, and Esc in
// the edit panel leaves the editor open.
void tst_PersonsEditor::keysEditTheList()
{
    QFETCH(QString, keys);
    QFETCH(QStringList, expected);
    QFETCH(bool, editing);
    PersonsEditor dialog(*m_box);
    dialog.show();
    dialog.activateWindow();
    // QApplication::focusWidget() is null while no window of the program is active, so the keys
    // below would have no receiver without this wait.
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    clickLine(dialog, 1);
    dialog.listBox->setFocus();
    for (const QChar key : keys) {
        // Asked anew for every key, because a key can move the focus: after Insert the next one
        // has to go to the edit panel, and not to the list where the row began.
        QWidget *focus = QApplication::focusWidget();
        QVERIFY(focus);
        switch (key.unicode()) {
        case 'I': QTest::keyClick(focus, Qt::Key_Insert); break;
        case 'E': QTest::keyClick(focus, Qt::Key_Return); break;
        case 'K': QTest::keyClick(focus, Qt::Key_Enter, Qt::KeypadModifier); break;
        case 'F': QTest::keyClick(focus, Qt::Key_F2); break;
        case 'D': QTest::keyClick(focus, Qt::Key_Delete); break;
        case 'X': QTest::keyClick(focus, Qt::Key_Escape); break;
        case 'n':
            // Letter by letter as a keyboard sends them; keyClicks takes only Latin.
            for (const QChar letter : QStringLiteral("Нина"))
                QTest::sendKeyEvent(QTest::Click, focus, Qt::Key_unknown, QString(letter), Qt::NoModifier);
            break;
        default: QFAIL("unknown key in the table");
        }
    }
    QVERIFY(dialog.isVisible());
    QCOMPARE(persons(*m_box), expected);
    QCOMPARE(dialog.editPanel->isVisible(), editing);
    // With the line above this checks that exactly one of the two panels is up: the "+" button is
    // visible only when the edit panel is not.
    QCOMPARE(dialog.addButton->isVisible(), !editing);
    QVERIFY(m_errors.isEmpty());
}

void tst_PersonsEditor::selectionCannotBeEmptied_data()
{
    QTest::addColumn<bool>("byKey");   // Ctrl+Space instead of a Ctrl+click
    QTest::newRow("ctrl+click") << false;
    QTest::newRow("ctrl+space") << true;
}

// The highlight is what "Изм" and "--" act on: the user cannot take it away
// from the current line, so neither ever acts on a line that shows none.
void tst_PersonsEditor::selectionCannotBeEmptied()
{
    QFETCH(bool, byKey);
    PersonsEditor dialog(*m_box);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    clickLine(dialog, 1);
    QListWidgetItem *line = dialog.listBox->item(1);
    if (byKey) {
        dialog.listBox->setFocus();
        QTest::keyClick(dialog.listBox, Qt::Key_Space, Qt::ControlModifier);
    } else {
        QTest::mouseClick(dialog.listBox->viewport(), Qt::LeftButton, Qt::ControlModifier,
                          dialog.listBox->visualItemRect(line).center());
    }
    // Qt keeps the highlighted items and the current row as separate states, so both are checked.
    // The item pointer is not used after the delete below, which removes that line.
    QCOMPARE(dialog.listBox->selectedItems(), QList<QListWidgetItem *>{line});
    QCOMPARE(dialog.listBox->currentRow(), 1);
    click(dialog.deleteButton);
    QCOMPARE(itemTexts(*m_box), (QStringList{QStringLiteral("Иван"), QStringLiteral("Пётр")}));
    // Deleting must leave a highlighted line as well, so the next press of "--" or "Изм" again
    // acts on a line the user can see marked.
    QCOMPARE(dialog.listBox->selectedItems().size(), 1);
}

void tst_PersonsEditor::cancelChangesNothing()
{
    PersonsEditor dialog(*m_box);
    dialog.show();
    const QStringList before = lines(dialog);
    clickLine(dialog, 1);
    click(dialog.changeButton);
    dialog.nameEdit->setText(QStringLiteral("Другое имя"));
    dialog.birthDateEdit->setDate(QDate(2000, 1, 1));
    click(dialog.cancelButton);
    QCOMPARE(dialog.editMode, quint8(PersonsEditor::Idle));
    QVERIFY(dialog.buttonBar->isVisible());
    QVERIFY(!dialog.editPanel->isVisible());
    QCOMPARE(lines(dialog), before);
    QCOMPARE(persons(*m_box), (QStringList{QStringLiteral("15.06.1976 Иван"), QStringLiteral("01.02.1980 Мария"),
                                           QStringLiteral("31.12.1999 Пётр")}));
    QCOMPARE(itemTexts(*m_box), (QStringList{QStringLiteral("Иван"), QStringLiteral("Мария"), QStringLiteral("Пётр")}));
    // The hidden fields keep what was typed.
    QCOMPARE(dialog.nameEdit->text(), QStringLiteral("Другое имя"));
    QCOMPARE(dialog.listBox->currentRow(), 1);
}

// The rows vary where the main list stands relative to the deleted line: after it, on it, or
// nowhere (-1). Each expects the same outcome for the main selection, which deletePerson() checks.
void tst_PersonsEditor::deletePerson_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("mainSelected");
    QTest::addColumn<QStringList>("mainTexts");
    QTest::newRow("first, main on the last")
        << 0 << 2 << QStringList{QStringLiteral("Мария"), QStringLiteral("Пётр")};
    QTest::newRow("second, main on the last")
        << 1 << 2 << QStringList{QStringLiteral("Иван"), QStringLiteral("Пётр")};
    QTest::newRow("the one selected in the main window")
        << 2 << 2 << QStringList{QStringLiteral("Иван"), QStringLiteral("Мария")};
    QTest::newRow("main without a selection")
        << 1 << -1 << QStringList{QStringLiteral("Иван"), QStringLiteral("Пётр")};
}

void tst_PersonsEditor::deletePerson()
{
    QFETCH(int, row);
    QFETCH(int, mainSelected);
    QFETCH(QStringList, mainTexts);
    m_box->select(mainSelected);
    PersonsEditor dialog(*m_box);
    dialog.show();
    clickLine(dialog, row);
    click(dialog.deleteButton);
    QVERIFY(m_errors.isEmpty());
    QCOMPARE(itemTexts(*m_box), mainTexts);
    QCOMPARE(m_box->count(), 2);
    // Records and box texts must lose the same index. If only one of them did, the names would be
    // shifted against each other from the deleted row on.
    for (int i = 0; i < 2; ++i)
        QCOMPARE(m_box->person(i).FullName(), mainTexts[i]);
    // The main list goes to its first person.
    QCOMPARE(m_box->selected(), 0);
    QCOMPARE(dialog.listBox->count(), 2);
    QCOMPARE(dialog.listBox->currentRow(), 0);
    // Compares the end of each line, with the blank in front, so the date before the name does not
    // matter here.
    for (int i = 0; i < 2; ++i)
        QVERIFY(dialog.listBox->item(i)->text().endsWith(u' ' + mainTexts[i]));
    QCOMPARE(dialog.editMode, quint8(PersonsEditor::Idle));
}

// With no person left there is no first one to go to, so both the main list and the editor's list
// must end at -1, not at 0.
void tst_PersonsEditor::deleteTheOnlyPerson()
{
    PersonList box;
    load(box, {{QStringLiteral("Иван"), day(1976, 6, 15)}});
    box.select(0);
    PersonsEditor dialog(box);
    dialog.show();
    click(dialog.deleteButton);
    QVERIFY(m_errors.isEmpty());
    QCOMPARE(box.count(), 0);
    QCOMPARE(box.selected(), -1);
    QCOMPARE(dialog.listBox->count(), 0);
    QCOMPARE(dialog.listBox->currentRow(), -1);
}

// "--", "Изм" and "Ок" with nobody in the list.
void tst_PersonsEditor::emptyList()
{
    // Declared before the dialog, so it is destroyed after it; the editor's list never goes away
    // while the editor exists.
    PersonList box;
    PersonsEditor dialog(box);
    dialog.show();
    QCOMPARE(dialog.listBox->count(), 0);
    // Deleting with no line is silently ignored, whereas "Ок" in a change further down reports an
    // error.
    click(dialog.deleteButton);
    QVERIFY(m_errors.isEmpty());
    QCOMPARE(dialog.editMode, quint8(PersonsEditor::Idle));

    click(dialog.changeButton);
    QCOMPARE(dialog.editMode, quint8(PersonsEditor::Changing));
    // "Изм" opens the panel even with nobody to load, and the field keeps the text it was created
    // with.
    QCOMPARE(dialog.nameEdit->text(), QStringLiteral("Имя"));

    click(dialog.okButton);
    // The -1 in the message is the current row of an empty list, used as the index of the person
    // to change. The failed confirm leaves the mode, the panel and the list as they were, so
    // Cancel is the way back.
    QCOMPARE(m_errors, QStringList{QStringLiteral("List index out of bounds (-1)")});
    QCOMPARE(dialog.editMode, quint8(PersonsEditor::Changing));
    QVERIFY(dialog.editPanel->isVisible());
    QVERIFY(!dialog.buttonBar->isVisible());
    QCOMPARE(box.count(), 0);

    click(dialog.cancelButton);
    QCOMPARE(dialog.editMode, quint8(PersonsEditor::Idle));
    QVERIFY(dialog.buttonBar->isVisible());

    // Adding still works on an empty list; the main selection stays empty.
    click(dialog.addButton);
    dialog.nameEdit->setText(QStringLiteral("Первый"));
    click(dialog.okButton);
    QCOMPARE(itemTexts(box), QStringList{QStringLiteral("Первый")});
    QCOMPARE(box.selected(), -1);
    QCOMPARE(lines(dialog), QStringList{QStringLiteral("10.03.2026 Первый")});
    // Still the one message from the failed change: neither the cancel nor the add that followed
    // reported another.
    QCOMPARE(m_errors.size(), 1);
}

void tst_PersonsEditor::closeDropsUnconfirmed_data()
{
    QTest::addColumn<bool>("change");
    QTest::addColumn<bool>("byCloseBox");
    QTest::newRow("add, выход") << false << false;
    QTest::newRow("add, close box") << false << true;
    QTest::newRow("change, close box") << true << true;
}

// Leaves the editor with a typed but unconfirmed name and checks that the main list is untouched,
// both in records and in texts.
void tst_PersonsEditor::closeDropsUnconfirmed()
{
    QFETCH(bool, change);
    QFETCH(bool, byCloseBox);
    PersonsEditor dialog(*m_box);
    dialog.show();
    click(change ? dialog.changeButton : dialog.addButton);
    dialog.nameEdit->setText(QStringLiteral("Не сохранять"));
    if (byCloseBox) {
        dialog.close();
    } else {
        // "выход" is on the hidden button bar during an edit; the state
        // check is what matters here, so it is run as the bar would.
        click(dialog.cancelButton);
        click(dialog.exitButton);
    }
    QVERIFY(!dialog.isVisible());
    // The result is Rejected, but that does not undo anything: "Ок" writes into the main list at
    // once, while the dialog is still open, as confirm() checks.
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(itemTexts(*m_box), (QStringList{QStringLiteral("Иван"), QStringLiteral("Мария"), QStringLiteral("Пётр")}));
    QCOMPARE(persons(*m_box), (QStringList{QStringLiteral("15.06.1976 Иван"), QStringLiteral("01.02.1980 Мария"),
                                           QStringLiteral("31.12.1999 Пётр")}));
}

// Uses enough persons that the list has to scroll, and checks that lines, copies and records still
// match index by index.
void tst_PersonsEditor::manyPersons()
{
    PersonList box;
    QStringList expected;
    QList<std::pair<QString, double>> all;
    for (int i = 0; i < 300; ++i) {
        const QString name = QStringLiteral("Человек %1").arg(i + 1);
        const double birth = day(1900, 1, 1) + i * 100;
        all.append({name, birth});
        // Built with the same format call as in persons(), from the very number that is loaded, so
        // the test depends on no hand-written dates.
        expected << DateTime::format(QStringLiteral("dd/mm/yyyy"), birth) + u' ' + name;
    }
    load(box, all);
    PersonsEditor dialog(box);
    dialog.show();
    QCOMPARE(lines(dialog), expected);
    for (int i = 0; i < 300; ++i)
        QCOMPARE(dialog.copyAt(i)->FullName(), box.person(i).FullName());
    // The last line can be reached and loaded.
    dialog.listBox->scrollToBottom();
    clickLine(dialog, 299);
    click(dialog.changeButton);
    QCOMPARE(dialog.nameEdit->text(), QStringLiteral("Человек 300"));
    // Must empty the widget and the copies together, since a line left without its copy would have
    // nothing to load. The dialog is destroyed right after this, so its end must also cope with
    // copies that are already dropped.
    dialog.dropCopies();
    QCOMPARE(dialog.listBox->count(), 0);
    QCOMPARE(dialog.copyAt(0), nullptr);
}

// The first column is a key into the hash in controlsSayWhatTheyAre(), because the dialog and its
// widgets do not exist yet when the table is filled. Roles are stored as int and cast back there.
void tst_PersonsEditor::controlsSayWhatTheyAre_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");

    QTest::newRow("window") << "" << int(QAccessible::Dialog) << " Личности" << "";
    QTest::newRow("list") << "LB_FIO" << int(QAccessible::List) << "Личности" << "";
    // A screen reader could make nothing of "+" or "--", so these two are named by their hint. The
    // name drops the hint's final blank, while the description keeps it. "Изм" is a readable text
    // and stays the name, with the hint as description only.
    QTest::newRow("add, by its hint") << "SB_Add" << int(QAccessible::Button) << "Добавить личность"
                                      << "Добавить личность ";
    QTest::newRow("delete, by its hint") << "SB_Delete" << int(QAccessible::Button) << "Удалить личность из списка"
                                         << "Удалить личность из списка";
    QTest::newRow("change") << "SB_izm" << int(QAccessible::Button) << "Изм" << "Сделать изменение в данных";
    QTest::newRow("close") << "SpeedButton2" << int(QAccessible::Button) << "выход" << "";
    QTest::newRow("birth date, by its label") << "DateTimePicker1" << int(QAccessible::SpinBox)
                                              << "Дата вашего рождения" << "";
    QTest::newRow("name, by its label") << "F_Add" << int(QAccessible::EditableText) << "Ваше Имя" << "";
    QTest::newRow("confirm") << "SB_Ok" << int(QAccessible::Button) << "Ок" << "";
    QTest::newRow("cancel") << "SpeedButton1" << int(QAccessible::Button) << "Отмена" << "";
    QTest::newRow("button bar") << "Panel1" << int(QAccessible::Border) << "Кнопки списка" << "";
    QTest::newRow("edit panel") << "Panel2" << int(QAccessible::Border) << "Данные личности" << "";
}

void tst_PersonsEditor::controlsSayWhatTheyAre()
{
    QFETCH(QString, control);
    QFETCH(int, role);
    QFETCH(QString, name);
    QFETCH(QString, description);

    // The dialog is not shown: roles, names and descriptions have to be right as soon as it is
    // constructed.
    PersonsEditor dialog(*m_box);
    const QHash<QString, QObject *> controls{
        {QString(), &dialog}, {QStringLiteral("LB_FIO"), dialog.listBox},
        {QStringLiteral("SB_Add"), dialog.addButton}, {QStringLiteral("SB_Delete"), dialog.deleteButton},
        {QStringLiteral("SB_izm"), dialog.changeButton}, {QStringLiteral("SpeedButton2"), dialog.exitButton},
        {QStringLiteral("DateTimePicker1"), dialog.birthDateEdit}, {QStringLiteral("F_Add"), dialog.nameEdit},
        {QStringLiteral("SB_Ok"), dialog.okButton}, {QStringLiteral("SpeedButton1"), dialog.cancelButton},
        {QStringLiteral("Panel1"), dialog.buttonBar}, {QStringLiteral("Panel2"), dialog.editPanel}};
    // A key that is not in the hash yields a null object and so no interface, which the check
    // below turns into a failure instead of a crash.
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(controls.value(control));
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::Role(role));
    QCOMPARE(iface->text(QAccessible::Name), name);
    QCOMPARE(iface->text(QAccessible::Description), description);
}

// The relation that lets a screen reader read a field's label with it.
void tst_PersonsEditor::fieldsAreLabelledByTheLabelsAboveThem()
{
    PersonsEditor dialog(*m_box);
    for (const auto &[field, label] : {std::pair<QWidget *, QLabel *>{dialog.birthDateEdit, dialog.birthDateCaption},
                                       std::pair<QWidget *, QLabel *>{dialog.nameEdit, dialog.nameCaption}}) {
        // Asks only for relations of the Label kind. There must be exactly one, and its object
        // must be the caption itself, so a second label tied to the same field fails as well.
        const auto relations = QAccessible::queryAccessibleInterface(field)->relations(QAccessible::Label);
        QCOMPARE(relations.size(), 1);
        QCOMPARE(relations.first().first->object(), label);
    }
}

void tst_PersonsEditor::noReachableControlIsUnnamed_data()
{
    QTest::addColumn<bool>("editing");     // the edit panel instead of the button bar
    QTest::addColumn<bool>("empty");       // after deleting every person
    QTest::newRow("button bar") << false << false;
    QTest::newRow("edit panel") << true << false;
    QTest::newRow("empty list") << false << true;
}

// Walking the window as a screen reader does, every visible object without
// children says what it is: the lines of the list, the fields and buttons of
// the panel shown.
void tst_PersonsEditor::noReachableControlIsUnnamed()
{
    QFETCH(bool, editing);
    QFETCH(bool, empty);

    PersonsEditor dialog(*m_box);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    if (empty) {
        // Each click removes the selected line and the selection returns to the first, so three
        // clicks empty the list and end the loop.
        while (dialog.listBox->count() > 0)
            click(dialog.deleteButton);
    }
    if (editing)
        click(dialog.changeButton);
    const AccessibleTree::Walk walk = AccessibleTree::walk(&dialog);
    QVERIFY2(walk.unnamed.isEmpty(), qPrintable(walk.unnamed.join(QStringLiteral(", "))));
    QVERIFY(walk.reached.contains(dialog.listBox));
    // Only the controls of the panel now shown are required. A walk could have no unnamed objects
    // simply because it never got to them, so their presence is checked as well.
    const QList<QWidget *> shown = editing
        ? QList<QWidget *>{dialog.birthDateEdit, dialog.nameEdit, dialog.okButton, dialog.cancelButton}
        : QList<QWidget *>{dialog.addButton, dialog.deleteButton, dialog.changeButton, dialog.exitButton};
    for (QWidget *control : shown)
        QVERIFY2(walk.reached.contains(control), qPrintable(control->metaObject()->className()));
    QVERIFY(m_errors.isEmpty());
}

// Generates main() with the application object and the run of the test class. The moc file is
// included below because the class with Q_OBJECT is defined in this source and not in a header.
QTEST_MAIN(tst_PersonsEditor)
#include "tst_personseditor.moc"
