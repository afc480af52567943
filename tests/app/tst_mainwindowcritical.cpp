// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window's critical days: the menu's "Критические дни", kept in the
// settings file and merged with another copy's changes, and "Экспорт в
// календарь…" through the save dialog, read back by two calendar parsers.
#include "chartsurface.h"
#include "clock.h"
#include "criticalcalendar.h"
#include "datetime.h"
#include "errorbox.h"
#include "icalendarcheck.h"
#include "personbox.h"
#include "savedialog.h"
#include "settings.h"
#include "testfiles.h"
#include "mainwindow.h"
#include "windowworld.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QDate Today(2026, 12, 16);

const QString TwoPersons = QStringLiteral(
    "[Kol_Vo]\ncount=2\nchecked=1\nline=0\n[alg]\nalgoritm_easy=1\nalgoritm_hard=0\n"
    "[Fio]\nBirth1=15.06.1976\nFIO1=Иван\nBirth_year1=1976\nBirth2=27.08.2001\nFIO2=Ольга\nBirth_year2=2001\n");
const QString MarksOn = QStringLiteral("[Critical]\nmarks=1\n");

QString iniText(const QString &path)
{
    return QString::fromUtf8(TestFiles::readBytes(path));
}

void writeIni(const QString &path, const QString &text)
{
    TestFiles::writeBytes(path, text.toUtf8());
}

QString precise(QString text)
{
    return text.replace(QStringLiteral("algoritm_easy=1\nalgoritm_hard=0"), QStringLiteral("algoritm_easy=0\nalgoritm_hard=1"));
}

// The save dialog's answer, and the path it proposed.
struct DialogAnswer
{
    QString proposed;
    int asked = 0;
    explicit DialogAnswer(const QString &answer)
    {
        SaveDialog::setChooser([this, answer](const QString &path) {
            proposed = path;
            ++asked;
            return answer;
        });
    }
    ~DialogAnswer() { SaveDialog::setChooser({}); }
};

} // namespace

class tst_TForm1Critical : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void marksItemIsLastButOneAndFollowsTheFile_data();
    void marksItemIsLastButOneAndFollowsTheFile();
    void marksItemRedrawsTheChartAndIsSaved();
    void marksOfTwoCopiesAreMerged_data();
    void marksOfTwoCopiesAreMerged();
    void calendarExportIsTheCommandsCalendar_data();
    void calendarExportIsTheCommandsCalendar();
    void calendarExportFailures_data();
    void calendarExportFailures();

private:
    QString m_path;
    QTemporaryDir m_dir;
    QStringList m_errors;
};

void tst_TForm1Critical::init()
{
    QVERIFY(m_dir.isValid());
    m_path = WindowWorld::enter(m_dir, Today, &m_errors);
}

void tst_TForm1Critical::cleanup()
{
    WindowWorld::leave();
}

void tst_TForm1Critical::marksItemIsLastButOneAndFollowsTheFile_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("checked");
    QTest::newRow("no file") << QString() << false;
    QTest::newRow("a file of an older copy") << TwoPersons << false;
    QTest::newRow("marks on") << TwoPersons + MarksOn << true;
    QTest::newRow("marks off") << TwoPersons + QStringLiteral("[Critical]\nmarks=0\n") << false;
    QTest::newRow("section in other case") << QStringLiteral("[CRITICAL]\nMarks=1\n") + TwoPersons << true;
}

void tst_TForm1Critical::marksItemIsLastButOneAndFollowsTheFile()
{
    QFETCH(QString, file);
    QFETCH(bool, checked);
    if (!file.isEmpty())
        writeIni(m_path, file);
    MainWindow form;
    const QList<QAction *> items = form.chartMenu->actions();
    QVERIFY(items.size() >= 2);
    QCOMPARE(items.at(items.size() - 2), form.criticalDaysItem);
    QCOMPARE(items.last(), form.calendarExportItem);
    QCOMPARE(form.criticalDaysItem->text(), QStringLiteral("Критические дни"));
    QCOMPARE(form.calendarExportItem->text(), QStringLiteral("Экспорт в календарь…"));
    QVERIFY(form.criticalDaysItem->isCheckable());
    QVERIFY(!form.calendarExportItem->isCheckable());
    QCOMPARE(form.criticalDaysItem->isChecked(), checked);
    QVERIFY(m_errors.isEmpty());
}

// On, the chart gets its marks at once; off again, it is what it was, pixel
// for pixel. The choice is saved in its own section and read at the next start.
void tst_TForm1Critical::marksItemRedrawsTheChartAndIsSaved()
{
    writeIni(m_path, TwoPersons);
    {
        MainWindow form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // Seven days either side of 16.12.2026; Иван has critical days among them.
        QTRY_COMPARE(DateTime::toDate(form.currentDate()), Today);
        const QImage plain = form.chartSurface->chartImage();
        form.criticalDaysItem->trigger();
        QVERIFY(form.criticalDaysItem->isChecked());
        const QImage marked = form.chartSurface->chartImage();
        QCOMPARE(marked.size(), plain.size());
        QVERIFY(marked != plain);
        form.criticalDaysItem->trigger();
        QVERIFY(!form.criticalDaysItem->isChecked());
        QCOMPARE(form.chartSurface->chartImage(), plain);
        form.criticalDaysItem->trigger();
        QVERIFY(form.close());
    }
    QCOMPARE(iniText(m_path), TwoPersons + MarksOn);
    {
        MainWindow form;
        QVERIFY(form.criticalDaysItem->isChecked());
        form.criticalDaysItem->trigger();
        QVERIFY(form.close());
    }
    QCOMPARE(iniText(m_path), TwoPersons + QStringLiteral("[Critical]\nmarks=0\n"));
    QVERIFY2(m_errors.isEmpty(), qPrintable(m_errors.join(u'\n')));
}

void tst_TForm1Critical::marksOfTwoCopiesAreMerged_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("ours");     // the menu item this copy triggers
    QTest::addColumn<QString>("theirs");   // what the other copy saved meanwhile
    QTest::addColumn<QString>("merged");
    QTest::newRow("ours: marks on; theirs: precise")
        << TwoPersons << "N8" << precise(TwoPersons) << precise(TwoPersons) + MarksOn;
    QTest::newRow("ours: birth date hidden; theirs: marks on")
        << TwoPersons << "N4" << TwoPersons + MarksOn
        << QString(TwoPersons).replace(QStringLiteral("checked=1"), QStringLiteral("checked=0")) + MarksOn;
    QTest::newRow("ours: marks off; theirs: precise")
        << TwoPersons + MarksOn << "N8" << precise(TwoPersons + MarksOn)
        << precise(TwoPersons) + QStringLiteral("[Critical]\nmarks=0\n");
}

// Another copy saved since this one read the file: each copy's own change
// survives, the marks being one value of their own.
void tst_TForm1Critical::marksOfTwoCopiesAreMerged()
{
    QFETCH(QString, start);
    QFETCH(QString, ours);
    QFETCH(QString, theirs);
    QFETCH(QString, merged);
    writeIni(m_path, start);
    MainWindow form;
    form.findChild<QAction *>(ours)->trigger();
    writeIni(m_path, theirs);
    QVERIFY(form.close());
    QVERIFY2(m_errors.isEmpty(), qPrintable(m_errors.join(u'\n')));
    QCOMPARE(iniText(m_path), merged);
}

void tst_TForm1Critical::calendarExportIsTheCommandsCalendar_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("person");      // the line picked in the window
    QTest::addColumn<QDate>("current");   // the window's current date
    QTest::addColumn<QString>("name");    // the file the dialog proposes
    QTest::newRow("standard") << TwoPersons << 0 << Today << "Критические дни Иван.ics";
    QTest::newRow("precise, second person") << precise(TwoPersons) << 1 << QDate(2030, 2, 28) << "Критические дни Ольга.ics";
    // The last day a calendar file can hold an all-day event on.
    QTest::newRow("the last days") << TwoPersons << 0 << QDate(9999, 12, 1) << "Критические дни Иван.ics";
}

// The next twelve months from the window's current date, for the person and
// the algorithm the window shows: the file --calendar writes for the same
// person and days, but for the moment it was written; both parsers read the
// events the table of critical days lists.
void tst_TForm1Critical::calendarExportIsTheCommandsCalendar()
{
    QFETCH(QString, file);
    QFETCH(int, person);
    QFETCH(QDate, current);
    QFETCH(QString, name);
    writeIni(m_path, file);
    MainWindow form;
    form.persons().select(person);
    form.personChanged();
    form.setCurrentDate(DateTime::fromDate(current) + 0.5);

    const QString path = m_dir.filePath(QStringLiteral("export.ics"));
    QFile::remove(path);
    DialogAnswer dialog(path);
    form.calendarExportItem->trigger();
    QVERIFY2(m_errors.isEmpty(), qPrintable(m_errors.join(u'\n')));
    QCOMPARE(dialog.asked, 1);
    QCOMPARE(QFileInfo(dialog.proposed).fileName(), name);
    const QByteArray exported = TestFiles::readBytes(path);

    const QDate last = std::min(current.addMonths(12).addDays(-1), QDate(9999, 12, 30));
    const auto run = [&](const QStringList &args) {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_dir.filePath(QStringLiteral("config")));
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(BIORHYTHMS_PROGRAM), args + QStringList{"--person", QString::number(person + 1),
                                                                      "--from", current.toString(Qt::ISODate),
                                                                      "--to", last.toString(Qt::ISODate)});
        [&] { QVERIFY(p.waitForFinished(60000) && p.exitCode() == 0); }();
        return p.readAllStandardOutput();
    };
    QVERIFY(QDir().mkpath(m_dir.filePath(QStringLiteral("config/biorhythms"))));
    writeIni(m_dir.filePath(QStringLiteral("config/biorhythms/MY11.INI")), file);
    const auto withoutStamps = [](const QByteArray &ics) {
        QList<QByteArray> lines = ics.split('\n');
        lines.removeIf([](const QByteArray &line) { return line.startsWith("DTSTAMP:"); });
        return lines;
    };
    QCOMPARE(withoutStamps(exported), withoutStamps(run({"--calendar", "-"})));

    // The table: one event a line, its cycles in the summary.
    const QJsonArray table = QJsonDocument::fromJson(run({"--critical", "--format", "json"})).array();
    QVERIFY(!table.isEmpty());
    const QString who = person == 0 ? QStringLiteral("Иван") : QStringLiteral("Ольга");
    const QDate birth = person == 0 ? QDate(1976, 6, 15) : QDate(2001, 8, 27);
    const auto algorithm = file.contains(QStringLiteral("algoritm_hard=1")) ? CriticalCalendar::Algorithm::Precise
                                                                             : CriticalCalendar::Algorithm::Standard;
    const QMap<QString, QString> adjectives{{"physical", "физический"}, {"emotional", "эмоциональный"},
                                            {"intellectual", "интеллектуальный"}};
    QJsonArray events;
    for (const QJsonValue &row : table) {
        QStringList words;
        for (const QJsonValue &cycle : row[QStringLiteral("cycles")].toArray())
            words << adjectives.value(cycle.toString());
        QString summary = words.size() < 2 ? words.join(QString())
                                           : QStringList(words.mid(0, words.size() - 1)).join(QStringLiteral(", "))
                                                 + QStringLiteral(" и ") + words.last();
        summary[0] = summary[0].toUpper();
        const QDate date = QDate::fromString(row[QStringLiteral("date")].toString(), Qt::ISODate);
        events.append(ICalendarCheck::expectedEvent(CriticalCalendar::uid(birth, date, algorithm, who), date,
                                                    summary + QStringLiteral(" критический день — ") + who));
    }
    ICALENDAR_CHECK(exported, events);
}

void tst_TForm1Critical::calendarExportFailures_data()
{
    QTest::addColumn<QString>("answer");   // "SETTINGS": the settings file; "": cancel
    QTest::addColumn<QString>("error");    // how the message starts; empty: none
    QTest::newRow("cancelled") << "" << "";
    QTest::newRow("no such folder") << "missing/export.ics" << "Не удалось записать файл «";
    QTest::newRow("the settings file") << "SETTINGS" << "Не удалось записать файл «";
}

// A file that cannot be written is reported as the other saves are, and
// leaves nothing behind; the settings file is never replaced.
void tst_TForm1Critical::calendarExportFailures()
{
    QFETCH(QString, answer);
    QFETCH(QString, error);
    writeIni(m_path, TwoPersons);
    MainWindow form;
    const QString path = answer == QLatin1String("SETTINGS") ? m_path
                         : answer.isEmpty()                  ? QString()
                                                             : m_dir.filePath(answer);
    DialogAnswer dialog(path);
    form.calendarExportItem->trigger();
    QCOMPARE(dialog.asked, 1);
    QCOMPARE(iniText(m_path), TwoPersons);
    if (error.isEmpty()) {
        QVERIFY(m_errors.isEmpty());
        return;
    }
    QCOMPARE(m_errors.size(), 1);
    QVERIFY2(m_errors.first().startsWith(error + path + QStringLiteral("»: ")), qPrintable(m_errors.first()));
    if (answer != QLatin1String("SETTINGS"))
        QVERIFY(!QFile::exists(path));
}

QTEST_MAIN(tst_TForm1Critical)
#include "tst_mainwindowcritical.moc"
