// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "criticalcalendar.h"
#include "icalendarcheck.h"

#include <QtTest>

using Cycles::Cycle;
using Critical::CycleSet;
using CriticalCalendar::Algorithm;

Q_DECLARE_METATYPE(CycleSet)
Q_DECLARE_METATYPE(Algorithm)

// A person's critical days as a calendar file: the dates are the model's,
// the file reads back in two parsers, the UIDs stay the same when it is
// written again, and the summaries name the cycles.
class tst_CriticalCalendar : public QObject
{
    Q_OBJECT

private slots:
    void datesAreTheModels_data();
    void datesAreTheModels();
    void parsersReadTheFile_data();
    void parsersReadTheFile();
    void writtenAgainKeepsItsUids();
    void uid_data();
    void uid();
    void summary_data();
    void summary();
    void description();
    void ranges();
};

namespace {

const QDate Birth(1976, 6, 15);
const QDateTime Stamp(QDate(2001, 7, 6), QTime(12, 0), Qt::UTC);

// A name that needs every escape and folds between two-octet letters:
// a comma, a semicolon, a backslash and 40 Cyrillic letters.
const QString HardName = QStringLiteral("Петров, Иван; \\ ") + QString(u'Ж').repeated(30);

CriticalCalendar::Request request(Algorithm algorithm, const QString &name = QStringLiteral("Иван Петров"))
{
    CriticalCalendar::Request r;
    r.name = name;
    r.birth = Birth;
    r.algorithm = algorithm;
    r.from = QDate(2001, 1, 1);
    r.to = QDate(2001, 12, 31);
    r.stamp = Stamp;
    return r;
}

// The UIDs of a file, in order, from its raw lines (a UID never folds).
QStringList uidsOf(const QByteArray &ics)
{
    QStringList uids;
    for (const QByteArray &line : ics.split('\n')) {
        if (line.startsWith("UID:"))
            uids << QString::fromUtf8(line.mid(4).trimmed());
    }
    return uids;
}

QByteArray withoutStamps(const QByteArray &ics)
{
    QList<QByteArray> kept;
    for (const QByteArray &line : ics.split('\n')) {
        if (!line.startsWith("DTSTAMP:"))
            kept << line;
    }
    return kept.join('\n');
}

} // namespace

void tst_CriticalCalendar::datesAreTheModels_data()
{
    QTest::addColumn<Algorithm>("algorithm");
    QTest::newRow("standard") << Algorithm::Standard;
    QTest::newRow("precise")  << Algorithm::Precise;
}

// The dated days and the events are the model's days lived, counted from
// the birth date, one event a day, double and triple days included.
void tst_CriticalCalendar::datesAreTheModels()
{
    QFETCH(Algorithm, algorithm);
    const CriticalCalendar::Request r = request(algorithm);
    const std::vector<Critical::CriticalDay> model =
        Critical::criticalDays(Birth.daysTo(r.from), Birth.daysTo(r.to), CriticalCalendar::periodsOf(algorithm));
    QVERIFY(model.size() > 50);

    const QList<CriticalCalendar::DatedDay> dated = CriticalCalendar::criticalDates(Birth, r.from, r.to, algorithm);
    const QList<ICalendar::Event> events = CriticalCalendar::events(r);
    QCOMPARE(qsizetype(model.size()), dated.size());
    QCOMPARE(qsizetype(model.size()), events.size());
    int multiple = 0;
    for (std::size_t i = 0; i < model.size(); ++i) {
        const QDate date = QDate::fromJulianDay(Birth.toJulianDay() + model[i].daysLived);
        QCOMPARE(dated[i].date, date);
        QCOMPARE(dated[i].cycles, model[i].cycles);
        QCOMPARE(events[i].date, date);
        QCOMPARE(events[i].summary, CriticalCalendar::summary(model[i].cycles, r.name));
        QVERIFY(!events[i].alarm);
        multiple += model[i].cycles.count() > 1;
    }
    QVERIFY(multiple > 0);
}

void tst_CriticalCalendar::parsersReadTheFile_data()
{
    datesAreTheModels_data();
}

// The name that needs every escape, a reminder at 09:00: both parsers find
// each event on the model's date with its summary, UID and reminder.
void tst_CriticalCalendar::parsersReadTheFile()
{
    QFETCH(Algorithm, algorithm);
    QCOMPARE(HardName.count(QRegularExpression("[А-Яа-яЁё]")), 40);
    CriticalCalendar::Request r = request(algorithm, HardName);
    r.remindAt = QTime(9, 0);
    const QByteArray ics = CriticalCalendar::calendar(r);
    QVERIFY(ics.contains("Петров\\, Иван\\; \\\\ "));

    QJsonArray expected;
    for (const Critical::CriticalDay &day : Critical::criticalDays(Birth.daysTo(r.from), Birth.daysTo(r.to),
                                                                   CriticalCalendar::periodsOf(algorithm))) {
        const QDate date = Birth.addDays(day.daysLived);
        expected.append(ICalendarCheck::expectedEvent(CriticalCalendar::uid(Birth, date, algorithm, HardName), date,
                                                      CriticalCalendar::summary(day.cycles, HardName), 9 * 3600));
    }
    ICALENDAR_CHECK(ics, expected);
}

// Importing the file again updates what the first import made: the same
// UIDs for the same days whenever the file is written and whatever range it
// covers, each UID once in a file, and nothing but the stamp changes.
void tst_CriticalCalendar::writtenAgainKeepsItsUids()
{
    CriticalCalendar::Request r = request(Algorithm::Standard);
    const QByteArray first = CriticalCalendar::calendar(r);
    r.stamp = Stamp.addDays(40).addSecs(77);
    const QByteArray again = CriticalCalendar::calendar(r);
    QVERIFY(first != again);
    QCOMPARE(withoutStamps(again), withoutStamps(first));
    const QStringList uids = uidsOf(first);
    QVERIFY(uids.size() > 50);
    QCOMPARE(uidsOf(again), uids);
    QCOMPARE(QSet<QString>(uids.begin(), uids.end()).size(), uids.size());

    // Another range: the days both cover keep their UIDs.
    r.from = QDate(2001, 7, 1);
    r.to = QDate(2002, 6, 30);
    const QStringList later = uidsOf(CriticalCalendar::calendar(r));
    QStringList shared;
    for (const QString &uid : later) {
        if (uid < QStringLiteral("20020101"))
            shared << uid;
    }
    QVERIFY(shared.size() > 20);
    QCOMPARE(shared, uids.mid(uids.size() - shared.size()));
}

void tst_CriticalCalendar::uid_data()
{
    QTest::addColumn<QDate>("birth");
    QTest::addColumn<QDate>("day");
    QTest::addColumn<Algorithm>("algorithm");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("same");   // as the first row's UID

    const QDate day(2001, 1, 5);
    const QString name = QStringLiteral("Сергей Петров");
    QTest::newRow("the same")          << Birth << day << Algorithm::Standard << name << true;
    QTest::newRow("spaces around")     << Birth << day << Algorithm::Standard << "  Сергей   Петров " << true;
    // "й" as "и" and a combining breve: the same name on screen.
    QTest::newRow("decomposed")        << Birth << day << Algorithm::Standard << name.normalized(QString::NormalizationForm_D) << true;
    QTest::newRow("another name")      << Birth << day << Algorithm::Standard << "Сергей Петрова" << false;
    QTest::newRow("another birth")     << Birth.addDays(1) << day << Algorithm::Standard << name << false;
    QTest::newRow("another day")       << Birth << day.addDays(1) << Algorithm::Standard << name << false;
    QTest::newRow("precise")           << Birth << day << Algorithm::Precise << name << false;
}

void tst_CriticalCalendar::uid()
{
    QFETCH(QDate, birth);
    QFETCH(QDate, day);
    QFETCH(Algorithm, algorithm);
    QFETCH(QString, name);
    QFETCH(bool, same);

    const QString first = CriticalCalendar::uid(Birth, QDate(2001, 1, 5), Algorithm::Standard, QStringLiteral("Сергей Петров"));
    const QString got = CriticalCalendar::uid(birth, day, algorithm, name);
    QVERIFY2(QRegularExpression("^\\d{8}-\\d{8}-(standard|precise)-[0-9a-f]{12}@biorhythms\\.example\\.org$")
                 .match(got).hasMatch(), qPrintable(got));
    QVERIFY(got.startsWith(day.toString("yyyyMMdd") + '-' + birth.toString("yyyyMMdd") + '-'));
    QCOMPARE(got == first, same);
}

void tst_CriticalCalendar::summary_data()
{
    QTest::addColumn<CycleSet>("cycles");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("summary");

    const QString n = QStringLiteral("Иван Петров");
    QTest::newRow("physical")     << CycleSet{Cycle::Physical} << n << "Физический критический день — Иван Петров";
    QTest::newRow("emotional")    << CycleSet{Cycle::Emotional} << n << "Эмоциональный критический день — Иван Петров";
    QTest::newRow("intellectual") << CycleSet{Cycle::Intellectual} << n << "Интеллектуальный критический день — Иван Петров";
    QTest::newRow("P+E") << CycleSet{Cycle::Physical, Cycle::Emotional} << n
                         << "Физический и эмоциональный критический день — Иван Петров";
    QTest::newRow("P+I") << CycleSet{Cycle::Physical, Cycle::Intellectual} << n
                         << "Физический и интеллектуальный критический день — Иван Петров";
    QTest::newRow("E+I") << CycleSet{Cycle::Intellectual, Cycle::Emotional} << n
                         << "Эмоциональный и интеллектуальный критический день — Иван Петров";
    QTest::newRow("all three") << CycleSet{Cycle::Physical, Cycle::Emotional, Cycle::Intellectual} << n
                               << "Физический, эмоциональный и интеллектуальный критический день — Иван Петров";
    QTest::newRow("no name")     << CycleSet{Cycle::Emotional} << "" << "Эмоциональный критический день";
    QTest::newRow("blank name")  << CycleSet{Cycle::Emotional} << " \t" << "Эмоциональный критический день";
    QTest::newRow("line break")  << CycleSet{Cycle::Physical} << " Иван\nПетров " << "Физический критический день — Иван Петров";
}

void tst_CriticalCalendar::summary()
{
    QFETCH(CycleSet, cycles);
    QFETCH(QString, name);
    QFETCH(QString, summary);
    QCOMPARE(CriticalCalendar::summary(cycles, name), summary);
}

void tst_CriticalCalendar::description()
{
    CriticalCalendar::Request r = request(Algorithm::Standard);
    QCOMPARE(CriticalCalendar::description({QDate(2001, 1, 5), {Cycle::Physical}}, r),
             QStringLiteral("Физический цикл пересекает нулевую линию.\n"
                            "Иван Петров, дата рождения 15.06.1976, прожито дней: 8970.\n"
                            "Алгоритм: стандартный."));
    r.algorithm = Algorithm::Precise;
    r.name.clear();
    QCOMPARE(CriticalCalendar::description({QDate(1977, 10, 25), {Cycle::Physical, Cycle::Emotional, Cycle::Intellectual}}, r),
             QStringLiteral("Тройной критический день: физический, эмоциональный и интеллектуальный циклы пересекают нулевую линию.\n"
                            "Дата рождения 15.06.1976, прожито дней: 497.\n"
                            "Алгоритм: более точный."));
}

// A range reaching back before birth starts on the birth day, a triple
// day; an empty range gives a calendar without events; a range beyond the
// calendar's years and an invalid birth date are refused; the default range
// is twelve months from today.
void tst_CriticalCalendar::ranges()
{
    CriticalCalendar::Request r = request(Algorithm::Standard);
    r.from = QDate(1976, 1, 1);
    r.to = QDate(1976, 6, 30);
    const QList<ICalendar::Event> early = CriticalCalendar::events(r);
    QVERIFY(!early.isEmpty());
    QCOMPARE(early.first().date, Birth);
    QCOMPARE(early.first().summary, QStringLiteral("Физический, эмоциональный и интеллектуальный критический день — Иван Петров"));

    r.from = QDate(2001, 1, 2);
    r.to = QDate(2001, 1, 1);
    const QByteArray empty = CriticalCalendar::calendar(r);
    QVERIFY(empty.startsWith("BEGIN:VCALENDAR\r\n"));
    QVERIFY(!empty.contains("VEVENT"));

    r.from = QDate(9999, 1, 1);
    r.to = QDate(9999, 12, 31);
    QVERIFY_THROWS_EXCEPTION(ICalendar::ECalendarError, CriticalCalendar::calendar(r));
    r.to = QDate(9999, 12, 30);
    QVERIFY(CriticalCalendar::calendar(r).contains("DTSTART;VALUE=DATE:9999"));
    r = request(Algorithm::Standard);
    r.birth = QDate();
    QVERIFY_THROWS_EXCEPTION(ICalendar::ECalendarError, CriticalCalendar::calendar(r));

    const CriticalCalendar::Range year = CriticalCalendar::nextTwelveMonths(QDate(2026, 12, 16));
    QCOMPARE(year.from, QDate(2026, 12, 16));
    QCOMPARE(year.to, QDate(2027, 12, 15));
}

QTEST_GUILESS_MAIN(tst_CriticalCalendar)
#include "tst_criticalcalendar.moc"
