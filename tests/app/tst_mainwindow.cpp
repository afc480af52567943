// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window's handlers: caption, dates, persons, algorithm, settings.
#include "chartsurface.h"
#include "clock.h"
#include "dateedit.h"
#include "datetime.h"
#include "errorbox.h"
#include "errors.h"
#include "eventflush.h"
#include "faces.h"
#include "imagebox.h"
#include "inifile.h"
#include "personbox.h"
#include "settings.h"
#include "spinedit.h"
#include "testfiles.h"
#include "personseditor.h"
#include "mainwindow.h"
#include "aboutbox.h"
#include "previewwindow.h"
#include "ellipsebutton.h"
#include "windowworld.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDir>
#include <QDialog>
#include <QFrame>
#include <QMenu>
#include <QToolTip>
#include <QPaintEvent>
#include <QWindow>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLayout>
#include <QToolButton>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

namespace {

// The day that init() hands to WindowWorld::enter(); the windows under test take it for today, so
// expected dates and day counts do not depend on the real calendar.
const QDate Today(2026, 12, 16);

// Reads the file as UTF-8, the counterpart of writeIni(), so that Cyrillic names can be compared
// as text.
QString iniText(const QString &path)
{
    return QString::fromUtf8(TestFiles::readBytes(path));
}

void writeIni(const QString &path, const QString &text)
{
    TestFiles::writeBytes(path, text.toUtf8());
}

// line is a zero-based index, here Иван, while the numbered keys start at 1. Tests derive "another
// copy's" file from this text with replace(), so its exact spelling, such as "count=2" or
// "checked=1", matters: a replace() that finds nothing changes nothing and says nothing.
const QString TwoPersons = QStringLiteral(
    "[Kol_Vo]\ncount=2\nchecked=1\nline=0\n[alg]\nalgoritm_easy=1\nalgoritm_hard=0\n"
    "[Fio]\nBirth1=15.06.1976\nFIO1=Иван\nBirth_year1=1976\nBirth2=27.08.2001\nFIO2=Ольга\nBirth_year2=2001\n");

// Drops the time of day that the control's value carries, so that it compares with a plain QDate.
QDate currentDay(const MainWindow &form)
{
    return DateTime::toDate(form.currentDateEdit->value());
}

// The visible tooltip window, if any.
QWidget *shownToolTip()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    // topLevelWidgets() lists hidden windows too, and Qt may keep a tooltip's window for a while,
    // so visibility is checked as well as the type.
    for (QWidget *w : windows)
        if (w->windowType() == Qt::ToolTip && w->isVisible())
            return w;
    return nullptr;
}

// What the window system does when something over the window goes: it tells
// the window which part of it is uncovered (window coordinates), which Qt
// hands a shown window as a paint request for that part.
void exposeUncovered(MainWindow &form, const QRect &onScreen)
{
    // The handle exists only once the form has been shown, so callers show the form first.
    QWindow *handle = form.windowHandle();
    // Moves the rectangle from screen to window coordinates and cuts it to the window. With the
    // window at (100, 100), a screen rectangle at (140, 130) starts at (40, 30) here.
    const QRect local = onScreen.translated(-handle->mapToGlobal(QPoint(0, 0))) & QRect(QPoint(0, 0), form.size());
    QPaintEvent uncovered{QRegion(local)};
    // sendEvent() delivers at once, so the window has already seen the request when this returns.
    QCoreApplication::sendEvent(handle, &uncovered);
}

} // namespace

// Drives a real MainWindow through its public controls and handlers and compares labels, pictures
// and the settings file with expected values. A test usually writes the file, builds the window,
// which reads it, acts, and then closes the window, which saves. A repaint from outside moves the
// current date to today, so tests that show the window first wait for Today and only then step to
// other days. Error messages go to m_errors, where tests compare them; the messages a test expects
// are cleared before the next phase.
class tst_MainWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startsWithOnePersonWithoutFile();
    void captionShowsPersonAndBirthDate();
    void dayButtonsMoveAndRepaintReturnsToToday();
    void onlyWindowsUncoveringTheChartBringBackToday_data();
    void onlyWindowsUncoveringTheChartBringBackToday();
    void ratingImagesShowTheirFaceOneToOne();
    void potentialBevelsCoverTheirBoxWithTheirHint_data();
    void potentialBevelsCoverTheirBoxWithTheirHint();
    void earlyDatesShownAsTheyAre_data();
    void earlyDatesShownAsTheyAre();
    void dayButtonsStopAtTheDateControlsRange_data();
    void dayButtonsStopAtTheDateControlsRange();
    void ratingWithoutAFaceKeepsThePreviousFace_data();
    void ratingWithoutAFaceKeepsThePreviousFace();
    void lineOutOfRangeSelectsTheFirstPerson_data();
    void lineOutOfRangeSelectsTheFirstPerson();
    void algorithmSwitchKeepsDaysLivedAndFaces();
    void algorithmFlagsSelectTheRightItem_data();
    void algorithmFlagsSelectTheRightItem();
    void algorithmItemsLookLikeOneRadioGroup();
    void hidingBirthDateKeepsCaptionAndChart();
    void pickingAPersonChangesDateCaptionAndFaces();
    void currentDateChangeStoresBirthDate_data();
    void currentDateChangeStoresBirthDate();
    void daysShownSpinRedraws();
    void emptyListReportsTheIndexError();
    void closeWritesTheSettings();
    void closeThatCannotWriteOffersRetryOrClose_data();
    void closeThatCannotWriteOffersRetryOrClose();
    void fileUnreadableAtStartIsNeverWritten();
    void fileChangedByAnotherCopyIsNotSilentlyReplaced_data();
    void fileChangedByAnotherCopyIsNotSilentlyReplaced();
    void sessionEndSavesWithoutQuestions();
    void changesOfTwoCopiesToDifferentValuesAreBothKept_data();
    void changesOfTwoCopiesToDifferentValuesAreBothKept();
    void settingsFolderDeletedMeanwhileIsWrittenAgain();
    void personsEditorRefusesAnAddPastTheFileLimit();
    void iconAnimationOrder();
    void ratingNeedsANumber();
    void sheetRequestAndAftermath();
    void minimumSize();
    void personsEditorChangesReachTheWindowAndTheFile();
    void editorLeavingNoPersonShowsNoError();
    void aboutAndPreviewOpenModallyAndGo();

private:
    // The settings file for the current row, as WindowWorld::enter() returns it. Tests that need
    // another place set their own path over it.
    QString m_path;
    // One folder for the whole run, so a test that makes further files in it under fixed names
    // cleans them up for its next row.
    QTemporaryDir m_dir;
    // Filled through the pointer given to enter(). Checking that it is empty shows that no error
    // was reported along the way.
    QStringList m_errors;
};

// Qt Test calls this before each data row, not just once per test function, so the rows do not
// inherit a file path or messages through these members.
void tst_MainWindow::init()
{
    QVERIFY(m_dir.isValid());
    m_path = WindowWorld::enter(m_dir, Today, &m_errors);
}

// Runs after a failed row as well, so the surroundings are left in either case.
void tst_MainWindow::cleanup()
{
    WindowWorld::leave();
}

void tst_MainWindow::startsWithOnePersonWithoutFile()
{
    MainWindow form;
    QCOMPARE(form.persons().count(), 1);
    QCOMPARE(form.persons().selected(), 0);
    QCOMPARE(form.persons().selectedText(), Settings::defaultName());
    // The birth date of the default person, with which the window starts when no file exists.
    QCOMPARE(DateTime::toDate(form.birthDateEdit->value()), QDate(1976, 6, 15));
    QVERIFY(form.standardAlgorithmItem->isChecked());
    QVERIFY(!form.preciseAlgorithmItem->isChecked());
    QVERIFY(form.showBirthDateItem->isChecked());
    QCOMPARE(form.DaysShown, 7);
    QCOMPARE(form.PhysPeriod, 23.0);
    QVERIFY(m_errors.isEmpty());
    // The form's current date until the first repaint: 6 July 2001, 9152 days lived.
    QCOMPARE(form.daysLivedValue->text(), QStringLiteral("9152"));
    QCOMPARE(form.physicalPhaseLabel->text(), QStringLiteral("21"));
    QCOMPARE(form.emotionalPhaseLabel->text(), QStringLiteral("24"));
    QCOMPARE(form.intellectualPhaseLabel->text(), QStringLiteral("11"));
}

void tst_MainWindow::captionShowsPersonAndBirthDate()
{
    writeIni(m_path, TwoPersons);
    MainWindow form;
    // The title has two spaces between the program's name and the person.
    QCOMPARE(form.windowTitle(), QStringLiteral("Биоритмы  Иван (15.06.1976)"));
    // The birth date keeps the control's time of day.
    QCOMPARE(form.persons().person(0).BirthDate, 27926.5044569444);
}

void tst_MainWindow::dayButtonsMoveAndRepaintReturnsToToday()
{
    writeIni(m_path, TwoPersons);
    MainWindow form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // Today comes with the first repaint and not with the constructor, so the test has to wait for
    // it. Clicking earlier would let that repaint undo the steps.
    QTRY_COMPARE(currentDay(form), Today);

    // Counting starts after the first paint, so a count above zero means that the clicks led to a
    // repaint.
    const EventFlush::EventCounter chartPaints(form.chartSurface, QEvent::Paint);
    for (int i = 0; i < 3; ++i)
        QTest::mouseClick(form.nextDayButton, Qt::LeftButton);
    QCOMPARE(currentDay(form), Today.addDays(3));
    // The redraws that the buttons asked for do not bring back today...
    QVERIFY(QTest::qWaitFor([&] { return chartPaints.count() > 0; }));
    // Handles what is still queued, so that a late return to today would be seen by the next
    // check.
    EventFlush::flush();
    QCOMPARE(currentDay(form), Today.addDays(3));
    QTest::mouseClick(form.previousDayButton, Qt::LeftButton);
    QCOMPARE(currentDay(form), Today.addDays(2));

    // ...but a repaint from outside, here a resize, does.
    form.resize(form.width() + 20, form.height() + 10);
    // The resize reaches the chart through the event loop, hence the retrying comparison.
    QTRY_COMPARE(currentDay(form), Today);
    QVERIFY(m_errors.isEmpty());
}

// Transient popups (the pop-up menu, a drop-down list, the calendar of a
// date control, a tooltip) give back what they covered without a repaint;
// a window closing over the chart makes it repaint, which brings back today.
void tst_MainWindow::onlyWindowsUncoveringTheChartBringBackToday_data()
{
    // "menu+" is the same menu with a wider uncovered area; the name "dialog" falls through to the
    // last branch of the test.
    QTest::addColumn<QString>("cover");
    QTest::addColumn<bool>("backToToday");
    QTest::newRow("pop-up menu") << "menu" << false;
    QTest::newRow("drop-down list") << "list" << false;
    QTest::newRow("calendar") << "calendar" << false;
    QTest::newRow("tooltip") << "tooltip" << false;
    QTest::newRow("more than the menu covered") << "menu+" << true;
    QTest::newRow("dialog") << "dialog" << true;
}

void tst_MainWindow::onlyWindowsUncoveringTheChartBringBackToday()
{
    QFETCH(QString, cover);
    QFETCH(bool, backToToday);
    writeIni(m_path, TwoPersons);
    MainWindow form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // The first return to today must be over before the date is moved, or it could be mistaken for
    // the one under test.
    QTRY_COMPARE(currentDay(form), Today);
    for (int i = 0; i < 3; ++i)
        QTest::mouseClick(form.nextDayButton, Qt::LeftButton);
    QCOMPARE(currentDay(form), Today.addDays(3));

    // A point inside the chart view, in screen coordinates, at which each kind of cover is placed.
    const QPoint overChart = form.chartView->mapToGlobal(QPoint(40, 10));
    QRect covered;
    if (cover.startsWith(QLatin1String("menu"))) {
        form.chartMenu->popup(overChart);
        QVERIFY(QTest::qWaitForWindowExposed(form.chartMenu));
        // Read while the menu is up, because popup() may shift it to fit the screen, so the
        // requested point is not enough.
        covered = form.chartMenu->geometry();
        form.chartMenu->hide();
        // Twenty more pixels on the right than the menu covered: the request then includes a part
        // that the menu did not give back, and the chart has to treat it as a repaint from
        // outside.
        if (cover.endsWith(QLatin1Char('+')))
            covered.adjust(0, 0, 20, 0);
    } else if (cover == QLatin1String("list")) {
        form.personBox->showPopup();
        // view() is the list inside the popup; its window() is the frame that really covers the
        // screen.
        QWidget *list = form.personBox->view()->window();
        QVERIFY(list->isVisible());
        // The list opens at its box, away from the chart, so it is moved over the chart before its
        // geometry is taken.
        list->move(overChart);
        covered = list->geometry();
        form.personBox->hidePopup();
        // Hiding may take a turn of the event loop, and the place counts as given back only once
        // the list is gone.
        QTRY_VERIFY(!list->isVisible());
    } else if (cover == QLatin1String("calendar")) {
        QWidget *calendar = form.currentDateEdit->calendarWidget()->window();
        // Makes sure that the calendar found here is the pop-up window and not some parent that
        // holds it.
        QCOMPARE(calendar->windowType(), Qt::Popup);
        calendar->move(overChart);
        calendar->show();
        QVERIFY(QTest::qWaitForWindowExposed(calendar));
        covered = calendar->geometry();
        calendar->hide();
    } else if (cover == QLatin1String("tooltip")) {
        QToolTip::showText(overChart, QStringLiteral("Подсказка"), form.chartView);
        // QToolTip offers no access to its window, so shownToolTip() looks for it among the
        // top-level windows.
        QTRY_VERIFY(shownToolTip());
        covered = shownToolTip()->geometry();
        QToolTip::hideText();
        QTRY_VERIFY(!shownToolTip());
    } else {
        // A plain dialog, shown without exec(), so the test goes on while it is open.
        QDialog other(&form);
        other.setGeometry(QRect(overChart, QSize(120, 60)));
        other.show();
        QVERIFY(QTest::qWaitForWindowExposed(&other));
        covered = other.geometry();
        other.hide();
    }
    // Without an overlap with the chart, the rows that expect the date to stay would pass without
    // testing anything.
    QVERIFY(covered.intersects(QRect(form.chartSurface->mapToGlobal(QPoint(0, 0)), form.chartSurface->size())));
    // The request is sent by hand, so the test does not depend on whether the platform repaints
    // after a window goes.
    exposeUncovered(form, covered);
    // Lets a return to today that was merely queued happen before the date is compared.
    EventFlush::flush();
    QCOMPARE(currentDay(form), backToToday ? Today : Today.addDays(3));

    // The place a popup gave back counts once: uncovered again, by a window,
    // the chart repaints.
    if (!backToToday) {
        // The same rectangle a second time, now without a popup before it.
        exposeUncovered(form, covered);
        QTRY_COMPARE(currentDay(form), Today);
    }
    QVERIFY(m_errors.isEmpty());
}

// A face in a rating image is its icon, 32 x 32, one to one.
void tst_MainWindow::ratingImagesShowTheirFaceOneToOne()
{
    writeIni(m_path, TwoPersons);
    MainWindow form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QTRY_COMPARE(currentDay(form), Today);
    // The left edges inside the control panel; all three images share the top edge 82 and the size
    // 32 x 32.
    const struct { ImageBox *image; int x; } ratings[] = {{form.physicalRating, 22}, {form.emotionalRating, 111}, {form.intellectualRating, 214}};
    for (const auto &r : ratings) {
        QVERIFY(!r.image->picture().isNull());
        QCOMPARE(r.image->geometry(), QRect(r.x, 82, 32, 32));
        // Both pictures are brought to one format, because pixel values are compared directly.
        const QImage face = r.image->picture().convertToFormat(QImage::Format_ARGB32);
        // Grabs the panel and not the image box, so that the picture is compared as it appears on
        // its background.
        const QImage shown = form.controlPanel->grab(r.image->geometry()).toImage().convertToFormat(QImage::Format_ARGB32);
        // grab() returns device pixels, so this holds at a scale factor of 1; at 2 the shown
        // picture would be 64 x 64.
        QCOMPARE(shown.size(), face.size());
        // Only fully opaque pixels of the face are compared; elsewhere the panel shows through and
        // the colours differ rightly.
        for (int y = 0; y < face.height(); ++y)
            for (int x = 0; x < face.width(); ++x)
                if (qAlpha(face.pixel(x, y)) == 255 && shown.pixel(x, y) != face.pixel(x, y))
                    QFAIL(qPrintable(QStringLiteral("%1: pixel (%2, %3) is %4, the face has %5")
                                         .arg(r.image->objectName()).arg(x).arg(y)
                                         .arg(shown.pixel(x, y), 8, 16).arg(face.pixel(x, y), 8, 16)));
    }
}

void tst_MainWindow::potentialBevelsCoverTheirBoxWithTheirHint_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("box");
    // In panel coordinates. The point must lie inside the box and away from labels and images,
    // since childAt() has to find the bevel there.
    QTest::addColumn<QPoint>("free");   // a point of the panel where nothing else lies
    QTest::addColumn<QString>("hint");
    QTest::newRow("physical") << "Bevel2" << QRect(0, 73, 80, 42) << QPoint(70, 100) << "Физический потенциал";
    QTest::newRow("emotional") << "Bevel3" << QRect(80, 74, 104, 42) << QPoint(170, 100)
                               << "Эмоциональный потенциал";
    QTest::newRow("intellectual") << "Bevel4" << QRect(185, 74, 103, 42) << QPoint(270, 100)
                                  << "Интелектуальный потенциал";
}

void tst_MainWindow::potentialBevelsCoverTheirBoxWithTheirHint()
{
    QFETCH(QString, name);
    QFETCH(QRect, box);
    QFETCH(QPoint, free);
    QFETCH(QString, hint);
    MainWindow form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // The bevel is looked up by object name, so renaming the object in the window breaks this
    // test.
    auto *bevel = form.controlPanel->findChild<QFrame *>(name);
    QVERIFY(bevel);
    QCOMPARE(bevel->geometry(), box);
    QCOMPARE(bevel->toolTip(), hint);
    // childAt() returns the topmost child at the point: the bevel has to take the mouse over its
    // whole box and not just along its line.
    QCOMPARE(form.controlPanel->childAt(free), bevel);

    // The hint shows over the box, not only over its line.
    const QPoint local = bevel->mapFrom(form.controlPanel, free);
    // For the physical box the panel point (70, 100) becomes (70, 27) in the bevel. The event is
    // sent directly, so there is no waiting for the hover delay.
    QHelpEvent help(QEvent::ToolTip, local, bevel->mapToGlobal(local));
    QCoreApplication::sendEvent(bevel, &help);
    QTRY_COMPARE(QToolTip::text(), hint);
    // Takes the hint down again, so that it does not linger over the drawing checks or into the
    // next row.
    QToolTip::hideText();

    // It draws nothing but its line: in its last two columns what a raised
    // line two pixels wide draws, nothing elsewhere.
    const QColor marker(1, 2, 3);
    QImage drawn(box.size(), QImage::Format_RGB32);
    // Pixels that still have the marker's colour afterwards were not painted.
    drawn.fill(marker);
    // Without the DrawWindowBackground flag the background is left out; it would cover the marker
    // and make each pixel look painted.
    bevel->render(&drawn, QPoint(), QRegion(), QWidget::DrawChildren);
    // A real QFrame with the same style supplies the expected pixels, so the test holds for
    // whichever style is in use.
    QFrame line(form.controlPanel);
    line.setFrameShape(QFrame::VLine);
    line.setFrameShadow(QFrame::Raised);
    line.setGeometry(0, 0, 2, box.height());
    QImage expected(box.size(), QImage::Format_RGB32);
    expected.fill(marker);
    // Shifted to the last two columns: in a box 80 wide these are columns 78 and 79.
    line.render(&expected, QPoint(box.width() - 2, 0), QRegion(), QWidget::DrawChildren);
    // Counts the reference line's painted pixels, at most two a row. At least one a row on average
    // is asked for, because with an undrawn reference two empty pictures would match.
    int linePixels = 0;
    for (int y = 0; y < box.height(); ++y)
        linePixels += int(QColor(expected.pixel(box.width() - 2, y)) != marker)
                      + int(QColor(expected.pixel(box.width() - 1, y)) != marker);
    QVERIFY(linePixels >= box.height());
    for (int y = 0; y < box.height(); ++y)
        for (int x = 0; x < box.width(); ++x)
            if (drawn.pixel(x, y) != expected.pixel(x, y))
                QFAIL(qPrintable(QStringLiteral("pixel (%1, %2) is %3, expected %4")
                                     .arg(x).arg(y).arg(drawn.pixel(x, y), 8, 16).arg(expected.pixel(x, y), 8, 16)));
}

// Dates the program accepts, shown as they are by both date controls.
void tst_MainWindow::earlyDatesShownAsTheyAre_data()
{
    QTest::addColumn<int>("birthYear");
    QTest::addColumn<QString>("birthText");
    QTest::addColumn<QDate>("current");
    // The year is shown with four digits, so 50 is written 0050 and is not read as 1950 or 2050.
    QTest::newRow("year 50") << 50 << "15.06.0050" << QDate(2026, 12, 16);
    QTest::newRow("year 1, current 01.01.0001") << 1 << "15.06.0001" << QDate(1, 1, 1);
    QTest::newRow("year 99, current 31.12.0099") << 99 << "15.06.0099" << QDate(99, 12, 31);
    QTest::newRow("year 100") << 100 << "15.06.0100" << QDate(100, 1, 1);
}

void tst_MainWindow::earlyDatesShownAsTheyAre()
{
    QFETCH(int, birthYear);
    QFETCH(QString, birthText);
    QFETCH(QDate, current);
    // Birth1 keeps 1976 on purpose: the day and month come from it, the year from Birth_year1.
    writeIni(m_path, QStringLiteral("[Kol_Vo]\ncount=1\nline=0\n[Fio]\nBirth1=15.06.1976\nFIO1=Иван\nBirth_year1=%1\n")
                         .arg(birthYear));
    MainWindow form;
    QCOMPARE(form.windowTitle(), QStringLiteral("Биоритмы  Иван (%1)").arg(birthText));
    QCOMPARE(form.birthDateEdit->date(), QDate(birthYear, 6, 15));
    QCOMPARE(form.birthDateEdit->text(), birthText);
    QCOMPARE(DateTime::toDate(form.birthDateEdit->value()), QDate(birthYear, 6, 15));

    // The birth date came through the file; the current date is set in the form, so the two
    // controls are tested by different routes.
    form.setCurrentDate(DateTime::withDate(form.currentDate(), current));
    QCOMPARE(form.currentDateEdit->date(), current);
    QCOMPARE(form.currentDateEdit->text(), current.toString(QStringLiteral("dd.MM.yyyy")));
    QCOMPARE(DateTime::toDate(form.currentDateEdit->value()), current);
    QVERIFY(m_errors.isEmpty());
}

// "<" on 01.01.0001 and ">" on 31.12.9999 leave the current date where it
// is: the chart never shows a day its control cannot.
void tst_MainWindow::dayButtonsStopAtTheDateControlsRange_data()
{
    QTest::addColumn<QDate>("edge");
    QTest::addColumn<QString>("button");
    // SB2 is the "<" button and SB1 the ">" button, as the test's choice of handler shows.
    QTest::newRow("< on 01.01.0001") << QDate(1, 1, 1) << "SB2";
    QTest::newRow("> on 31.12.9999") << QDate(9999, 12, 31) << "SB1";
}

void tst_MainWindow::dayButtonsStopAtTheDateControlsRange()
{
    QFETCH(QDate, edge);
    QFETCH(QString, button);
    writeIni(m_path, TwoPersons);
    MainWindow form;
    // The window is never shown, so no repaint can bring back today while the edge date is tested.
    form.setCurrentDate(DateTime::withDate(form.currentDate(), edge));
    // Draws the chart for the edge date before the number of days is noted; otherwise the
    // comparison below would start from the number of an earlier date.
    form.paintChart();
    const QString days = form.daysLivedValue->text();
    // A step past the edge must be refused quietly: the control, its text and the days lived stay
    // as they are and no error is reported.
    button == QLatin1String("SB1") ? form.showNextDay() : form.showPreviousDay();
    QCOMPARE(currentDay(form), edge);
    QCOMPARE(form.currentDateEdit->text(), edge.toString(QStringLiteral("dd.MM.yyyy")));
    QCOMPARE(form.daysLivedValue->text(), days);
    QVERIFY(m_errors.isEmpty());
}

// A rating whose phase matches no face keeps the face the image had.
void tst_MainWindow::ratingWithoutAFaceKeepsThePreviousFace_data()
{
    QTest::addColumn<int>("precise");
    QTest::addColumn<int>("daysAfterBirth");
    QTest::addColumn<QStringList>("phases");   // physical, emotional, intellectual
    QTest::addColumn<QList<bool>>("kept");     // physicalRating, emotionalRating, intellectualRating
    // 71 - 2 x 23.68843717 = 23.62, shown as 24: a phase that the 23-day cycle does not have and
    // no face matches. The other two ratings do change.
    QTest::newRow("physical 24, precise algorithm") << 1 << 71 << QStringList{"24", "14", "5"}
                                                    << QList<bool>{true, false, false};
    // Before the birth the phase is the negative number of days itself, -5 in each cycle, so all
    // three images keep their faces.
    QTest::newRow("5 days before birth") << 0 << -5 << QStringList{"-5", "-5", "-5"}
                                         << QList<bool>{true, true, true};
}

void tst_MainWindow::ratingWithoutAFaceKeepsThePreviousFace()
{
    QFETCH(int, precise);
    QFETCH(int, daysAfterBirth);
    QFETCH(QStringList, phases);
    QFETCH(QList<bool>, kept);
    // The two flags exclude each other: precise 1 gives easy 0 and hard 1.
    writeIni(m_path, QStringLiteral("[Kol_Vo]\ncount=1\nline=0\n[alg]\nalgoritm_easy=%1\nalgoritm_hard=%2\n"
                                    "[Fio]\nBirth1=15.06.1976\nFIO1=Иван\nBirth_year1=1976\n")
                         .arg(1 - precise).arg(precise));
    MainWindow form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // The repaint that brings today has to be over before the marked faces are set and the date is
    // moved.
    QTRY_COMPARE(currentDay(form), Today);
    ImageBox *images[3] = {form.physicalRating, form.emotionalRating, form.intellectualRating};
    QLabel *labels[3] = {form.physicalPhaseLabel, form.emotionalPhaseLabel, form.intellectualPhaseLabel};
    // Faces that no rating of this row gives, so that a kept face shows.
    const QImage marked[3] = {Faces::startIcon(), Faces::startIcon().mirrored(true, false),
                              Faces::startIcon().mirrored(false, true)};
    for (int i = 0; i < 3; ++i)
        images[i]->setPicture(marked[i]);

    // The user moves to the day before, then one day on.
    form.currentDateEdit->setDateKeepingTime(QDate(1976, 6, 15).addDays(daysAfterBirth - 1));
    QTest::mouseClick(form.nextDayButton, Qt::LeftButton);
    QCOMPARE(currentDay(form), QDate(1976, 6, 15).addDays(daysAfterBirth));
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(labels[i]->text(), phases[i]);
        QVERIFY(!images[i]->picture().isNull());
        // Checked both ways: a rating with a matching face must really replace the marked picture.
        QCOMPARE(images[i]->picture() == marked[i], kept[i]);
    }
    QVERIFY(m_errors.isEmpty());
}

// The selected index in the settings file names no person: the first one.
void tst_MainWindow::lineOutOfRangeSelectsTheFirstPerson_data()
{
    QTest::addColumn<int>("line");
    QTest::newRow("7 with three persons") << 7;
    // With three persons the valid indices are 0 to 2, so 3 is the first one past the end.
    QTest::newRow("3 with three persons") << 3;
    // -1 is also what the program itself saves for an empty list, see
    // emptyListReportsTheIndexError().
    QTest::newRow("-1") << -1;
    QTest::newRow("-5") << -5;
}

void tst_MainWindow::lineOutOfRangeSelectsTheFirstPerson()
{
    QFETCH(int, line);
    writeIni(m_path, QStringLiteral("[Kol_Vo]\ncount=3\nchecked=1\nline=%1\n[Fio]\n"
                                    "Birth1=01.01.1990\nFIO1=Пётр\nBirth_year1=1990\n"
                                    "Birth2=15.06.1976\nFIO2=Иван\nBirth_year2=1976\n"
                                    "Birth3=27.08.2001\nFIO3=Ольга\nBirth_year3=2001\n")
                         .arg(line));
    {
        // The inner block ends the window's life before the file is read.
        MainWindow form;
        QCOMPARE(form.persons().count(), 3);
        QCOMPARE(form.persons().selected(), 0);
        QCOMPARE(form.personBox->currentText(), QStringLiteral("Пётр"));
        QCOMPARE(form.windowTitle(), QStringLiteral("Биоритмы  Пётр (01.01.1990)"));
        QCOMPARE(DateTime::toDate(form.birthDateEdit->value()), QDate(1990, 1, 1));
        QVERIFY(m_errors.isEmpty());
        // Closing saves the corrected index, though the user changed nothing.
        QVERIFY(form.close());
    }
    QVERIFY2(iniText(m_path).contains(QStringLiteral("line=0\n")), qPrintable(iniText(m_path)));
}

void tst_MainWindow::algorithmSwitchKeepsDaysLivedAndFaces()
{
    writeIni(m_path, TwoPersons);
    MainWindow form;
    form.currentDateEdit->setDateKeepingTime(QDate(1976, 6, 15).addDays(71));
    form.showToday();   // moves to today; go back to 71 days after birth by hand
    form.currentDateEdit->setDateKeepingTime(QDate(1976, 6, 15).addDays(71));
    // Draws the chart and fills the phase labels for day 71, which showRating() then reads.
    form.paintChart();
    // Gives the image the face for phase 2, a known state from which the switch of algorithm must
    // not move it.
    form.showRating(23, form.physicalRating, form.physicalPhaseLabel);
    QCOMPARE(form.physicalPhaseLabel->text(), QStringLiteral("2"));
    const QImage faceBefore = form.physicalRating->picture();
    const QString daysBefore = form.daysLivedValue->text();

    // The switch recalculates the phase labels but leaves the faces: the physical phase goes from
    // 71 - 3 x 23 = 2 to 24.
    form.preciseAlgorithmItem->trigger();
    QVERIFY(form.preciseAlgorithmItem->isChecked());
    QVERIFY(!form.standardAlgorithmItem->isChecked());
    QCOMPARE(form.daysLivedValue->text(), daysBefore);
    QCOMPARE(form.physicalPhaseLabel->text(), QStringLiteral("24"));
    QCOMPARE(form.emotionalPhaseLabel->text(), QStringLiteral("14"));
    QCOMPARE(form.physicalRating->picture(), faceBefore);   // no rating until the next date change

    // Physical 24 under the precise algorithm keeps the previous face.
    QTest::mouseClick(form.nextDayButton, Qt::LeftButton);
    QTest::mouseClick(form.previousDayButton, Qt::LeftButton);
    QCOMPARE(form.physicalPhaseLabel->text(), QStringLiteral("24"));
    QCOMPARE(form.emotionalRating->picture(), Faces::face(3));   // emotional 14 of 28: neutral

    form.standardAlgorithmItem->trigger();
    QVERIFY(form.standardAlgorithmItem->isChecked());
    QVERIFY(!form.preciseAlgorithmItem->isChecked());
    QCOMPARE(form.physicalPhaseLabel->text(), QStringLiteral("2"));
}

void tst_MainWindow::algorithmFlagsSelectTheRightItem_data()
{
    QTest::addColumn<int>("easy");
    QTest::addColumn<int>("hard");
    QTest::addColumn<bool>("standard");
    QTest::newRow("1 0") << 1 << 0 << true;
    // Only 1 and 0 together mean the standard algorithm; the other three pairs, both equal ones
    // included, give the precise one.
    QTest::newRow("0 1") << 0 << 1 << false;
    QTest::newRow("1 1") << 1 << 1 << false;
    QTest::newRow("0 0") << 0 << 0 << false;
}

void tst_MainWindow::algorithmFlagsSelectTheRightItem()
{
    QFETCH(int, easy);
    QFETCH(int, hard);
    QFETCH(bool, standard);
    // The file has no persons at all, which must not keep the algorithm from being read.
    writeIni(m_path, QStringLiteral("[alg]\nalgoritm_easy=%1\nalgoritm_hard=%2\n").arg(easy).arg(hard));
    {
        MainWindow form;
        QCOMPARE(form.standardAlgorithmItem->isChecked(), standard);
        QCOMPARE(form.preciseAlgorithmItem->isChecked(), !standard);
        QCOMPARE(form.PhysPeriod, standard ? 23.0 : 23.68843717);
        // Closing writes the flags back as a proper pair, so a file with 1 and 1 or with 0 and 0
        // ends up with 0 and 1.
        form.close();
    }
    const QString saved = iniText(m_path);
    QVERIFY2(saved.contains(QStringLiteral("algoritm_easy=%1\n").arg(standard ? 1 : 0)), qPrintable(saved));
    QVERIFY2(saved.contains(QStringLiteral("algoritm_hard=%1\n").arg(standard ? 0 : 1)), qPrintable(saved));
}

// The menu as the user sees it: the checked algorithm's mark is a radio
// item's, as a menu draws one, not the check box of "Показывать дату рождения".
void tst_MainWindow::algorithmItemsLookLikeOneRadioGroup()
{
    // The left end of an item's row, where its mark stands.
    const auto mark = [](QMenu &menu, QAction *item) {
        menu.popup(QPoint(0, 0));
        const QRect row = menu.actionGeometry(item);
        const QImage picture = menu.grab().toImage();
        menu.hide();
        // Clear of the menu's own frame, which touches the first row.
        return picture.copy(row.x() + 2, row.y() + 2, row.height(), row.height() - 4);
    };
    MainWindow form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // Takes over the font and the palette of the real menu, because the row height, and with it
    // the size of the cut-out, depends on them.
    QMenu reference;
    reference.setFont(form.chartMenu->font());
    reference.setPalette(form.chartMenu->palette());
    // The texts "a" and "b" do not matter, since only the left end of the row is compared.
    QAction *checkBox = reference.addAction(QStringLiteral("a"));
    checkBox->setCheckable(true);
    checkBox->setChecked(true);
    // QMenu draws a checkable action as a radio item when it belongs to an exclusive group, and a
    // QActionGroup is exclusive by default.
    QAction *radio = reference.addAction(QStringLiteral("b"));
    radio->setCheckable(true);
    (new QActionGroup(&reference))->addAction(radio);
    radio->setChecked(true);
    // In a style with one mark for both kinds the comparisons below would prove nothing.
    QVERIFY2(mark(reference, checkBox) != mark(reference, radio), "the style draws both marks alike");

    QVERIFY(form.showBirthDateItem->isChecked());
    QCOMPARE(mark(*form.chartMenu, form.showBirthDateItem), mark(reference, checkBox));
    QCOMPARE(mark(*form.chartMenu, form.standardAlgorithmItem), mark(reference, radio));
    // The mark is compared again after the change, since the second item has to look like a radio
    // item as well.
    form.preciseAlgorithmItem->trigger();
    QVERIFY(form.preciseAlgorithmItem->isChecked() && !form.standardAlgorithmItem->isChecked());
    QCOMPARE(mark(*form.chartMenu, form.preciseAlgorithmItem), mark(reference, radio));
    form.close();
}

void tst_MainWindow::hidingBirthDateKeepsCaptionAndChart()
{
    writeIni(m_path, TwoPersons);
    MainWindow form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // Taken before the item is used: hiding the date must change neither the title nor the days
    // lived.
    const QString caption = form.windowTitle();
    const QString days = form.daysLivedValue->text();

    form.showBirthDateItem->trigger();
    QVERIFY(!form.showBirthDateItem->isChecked());
    QVERIFY(!form.birthDateEdit->isVisible());
    QVERIFY(!form.birthDateCaption->isVisible());
    QCOMPARE(form.windowTitle(), caption);
    QCOMPARE(form.daysLivedValue->text(), days);

    // The item is used three times in all, hidden, shown and hidden, so the window closes with the
    // date hidden and saves checked=0.
    form.showBirthDateItem->trigger();
    QVERIFY(form.birthDateEdit->isVisible());
    QVERIFY(form.birthDateCaption->isVisible());
    form.showBirthDateItem->trigger();
    form.close();
    QVERIFY(iniText(m_path).contains(QStringLiteral("checked=0\n")));

    // The next start begins with them hidden; the caption still shows the date.
    MainWindow again;
    again.show();
    // isVisible() is true only inside a shown window, so the window has to be shown first for this
    // check to mean anything.
    QVERIFY(!again.birthDateEdit->isVisible());
    QCOMPARE(again.windowTitle(), QStringLiteral("Биоритмы  Иван (15.06.1976)"));
}

void tst_MainWindow::pickingAPersonChangesDateCaptionAndFaces()
{
    writeIni(m_path, TwoPersons);
    MainWindow form;
    // The handler is called directly, because this window is never shown and gets no repaint.
    form.showToday();
    const double current = form.currentDateEdit->value();
    const QString days = form.daysLivedValue->text();

    // Changes the list only; personChanged() then brings the window in line with the new
    // selection, so the order matters.
    form.persons().select(1);
    form.personChanged();
    QCOMPARE(form.windowTitle(), QStringLiteral("Биоритмы  Ольга (27.08.2001)"));
    QCOMPARE(DateTime::toDate(form.birthDateEdit->value()), QDate(2001, 8, 27));
    // Picking another person moves the birth date, while the current date keeps even its time of
    // day.
    QCOMPARE(form.currentDateEdit->value(), current);
    QVERIFY(form.daysLivedValue->text() != days);
    // 16.12.2026 - 27.08.2001 = 9242 days: phases 19, 2, 2 -> sad, smiling, smiling.
    QCOMPARE(form.daysLivedValue->text(), QStringLiteral("9242"));
    // The faces are checked without a click on a day button: changing the person renews the
    // ratings, unlike changing the algorithm.
    QCOMPARE(form.physicalRating->picture(), Faces::face(4));
    QCOMPARE(form.emotionalRating->picture(), Faces::face(2));
    QCOMPARE(form.intellectualRating->picture(), Faces::face(2));
}

void tst_MainWindow::currentDateChangeStoresBirthDate_data()
{
    QTest::addColumn<bool>("byUser");   // the user's key on the current date, or the handler called
    QTest::newRow("handler") << false;
    QTest::newRow("user steps the current date") << true;
}

void tst_MainWindow::currentDateChangeStoresBirthDate()
{
    QFETCH(bool, byUser);
    writeIni(m_path, TwoPersons);
    MainWindow form;
    // Someone moved the birth-date control without a handler running (as after the editor).
    form.birthDateEdit->setDateKeepingTime(QDate(1980, 1, 2));
    if (byUser) {
        form.show();
        form.activateWindow();
        // Key presses reach the control only in an active window that has the focus.
        QVERIFY(QTest::qWaitForWindowActive(&form));
        form.currentDateEdit->setFocus();
        // The arrow key steps the section under the cursor, so the day section is chosen to move
        // by exactly one day.
        form.currentDateEdit->setCurrentSection(QDateTimeEdit::DaySection);
        // Read just before the key press, since showing the window may already have moved the
        // current date to today.
        const QDate before = currentDay(form);
        QTest::keyClick(form.currentDateEdit, Qt::Key_Up);
        QCOMPARE(currentDay(form), before.addDays(1));
    } else {
        form.birthDateChanged();
    }
    // The list itself is checked and not just the title, because the list is what gets saved.
    QCOMPARE(DateTime::toDate(form.persons().person(0).BirthDate), QDate(1980, 1, 2));
    QCOMPARE(form.windowTitle(), QStringLiteral("Биоритмы  Иван (02.01.1980)"));
    form.close();
}

void tst_MainWindow::daysShownSpinRedraws()
{
    MainWindow form;
    form.resize(MainWindow::FormClientSize);
    // A window that was never shown has not laid out its children, so the layout is run by hand to
    // give the chart its width.
    form.layout()->activate();
    form.setDaysShown(15);
    QCOMPARE(form.DaysShown, 15);
    QCOMPARE(form.DayWidth, 12);   // Round(353 / 30)
    form.setDaysShown(7);
    // Round(353 / 14): 7 days on either side make 14 cells.
    QCOMPARE(form.DayWidth, 25);
}

void tst_MainWindow::emptyListReportsTheIndexError()
{
    // A negative count gives an empty list, not the default person, and the window must still
    // open.
    writeIni(m_path, QStringLiteral("[Kol_Vo]\ncount=-1\n"));
    MainWindow form;
    QCOMPARE(form.persons().count(), 0);
    // Exactly one message from the start, with the index -1 of a list without a selection.
    QCOMPARE(m_errors, QStringList{QStringLiteral("List index out of bounds (-1)")});
    // The caption keeps its form text: the person could not be taken.
    QCOMPARE(form.windowTitle(), QString(28, u' ') + QStringLiteral("Биоритмы"));

    // Handlers that do not use the list work as usual.
    m_errors.clear();
    form.showToday();
    form.showNextDay();
    QVERIFY(m_errors.isEmpty());

    form.close();
    // The saved count is 0 and not the -1 that was read, and line=-1 records that nothing is
    // selected.
    const QString saved = iniText(m_path);
    QVERIFY2(saved.contains(QStringLiteral("count=0\n")), qPrintable(saved));
    QVERIFY2(saved.contains(QStringLiteral("line=-1\n")), qPrintable(saved));
}

void tst_MainWindow::closeWritesTheSettings()
{
    writeIni(m_path, TwoPersons);
    {
        MainWindow form;
        form.persons().add(PersonRecord(DateTime::fromDate(QDate(1990, 2, 3)), QStringLiteral("Пётр")));
        // The index counts from 0, so 2 is the person just added, whose keys in the file end in 3.
        form.persons().select(2);
        form.preciseAlgorithmItem->trigger();
        QVERIFY(form.close());
    }
    const QString saved = iniText(m_path);
    QVERIFY2(saved.contains(QStringLiteral("count=3\n")), qPrintable(saved));
    QVERIFY2(saved.contains(QStringLiteral("line=2\n")), qPrintable(saved));
    QVERIFY2(saved.contains(QStringLiteral("Birth3=03.02.1990\nFIO3=Пётр\nBirth_year3=1990\n")), qPrintable(saved));

    // A second window reads what the first one wrote, which checks that saving and loading agree.
    MainWindow again;
    QCOMPARE(again.persons().count(), 3);
    QCOMPARE(again.persons().selected(), 2);
    QVERIFY(again.preciseAlgorithmItem->isChecked());
    QCOMPARE(again.windowTitle(), QStringLiteral("Биоритмы  Пётр (03.02.1990)"));
}

void tst_MainWindow::closeThatCannotWriteOffersRetryOrClose_data()
{
    using Choice = ErrorBox::Choice;
    // The answers given to the boxes one after another; an empty list stands for a box closed
    // without a choice.
    QTest::addColumn<QList<Choice>>("answers");
    QTest::addColumn<bool>("fixFirst");     // the user removes the cause while the box is up
    QTest::addColumn<bool>("closes");
    // How many messages the row expects: each failed attempt to write opens one box, so a retry
    // that fails makes two.
    QTest::addColumn<int>("boxes");
    QTest::addColumn<bool>("written");
    QTest::newRow("box closed: the window stays") << QList<Choice>{} << false << false << 1 << false;
    QTest::newRow("close without saving") << QList<Choice>{Choice::CloseWithoutSaving} << false << true << 1 << false;
    QTest::newRow("retry, fails again, close without saving")
        << QList<Choice>{Choice::Retry, Choice::CloseWithoutSaving} << false << true << 2 << false;
    // One box only, because the second attempt succeeds.
    QTest::newRow("cause fixed, retry saves") << QList<Choice>{Choice::Retry} << true << true << 1 << true;
}

void tst_MainWindow::closeThatCannotWriteOffersRetryOrClose()
{
    QFETCH(QList<ErrorBox::Choice>, answers);
    QFETCH(bool, fixFirst);
    QFETCH(bool, closes);
    QFETCH(int, boxes);
    QFETCH(bool, written);
    // A file where the settings folder should be: even root cannot write there.
    const QString blocker = m_dir.filePath(QStringLiteral("blocker"));
    const QString path = blocker + QStringLiteral("/MY11.INI");
    TestFiles::writeBytes(blocker, "mine");
    // Replaces the path that init() set, before the window is built and reads it.
    Settings::setFilePathOverride(path);
    ErrorBox::setAnswers(answers);
    // The recorder runs while the box is up, before its answer takes effect, so a blocker removed
    // here is already gone when the retry starts.
    ErrorBox::setRecorder([&](const QString &m) {
        m_errors << m;
        if (fixFirst)
            QFile::remove(blocker);
    });
    {
        MainWindow form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // close() returns false when the window refuses to go, and the window must then still be
        // visible.
        QCOMPARE(form.close(), closes);
        QCOMPARE(form.isVisible(), !closes);
        // The count includes the start: reading a path that cannot exist reports nothing and gives
        // the default person.
        QCOMPARE(m_errors.size(), boxes);
        for (const QString &message : std::as_const(m_errors))
            QCOMPARE(message, QStringLiteral("Unable to write to %1: Not a directory").arg(path));
    }
    if (written) {
        // The default person's name is in the file, so the retry also made the folder where the
        // blocker had been.
        QVERIFY(iniText(path).contains(QStringLiteral("FIO1=Иван Петров\n")));
    } else {
        // A failed save must leave the user's own file, which stands in the way, untouched.
        QCOMPARE(TestFiles::readBytes(blocker), QByteArray("mine"));
        QFile::remove(blocker);
    }
    // In the saving row "blocker" has become a folder. It is removed so that the next row can put
    // its file there.
    QDir(blocker).removeRecursively();
    // Answers that were not used must not reach the boxes of a later test.
    ErrorBox::setAnswers({});
}

void tst_MainWindow::fileUnreadableAtStartIsNeverWritten()
{
    // A folder where the file should be: reported once at start, with the reason.
    QVERIFY(QDir().mkpath(m_path));
    MainWindow form;
    // The whole list is compared, so the message must come once and no other with it.
    QCOMPARE(m_errors, QStringList{QStringLiteral("Не удалось прочитать %1: это не обычный файл").arg(m_path)});
    QCOMPARE(form.persons().selectedText(), Settings::defaultName());

    // The user puts the real file back while the program runs; this run,
    // which showed only the default person, must not write over it.
    QVERIFY(QDir(m_path).removeRecursively());
    writeIni(m_path, TwoPersons);
    m_errors.clear();
    // The file can be read again by now, but what counts is that it could not be read at the
    // start. The window closes and reports that nothing was saved.
    QVERIFY(form.close());
    QCOMPARE(m_errors, QStringList{QStringLiteral("%1 не сохранён: при запуске его не удалось прочитать (это не обычный файл)").arg(m_path)});
    // Compared in full: not even the settings that did not differ may be rewritten.
    QCOMPARE(iniText(m_path), TwoPersons);
}

void tst_MainWindow::fileChangedByAnotherCopyIsNotSilentlyReplaced_data()
{
    using Choice = ErrorBox::Choice;
    QTest::addColumn<bool>("changeHere");
    QTest::addColumn<QList<Choice>>("answers");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<bool>("ours");          // the file holds this window's list afterwards
    QTest::addColumn<int>("questions");
    // With no change of its own the window has nothing to save, so it asks nothing and the other
    // copy's file stays.
    QTest::newRow("nothing changed here: closes quietly") << false << QList<Choice>{} << true << false << 0;
    QTest::newRow("overwrite") << true << QList<Choice>{Choice::Overwrite} << true << true << 1;
    QTest::newRow("close without saving") << true << QList<Choice>{Choice::CloseWithoutSaving} << true << false << 1;
    // No answer means cancel: the window stays open and the file is left as the other copy wrote
    // it.
    QTest::newRow("cancel: the window stays") << true << QList<Choice>{} << false << false << 1;
}

void tst_MainWindow::fileChangedByAnotherCopyIsNotSilentlyReplaced()
{
    QFETCH(bool, changeHere);
    QFETCH(QList<ErrorBox::Choice>, answers);
    QFETCH(bool, closes);
    QFETCH(bool, ours);
    QFETCH(int, questions);
    writeIni(m_path, TwoPersons);
    ErrorBox::setAnswers(answers);
    // The window reads the file with two persons here. The change below comes after that, so at
    // closing the file differs from what this window knows.
    MainWindow form;
    if (changeHere)
        form.persons().add(PersonRecord(DateTime::fromDate(QDate(1990, 2, 3)), QStringLiteral("Пётр")));
    // The other copy added a person and closed first.
    const QString other = QString(TwoPersons).replace(QStringLiteral("count=2"), QStringLiteral("count=3"))
        + QStringLiteral("Birth3=01.01.2000\nFIO3=Другая\nBirth_year3=2000\n");
    writeIni(m_path, other);

    QCOMPARE(form.close(), closes);
    QCOMPARE(m_errors.size(), questions);
    // The question names the file, so that the user knows what would be overwritten.
    if (questions)
        QVERIFY2(m_errors.first().contains(m_path), qPrintable(m_errors.first()));
    const QString now = iniText(m_path);
    // In the overwrite row the third person is this window's Пётр; in the others the file must
    // equal the other copy's text exactly.
    if (ours)
        QVERIFY2(now.contains(QStringLiteral("FIO3=Пётр\n")), qPrintable(now));
    else
        QCOMPARE(now, other);
    ErrorBox::setAnswers({});
}

void tst_MainWindow::sessionEndSavesWithoutQuestions()
{
    writeIni(m_path, TwoPersons);
    MainWindow form;
    form.showBirthDateItem->trigger();         // hide the birth date
    // Saves without closing, so the same window can go on and meet a changed file below.
    form.saveWithoutQuestions();
    QVERIFY(m_errors.isEmpty());
    QVERIFY(iniText(m_path).contains(QStringLiteral("checked=0\n")));

    // Changed by another copy since: kept, and no box asks anyone.
    const QString other = QString(TwoPersons).replace(QStringLiteral("FIO2=Ольга"), QStringLiteral("FIO2=Оля"));
    writeIni(m_path, other);
    form.showBirthDateItem->trigger();
    // Where close() might ask, this call has to decide alone, and the other copy's name for the
    // second person must survive.
    form.saveWithoutQuestions();
    QVERIFY(m_errors.isEmpty());
    QCOMPARE(iniText(m_path), other);
}

void tst_MainWindow::changesOfTwoCopiesToDifferentValuesAreBothKept_data()
{
    QTest::addColumn<bool>("sessionEnd");
    QTest::newRow("close") << false;
    QTest::newRow("session end") << true;
}

void tst_MainWindow::changesOfTwoCopiesToDifferentValuesAreBothKept()
{
    // Both ways of saving must merge alike, so the same scenario runs through each.
    QFETCH(bool, sessionEnd);
    writeIni(m_path, TwoPersons);
    MainWindow form;
    form.showBirthDateItem->trigger();         // this copy hides the birth date
    // The other copy chose the precise algorithm and added a person, and saved first.
    const QString other = QString(TwoPersons)
                              .replace(QStringLiteral("algoritm_easy=1\nalgoritm_hard=0"), QStringLiteral("algoritm_easy=0\nalgoritm_hard=1"))
                              .replace(QStringLiteral("count=2"), QStringLiteral("count=3"))
        + QStringLiteral("Birth3=01.01.2000\nFIO3=Другая\nBirth_year3=2000\n");
    writeIni(m_path, other);

    if (sessionEnd)
        form.saveWithoutQuestions();
    else
        QVERIFY(form.close());
    QVERIFY2(m_errors.isEmpty(), qPrintable(m_errors.join(u'\n')));
    // The expected file is the other copy's text with this window's single change in it. This
    // window never knew the third person or the precise algorithm, and it must not undo them by
    // writing its own older values.
    QCOMPARE(iniText(m_path), QString(other).replace(QStringLiteral("checked=1"), QStringLiteral("checked=0")));
}

void tst_MainWindow::settingsFolderDeletedMeanwhileIsWrittenAgain()
{
    // No other copy deletes the file: the close writes it again, unasked.
    const QString folder = m_dir.filePath(QStringLiteral("deleted"));
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/MY11.INI");
    Settings::setFilePathOverride(path);
    writeIni(path, TwoPersons);
    MainWindow form;
    // One change, so that the window has something to save when it closes.
    form.showBirthDateItem->trigger();
    QVERIFY(QDir(folder).removeRecursively());
    QVERIFY(form.close());
    QVERIFY2(m_errors.isEmpty(), qPrintable(m_errors.join(u'\n')));
    // With the file gone, the two persons can come only from the window's memory. The text must be
    // complete and hold more than the changed value.
    QCOMPARE(iniText(path), QString(TwoPersons).replace(QStringLiteral("checked=1"), QStringLiteral("checked=0")));
}

void tst_MainWindow::iconAnimationOrder()
{
    MainWindow form;
    // Stops the timer, so that only the direct calls below advance the animation.
    form.iconTimer->stop();
    const QImage start = Faces::startIcon();
    QApplication::setWindowIcon(QIcon(QPixmap::fromImage(start)));
    // The icon goes through a pixmap on its way, so both sides are converted to one format before
    // they are compared.
    auto shown = [] { return QApplication::windowIcon().pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32); };

    form.animateIcon();   // the first tick changes nothing
    QCOMPARE(shown(), start.convertToFormat(QImage::Format_ARGB32));
    // After the idle first tick the faces run from 1 to 5 and start again at 1; the last two steps
    // check the wrap.
    for (int level : {1, 2, 3, 4, 5, 1, 2}) {
        form.animateIcon();
        QCOMPARE(shown(), Faces::face(level).convertToFormat(QImage::Format_ARGB32));
    }
}

void tst_MainWindow::ratingNeedsANumber()
{
    MainWindow form;
    form.physicalRating->setPicture(Faces::face(1));
    // showRating() takes the phase from the label's text, so a text that is no number has to end
    // in EConvertError.
    form.physicalPhaseLabel->setText(QStringLiteral("Label3"));
    QVERIFY_THROWS_EXCEPTION(EConvertError, form.showRating(23, form.physicalRating, form.physicalPhaseLabel));
    // The picture is unchanged, so the number is read before the face is replaced.
    QCOMPARE(form.physicalRating->picture(), Faces::face(1));
    // Phase 16 of the 23-day cycle gives face 5; it differs from the face set above, so the change
    // is visible.
    form.physicalPhaseLabel->setText(QStringLiteral("16"));
    form.showRating(23, form.physicalRating, form.physicalPhaseLabel);
    QCOMPARE(form.physicalRating->picture(), Faces::face(5));
}

// What the window gives a sheet: its person, dates, algorithm and the faces
// its ratings show (none before any); what it shows after a build: the
// caption, the date, 7 days drawn, the build's last ratings.
void tst_MainWindow::sheetRequestAndAftermath()
{
    MainWindow form;
    form.choosePreciseAlgorithm();
    // An image without a picture must be passed on as "no level", not as level 0.
    form.physicalRating->clear();
    // The sad face is level 4 and the smiling one level 2, as levelsBefore shows below: the level
    // is found from the picture in the image.
    form.emotionalRating->setPicture(form.sadFace->picture());
    form.intellectualRating->setPicture(form.smilingFace->picture());
    const SheetRequest r = form.sheetRequest();
    QCOMPARE(r.name, form.persons().selectedText());
    QCOMPARE(r.birthDate, form.birthDateEdit->value());
    QCOMPARE(r.currentDate, form.currentDateEdit->value());
    QCOMPARE(r.periods, Cycles::precisePeriods());
    QCOMPARE(r.levelsBefore, (std::array<std::optional<int>, 3>{std::nullopt, 4, 2}));
    for (int level = 1; level <= 5; ++level)
        QCOMPARE(r.faces[level - 1], Faces::face(level));

    // Set to something other than 7 first, so that the return to 7 can be seen.
    form.setDaysShown(15);
    SheetAftermath after;
    after.currentDate = DateTime::withDate(form.currentDate(), QDate(2026, 3, 16));
    after.levels = {5, std::nullopt, 1};
    // Differs from the window's own person and date, so the title can only have been taken over
    // from here and not composed anew.
    after.caption = QStringLiteral("Биоритмы  Кто-то (01/01/2000)");
    form.showSheetAftermath(after);
    QCOMPARE(form.windowTitle(), after.caption);
    QCOMPARE(form.currentDate(), after.currentDate);
    QCOMPARE(form.DaysShown, 7);
    // The spin box has to follow DaysShown, or the control and the chart would disagree.
    QCOMPARE(form.daysShownSpin->value(), 7);
    QCOMPARE(form.physicalRating->picture(), Faces::face(5));
    QCOMPARE(form.emotionalRating->picture(), Faces::face(4));   // no level: the face stays
    QCOMPARE(form.intellectualRating->picture(), Faces::face(1));
    QVERIFY(m_errors.isEmpty());
}

void tst_MainWindow::minimumSize()
{
    MainWindow form;
    QCOMPARE(form.minimumSize(), QSize(292, 223));
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // Qt enforces the minimum size, so a request for 100 x 100 ends at 292 x 223.
    form.resize(100, 100);
    QTRY_COMPARE(form.size(), QSize(292, 223));
    // 223 - 21 - 19 - 117 leaves a chart 66 pixels high.
    QTRY_COMPARE(form.chartView->height(), 66);
}

// Runs `act` on the modal dialog of type T as soon as it is open.
template<typename T>
static void whenOpen(std::function<void(T *)> act)
{
    // Call this before the action that opens the dialog. That action blocks in the dialog's own
    // event loop, and the zero timer fires inside that loop. act has to close the dialog, or the
    // opening call does not return.
    QTimer::singleShot(0, [act] {
        T *dialog = qobject_cast<T *>(QApplication::activeModalWidget());
        // A failed check leaves only this lambda, and act is then not called.
        QVERIFY(dialog);
        act(dialog);
    });
}

void tst_MainWindow::personsEditorChangesReachTheWindowAndTheFile()
{
    writeIni(m_path, TwoPersons);
    MainWindow form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    // Delete Иван (selected in the main window) and add Пётр.
    whenOpen<PersonsEditor>([](PersonsEditor *editor) {
        // The editor starts at the main window's selected person, so this deletes Иван and Ольга
        // moves up to index 0.
        QTest::mouseClick(editor->deleteButton, Qt::LeftButton);
        QTest::mouseClick(editor->addButton, Qt::LeftButton);
        editor->nameEdit->setText(QStringLiteral("Пётр"));
        editor->birthDateEdit->setDateKeepingTime(QDate(1990, 2, 3));
        // Confirms the new person; the exit button on the next line then closes the editor and
        // lets the click below return.
        QTest::mouseClick(editor->okButton, Qt::LeftButton);
        QTest::mouseClick(editor->exitButton, Qt::LeftButton);
    });
    // Returns only after the editor has closed, so the checks below see the finished list.
    QTest::mouseClick(form.personsButton, Qt::LeftButton);   // "+" runs personsAction

    QCOMPARE(form.persons().count(), 2);
    QCOMPARE(form.persons().selected(), 0);
    // The window follows its selected person, Ольга, instead of showing the deleted one.
    QCOMPARE(form.windowTitle(), QStringLiteral("Биоритмы  Ольга (27.08.2001)"));
    QCOMPARE(DateTime::toDate(form.birthDateEdit->value()), QDate(2001, 8, 27));
    QVERIFY(m_errors.isEmpty());

    QVERIFY(form.close());
    const QString saved = iniText(m_path);
    QVERIFY2(saved.contains(QStringLiteral("count=2\n")), qPrintable(saved));
    // The keys are numbered anew: Ольга moves from 2 to 1, and Пётр, though entered third, is
    // saved as 2.
    QVERIFY2(saved.contains(QStringLiteral("Birth1=27.08.2001\nFIO1=Ольга\n")), qPrintable(saved));
    QVERIFY2(saved.contains(QStringLiteral("Birth2=03.02.1990\nFIO2=Пётр\nBirth_year2=1990\n")), qPrintable(saved));
}

void tst_MainWindow::editorLeavingNoPersonShowsNoError()
{
    MainWindow form;
    const QString caption = form.windowTitle();
    whenOpen<PersonsEditor>([](PersonsEditor *editor) {
        // The default list has one person, so this empties it.
        QTest::mouseClick(editor->deleteButton, Qt::LeftButton);
        editor->close();
    });
    form.personsAction->trigger();
    QCOMPARE(form.persons().count(), 0);
    // With no person to show, the title stays as it was. A list that is empty from the start
    // reports an index error; here nothing is reported.
    QCOMPARE(form.windowTitle(), caption);
    QVERIFY(m_errors.isEmpty());
}

void tst_MainWindow::personsEditorRefusesAnAddPastTheFileLimit()
{
    // A file one person short of the largest the program reads: a long note
    // of the user's own fills it.
    const QByteArray head = TwoPersons.toUtf8() + "[Notes]\nnote=";
    // The file ends up 59 bytes short of the limit. The new person's three lines take 18 + 29 + 17
    // = 64 bytes, as each Cyrillic letter needs two in UTF-8. The name matters: with "Пётр" alone
    // the lines would take 49 bytes and fit.
    const QByteArray file = head + QByteArray(int(IniFile::MaxFileSize) - head.size() - 60, 'a') + '\n';
    // Written as raw bytes, because the limit is counted in bytes and not in characters.
    TestFiles::writeBytes(m_path, file);
    MainWindow form;
    QCOMPARE(form.persons().count(), 2);

    // Stays at -1 if the lambda never runs, so the check below would notice.
    int listed = -1;
    whenOpen<PersonsEditor>([&listed](PersonsEditor *editor) {
        QTest::mouseClick(editor->addButton, Qt::LeftButton);
        editor->nameEdit->setText(QStringLiteral("Пётр Сидоров"));
        QTest::mouseClick(editor->okButton, Qt::LeftButton);
        // Read before the editor closes, since the list box belongs to it. The refused person must
        // not appear there either.
        listed = editor->listBox->count();
        editor->close();
    });
    form.personsAction->trigger();
    QCOMPARE(listed, 2);
    QCOMPARE(form.persons().count(), 2);
    QCOMPARE(m_errors, QStringList{QStringLiteral("Личность не добавлена: файл настроек %1 стал бы больше %2 байт, "
                                                  "и программа не смогла бы его прочитать.").arg(m_path).arg(IniFile::MaxFileSize)});
    QVERIFY(form.close());
    // Byte for byte the same, the long note included: the refused person leaves no trace in the
    // file.
    QCOMPARE(TestFiles::readBytes(m_path), file);
}

void tst_MainWindow::aboutAndPreviewOpenModallyAndGo()
{
    MainWindow form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    // A QPointer turns null when its object is destroyed, so the check after the call shows
    // whether the box was deleted or merely hidden.
    QPointer<AboutBox> about;
    whenOpen<AboutBox>([&about](AboutBox *box) { about = box; box->close(); });
    // Returns once the box has closed, as the opening handler runs it modally.
    form.aboutButton->click();   // "?" runs aboutAction
    QVERIFY(about.isNull());           // destroyed once closed

    QPointer<PreviewWindow> preview;
    whenOpen<PreviewWindow>([&preview](PreviewWindow *window) {
        preview = window;
        // The build is called directly on the next line, so the timer is stopped and cannot step
        // in between.
        window->shapeTimer->stop();
        window->buildPreview();
        window->close();
    });
    form.previewAction->trigger();
    // Checked after trigger() has returned, when the modal run of the preview is over.
    QVERIFY(preview.isNull());
    // The build put the main window back: 7 days, its own size.
    QCOMPARE(form.DaysShown, 7);
    QCOMPARE(form.size(), MainWindow::FormClientSize);
    QVERIFY(m_errors.isEmpty());
}

// Supplies main() with a QApplication, which the widgets need. The .moc file is included after it
// because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(tst_MainWindow)
#include "tst_mainwindow.moc"
