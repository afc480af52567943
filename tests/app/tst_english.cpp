// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// The interface in English: every text the main window, the persons editor,
// the preview and the about box show, hint or tell a screen reader is
// English, the person names apart; dates and month names follow.
#include "aboutbox.h"
#include "accessibletree.h"
#include "dateedit.h"
#include "datetime.h"
#include "ellipsebutton.h"
#include "fakeprinter.h"
#include "interfacelanguage.h"
#include "mainwindow.h"
#include "monthsheet.h"
#include "personseditor.h"
#include "previewwindow.h"
#include "testfiles.h"
#include "windowworld.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The same names as in TwoPersons below. russianIn() strips them before it looks for Cyrillic, so
// a name changed in one constant and not in the other would be reported as untranslated text.
const QStringList PersonNames{QStringLiteral("Иван Петров"), QStringLiteral("Ольга")};

// line=0 is a zero-based index and picks Иван Петров, while the Birth, FIO and Birth_year keys
// count from 1.
const QString TwoPersons = QStringLiteral(
    "[Kol_Vo]\ncount=2\nchecked=1\nline=0\n[alg]\nalgoritm_easy=1\nalgoritm_hard=0\n"
    "[Fio]\nBirth1=15.06.1976\nFIO1=Иван Петров\nBirth_year1=1976\nBirth2=27.08.2001\nFIO2=Ольга\nBirth_year2=2001\n");

// Every text of a window that a user reads or hears, with where it is.
QList<std::pair<QString, QString>> textsOf(QWidget *window)
{
    QList<std::pair<QString, QString>> texts;
    // The key is "objectName.what". An object without a name gives a key that starts with the dot,
    // and the text still gets checked.
    const auto add = [&](QObject *o, const char *what, const QString &text) {
        texts.append({o->objectName() + u'.' + QLatin1String(what), text});
    };
    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    // findChildren() returns descendants only, so the window itself, with its title, has to be
    // added.
    widgets.prepend(window);
    for (QWidget *w : widgets) {
        add(w, "windowTitle", w->windowTitle());
        add(w, "toolTip", w->toolTip());
        add(w, "statusTip", w->statusTip());
        add(w, "whatsThis", w->whatsThis());
        add(w, "accessibleName", w->accessibleName());
        add(w, "accessibleDescription", w->accessibleDescription());
        // These casts are separate tests and not an else chain, so a widget that fits two of them
        // contributes the texts of both.
        if (auto *label = qobject_cast<QLabel *>(w))
            add(w, "text", label->text());
        if (auto *button = qobject_cast<QAbstractButton *>(w))
            add(w, "text", button->text());
        if (auto *edit = qobject_cast<QLineEdit *>(w)) {
            add(w, "text", edit->text());
            add(w, "placeholder", edit->placeholderText());
        }
        if (auto *box = qobject_cast<QComboBox *>(w)) {
            // The items of a closed list are not on the screen yet, but the user will read them,
            // so they count too.
            for (int i = 0; i < box->count(); ++i)
                add(w, "item", box->itemText(i));
            // In an editable box the current text need not be one of the items.
            add(w, "currentText", box->currentText());
        }
        if (auto *list = qobject_cast<QListWidget *>(w)) {
            for (int i = 0; i < list->count(); ++i)
                add(w, "item", list->item(i)->text());
        }
        if (auto *ellipse = qobject_cast<EllipseButton *>(w))
            add(w, "caption", ellipse->caption());
        if (auto *menu = qobject_cast<QMenu *>(w))
            add(w, "title", menu->title());
        // Actions are not widgets and findChildren<QWidget *>() misses them. An action without a
        // tooltip of its own returns its text here, which does no harm.
        for (QAction *action : w->actions()) {
            add(action, "text", action->text());
            add(action, "toolTip", action->toolTip());
        }
    }
    for (QAccessibleInterface *iface : AccessibleTree::everything(window)) {
        // An accessible element need not have a QObject behind it; its text is then filed under
        // the window's name.
        QObject *o = iface->object() ? iface->object() : window;
        for (const auto role : {QAccessible::Name, QAccessible::Description, QAccessible::Value, QAccessible::Help})
            add(o, "accessible text", iface->text(role));
    }
    return texts;
}

// The texts that hold Cyrillic once the person names are taken out.
QStringList russianIn(QWidget *window)
{
    // The Unicode block U+0400 to U+04FF. The expression is static so that it is compiled once for
    // all the windows.
    static const QRegularExpression cyrillic(QStringLiteral("[\\x{0400}-\\x{04FF}]"));
    QStringList found;
    // The pair is taken by value, since remove() below edits the text. "Biorhythms  Иван Петров
    // (6/15/1976)" loses the name, has no Cyrillic left and is not reported.
    for (auto [where, text] : textsOf(window)) {
        for (const QString &name : PersonNames)
            text.remove(name);
        if (text.contains(cyrillic))
            found << where + QStringLiteral(": ") + text;
    }
    // One text can be collected several times, for example from an action that sits in two
    // widgets.
    found.removeDuplicates();
    return found;
}

} // namespace

// Runs the windows on a settings file of two persons with the English translation installed once
// for the whole class. Before each row init() enters the test surroundings and writes the file,
// which has to happen before a MainWindow is built, since the window reads it then. The plural
// test switches the language for its own row and puts English back, because the other tests rely
// on it.
class tst_English : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void windowsSpeakEnglish();
    void datesAndNamesFollowTheLanguage_data();
    void datesAndNamesFollowTheLanguage();
    void pluralsFollowTheCount_data();
    void pluralsFollowTheCount();

private:
    // One folder for the whole run; init() enters it again for each row.
    QTemporaryDir m_dir;
    FakePrinter m_printer;
};

void tst_English::initTestCase()
{
    // A failure here makes Qt Test leave out the test functions, which would otherwise fail one by
    // one for the same reason.
    QVERIFY2(InterfaceLanguage::install(InterfaceLanguage::Language::English),
             "the English translation is not in the program");
    Printer::setInstance(&m_printer);
}

void tst_English::cleanupTestCase()
{
    // The instance points at a member of this object, so it is taken back before the object is
    // destroyed.
    Printer::setInstance(nullptr);
}

void tst_English::init()
{
    QVERIFY(m_dir.isValid());
    // This date is the "today" that pluralsFollowTheCount() counts back from; change both
    // together.
    const QString path = WindowWorld::enter(m_dir, QDate(2026, 12, 16));
    TestFiles::writeBytes(path, TwoPersons.toUtf8());
}

void tst_English::cleanup()
{
    WindowWorld::leave();
}

void tst_English::windowsSpeakEnglish()
{
    MainWindow form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // The program's name, the person's and the birth date the English way.
    QCOMPARE(form.windowTitle().trimmed(), QStringLiteral("Biorhythms  Иван Петров (6/15/1976)"));
    QStringList russian = russianIn(&form);

    // The editor works on the form's own list of persons, so the form is declared first and
    // destroyed last.
    PersonsEditor editor(form.persons());
    editor.show();
    QCOMPARE(editor.windowTitle().trimmed(), QStringLiteral("Persons"));
    russian << russianIn(&editor);

    PreviewWindow preview(form);
    preview.show();
    QCOMPARE(preview.windowTitle(), QStringLiteral("Preview and Print"));
    QCOMPARE(preview.monthBox->itemText(0), QStringLiteral("January"));
    russian << russianIn(&preview);

    AboutBox about(&form);
    about.show();
    russian << russianIn(&about);

    // The findings of four windows are gathered first, so that one failing run lists them
    // together.
    QVERIFY2(russian.isEmpty(), qPrintable(russian.join(u'\n')));
}

// Dates as the English locale writes them, with the whole year; the chart's
// and the sheet's names of months and weekdays.
void tst_English::datesAndNamesFollowTheLanguage_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("text");
    // An empty pattern stands for displayDate(); the rows with a pattern go through
    // DateTime::format().
    QTest::newRow("short date") << QString() << QDate(1976, 6, 15) << "6/15/1976";
    // The year is padded to four digits, day and month are not padded.
    QTest::newRow("a year before 1000") << QString() << QDate(100, 1, 2) << "1/2/0100";
    QTest::newRow("month name") << "mmmm" << QDate(2026, 12, 16) << "December";
    QTest::newRow("weekday") << "ddd" << QDate(2026, 12, 16) << "Wed";
    // The 6th and not the 16th, so that a leading zero would show.
    QTest::newRow("day number") << "d" << QDate(2026, 12, 6) << "6";
}

void tst_English::datesAndNamesFollowTheLanguage()
{
    QFETCH(QString, pattern);
    QFETCH(QDate, date);
    QFETCH(QString, text);
    QCOMPARE(pattern.isEmpty() ? DateTime::displayDate(date) : DateTime::format(pattern, DateTime::fromDate(date)),
             text);
    // The list counts from 0, so 11 is December. value() gives an empty string for a list that is
    // too short, which fails the comparison instead of stopping the program.
    QCOMPARE(MonthSheet::monthNames().value(11), QStringLiteral("December"));
}

// The days lived in both languages, on the screen ("Прошло", the number,
// "Дней" in three labels) and read aloud as one phrase: the verb and the
// noun in the count's form, one, few and many, 11 to 14 and the hundreds.
void tst_English::pluralsFollowTheCount_data()
{
    QTest::addColumn<InterfaceLanguage::Language>("language");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("spoken");
    using L = InterfaceLanguage::Language;
    QTest::newRow("ru 1") << L::Russian << 1 << "Прошёл 1 День" << "Прошёл 1 день";
    QTest::newRow("ru 2") << L::Russian << 2 << "Прошло 2 Дня" << "Прошло 2 дня";
    QTest::newRow("ru 4") << L::Russian << 4 << "Прошло 4 Дня" << "Прошло 4 дня";
    QTest::newRow("ru 5") << L::Russian << 5 << "Прошло 5 Дней" << "Прошло 5 дней";
    // 11 ends in 1 and still takes the "many" form, unlike 21 below.
    QTest::newRow("ru 11") << L::Russian << 11 << "Прошло 11 Дней" << "Прошло 11 дней";
    QTest::newRow("ru 12") << L::Russian << 12 << "Прошло 12 Дней" << "Прошло 12 дней";
    QTest::newRow("ru 21") << L::Russian << 21 << "Прошёл 21 День" << "Прошёл 21 день";
    QTest::newRow("ru 22") << L::Russian << 22 << "Прошло 22 Дня" << "Прошло 22 дня";
    // The last two digits decide: 111 ends in 11 and goes with "many".
    QTest::newRow("ru 111") << L::Russian << 111 << "Прошло 111 Дней" << "Прошло 111 дней";
    // 9152 ends in 2 but not in 12, so it takes the "few" noun, while the verb stays Прошло.
    QTest::newRow("ru 9152") << L::Russian << 9152 << "Прошло 9152 Дня" << "Прошло 9152 дня";
    QTest::newRow("ru 0") << L::Russian << 0 << "Прошло 0 Дней" << "Прошло 0 дней";
    QTest::newRow("en 1") << L::English << 1 << "Lived 1 Day" << "1 day lived";
    QTest::newRow("en 2") << L::English << 2 << "Lived 2 Days" << "2 days lived";
    // English has one singular, the 1 itself; 21 is plural where Russian uses the form of 1.
    QTest::newRow("en 21") << L::English << 21 << "Lived 21 Days" << "21 days lived";
    QTest::newRow("en 0") << L::English << 0 << "Lived 0 Days" << "0 days lived";
}

void tst_English::pluralsFollowTheCount()
{
    QFETCH(InterfaceLanguage::Language, language);
    QFETCH(int, count);
    QFETCH(QString, shown);
    QFETCH(QString, spoken);
    // The language is set before the form is built, so that the form is created with its texts in
    // that language.
    InterfaceLanguage::install(language);
    // Runs also when a failed check returns early. Being declared before the form, it puts English
    // back only after the form is gone.
    const auto back = qScopeGuard([] { InterfaceLanguage::install(InterfaceLanguage::Language::English); });
    MainWindow form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.showToday();
    // For a count of 1 the birth day is 15.12.2026, for 0 it is today itself. Setting the control
    // does not run the handler, hence the direct call that follows.
    form.birthDateEdit->setDateKeepingTime(QDate(2026, 12, 16).addDays(-count));
    form.birthDateChanged();
    // The three labels are joined by single spaces, so "Прошло", "5" and "Дней" must read "Прошло
    // 5 Дней".
    QCOMPARE(QStringList({form.daysLivedCaption->text(), form.daysLivedValue->text(), form.daysLivedUnit->text()})
                 .join(u' '),
             shown);
    QCOMPARE(form.daysLivedValue->accessibleName(), spoken);
    // Each label shows its whole word.
    for (const QLabel *label : {form.daysLivedCaption, form.daysLivedUnit})
        QVERIFY2(label->width() >= label->fontMetrics().horizontalAdvance(label->text()), qPrintable(label->text()));
}

QTEST_MAIN(tst_English)
#include "tst_english.moc"
