// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window as a screen reader meets it: every control it reaches says
// what it is, and the ratings and the chart say what they show now.
#include "accessibletree.h"
#include "chartsurface.h"
#include "clock.h"
#include "dateedit.h"
#include "datetime.h"
#include "formdates.h"
#include "errorbox.h"
#include "imagebox.h"
#include "personbox.h"
#include "settings.h"
#include "spinedit.h"
#include "testfiles.h"
#include "mainwindow.h"
#include "ellipsebutton.h"
#include "windowworld.h"

#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

namespace {

QAccessibleInterface *accessible(QObject *object)
{
    return QAccessible::queryAccessibleInterface(object);
}

QString nameOf(QObject *object)
{
    return accessible(object)->text(QAccessible::Name);
}

// Ivan, selected; Olga, born after the form's current date (6 July 2001).
const QString TwoPersons = QStringLiteral(
    "[Kol_Vo]\ncount=2\nchecked=1\nline=%1\n[alg]\nalgoritm_easy=1\nalgoritm_hard=0\n"
    "[Fio]\nBirth1=15.06.1976\nFIO1=Иван\nBirth_year1=1976\nBirth2=27.08.2001\nFIO2=Ольга\nBirth_year2=2001\n");

} // namespace

class tst_TForm1Accessibility : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void controlsSayWhatTheyAre_data();
    void controlsSayWhatTheyAre();
    void fieldsAreLabelledByTheLabelsAboveThem_data();
    void fieldsAreLabelledByTheLabelsAboveThem();
    void noReachableControlIsUnnamed();
    void ratingNamesFollowTheFace_data();
    void ratingNamesFollowTheFace();
    void ratingsWithoutAFaceYetSayWhatTheyRate();
    void chartFollowsEveryRedraw();
    void fieldsReportTheValueTheyShow_data();
    void fieldsReportTheValueTheyShow();
    void mainWindowIsAWindowNamedByItsTitle();

private:
    void writeSettings(int line);

    QTemporaryDir m_dir;
    QString m_path;
    QStringList m_errors;
};

void tst_TForm1Accessibility::init()
{
    QVERIFY(m_dir.isValid());
    m_path = WindowWorld::enter(m_dir, QDate(2026, 12, 16), &m_errors);
}

void tst_TForm1Accessibility::cleanup()
{
    WindowWorld::leave();
}

void tst_TForm1Accessibility::writeSettings(int line)
{
    TestFiles::writeBytes(m_path, TwoPersons.arg(line).toUtf8());
}

void tst_TForm1Accessibility::controlsSayWhatTheyAre_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");

    // The form as created: current date 6 July 2001, Ivan born 15 June 1976,
    // 9152 days, phases 21, 24 and 11: sad, sad, smiling.
    // A button's description names its keys, as its hint does.
    const auto keys = [](const QKeySequence &k) { return " (" + k.toString(QKeySequence::NativeText) + ")"; };
    QTest::newRow("print button") << "qexEllipseButton1" << int(QAccessible::Button) << "Печать"
                                  << "Предпросмотр и печать" + keys(QKeySequence::Print);
    QTest::newRow("about button") << "qexEllipseButton2" << int(QAccessible::Button) << "?"
                                  << "О программе" + keys(Qt::Key_F1);
    QTest::newRow("birth date") << "DateTimePicker1" << int(QAccessible::SpinBox) << "Дата вашего рождения"
                                << "Введите дату вашего рождения";
    QTest::newRow("current date") << "DateTimePicker2" << int(QAccessible::SpinBox) << "текущая дата" << "";
    QTest::newRow("days shown") << "SpinEdit2" << int(QAccessible::SpinBox) << "число дней показа"
                                << "Число дней показываемое на экране";
    QTest::newRow("physical rating") << "Image6" << int(QAccessible::Graphic) << "Физический потенциал: грусть" << "";
    QTest::newRow("emotional rating") << "Image7" << int(QAccessible::Graphic) << "Эмоциональный потенциал: грусть" << "";
    QTest::newRow("intellectual rating") << "Image8" << int(QAccessible::Graphic)
                                         << "Интелектуальный потенциал: улыбка" << "";
    QTest::newRow("add person, by its hint") << "SpeedButton2" << int(QAccessible::Button) << "Добавить личность"
                                             << "Добавить личность" + keys(QKeySequence::New);
    QTest::newRow("day back, by its hint") << "SB2" << int(QAccessible::Button) << "На 1 день назад"
                                           << "На 1 день назад" + keys(Qt::ALT | Qt::Key_Left);
    QTest::newRow("day ahead, by its hint") << "SB1" << int(QAccessible::Button) << "На 1 день в перед"
                                            << "На 1 день в перед" + keys(Qt::ALT | Qt::Key_Right);
    QTest::newRow("panel") << "Panel1" << int(QAccessible::Client) << "Личность, даты и оценки" << "";
    QTest::newRow("chart") << "ChartSurface" << int(QAccessible::Chart) << "График биоритмов на 06.07.2001"
                           << "Дней показа: 7; фазы: физический 21, эмоциональный 24, интелектуальный 11";
}

void tst_TForm1Accessibility::controlsSayWhatTheyAre()
{
    QFETCH(QString, control);
    QFETCH(int, role);
    QFETCH(QString, name);
    QFETCH(QString, description);

    MainWindow form;
    QObject *object = control == u"ChartSurface" ? form.chartSurface : form.findChild<QObject *>(control);
    QVERIFY(object);
    QAccessibleInterface *iface = accessible(object);
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::Role(role));
    QCOMPARE(iface->text(QAccessible::Name), name);
    QCOMPARE(iface->text(QAccessible::Description), description);
    QVERIFY(m_errors.isEmpty());
}

void tst_TForm1Accessibility::fieldsAreLabelledByTheLabelsAboveThem_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("label");

    QTest::newRow("person") << "CB_Fio" << "Label15";
    QTest::newRow("current date") << "DateTimePicker2" << "Label5";
    QTest::newRow("days shown") << "SpinEdit2" << "Label9";
    QTest::newRow("birth date") << "DateTimePicker1" << "Label4";
}

// The relation that lets a screen reader read a field's label with it, the
// person selector included (whose name is the person shown).
void tst_TForm1Accessibility::fieldsAreLabelledByTheLabelsAboveThem()
{
    QFETCH(QString, control);
    QFETCH(QString, label);

    MainWindow form;
    auto *field = form.findChild<QWidget *>(control);
    auto *labelWidget = form.findChild<QLabel *>(label);
    QVERIFY(field && labelWidget);
    const auto relations = accessible(field)->relations(QAccessible::Label);
    QCOMPARE(relations.size(), 1);
    QCOMPARE(relations.first().first, accessible(labelWidget));
}

// Walking the window's tree as a screen reader does, every visible object
// without children has a name and a role that says what it is; only the
// bevels, lines and frames that decorate, have neither.
void tst_TForm1Accessibility::noReachableControlIsUnnamed()
{
    writeSettings(0);
    MainWindow form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QTRY_VERIFY(!form.physicalRating->picture().isNull());

    const AccessibleTree::Walk walk = AccessibleTree::walk(&form);
    QVERIFY2(walk.unnamed.isEmpty(), qPrintable(walk.unnamed.join(QStringLiteral(", "))));
    for (QObject *control : std::initializer_list<QObject *>{
             form.printButton, form.aboutButton, form.birthDateEdit, form.currentDateEdit,
             form.daysShownSpin, form.personBox, form.physicalRating, form.emotionalRating, form.intellectualRating, form.chartSurface})
        QVERIFY2(walk.reached.contains(control), qPrintable(control->objectName()));
}

void tst_TForm1Accessibility::ratingNamesFollowTheFace_data()
{
    QTest::addColumn<int>("cycle");          // 0 physical, 1 emotional, 2 intellectual
    QTest::addColumn<int>("before");         // the phase rated first
    QTest::addColumn<int>("phase");          // then this one
    QTest::addColumn<QString>("name");

    QTest::newRow("physical 5: laughing") << 0 << 12 << 5 << "Физический потенциал: смех";
    QTest::newRow("physical 16: angry wins over sad") << 0 << 12 << 16 << "Физический потенциал: злость";
    QTest::newRow("physical 0: neutral") << 0 << 5 << 0 << "Физический потенциал: спокойствие";
    QTest::newRow("emotional 10: smiling") << 1 << 14 << 10 << "Эмоциональный потенциал: улыбка";
    QTest::newRow("emotional 28: neutral") << 1 << 10 << 28 << "Эмоциональный потенциал: спокойствие";
    QTest::newRow("intellectual 30: sad") << 2 << 16 << 30 << "Интелектуальный потенциал: грусть";
    QTest::newRow("physical 24: no face, keeps the name") << 0 << 5 << 24 << "Физический потенциал: смех";
    QTest::newRow("before birth: keeps the name") << 2 << 8 << -5 << "Интелектуальный потенциал: смех";
}

void tst_TForm1Accessibility::ratingNamesFollowTheFace()
{
    QFETCH(int, cycle);
    QFETCH(int, before);
    QFETCH(int, phase);
    QFETCH(QString, name);

    MainWindow form;
    const int lengths[3] = {23, 28, 33};
    ImageBox *images[3] = {form.physicalRating, form.emotionalRating, form.intellectualRating};
    QLabel *labels[3] = {form.physicalPhaseLabel, form.emotionalPhaseLabel, form.intellectualPhaseLabel};
    ImageBox *image = images[cycle];

    labels[cycle]->setText(QString::number(before));
    form.showRating(lengths[cycle], image, labels[cycle]);
    labels[cycle]->setText(QString::number(phase));
    form.showRating(lengths[cycle], image, labels[cycle]);
    QCOMPARE(nameOf(image), name);
}

// Olga is born after the form's current date: every phase is negative, no
// rating gets a face, and each says what it rates.
void tst_TForm1Accessibility::ratingsWithoutAFaceYetSayWhatTheyRate()
{
    writeSettings(1);
    MainWindow form;
    QCOMPARE(form.persons().selectedText(), QStringLiteral("Ольга"));
    QVERIFY(form.physicalRating->picture().isNull());
    QCOMPARE(nameOf(form.physicalRating), QStringLiteral("Физический потенциал"));
    QCOMPARE(nameOf(form.emotionalRating), QStringLiteral("Эмоциональный потенциал"));
    QCOMPARE(nameOf(form.intellectualRating), QStringLiteral("Интелектуальный потенциал"));
}

void tst_TForm1Accessibility::chartFollowsEveryRedraw()
{
    MainWindow form;
    QAccessibleInterface *chart = accessible(form.chartSurface);
    QCOMPARE(chart->childCount(), 0);   // one picture, not three strips

    form.showNextDay();
    QCOMPARE(chart->text(QAccessible::Name), QStringLiteral("График биоритмов на 07.07.2001"));
    QCOMPARE(chart->text(QAccessible::Description),
             QStringLiteral("Дней показа: 7; фазы: физический 22, эмоциональный 25, интелектуальный 12"));

    // More days shown: the date stays, the description changes.
    form.daysShownSpin->setValue(15);
    QCOMPARE(chart->text(QAccessible::Name), QStringLiteral("График биоритмов на 07.07.2001"));
    QCOMPARE(chart->text(QAccessible::Description),
             QStringLiteral("Дней показа: 15; фазы: физический 22, эмоциональный 25, интелектуальный 12"));

    // The precise algorithm redraws without rating: the chart tells the new
    // phases at once, the ratings keep their faces and names.
    const QString physicalRating = nameOf(form.physicalRating);
    form.preciseAlgorithmItem->trigger();
    QCOMPARE(chart->text(QAccessible::Description),
             QStringLiteral("Дней показа: 15; фазы: физический 9, эмоциональный 28, интелектуальный 33"));
    QCOMPARE(nameOf(form.physicalRating), physicalRating);
    QVERIFY(m_errors.isEmpty());
}

// A window (a frame to AT-SPI) that a screen reader names by its title, as
// the title changes with the person; not a filler.
void tst_TForm1Accessibility::mainWindowIsAWindowNamedByItsTitle()
{
    writeSettings(0);
    MainWindow form;
    QAccessibleInterface *window = accessible(&form);
    QCOMPARE(window->role(), QAccessible::Window);
    QVERIFY(window->text(QAccessible::Name).contains(QStringLiteral("Иван")));
    form.persons().select(1);
    form.personChanged();
    QVERIFY2(window->text(QAccessible::Name).contains(QStringLiteral("Ольга")), qPrintable(form.windowTitle()));
    QCOMPARE(window->text(QAccessible::Name), form.windowTitle());
    QVERIFY(m_errors.isEmpty());
}

void tst_TForm1Accessibility::fieldsReportTheValueTheyShow_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("minimum");
    QTest::addColumn<double>("maximum");
    QTest::addColumn<QString>("text");
    // Dates as the program counts them: days from 30.12.1899, the time of day
    // the control keeps included.
    const double first = DateTime::fromDate(QDate(1, 1, 1));
    const double last = DateTime::fromDate(QDate(9999, 12, 31));
    QTest::newRow("days shown") << "SpinEdit2" << 7.0 << 2.0 << 30.0 << "7";
    QTest::newRow("current date") << "DateTimePicker2" << FormDates::CurrentValue << first << last << "06.07.2001";
    QTest::newRow("birth date") << "DateTimePicker1" << DateTime::withDate(FormDates::BirthValue, QDate(1976, 6, 15))
                                << first << last << "15.06.1976";
}

// What a screen reader reads of a field: the value it shows and its range.
void tst_TForm1Accessibility::fieldsReportTheValueTheyShow()
{
    QFETCH(QString, control);
    QFETCH(double, value);
    QFETCH(double, minimum);
    QFETCH(double, maximum);
    QFETCH(QString, text);
    writeSettings(0);
    MainWindow form;
    QAccessibleInterface *field = accessible(form.findChild<QObject *>(control));
    QVERIFY(field);
    QAccessibleValueInterface *number = field->valueInterface();
    QVERIFY(number);
    QCOMPARE(number->currentValue().toDouble(), value);
    QCOMPARE(number->minimumValue().toDouble(), minimum);
    QCOMPARE(number->maximumValue().toDouble(), maximum);
    QCOMPARE(field->text(QAccessible::Value), text);
}

QTEST_MAIN(tst_TForm1Accessibility)
#include "tst_mainwindow_accessibility.moc"
