// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The interface of the widgets that differ from a plain widget by role: the
// role installed for their class, and the children a screen reader may meet.
#include "namedcomboboxaccessible.h"
#include "roleaccessible.h"

#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

namespace {

class PictureWidget : public QWidget
{
    Q_OBJECT
public:
    using QWidget::QWidget;
};

class FramedPicture : public PictureWidget
{
    Q_OBJECT
public:
    using PictureWidget::PictureWidget;
};

} // namespace

class tst_RoleAccessible : public QObject
{
    Q_OBJECT

private slots:
    void roleFollowsTheClass_data();
    void roleFollowsTheClass();
    void keptChildrenAreLeftOut();
    void namedComboBoxKeepsItsName();
};

void tst_RoleAccessible::roleFollowsTheClass_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("role");
    QTest::newRow("the class installed") << 0 << int(QAccessible::Graphic);
    QTest::newRow("a class derived from it") << 1 << int(QAccessible::Graphic);
    QTest::newRow("a plain widget") << 2 << int(QAccessible::Client);
}

void tst_RoleAccessible::roleFollowsTheClass()
{
    QFETCH(int, kind);
    QFETCH(int, role);
    RoleAccessible::install("PictureWidget", QAccessible::Graphic);
    QWidget window;
    QWidget *widget = kind == 0 ? new PictureWidget(&window) : kind == 1 ? new FramedPicture(&window) : new QWidget(&window);
    widget->setAccessibleName(QStringLiteral("Картинка"));
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(widget);
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::Role(role));
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Картинка"));
}

// The kept widgets are in none of the three ways to the children; the others
// keep their order, and a kept widget is never found by position either.
void tst_RoleAccessible::keptChildrenAreLeftOut()
{
    RoleAccessible::install("PictureWidget", QAccessible::Graphic);
    PictureWidget window;
    window.resize(200, 100);
    auto *first = new QPushButton(QStringLiteral("Первая"), &window);
    first->setGeometry(0, 0, 50, 20);
    auto *kept = new QLabel(QStringLiteral("11.11.11"), &window);
    kept->setGeometry(60, 0, 50, 20);
    RoleAccessible::keepFromScreenReaders(kept);
    auto *second = new QPushButton(QStringLiteral("Вторая"), &window);
    second->setGeometry(120, 0, 50, 20);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(&window);
    QCOMPARE(iface->childCount(), 2);
    QCOMPARE(iface->child(0)->object(), first);
    QCOMPARE(iface->child(1)->object(), second);
    QCOMPARE(iface->child(2), nullptr);
    QCOMPARE(iface->indexOfChild(QAccessible::queryAccessibleInterface(second)), 1);
    QCOMPARE(iface->indexOfChild(QAccessible::queryAccessibleInterface(kept)), -1);
    const QPoint onKept = window.mapToGlobal(QPoint(70, 10));
    QCOMPARE(iface->childAt(onKept.x(), onKept.y()), nullptr);
    const QPoint onSecond = window.mapToGlobal(QPoint(130, 10));
    QVERIFY(iface->childAt(onSecond.x(), onSecond.y()));
    QCOMPARE(iface->childAt(onSecond.x(), onSecond.y())->object(), second);
}

// Qt on Linux names a combo box by its text; a named one keeps its name, and
// its text is its value. Other combo boxes keep Qt's own interface.
void tst_RoleAccessible::namedComboBoxKeepsItsName()
{
    QWidget window;
    auto *named = new QComboBox(&window);
    NamedComboBoxAccessible::name(named, QStringLiteral("Принтер"));
    named->addItems({QStringLiteral("Laser"), QStringLiteral("Ink")});
    auto *plain = new QComboBox(&window);
    plain->addItems({QStringLiteral("Laser"), QStringLiteral("Ink")});
    plain->setAccessibleName(QStringLiteral("Принтер"));

    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(named);
    QCOMPARE(iface->role(), QAccessible::ComboBox);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Принтер"));
    QCOMPARE(iface->text(QAccessible::Value), QStringLiteral("Laser"));
    named->setCurrentIndex(1);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Принтер"));
    QCOMPARE(iface->text(QAccessible::Value), QStringLiteral("Ink"));
    QCOMPARE(iface->childCount(), 1);   // the list; no edit field
    QCOMPARE(iface->child(1), nullptr);

    QAccessibleInterface *other = QAccessible::queryAccessibleInterface(plain);
    QCOMPARE(other->role(), QAccessible::ComboBox);
    QVERIFY(!dynamic_cast<NamedComboBoxAccessible *>(other));
}

QTEST_MAIN(tst_RoleAccessible)
#include "tst_roleaccessible.moc"
