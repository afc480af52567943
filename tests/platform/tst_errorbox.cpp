/*
 * Runs small handlers through ErrorBox::guard() and checks both what it returns and what is shown:
 * false and one message when the handler throws, true and no message when it ends normally. Before
 * each test a recorder is installed that appends the messages to m_shown, and it is taken off
 * afterwards. The tests compare that whole list, so an extra message fails them as surely as a
 * missing one.
 */
#include "errorbox.h"
#include "errors.h"

#include <QtTest>
#include <stdexcept>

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

private:
    QStringList m_shown;
};

void tst_ErrorBox::init()
{
    // One test object serves all tests and data rows, so messages of the one before would
    // otherwise still be here.
    m_shown.clear();
    ErrorBox::setRecorder([this](const QString &message) { m_shown << message; });
}

void tst_ErrorBox::cleanup()
{
    // The recorder holds a pointer to this object and must not outlive it.
    ErrorBox::setRecorder({});
}

void tst_ErrorBox::failuresBecomeMessages_data()
{
    // Exceptions of different types cannot share a column, so the row carries a number and the
    // switch in the test throws the matching one.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("message");
    QTest::newRow("list index -1") << 0 << "List index out of bounds (-1)";
    QTest::newRow("list index 5") << 1 << "List index out of bounds (5)";
    QTest::newRow("not a number") << 2 << "'abc' is not a valid integer value";
    QTest::newRow("settings not written") << 3 << "Unable to write to MY11.INI";
    QTest::newRow("printer") << 4 << "Принтер не выбран";
    QTest::newRow("standard exception") << 5 << "out of range";
}

void tst_ErrorBox::failuresBecomeMessages()
{
    QFETCH(int, kind);
    QFETCH(QString, message);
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
    bool ran = false;
    // The flag shows that the handler was really called; the returned true alone would not.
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
    QCOMPARE(steps, (QStringList{"caption", "next"}));
    QCOMPARE(m_shown, QStringList{"List index out of bounds (-1)"});
}

void tst_ErrorBox::showGoesToTheRecorder()
{
    ErrorBox::show(QStringLiteral("Сообщение"));
    QCOMPARE(m_shown, QStringList{"Сообщение"});
}

QTEST_MAIN(tst_ErrorBox)
#include "tst_errorbox.moc"
