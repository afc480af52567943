// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window without a mouse: every button has its keys wherever the
// focus is, the menu opens from the keyboard, and Tab stops once a control.
#include "clock.h"
#include "cycles.h"
#include "dateedit.h"
#include "datetime.h"
#include "errorbox.h"
#include "personbox.h"
#include "settings.h"
#include "spinedit.h"
#include "personseditor.h"
#include "mainwindow.h"
#include "aboutbox.h"
#include "previewwindow.h"
#include "ellipsebutton.h"
#include "windowworld.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

namespace {

// The fixed date handed to WindowWorld::enter() for every row. Expected dates are computed from
// it, so the tests don't depend on the day they run.
const QDate Today(2026, 12, 16);

// The date edit's value is a count of days that may carry a time of day; converting it to a QDate
// lets the tests compare whole days.
QDate currentDay(const MainWindow &form)
{
    return DateTime::toDate(form.currentDateEdit->value());
}

// NativeText spells keys as the platform does. The hints are searched for this exact text, so both
// sides must use the same format.
QString keyText(const QKeySequence &keys)
{
    return keys.toString(QKeySequence::NativeText);
}

// The control of the window with that object name; the window itself for "".
QWidget *control(MainWindow &form, const QString &name)
{
    // findChild() searches descendants only, so it could not return the form itself.
    if (name.isEmpty())
        return &form;
    return form.findChild<QWidget *>(name);
}

} // namespace

// Qt Test runs the private slots as tests, once per row of the matching _data slot. Each test
// builds its own MainWindow on the stack, so only the directory and the error list outlive a row.
class tst_TForm1Keyboard : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void dayKeysWhereverTheFocusIs_data();
    void dayKeysWhereverTheFocusIs();
    void windowKeysOpenTheirWindows_data();
    void windowKeysOpenTheirWindows();
    void menuKeysOpenTheChartMenu_data();
    void menuKeysOpenTheChartMenu();
    void menuItemsShowTheirKeys();
    void tabStopsOnceAtEachControl();
    void hintsAndDescriptionsNameTheKeys_data();
    void hintsAndDescriptionsNameTheKeys();

private:
    // Declared outside the slots section, since it is a step of the tests and not a test.
    void showActive(MainWindow &form);

    // One directory for the whole run, removed when the test object is destroyed.
    QTemporaryDir m_dir;
    // Filled through the pointer given to WindowWorld::enter(); tests that end by checking it fail
    // on an error even if the result looked right.
    QStringList m_errors;
};

// Qt Test calls this before each row. If the QVERIFY fails, the test function is not run for it.
void tst_TForm1Keyboard::init()
{
    QVERIFY(m_dir.isValid());
    WindowWorld::enter(m_dir, Today, &m_errors);
}

void tst_TForm1Keyboard::cleanup()
{
    WindowWorld::leave();
}

// The window has to be active, not just visible: hasFocus() is false for widgets of an inactive
// window, and window shortcuts don't fire there.
void tst_TForm1Keyboard::showActive(MainWindow &form)
{
    form.show();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
}

// Five controls with three key sequences each give 15 rows. The sequences are wrapped in
// QKeySequence because the streamed type must match the column's type.
void tst_TForm1Keyboard::dayKeysWhereverTheFocusIs_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<int>("shift");   // the current date after, in days from three days ahead
    for (const char *focus : {"Button1", "DateTimePicker1", "DateTimePicker2", "SpinEdit2", "CB_Fio"}) {
        QTest::addRow("%s, Alt+Right", focus) << QString::fromLatin1(focus) << QKeySequence(Qt::ALT | Qt::Key_Right) << 1;
        QTest::addRow("%s, Alt+Left", focus) << QString::fromLatin1(focus) << QKeySequence(Qt::ALT | Qt::Key_Left) << -1;
        QTest::addRow("%s, Alt+Home", focus) << QString::fromLatin1(focus) << QKeySequence(Qt::ALT | Qt::Key_Home) << -3;
    }
}

// "<", ">" and "Сегодня" by their keys: the day moves and the faces follow,
// whichever control holds the focus, and the focus stays there.
void tst_TForm1Keyboard::dayKeysWhereverTheFocusIs()
{
    QFETCH(QString, focus);
    QFETCH(QKeySequence, keys);
    QFETCH(int, shift);
    MainWindow form;
    showActive(form);
    // Starting three days ahead makes Alt+Home visible: from Today itself it would change nothing
    // and prove nothing. From 19 December, Alt+Right must give the 20th, Alt+Left the 18th and
    // Alt+Home the 16th.
    form.setCurrentDate(DateTime::fromDate(Today.addDays(3)));
    QWidget *target = control(form, focus);
    QVERIFY(target);
    target->setFocus();
    QVERIFY(QTest::qWaitFor([target] { return target->hasFocus(); }));
    // Sent to the focused control and not to the form, so a field that kept the keys for its own
    // editing would fail the row.
    QTest::keySequence(target, keys);
    QCOMPARE(currentDay(form), Today.addDays(3 + shift));
    QVERIFY(target->hasFocus());
    QVERIFY(m_errors.isEmpty());
}

// The expected window is given as the class name from its meta-object, which is what the test
// reads back from the window that opens.
void tst_TForm1Keyboard::windowKeysOpenTheirWindows_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<QByteArray>("window");
    for (const char *focus : {"Button1", "DateTimePicker2", "SpinEdit2", "CB_Fio"}) {
        QTest::addRow("%s, Ctrl+P", focus) << QString::fromLatin1(focus) << QKeySequence(QKeySequence::Print)
                                           << QByteArray(PreviewWindow::staticMetaObject.className());
        QTest::addRow("%s, F1", focus) << QString::fromLatin1(focus) << QKeySequence(Qt::Key_F1)
                                       << QByteArray(AboutBox::staticMetaObject.className());
        QTest::addRow("%s, Ctrl+N", focus) << QString::fromLatin1(focus) << QKeySequence(QKeySequence::New)
                                           << QByteArray(PersonsEditor::staticMetaObject.className());
    }
}

// The preview (Ctrl+P), the about box (F1) and the persons editor (Ctrl+N).
void tst_TForm1Keyboard::windowKeysOpenTheirWindows()
{
    QFETCH(QString, focus);
    QFETCH(QKeySequence, keys);
    QFETCH(QByteArray, window);
    MainWindow form;
    showActive(form);
    QWidget *target = control(form, focus);
    target->setFocus();
    QVERIFY(QTest::qWaitFor([target] { return target->hasFocus(); }));

    QByteArray opened;
    // Must be queued before the keys are sent: the modal window runs its own event loop inside
    // keySequence(), and this timer fires in that loop. If no modal window is up by then, opened
    // stays empty and the comparison fails.
    QTimer::singleShot(0, [&opened] {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            opened = modal->metaObject()->className();
            // Stopped before the close, so that it can't fire while the window is going away.
            if (auto *preview = qobject_cast<PreviewWindow *>(modal))
                preview->shapeTimer->stop();
            // Ends the modal loop, which lets keySequence() return to the test.
            modal->close();
        }
    });
    QTest::keySequence(target, keys);
    QCOMPARE(opened, window);
    QVERIFY(m_errors.isEmpty());
}

// The empty name stands for the window itself: that row sets no focus and leaves it wherever
// activation put it.
void tst_TForm1Keyboard::menuKeysOpenTheChartMenu_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QKeySequence>("keys");
    for (const char *focus : {"Button1", "DateTimePicker1", "DateTimePicker2", "SpinEdit2", "CB_Fio", ""}) {
        QTest::addRow("%s, Shift+F10", focus) << QString::fromLatin1(focus) << QKeySequence(Qt::SHIFT | Qt::Key_F10);
        QTest::addRow("%s, Menu", focus) << QString::fromLatin1(focus) << QKeySequence(Qt::Key_Menu);
    }
}

// The chart's menu, not a field's editing menu, and the algorithm switched
// from it by the keys alone.
void tst_TForm1Keyboard::menuKeysOpenTheChartMenu()
{
    QFETCH(QString, focus);
    QFETCH(QKeySequence, keys);
    MainWindow form;
    showActive(form);
    QWidget *target = control(form, focus);
    if (!focus.isEmpty()) {
        target->setFocus();
        QVERIFY(QTest::qWaitFor([target] { return target->hasFocus(); }));
    }
    // The focus may lie in an inner widget of the control, or nowhere in the row without a name,
    // where the keys go to the window.
    QTest::keySequence(QApplication::focusWidget() ? QApplication::focusWidget() : target, keys);
    QVERIFY(QTest::qWaitFor([&form] { return form.chartMenu->isVisible(); }));
    // A field's own editing menu would be a different popup, so visibility alone is not enough.
    QCOMPARE(QApplication::activePopupWidget(), form.chartMenu);

    // Up past "Экспорт в календарь…" and "Критические дни", the last two
    // items, to "Более точный алгоритм", and Enter.
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(form.chartMenu, Qt::Key_Up);
    // Return triggers the item reached and closes the menu. An item added below "Более точный
    // алгоритм" would change the number of Up presses needed.
    QTest::keyClick(form.chartMenu, Qt::Key_Return);
    QVERIFY(QTest::qWaitFor([&form] { return !form.chartMenu->isVisible(); }));
    QVERIFY(form.preciseAlgorithmItem->isChecked());
    QVERIFY(!form.standardAlgorithmItem->isChecked());
    // The check marks show only the menu's state; the period shows that the algorithm really
    // changed.
    QCOMPARE(form.PhysPeriod, Cycles::precisePeriods().phys);
    QVERIFY(m_errors.isEmpty());
}

// The chart menu's items for the window's actions show their keys at the
// right; the items without keys keep their pixels.
void tst_TForm1Keyboard::menuItemsShowTheirKeys()
{
    MainWindow form;
    showActive(form);
    QMenu &menu = *form.chartMenu;
    // Opens the menu, grabs it in a fixed pixel format and hides it again. A menu that doesn't
    // show in time gives a null image, which the test checks after each call.
    const auto shot = [&form, &menu] {
        menu.popup(form.mapToGlobal(QPoint(20, 20)));
        const bool shown = QTest::qWaitForWindowExposed(&menu);
        QImage image = shown ? menu.grab().toImage().convertToFormat(QImage::Format_RGB32) : QImage();
        menu.hide();
        return image;
    };
    // Pixels of a row from fromX on, clear of the menu's frame, that differ
    // from the row's background (its colour just inside the right edge).
    const auto ink = [](const QImage &image, const QRect &row, int fromX) {
        // With row.right() at 199 the background is read at x = 197 and pixels are counted up to x
        // = 196, so an empty row gives 0.
        const QRgb background = image.pixel(row.right() - 2, row.center().y());
        int n = 0;
        for (int y = std::max(row.top(), 2); y <= std::min(row.bottom(), image.height() - 3); ++y)
            for (int x = fromX; x < row.right() - 2; ++x)
                n += image.pixel(x, y) != background;
        return n;
    };
    const QImage shown = shot();
    QVERIFY(!shown.isNull());
    const QList<QAction *> keyed{form.aboutItem, form.personsItem, form.previewItem};
    // Right of the longest caption of all the items.
    int captionsEnd = 0;
    // One limit serves all rows: the widest visible caption plus an allowance of 30 pixels. A row
    // starting at 1 with a caption 150 wide gives 181, and anything drawn beyond the largest such
    // value counts as key text.
    for (QAction *item : menu.actions()) {
        if (item->isVisible())
            captionsEnd = std::max(captionsEnd, menu.actionGeometry(item).left() + 30
                                                    + menu.fontMetrics().horizontalAdvance(item->text()));
    }
    for (QAction *item : menu.actions()) {
        if (!item->isVisible())
            continue;
        // Rows without keys must be blank there to the pixel, while rows with keys need more than
        // 10 pixels, so a stray dot doesn't pass for text.
        const int n = ink(shown, menu.actionGeometry(item), captionsEnd);
        if (keyed.contains(item))
            QVERIFY2(n > 10, qPrintable(item->text() + QStringLiteral(": no keys shown")));
        else
            QVERIFY2(n == 0, qPrintable(item->text() + QStringLiteral(": %1 pixels where no keys are").arg(n)));
    }
    // Hides the keys in the menu only; the shortcuts stay set. The second picture then serves as
    // the reference for the rows that never had keys.
    for (QAction *item : keyed)
        item->setShortcutVisibleInContextMenu(false);
    const QImage plain = shot();
    QVERIFY(!plain.isNull());
    // The menu may be narrower without its keys, so only the columns both pictures share are
    // compared, less 8 at the right, where the edges differ. Widths of 300 and 240 leave 232.
    const int width = std::min(plain.width(), shown.width()) - 8;
    for (QAction *item : menu.actions()) {
        if (!item->isVisible() || keyed.contains(item))
            continue;
        // Taken from the menu without keys but applied to both pictures, so a row that moved up or
        // down also fails.
        const QRect row = menu.actionGeometry(item);
        QCOMPARE(shown.copy(0, row.top(), width, row.height()), plain.copy(0, row.top(), width, row.height()));
    }
}

// Each control the keyboard reaches is one stop: a date is one, not three.
void tst_TForm1Keyboard::tabStopsOnceAtEachControl()
{
    MainWindow form;
    showActive(form);
    // The walk starts and ends at this button, so five Tabs must close the circle.
    form.todayButton->setFocus();
    QVERIFY(QTest::qWaitFor([&form] { return form.todayButton->hasFocus(); }));
    const QList<QWidget *> order{form.birthDateEdit, form.currentDateEdit, form.daysShownSpin, form.personBox,
                                 form.todayButton};
    for (QWidget *next : order) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // Focus may sit in a child of the control, such as its line edit. A date with three stops
        // would still hold the focus after the second Tab, and the check for the next control
        // would fail.
        QVERIFY2(next->hasFocus() || next->isAncestorOf(QApplication::focusWidget()),
                 qPrintable(QStringLiteral("Tab to %1 reached %2")
                                .arg(next->objectName(), QApplication::focusWidget()->objectName())));
    }
    // The forward walk ended on the last entry, so the way back starts one before it, at the
    // person box, and takes four steps to the birth date. Qt reports Shift+Tab as Key_Backtab with
    // the Shift modifier.
    for (auto it = order.crbegin() + 1; it != order.crend(); ++it) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QVERIFY2((*it)->hasFocus() || (*it)->isAncestorOf(QApplication::focusWidget()),
                 qPrintable(QStringLiteral("Shift+Tab to %1 reached %2")
                                .arg((*it)->objectName(), QApplication::focusWidget()->objectName())));
    }
}

void tst_TForm1Keyboard::hintsAndDescriptionsNameTheKeys_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QKeySequence>("keys");
    QTest::newRow("Печать") << "qexEllipseButton1" << QKeySequence(QKeySequence::Print);
    QTest::newRow("?") << "qexEllipseButton2" << QKeySequence(Qt::Key_F1);
    QTest::newRow("+") << "SpeedButton2" << QKeySequence(QKeySequence::New);
    QTest::newRow(">") << "SB1" << QKeySequence(Qt::ALT | Qt::Key_Right);
    QTest::newRow("<") << "SB2" << QKeySequence(Qt::ALT | Qt::Key_Left);
    QTest::newRow("Сегодня") << "Button1" << QKeySequence(Qt::ALT | Qt::Key_Home);
}

// The hint names the keys; so does a screen reader's description, while the
// name stays what the button does.
void tst_TForm1Keyboard::hintsAndDescriptionsNameTheKeys()
{
    QFETCH(QString, control);
    QFETCH(QKeySequence, keys);
    MainWindow form;
    // The fetched variable hides the helper of the same name, hence the "::".
    QWidget *button = ::control(form, control);
    QVERIFY(button);
    const QString text = keyText(keys);
    QVERIFY2(button->toolTip().contains(text), qPrintable(button->toolTip()));
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(button);
    QVERIFY(iface);
    QVERIFY2(iface->text(QAccessible::Description).contains(text),
             qPrintable(iface->text(QAccessible::Description)));
    // A screen reader may read name and description together; keys in both would be heard twice.
    QVERIFY2(!iface->text(QAccessible::Name).contains(text), qPrintable(iface->text(QAccessible::Name)));
}

// Supplies main() with the application object that widgets need. The .moc include after it is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(tst_TForm1Keyboard)
#include "tst_mainwindow_keyboard.moc"
