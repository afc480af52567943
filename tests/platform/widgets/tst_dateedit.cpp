// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dateedit.h"
#include "datetime.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QtTest>

namespace {
// The whole part counts days from 30 December 1899, the fraction is the part of the day gone by:
// 0.5044569444 of 86400 seconds is 43585.08 seconds, or 12:06:25.08.
const double BirthValue = 27926.5044569444;     // 15 June 1976, 12:06:25.080
const double BirthFraction = 0.5044569444;
}

// A shown window with the date control and a second field to move the focus to.
class DateFixture
{
public:
    DateFixture()
    {
        auto *layout = new QVBoxLayout(&window);
        edit = new DateEdit(&window);
        other = new QLineEdit(&window);
        layout->addWidget(edit);
        layout->addWidget(other);
        // Set before the signal is connected, so the starting value cannot appear in seen.
        edit->setValue(BirthValue);
        QObject::connect(edit, &DateEdit::userChanged, edit, [this] { seen << edit->value(); });
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // Keyboard focus reaches a widget only in the active window, hence the wait before this.
        edit->setFocus();
    }

    // Reads the inner text field, so the tests check what the user sees and not only what date()
    // returns.
    QString text() const { return edit->findChild<QLineEdit *>()->text(); }

    // Parent of both fields, which are deleted with it; the pointers below do not own them.
    QWidget window;
    DateEdit *edit = nullptr;
    QLineEdit *other = nullptr;
    QList<double> seen;   // value() at each userChanged()
};

// Tests that act on the control each build their own DateFixture, so they start from the birth
// value with an empty seen. They check three things together: the date shown, the time of day kept
// behind it, and how often userChanged() came.
class tst_DateEdit : public QObject
{
    Q_OBJECT
private slots:
    void shape();
    void setFromCodeKeepsTimeAndIsSilent_data();
    void setFromCodeKeepsTimeAndIsSilent();
    void arrowKeys_data();
    void arrowKeys();
    void typingADay_data();
    void typingADay();
    void typingAWholeDate();
    void tabLeavesFromEverySection_data();
    void tabLeavesFromEverySection();
    void calendarPick();
    void dayOutsideTheRangeIsRefused_data();
    void dayOutsideTheRangeIsRefused();
    void wheelStepsOnlyTheFocusedField_data();
    void wheelStepsOnlyTheFocusedField();
    void clickOnTheFrameDoesNothing_data();
    void clickOnTheFrameDoesNothing();
};

void tst_DateEdit::shape()
{
    DateEdit edit;
    QVERIFY(edit.calendarPopup());
    QCOMPARE(edit.displayFormat(), QStringLiteral("dd.MM.yyyy"));
    QCOMPARE(edit.minimumDate(), QDate(1, 1, 1));
    QVERIFY(edit.maximumDate() >= QDate(9999, 12, 31));
    // The value of a new control is its date at midnight.
    QCOMPARE(edit.value(), DateTime::fromDate(edit.date()));
}

void tst_DateEdit::setFromCodeKeepsTimeAndIsSilent_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("text");
    QTest::newRow("current date of the form") << QDate(2001, 7, 6) << "06.07.2001";
    // This is day -1, so from here back the time of day has to survive in negative numbers.
    QTest::newRow("before day 0") << QDate(1899, 12, 29) << "29.12.1899";
    QTest::newRow("earliest") << QDate(1, 1, 1) << "01.01.0001";
    // A year below 100 is taken as it stands and padded to four digits: 50 shows as 0050, not as
    // 1950.
    QTest::newRow("year 50") << QDate(50, 6, 15) << "15.06.0050";
    QTest::newRow("year 99") << QDate(99, 12, 31) << "31.12.0099";
    QTest::newRow("year 100") << QDate(100, 1, 1) << "01.01.0100";
    QTest::newRow("latest") << QDate(9999, 12, 31) << "31.12.9999";
    QTest::newRow("same day") << QDate(1976, 6, 15) << "15.06.1976";
}

void tst_DateEdit::setFromCodeKeepsTimeAndIsSilent()
{
    QFETCH(QDate, date);
    QFETCH(QString, text);
    DateFixture f;
    QCOMPARE(f.edit->value(), BirthValue);
    QCOMPARE(f.text(), QStringLiteral("15.06.1976"));

    f.edit->setDateKeepingTime(date);
    QCOMPARE(f.edit->date(), date);
    QCOMPARE(f.text(), text);
    QCOMPARE(DateTime::toDate(f.edit->value()), date);
    // Not compared exactly: for the latest date the day number is near 3 million, where
    // neighbouring doubles lie about 5e-10 apart, so the fraction loses digits. The limit of 1e-9
    // day is under a tenth of a millisecond.
    QVERIFY(qAbs(DateTime::timeOfDay(f.edit->value()) - BirthFraction) < 1e-9);

    // Unlike setDateKeepingTime(), setValue() replaces the time as well. The number must come back
    // exactly, not rebuilt from a rounded time.
    f.edit->setValue(37078.5044871875);
    QCOMPARE(f.edit->value(), 37078.5044871875);
    QCOMPARE(f.edit->date(), QDate(2001, 7, 6));
    // Neither way of setting from code may emit userChanged().
    QCOMPARE(f.seen, QList<double>{});
}

void tst_DateEdit::arrowKeys_data()
{
    QTest::addColumn<int>("section");
    QTest::addColumn<int>("key");
    QTest::addColumn<QDate>("date");
    QTest::newRow("day up") << int(QDateTimeEdit::DaySection) << int(Qt::Key_Up) << QDate(1976, 6, 16);
    QTest::newRow("day down") << int(QDateTimeEdit::DaySection) << int(Qt::Key_Down) << QDate(1976, 6, 14);
    QTest::newRow("month up") << int(QDateTimeEdit::MonthSection) << int(Qt::Key_Up) << QDate(1976, 7, 15);
    QTest::newRow("year down") << int(QDateTimeEdit::YearSection) << int(Qt::Key_Down) << QDate(1975, 6, 15);
}

void tst_DateEdit::arrowKeys()
{
    QFETCH(int, section);
    QFETCH(int, key);
    QFETCH(QDate, date);
    DateFixture f;
    f.edit->setCurrentSection(QDateTimeEdit::Section(section));
    QTest::keyClick(f.edit, Qt::Key(key));
    QCOMPARE(f.edit->date(), date);
    QCOMPARE(f.seen.size(), 1);
    // seen was filled while the signal was being handled, so equality shows that value() was
    // already the new one by then.
    QCOMPARE(f.seen.first(), f.edit->value());
    QCOMPARE(DateTime::toDate(f.edit->value()), date);
    QVERIFY(qAbs(DateTime::timeOfDay(f.edit->value()) - BirthFraction) < 1e-9);
}

void tst_DateEdit::typingADay_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<int>("changes");
    // One change for two keys: the first digit alone must not be reported as day 2. Likewise the 1
    // of "15" must not pass for day 1, or the next row would count changes.
    QTest::newRow("another day") << "20" << QDate(1976, 6, 20) << 1;
    QTest::newRow("the same day") << "15" << QDate(1976, 6, 15) << 0;
    QTest::newRow("letters do nothing") << "xy" << QDate(1976, 6, 15) << 0;
}

void tst_DateEdit::typingADay()
{
    QFETCH(QString, keys);
    QFETCH(QDate, date);
    QFETCH(int, changes);
    DateFixture f;
    // With the section selected, the first key replaces the old day instead of adding to it.
    f.edit->setSelectedSection(QDateTimeEdit::DaySection);
    QTest::keyClicks(f.edit, keys);
    QCOMPARE(f.edit->date(), date);
    QCOMPARE(f.seen.size(), changes);
    // The expected value is the birth value moved to the new date, so a lost time of day fails
    // here too.
    QCOMPARE(f.edit->value(), DateTime::withDate(BirthValue, date));
    if (changes)
        QCOMPARE(f.seen.last(), f.edit->value());
}

void tst_DateEdit::typingAWholeDate()
{
    // Typing runs through the sections; each new date it passes through is
    // one change, reported once, and the last one is the date typed.
    DateFixture f;
    f.edit->setSelectedSection(QDateTimeEdit::DaySection);
    // No dots are typed: a full section hands over to the next. On the way the control can pass
    // through dates such as 03.07.1976, so the test does not fix the number of changes.
    QTest::keyClicks(f.edit, QStringLiteral("03071980"));
    QCOMPARE(f.text(), QStringLiteral("03.07.1980"));
    const double typed = DateTime::withDate(BirthValue, QDate(1980, 7, 3));
    QCOMPARE(f.edit->value(), typed);
    QVERIFY(!f.seen.isEmpty());
    QCOMPARE(f.seen.last(), typed);
    for (qsizetype i = 1; i < f.seen.size(); ++i)
        QVERIFY2(f.seen[i] != f.seen[i - 1], "a change reported twice");
    for (double v : std::as_const(f.seen))
        QVERIFY(qAbs(DateTime::timeOfDay(v) - BirthFraction) < 1e-9);

    // Leaving the field reports nothing more.
    const qsizetype before = f.seen.size();
    f.other->setFocus();
    QCoreApplication::processEvents();
    QCOMPARE(f.seen.size(), before);
}

void tst_DateEdit::tabLeavesFromEverySection_data()
{
    QTest::addColumn<int>("section");
    QTest::addColumn<bool>("back");
    // Each section gives two rows, one for each direction.
    for (const auto &[section, name] : {std::pair{QDateTimeEdit::DaySection, "day"},
                                        std::pair{QDateTimeEdit::MonthSection, "month"},
                                        std::pair{QDateTimeEdit::YearSection, "year"}}) {
        QTest::addRow("Tab from the %s", name) << int(section) << false;
        QTest::addRow("Shift+Tab from the %s", name) << int(section) << true;
    }
}

// The control is one Tab stop: Tab and Shift+Tab leave it from any section,
// with the date as it was.
void tst_DateEdit::tabLeavesFromEverySection()
{
    QFETCH(int, section);
    QFETCH(bool, back);
    DateFixture f;
    // Focus may arrive a little later, and until then focusWidget() below could return null.
    QVERIFY(QTest::qWaitFor([&f] { return f.edit->hasFocus(); }));
    f.edit->setSelectedSection(QDateTimeEdit::Section(section));
    // The key goes to the widget that really has the focus, which may be a field inside the
    // control.
    QWidget *inner = QApplication::focusWidget();
    // Qt reports Shift+Tab as a key of its own, Key_Backtab, with Shift still held.
    if (back)
        QTest::keyClick(inner, Qt::Key_Backtab, Qt::ShiftModifier);
    else
        QTest::keyClick(inner, Qt::Key_Tab);
    // The window has only two Tab stops, so both directions lead to the other field. A plain
    // QDateTimeEdit would first move between its sections.
    QVERIFY(f.other->hasFocus());
    QCOMPARE(f.edit->date(), QDate(1976, 6, 15));
    QVERIFY(f.seen.isEmpty());
}

void tst_DateEdit::calendarPick()
{
    DateFixture f;
    QCalendarWidget *calendar = f.edit->calendarWidget();
    QVERIFY(calendar);
    // Emitting the calendar's own signal stands for a click on a day, without opening the popup.
    emit calendar->clicked(QDate(2001, 7, 9));
    QCOMPARE(f.edit->date(), QDate(2001, 7, 9));
    // Comparing the whole list checks at once that there was a single change and that it kept the
    // time of birth.
    QCOMPARE(f.seen, QList<double>{DateTime::withDate(BirthValue, QDate(2001, 7, 9))});

    // Picking the date it already shows is no change.
    emit calendar->clicked(QDate(2001, 7, 9));
    QCOMPARE(f.seen.size(), 1);
}

void tst_DateEdit::dayOutsideTheRangeIsRefused_data()
{
    // The step points out of the range: -1 day from the first date, +1 from the last.
    QTest::addColumn<QDate>("edge");
    QTest::addColumn<int>("step");
    QTest::newRow("before 01.01.0001") << QDate(1, 1, 1) << -1;
    QTest::newRow("after 31.12.9999") << QDate(9999, 12, 31) << 1;
}

void tst_DateEdit::dayOutsideTheRangeIsRefused()
{
    QFETCH(QDate, edge);
    QFETCH(int, step);
    DateFixture f;
    f.edit->setDateKeepingTime(edge);
    const double atEdge = f.edit->value();
    // The value must be refused as a whole. Changing only the time, or moving value() on while the
    // text stays, would show in the three checks that follow.
    f.edit->setValue(atEdge + step);
    QCOMPARE(f.edit->value(), atEdge);
    QCOMPARE(f.edit->date(), edge);
    QCOMPARE(f.text(), edge.toString(QStringLiteral("dd.MM.yyyy")));
    // One day inward is accepted, so the refusal did not block the control: from 01.01.0001 with
    // step -1 this gives 02.01.0001.
    f.edit->setValue(atEdge - step);
    QCOMPARE(DateTime::toDate(f.edit->value()), edge.addDays(-step));
    QCOMPARE(f.seen, QList<double>{});
}

void tst_DateEdit::wheelStepsOnlyTheFocusedField_data()
{
    QTest::addColumn<bool>("focused");
    QTest::addColumn<QDate>("date");
    QTest::newRow("focused") << true << QDate(1976, 6, 16);
    QTest::newRow("not focused") << false << QDate(1976, 6, 15);
}

// A notch of the wheel over the day.
void tst_DateEdit::wheelStepsOnlyTheFocusedField()
{
    QFETCH(bool, focused);
    QFETCH(QDate, date);
    DateFixture f;
    f.edit->setCurrentSection(QDateTimeEdit::DaySection);
    if (!focused) {
        // The fixture gave the focus to the date control, so it has to be taken away first.
        f.other->setFocus();
        QCoreApplication::processEvents();
    }
    // A sixth of the width from the left, where the day stands in dd.MM.yyyy.
    const QPointF at(f.edit->width() / 6.0, f.edit->height() / 2.0);
    // An angle of 120 is one notch in Qt's units of an eighth of a degree; a positive one steps
    // up, from 15 to 16.
    QWheelEvent notch(at, f.edit->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(f.edit, &notch);
    QCoreApplication::processEvents();
    QCOMPARE(f.edit->date(), date);
    QCOMPARE(f.seen.size(), focused ? 1 : 0);
    // Turning the wheel must not bring the focus to the control either.
    QCOMPARE(f.edit->hasFocus(), focused);
}

void tst_DateEdit::clickOnTheFrameDoesNothing_data()
{
    // Where on the control, as fractions of its width and height; -1 is the
    // last pixel.
    QTest::addColumn<QPoint>("at");
    QTest::newRow("top edge") << QPoint(50, 0);
    QTest::newRow("left edge") << QPoint(0, 50);
    QTest::newRow("bottom edge") << QPoint(50, -1);
}

// The frame around the text and the arrow is no button: a click there leaves
// the date, and the arrow still opens the calendar.
void tst_DateEdit::clickOnTheFrameDoesNothing()
{
    QFETCH(QPoint, at);
    DateFixture f;
    // A fixed size makes the pixels known. At 89 by 21 the rows give (44, 0), (0, 10) and (44,
    // 20).
    f.edit->resize(89, 21);
    const QPoint pixel(at.x() < 0 ? f.edit->width() - 1 : f.edit->width() * at.x() / 100,
                       at.y() < 0 ? f.edit->height() - 1 : f.edit->height() * at.y() / 100);
    // If a child lay under this pixel, the clicks would not test the frame at all.
    QCOMPARE(f.edit->childAt(pixel), nullptr);   // the frame, not the text field
    QTest::mouseClick(f.edit, Qt::LeftButton, {}, pixel);
    QTest::mouseClick(f.edit, Qt::LeftButton, {}, pixel);
    QCoreApplication::processEvents();
    QCOMPARE(f.edit->date(), QDate(1976, 6, 15));
    QCOMPARE(f.seen, QList<double>{});
    QVERIFY(!f.edit->calendarWidget()->isVisible());

    // 8 pixels in from the right edge at half height, which is over the arrow.
    QTest::mouseClick(f.edit, Qt::LeftButton, {}, QPoint(f.edit->width() - 8, f.edit->height() / 2));
    // The popup may take a moment to appear, so the check is repeated until it does or the time
    // runs out.
    QTRY_VERIFY(f.edit->calendarWidget()->isVisible());
    QCOMPARE(f.edit->date(), QDate(1976, 6, 15));
    // The calendar sits inside the popup, so its window() is what has to be hidden before the
    // fixture goes.
    f.edit->calendarWidget()->window()->hide();
}

QTEST_MAIN(tst_DateEdit)
#include "tst_dateedit.moc"
