// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "icalendar.h"
#include "icalendarcheck.h"

#include <QtTest>

Q_DECLARE_METATYPE(ICalendar::Event)

// The iCalendar writer: folding at 75 octets between UTF-8 characters, TEXT
// escaping, the reminder's trigger, the file as a whole, what it refuses,
// and the file read back by two independent parsers.
class tst_ICalendar : public QObject
{
    Q_OBJECT

private slots:
    void fold_data();
    void fold();
    void escapeText_data();
    void escapeText();
    void triggerAt_data();
    void triggerAt();
    void wholeFile();
    void refuses_data();
    void refuses();
    void parsersReadItBack();
};

namespace {

QByteArray repeat(const char *utf8, int times)
{
    return QByteArray(utf8).repeated(times);
}

const QDateTime Stamp(QDate(2001, 7, 6), QTime(12, 30, 5), Qt::UTC);

} // namespace

void tst_ICalendar::fold_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QList<int>>("octets");   // of each line, the leading space included

    QTest::newRow("empty")                 << QByteArray() << QList<int>{0};
    QTest::newRow("75 octets stay whole")  << "X:" + repeat("a", 73) << QList<int>{75};
    QTest::newRow("76 octets fold")        << "X:" + repeat("a", 74) << QList<int>{75, 2};
    QTest::newRow("continuations hold 74") << "X:" + repeat("a", 148) << QList<int>{75, 75, 2};
    // Two-octet letters: the 34th would end on octet 76, so the line ends
    // before it, one octet short.
    QTest::newRow("Cyrillic across 75")    << "SUMMARY:" + repeat("Ж", 34) << QList<int>{74, 3};
    QTest::newRow("Cyrillic ending at 75") << "SUMMARY:X" + repeat("Ж", 33) << QList<int>{75};
    QTest::newRow("40 Cyrillic letters")   << "SUMMARY:" + repeat("Щ", 40) << QList<int>{74, 15};
    // Four-octet emoji.
    QTest::newRow("emoji across 75")       << "X:" + repeat("a", 71) + "😀" << QList<int>{73, 5};
    QTest::newRow("emoji ending at 75")    << "X:" + repeat("a", 69) + "😀" << QList<int>{75};
    QTest::newRow("emoji across 149")      << "X:" + repeat("a", 145) + "😀" << QList<int>{75, 73, 5};
    QTest::newRow("emoji only")            << "X:" + repeat("😀", 30) << QList<int>{74, 49};
}

void tst_ICalendar::fold()
{
    QFETCH(QByteArray, line);
    QFETCH(QList<int>, octets);

    const QByteArray folded = ICalendar::fold(line);
    const QList<QByteArray> lines = folded.split('\n');
    QList<int> got;
    QByteArray unfolded;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QByteArray physical = lines[i];
        if (i + 1 < lines.size()) {
            QVERIFY2(physical.endsWith('\r'), "a line break without CR");
            physical.chop(1);
        }
        got << int(physical.size());
        QVERIFY(!physical.contains('\r'));
        // Whole characters only: decoding and encoding again gives the same octets.
        QCOMPARE(QString::fromUtf8(physical).toUtf8(), physical);
        if (i > 0) {
            QVERIFY2(physical.startsWith(' '), physical.constData());
            physical.remove(0, 1);
        }
        unfolded += physical;
    }
    QCOMPARE(got, octets);
    QCOMPARE(unfolded, line);
}

void tst_ICalendar::escapeText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("escaped");

    QTest::newRow("plain")        << "Иван Петров" << "Иван Петров";
    QTest::newRow("comma")        << "Петров, Иван" << "Петров\\, Иван";
    QTest::newRow("semicolon")    << "a;b" << "a\\;b";
    QTest::newRow("backslash")    << "C:\\Users" << "C:\\\\Users";
    QTest::newRow("escaped text") << "\\n" << "\\\\n";
    QTest::newRow("LF")           << "one\ntwo" << "one\\ntwo";
    QTest::newRow("CR LF")        << "one\r\ntwo" << "one\\ntwo";
    QTest::newRow("CR")           << "one\rtwo" << "one\\ntwo";
    QTest::newRow("two LF")       << "one\n\ntwo" << "one\\n\\ntwo";
    // Colons and quotes need no escape in a value; a tab may stay; other
    // control characters may not appear at all.
    QTest::newRow("colon, quote") << "a:\"b\"" << "a:\"b\"";
    QTest::newRow("tab")          << "a\tb" << "a\tb";
    QTest::newRow("controls")     << QString("a\x01\x1f\x7f" "b") << "ab";
    QTest::newRow("all at once")  << "\\;,\n" << "\\\\\\;\\,\\n";
}

void tst_ICalendar::escapeText()
{
    QFETCH(QString, text);
    QFETCH(QString, escaped);
    QCOMPARE(ICalendar::escapeText(text), escaped);
}

void tst_ICalendar::triggerAt_data()
{
    QTest::addColumn<QTime>("time");
    QTest::addColumn<QString>("trigger");

    QTest::newRow("09:00")     << QTime(9, 0) << "PT9H";
    QTest::newRow("09:30")     << QTime(9, 30) << "PT9H30M";
    QTest::newRow("00:30")     << QTime(0, 30) << "PT30M";
    QTest::newRow("midnight")  << QTime(0, 0) << "PT0S";
    QTest::newRow("23:59")     << QTime(23, 59) << "PT23H59M";
    // No unit may be skipped between two that are written.
    QTest::newRow("09:00:15")  << QTime(9, 0, 15) << "PT9H0M15S";
    QTest::newRow("00:00:05")  << QTime(0, 0, 5) << "PT5S";
}

void tst_ICalendar::triggerAt()
{
    QFETCH(QTime, time);
    QFETCH(QString, trigger);
    QCOMPARE(ICalendar::triggerAt(time), trigger);
}

// Every line of a small calendar, in order, with CRLF after each: the stamp
// in UTC whatever zone it came in, an event ending on the next day across a
// year's end, a description left out when empty, a reminder.
void tst_ICalendar::wholeFile()
{
    ICalendar::Calendar calendar;
    calendar.productId = "-//Test//Test//RU";
    calendar.name = "Дни";
    calendar.stamp = QDateTime(QDate(2001, 7, 6), QTime(15, 30, 5), QTimeZone(3 * 3600));
    calendar.events = {
        {"one@example.org", QDate(2001, 12, 31), "Первый", "", std::nullopt},
        {"two@example.org", QDate(2004, 2, 28), "Второй, с запятой", "Строка\nещё", ICalendar::Alarm{QTime(9, 0), "Напоминание"}},
    };
    const QByteArray expected =
        "BEGIN:VCALENDAR\r\n"
        "VERSION:2.0\r\n"
        "PRODID:-//Test//Test//RU\r\n"
        "CALSCALE:GREGORIAN\r\n"
        "X-WR-CALNAME:Дни\r\n"
        "BEGIN:VEVENT\r\n"
        "UID:one@example.org\r\n"
        "DTSTAMP:20010706T123005Z\r\n"
        "DTSTART;VALUE=DATE:20011231\r\n"
        "DTEND;VALUE=DATE:20020101\r\n"
        "SUMMARY:Первый\r\n"
        "TRANSP:TRANSPARENT\r\n"
        "END:VEVENT\r\n"
        "BEGIN:VEVENT\r\n"
        "UID:two@example.org\r\n"
        "DTSTAMP:20010706T123005Z\r\n"
        "DTSTART;VALUE=DATE:20040228\r\n"
        "DTEND;VALUE=DATE:20040229\r\n"
        "SUMMARY:Второй\\, с запятой\r\n"
        "DESCRIPTION:Строка\\nещё\r\n"
        "TRANSP:TRANSPARENT\r\n"
        "BEGIN:VALARM\r\n"
        "ACTION:DISPLAY\r\n"
        "DESCRIPTION:Напоминание\r\n"
        "TRIGGER:PT9H\r\n"
        "END:VALARM\r\n"
        "END:VEVENT\r\n"
        "END:VCALENDAR\r\n";
    QCOMPARE(QString::fromUtf8(ICalendar::write(calendar)), QString::fromUtf8(expected));

    // No events: still a calendar.
    calendar.events.clear();
    calendar.name.clear();
    QCOMPARE(ICalendar::write(calendar),
             QByteArray("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Test//Test//RU\r\n"
                        "CALSCALE:GREGORIAN\r\nEND:VCALENDAR\r\n"));
}

void tst_ICalendar::refuses_data()
{
    QTest::addColumn<ICalendar::Event>("event");
    QTest::addColumn<QDateTime>("stamp");

    const ICalendar::Event good{"a@example.org", QDate(2001, 1, 5), "S", "", std::nullopt};
    ICalendar::Event e = good;
    QTest::newRow("no stamp") << good << QDateTime();
    e.uid.clear();
    QTest::newRow("no UID") << e << Stamp;
    e = good;
    e.date = QDate();
    QTest::newRow("no date") << e << Stamp;
    e.date = QDate(9999, 12, 31);
    QTest::newRow("ends in year 10000") << e << Stamp;
    e.date = QDate(-1, 12, 31);
    QTest::newRow("before year 1") << e << Stamp;
    e = good;
    e.alarm = ICalendar::Alarm{QTime(), "R"};
    QTest::newRow("reminder without a time") << e << Stamp;
}

void tst_ICalendar::refuses()
{
    QFETCH(ICalendar::Event, event);
    QFETCH(QDateTime, stamp);
    ICalendar::Calendar calendar{"-//Test//Test//RU", "", stamp, {event}};
    QVERIFY_THROWS_EXCEPTION(ICalendar::ECalendarError, ICalendar::write(calendar));
    // The last day that still ends in a four-digit year.
    calendar.stamp = Stamp;
    calendar.events = {{"a@example.org", QDate(9999, 12, 30), "S", "", std::nullopt}};
    QVERIFY(ICalendar::write(calendar).contains("DTEND;VALUE=DATE:99991231\r\n"));
}

// Texts that need every escape and fold, read back by icalendar and vobject
// with their dates, summaries, descriptions, UIDs and reminders intact.
void tst_ICalendar::parsersReadItBack()
{
    const QString cyrillic40 = QString("Щ").repeated(40);
    const QList<ICalendar::Event> events{
        {"1@example.org", QDate(2001, 1, 5), "Петров, Иван; \\ " + cyrillic40,
         "Строка 1\nСтрока 2, с запятой; и точкой с запятой \\ " + cyrillic40, ICalendar::Alarm{QTime(9, 0), "Пора"}},
        {"2@example.org", QDate(2004, 2, 29), "😀😀😀 " + QString("a").repeated(70) + " 😀", "", std::nullopt},
        {"3@example.org", QDate(2001, 12, 31), "Год кончается", "", ICalendar::Alarm{QTime(0, 0), "Полночь"}},
        {"4@example.org", QDate(2002, 6, 15), "Утро", "x", ICalendar::Alarm{QTime(7, 45), "7:45"}},
    };
    const ICalendar::Calendar calendar{"-//Test//Test//RU", "Календарь, проверка", Stamp, events};

    QJsonArray expected;
    for (const ICalendar::Event &event : events) {
        std::optional<int> trigger;
        if (event.alarm)
            trigger = event.alarm->timeOfDay.msecsSinceStartOfDay() / 1000;
        QJsonObject e = ICalendarCheck::expectedEvent(event.uid, event.date, event.summary, trigger);
        e.insert("description", event.description);
        expected.append(e);
    }
    ICALENDAR_CHECK(ICalendar::write(calendar), expected);
}

QTEST_GUILESS_MAIN(tst_ICalendar)
#include "tst_icalendar.moc"
