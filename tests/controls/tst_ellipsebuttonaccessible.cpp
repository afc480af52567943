// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// The elliptical button as a screen reader meets it: a push button named by
// its caption that presses like a click.
#include "eventflush.h"
#include "ellipsebutton.h"

#include <QAccessible>
#include <QAction>
#include <QSignalSpy>
#include <QtTest>

class tst_EllipseButtonAccessible : public QObject
{
    Q_OBJECT

private slots:
    void roleNameAndDescription_data();
    void roleNameAndDescription();
    void pressClicksLaterOnceOnlyWhenEnabled();
};

void tst_EllipseButtonAccessible::roleNameAndDescription_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("actionText");    // empty: no action bound
    QTest::addColumn<QString>("actionHint");    // empty: none given
    QTest::addColumn<QString>("description");

    QTest::newRow("no action") << QStringLiteral("Предпросмотр") << QString() << QString() << QString();
    QTest::newRow("action of the same text") << QStringLiteral("Печать") << QStringLiteral("Печать") << QString() << QString();
    QTest::newRow("a sign runs an action") << QStringLiteral("?") << QStringLiteral("О программе") << QString()
                                           << QStringLiteral("О программе");
    QTest::newRow("the action's hint wins") << QStringLiteral("+") << QStringLiteral("+ Добавить личность")
                                            << QStringLiteral("Добавить личность") << QStringLiteral("Добавить личность");
    QTest::newRow("no caption") << QString() << QString() << QString() << QString();
}

void tst_EllipseButtonAccessible::roleNameAndDescription()
{
    QFETCH(QString, caption);
    QFETCH(QString, actionText);
    QFETCH(QString, actionHint);
    QFETCH(QString, description);

    QWidget window;
    auto *button = new EllipseButton(&window);
    QAction action(actionText);
    if (!actionHint.isEmpty())
        action.setToolTip(actionHint);
    button->setCaption(caption);
    if (!actionText.isEmpty())
        button->setAction(&action);

    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(button);
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::Button);
    QCOMPARE(iface->text(QAccessible::Name), caption);
    QCOMPARE(iface->text(QAccessible::Description), description);
    // Reached from its window as a screen reader walks the tree.
    QAccessibleInterface *parent = QAccessible::queryAccessibleInterface(&window);
    QCOMPARE(parent->child(parent->indexOfChild(iface)), iface);
    // A new caption is the new name.
    button->setCaption(caption + QStringLiteral("…"));
    QCOMPARE(iface->text(QAccessible::Name), caption + QStringLiteral("…"));
}

void tst_EllipseButtonAccessible::pressClicksLaterOnceOnlyWhenEnabled()
{
    EllipseButton button;
    QAction action(QStringLiteral("Печать"));
    button.setCaption(QStringLiteral("Печать"));
    button.setAction(&action);
    QSignalSpy clicks(&button, &EllipseButton::clicked);
    QSignalSpy triggers(&action, &QAction::triggered);

    QAccessibleActionInterface *actions = QAccessible::queryAccessibleInterface(&button)->actionInterface();
    QVERIFY(actions);
    QCOMPARE(actions->actionNames().value(0), QAccessibleActionInterface::pressAction());

    // The press returns at once (a click may open a modal window) and clicks
    // from the event loop.
    actions->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(clicks.count(), 0);
    QTRY_COMPARE(clicks.count(), 1);
    QCOMPARE(triggers.count(), 1);

    // A disabled action disables the button: nothing to press.
    action.setEnabled(false);
    QVERIFY(!actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    actions->doAction(QAccessibleActionInterface::pressAction());
    EventFlush::flush();
    QCOMPARE(clicks.count(), 1);
    QCOMPARE(triggers.count(), 1);
}

QTEST_MAIN(tst_EllipseButtonAccessible)
#include "tst_ellipsebuttonaccessible.moc"
