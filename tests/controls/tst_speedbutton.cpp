// SPDX-FileCopyrightText: 2027 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// The windows' small buttons as a screen reader meets them: named, checked
// and pressed as they are, and a press that opens a modal window gives the
// screen reader's call back before that window runs.
#include "eventflush.h"
#include "formwidgets.h"

#include <QAccessible>
#include <QDialog>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

// Builds its buttons with FormWidgets::speedButton and reads and presses them through their
// QAccessible interface. One test covers what is read, the other two what a press does. A press
// clicks from the event loop, so both of those let events run before they judge the clicks.
class tst_SpeedButton : public QObject
{
    Q_OBJECT

private slots:
    void nameAndState_data();
    void nameAndState();
    void pressReturnsBeforeAModalWindow();
    void noPressWhenDisabled();
};

void tst_SpeedButton::nameAndState_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("hint");
    QTest::addColumn<bool>("checkable");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    QTest::newRow("a word") << "Ок" << QString() << false << "Ок" << QString();
    QTest::newRow("a word and its hint") << "Изм" << "Сделать изменение в данных" << false << "Изм"
                                         << "Сделать изменение в данных";
    // A lone sign says little aloud, so the name comes from the hint. This hint ends in a space:
    // the name drops it, the description keeps it.
    QTest::newRow("a sign named by its hint") << "+" << "Добавить личность " << false << "Добавить личность"
                                              << "Добавить личность ";
    // The ampersand marks the shortcut letter and is no part of the spoken name.
    QTest::newRow("a mnemonic") << "&Отмена" << QString() << false << "Отмена" << QString();
    QTest::newRow("checkable") << "Б" << QString() << true << "Б" << QString();
}

void tst_SpeedButton::nameAndState()
{
    QFETCH(QString, caption);
    QFETCH(QString, hint);
    QFETCH(bool, checkable);
    QFETCH(QString, name);
    QFETCH(QString, description);
    QWidget window;
    QToolButton *button =
        FormWidgets::speedButton(&window, "SB", caption, QRect(0, 0, 23, 22), FormWidgets::Look::Raised, hint);
    button->setCheckable(checkable);
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(button);
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::Button);
    QCOMPARE(iface->text(QAccessible::Name), name);
    QCOMPARE(iface->text(QAccessible::Description), description);
    // The state's flags are one-bit integer fields; the cast gives QCOMPARE the same type on both
    // sides.
    QCOMPARE(bool(iface->state().checkable), checkable);
    QVERIFY(!iface->state().checked);
    if (checkable) {
        button->setChecked(true);
        QVERIFY(iface->state().checked);
    }
    // setDown puts the button in its pressed state without emitting a click, so the state can be
    // read while it is held.
    button->setDown(true);
    QVERIFY(iface->state().pressed);
    QVERIFY(iface->actionInterface());
    QCOMPARE(iface->actionInterface()->actionNames().value(0), QAccessibleActionInterface::pressAction());
}

// The press comes back at once; the click, and the modal window it opens,
// follow from the event loop.
void tst_SpeedButton::pressReturnsBeforeAModalWindow()
{
    QWidget window;
    QToolButton *button = FormWidgets::speedButton(&window, "SpeedButton2", QStringLiteral("+"), QRect(0, 0, 17, 17),
                                                   FormWidgets::Look::Flat, QStringLiteral("Добавить личность"));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QStringList order;
    connect(button, &QToolButton::clicked, this, [&] {
        order << QStringLiteral("clicked");
        QDialog modal(&window);
        // Has to be queued before exec(), which blocks until the dialog closes: the timer fires
        // inside the modal loop and ends it.
        QTimer::singleShot(0, &modal, &QDialog::accept);
        modal.exec();
        order << QStringLiteral("closed");
    });
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(button);
    QVERIFY(iface && iface->actionInterface());
    iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // Had the press clicked directly, this entry would come last: clicked, closed, returned.
    order << QStringLiteral("returned");
    QTRY_COMPARE(order, QStringList({QStringLiteral("returned"), QStringLiteral("clicked"), QStringLiteral("closed")}));
    // A second click would add two more entries, making five; running the remaining events gives
    // it the chance to show.
    EventFlush::flush();
    QCOMPARE(order.size(), 3);
}

void tst_SpeedButton::noPressWhenDisabled()
{
    QWidget window;
    QToolButton *button =
        FormWidgets::speedButton(&window, "SB_Delete", QStringLiteral("--"), QRect(0, 0, 23, 22), FormWidgets::Look::Raised);
    int clicks = 0;
    connect(button, &QToolButton::clicked, this, [&] { ++clicks; });
    button->setEnabled(false);
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(button);
    QVERIFY(!iface->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    // Sent although it is not on offer: a caller can ask for an action without reading the list
    // first.
    iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // A click would come later, so a count taken at once would be 0 even if the button still
    // clicked.
    EventFlush::flush();
    QCOMPARE(clicks, 0);
}

QTEST_MAIN(tst_SpeedButton)
#include "tst_speedbutton.moc"
