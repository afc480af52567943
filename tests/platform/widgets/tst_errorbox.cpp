// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "errorbox.h"
#include "errors.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>
#include <stdexcept>

// Checks how failures and questions become message boxes. init() sets a recorder that takes the
// place of the box, so the texts given to ErrorBox::guard(), show() and ask() land in m_shown, in
// order, for the tests to compare. choiceBox() and theBoxOpensOverAWindow() take the recorder out
// to get the real modal box; a zero timer, queued before the blocking call, looks at the box and
// ends it. cleanup() runs after every data row, so no recorder outlives the row that set it.
class tst_ErrorBox : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void failuresBecomeMessages_data();
    void failuresBecomeMessages();
    void aHandlerThatWorksShowsNothing();
    void theHandlerEndsAtTheFailure();
    void showGoesToTheRecorder();
    void askGoesToTheRecorder();
    void choiceBox_data();
    void choiceBox();
    void theBoxOpensOverAWindow_data();
    void theBoxOpensOverAWindow();

private:
    // Written by the recorder alone and emptied by init(), so a comparison with a whole list also
    // catches a message too many.
    QStringList m_shown;
};

void tst_ErrorBox::init()
{
    m_shown.clear();
    // The recorder holds this object's address, which is why cleanup() has to take it out again.
    ErrorBox::setRecorder([this](const QString &message) { m_shown << message; });
}

void tst_ErrorBox::cleanup()
{
    ErrorBox::setRecorder({});
}

void tst_ErrorBox::failuresBecomeMessages_data()
{
    // A data row cannot carry an exception to throw, so kind selects a case of the switch in
    // failuresBecomeMessages(); the numbers in both places must stay in step.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("message");
    QTest::newRow("list index -1") << 0 << "List index out of bounds (-1)";
    QTest::newRow("list index 5") << 1 << "List index out of bounds (5)";
    QTest::newRow("not a number") << 2 << "'abc' is not a valid integer value";
    QTest::newRow("settings not written") << 3 << "Unable to write to MY11.INI";
    QTest::newRow("printer") << 4 << "Принтер не выбран";
    // Kind 5 falls into the switch's default. An exception from outside the program's own classes
    // shows its what() text unchanged.
    QTest::newRow("standard exception") << 5 << "out of range";
}

void tst_ErrorBox::failuresBecomeMessages()
{
    QFETCH(int, kind);
    QFETCH(QString, message);
    // guard() must swallow the exception and report it by returning false; an exception that got
    // past it would end the test here.
    const bool ok = ErrorBox::guard([kind] {
        switch (kind) {
        case 0: throw EListError(-1);
        case 1: throw EListError(5);
        case 2: throw EConvertError(QStringLiteral("abc"));
        case 3: throw EIniFileException(QStringLiteral("MY11.INI"));
        case 4: throw EPrinterError(QStringLiteral("Принтер не выбран"));
        default: throw std::out_of_range("out of range");
        }
    });
    QVERIFY(!ok);
    QCOMPARE(m_shown, QStringList{message});
}

void tst_ErrorBox::aHandlerThatWorksShowsNothing()
{
    // The flag tells a handler that really ran from a guard() that returns true without calling
    // it.
    bool ran = false;
    QVERIFY(ErrorBox::guard([&ran] { ran = true; }));
    QVERIFY(ran);
    QCOMPARE(m_shown, QStringList{});
}

void tst_ErrorBox::theHandlerEndsAtTheFailure()
{
    // What the handler did before the failure stays; nothing after it runs,
    // and the next handler runs as usual.
    QStringList steps;
    QVERIFY(!ErrorBox::guard([&steps] {
        steps << "caption";
        throw EListError(-1);
        steps << "redraw";
    }));
    QVERIFY(ErrorBox::guard([&steps] { steps << "next"; }));
    // "redraw" missing shows that the first handler was left at the throw; "next" shows that its
    // failure did not block the second one.
    QCOMPARE(steps, (QStringList{"caption", "next"}));
    QCOMPARE(m_shown, QStringList{"List index out of bounds (-1)"});
}

void tst_ErrorBox::showGoesToTheRecorder()
{
    ErrorBox::show(QStringLiteral("Сообщение"));
    QCOMPARE(m_shown, QStringList{"Сообщение"});
}

void tst_ErrorBox::askGoesToTheRecorder()
{
    using Choice = ErrorBox::Choice;
    // The answers are handed out one for each question, in this order. The third ask() finds none
    // left and gets Stay, although Stay is not among the choices it offers.
    ErrorBox::setAnswers({Choice::Retry, Choice::CloseWithoutSaving});
    QCOMPARE(ErrorBox::ask(QStringLiteral("a"), {Choice::Retry, Choice::CloseWithoutSaving}), Choice::Retry);
    QCOMPARE(ErrorBox::ask(QStringLiteral("b"), {Choice::Retry, Choice::CloseWithoutSaving}), Choice::CloseWithoutSaving);
    QCOMPARE(ErrorBox::ask(QStringLiteral("c"), {Choice::Retry, Choice::CloseWithoutSaving}), Choice::Stay);   // answers used up
    // The third question is recorded too, so recording does not depend on an answer being ready.
    QCOMPARE(m_shown, (QStringList{"a", "b", "c"}));
}

void tst_ErrorBox::choiceBox_data()
{
    // key: pressed in the box; 0: the button for "chosen" is clicked after
    // checking that Alt with the given letter is its shortcut.
    using Choice = ErrorBox::Choice;
    QTest::addColumn<QList<Choice>>("offered");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("mnemonic");
    QTest::addColumn<Choice>("chosen");
    // Enter takes the first choice of either list: Retry after a failed save, Stay when the file
    // was changed. The order in these lists follows that default.
    const QList<Choice> failedSave{Choice::Retry, Choice::CloseWithoutSaving};
    const QList<Choice> changed{Choice::Stay, Choice::Overwrite, Choice::CloseWithoutSaving};
    QTest::newRow("Enter retries") << failedSave << int(Qt::Key_Return) << QString() << Choice::Retry;
    QTest::newRow("Alt+З closes without saving") << failedSave << 0 << "З" << Choice::CloseWithoutSaving;
    QTest::newRow("changed: Enter goes back") << changed << int(Qt::Key_Return) << QString() << Choice::Stay;
    QTest::newRow("changed: Escape goes back") << changed << int(Qt::Key_Escape) << QString() << Choice::Stay;
    QTest::newRow("changed: Alt+П overwrites") << changed << 0 << "П" << Choice::Overwrite;
    QTest::newRow("changed: Alt+З closes without saving") << changed << 0 << "З" << Choice::CloseWithoutSaving;
}

void tst_ErrorBox::choiceBox()
{
    // The real box: its buttons, its default, Escape and the mnemonics.
    QFETCH(QList<ErrorBox::Choice>, offered);
    QFETCH(int, key);
    QFETCH(QString, mnemonic);
    QFETCH(ErrorBox::Choice, chosen);
    // With the recorder from init() still in place, ask() would return without opening a box.
    ErrorBox::setRecorder({});
    QStringList buttons;
    QString text;
    QKeySequence shortcut;
    // Must be queued before ask(), which returns only when the box is closed; the timer fires
    // inside the box's own event loop. A failed QCOMPARE in here would leave just the lambda, so
    // the findings are carried out and compared after ask().
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        text = box->text();
        for (QAbstractButton *button : box->buttons())
            buttons << button->text();
        if (key) {
            QTest::keyClick(box, Qt::Key(key));
        } else {
            for (QAbstractButton *button : box->buttons()) {
                if (button->text() == ErrorBox::buttonText(chosen)) {
                    // Read before the click, because the click closes the box.
                    shortcut = button->shortcut();
                    button->click();
                }
            }
        }
        // A key that the box ignores would otherwise leave ask() waiting and hang the test; this
        // way the row fails at the comparison of the choice.
        if (box->isVisible())   // nothing chosen: end the box without a choice
            box->done(0);
    });
    const ErrorBox::Choice got = ErrorBox::ask(QStringLiteral("Unable to write to MY11.INI: No space left on device"), offered);
    QCOMPARE(text, QStringLiteral("Unable to write to MY11.INI: No space left on device"));
    // The equal count together with the search for each offered text rules out extra buttons. The
    // order of the buttons is not checked.
    QCOMPARE(buttons.size(), offered.size());
    for (const ErrorBox::Choice choice : offered)
        QVERIFY2(buttons.contains(ErrorBox::buttonText(choice)), qPrintable(buttons.join(u',')));
    // Rows that press a key have no mnemonic and never fill in shortcut.
    if (!mnemonic.isEmpty())
        QCOMPARE(shortcut, QKeySequence(QStringLiteral("Alt+") + mnemonic));
    QCOMPARE(got, chosen);
}

void tst_ErrorBox::theBoxOpensOverAWindow_data()
{
    // keyboard: where the keyboard is, "other" a second window of ours,
    // "elsewhere" a window that is no widget's (so that none of ours is
    // active, as on a Wayland desktop that gave the keyboard to none).
    // owner: the window the box must name as its parent, "" none.
    QTest::addColumn<bool>("mainShown");
    QTest::addColumn<bool>("modalShown");
    QTest::addColumn<QString>("keyboard");
    QTest::addColumn<QString>("owner");
    // The rows go down the order of preference: the active window, then a modal one, then the main
    // window, then no parent at all.
    QTest::newRow("the active window") << true << false << "other" << "other";
    QTest::newRow("none active: the modal window") << true << true << "elsewhere" << "modal";
    QTest::newRow("none active, none modal: the main window") << true << false << "elsewhere" << "main";
    QTest::newRow("nothing shown") << false << false << "elsewhere" << "";
}

void tst_ErrorBox::theBoxOpensOverAWindow()
{
    QFETCH(bool, mainShown);
    QFETCH(bool, modalShown);
    QFETCH(QString, keyboard);
    QFETCH(QString, owner);
    ErrorBox::setRecorder({});
    QWidget main;
    main.setObjectName(QStringLiteral("main"));
    // Declared after main, its parent, so that it is destroyed first and main does not delete an
    // object on the stack.
    QDialog modal(&main);
    modal.setObjectName(QStringLiteral("modal"));
    // Only the main window waits for it; the window elsewhere stays free
    // to take the keyboard.
    modal.setWindowModality(Qt::WindowModal);
    QWidget other;
    other.setObjectName(QStringLiteral("other"));
    QWindow elsewhere;
    if (mainShown)
        main.show();
    if (modalShown)
        modal.show();
    QWindow *focus = &elsewhere;
    if (keyboard == QLatin1String("other")) {
        other.show();
        // windowHandle() is null until the widget has a native window, so show() has to come
        // first.
        focus = other.windowHandle();
    } else {
        elsewhere.show();
    }
    focus->requestActivate();
    // Activation is only requested above and arrives later through events; a box opened too early
    // would see the old state.
    QVERIFY(QTest::qWaitForWindowActive(focus));
    QCOMPARE(QApplication::activeWindow(), keyboard == QLatin1String("other") ? &other : nullptr);

    // Keeps "no box was found" apart from the empty name, which stands for a box without a parent.
    QString parentName = QStringLiteral("(no box)");
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        parentName = box->parentWidget() ? box->parentWidget()->objectName() : QString();
        // Ends the box, so that show() below returns.
        box->done(0);
    });
    ErrorBox::show(QStringLiteral("Служба печати недоступна"));
    QCOMPARE(parentName, owner);
}

QTEST_MAIN(tst_ErrorBox)
#include "tst_errorbox.moc"
