// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// An iCalendar file read back by Python's icalendar and vobject parsers
// (tests/support/check_icalendar.py). The test names the script with
// ICALENDAR_CHECK_SCRIPT.
#include <QDate>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <optional>

namespace ICalendarCheck {

// What one event should read as; a trigger in seconds after the day's start.
inline QJsonObject expectedEvent(const QString &uid, const QDate &date, const QString &summary,
                                 std::optional<int> triggerSeconds = std::nullopt)
{
    QJsonObject event{{"uid", uid}, {"date", date.toString(Qt::ISODate)}, {"summary", summary}};
    event.insert("trigger_seconds", triggerSeconds ? QJsonValue(*triggerSeconds) : QJsonValue());
    return event;
}

enum class Outcome { Agrees, Differs, NoParsers };

// Writes the file and the expectation to a temporary folder and runs the
// script; `report` gets what the parsers found different.
inline Outcome check(const QByteArray &ics, const QJsonArray &events, QString *report)
{
    QTemporaryDir dir;
    if (!dir.isValid()) {
        *report = QStringLiteral("no temporary folder");
        return Outcome::Differs;
    }
    QFile file(dir.filePath("calendar.ics"));
    QFile json(dir.filePath("expected.json"));
    if (!file.open(QIODevice::WriteOnly) || file.write(ics) != ics.size() || !file.flush()
        || !json.open(QIODevice::WriteOnly)) {
        *report = QStringLiteral("could not write the files");
        return Outcome::Differs;
    }
    json.write(QJsonDocument(QJsonObject{{"events", events}}).toJson());
    file.close();
    json.close();

    // The system's interpreter: Debian's parsers live with it, not with
    // whatever python3 comes first on the path.
    const QString python = QFile::exists("/usr/bin/python3") ? QStringLiteral("/usr/bin/python3")
                                                             : QStringLiteral("python3");
    QProcess p;
    p.start(python, {QStringLiteral(ICALENDAR_CHECK_SCRIPT), file.fileName(), json.fileName()});
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit) {
        *report = QStringLiteral("the check did not run: ") + p.errorString();
        return Outcome::Differs;
    }
    *report = QString::fromUtf8(p.readAllStandardError());
    if (p.exitCode() == 77)
        return Outcome::NoParsers;
    return p.exitCode() == 0 ? Outcome::Agrees : Outcome::Differs;
}

} // namespace ICalendarCheck

// In a test function: fails with the parsers' report, skips without them.
#define ICALENDAR_CHECK(ics, events)                                                     \
    do {                                                                                 \
        QString report_;                                                                 \
        const ICalendarCheck::Outcome outcome_ = ICalendarCheck::check(ics, events, &report_); \
        if (outcome_ == ICalendarCheck::Outcome::NoParsers)                              \
            QSKIP(qPrintable(report_));                                                  \
        QVERIFY2(outcome_ == ICalendarCheck::Outcome::Agrees, qPrintable(report_));      \
    } while (false)
