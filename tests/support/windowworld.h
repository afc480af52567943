// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What a test of the program's windows runs in: a settings file of its own
// for each test function (none there at the start), a fixed today, and the
// error boxes recorded instead of shown.
#include "clock.h"
#include "errorbox.h"
#include "settings.h"

#include <QDate>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QtTest>

namespace WindowWorld {

// From a test's init(). Errors go to `errors`; without it, any error box
// fails the test. Returns the settings file's path.
inline QString enter(const QTemporaryDir &dir, QDate today, QStringList *errors = nullptr)
{
    const QString path = dir.filePath(QStringLiteral("MY11-%1.INI").arg(QTest::currentTestFunction()));
    QFile::remove(path);
    Settings::setFilePathOverride(path);
    Clock::setToday(today);
    if (errors) {
        errors->clear();
        ErrorBox::setRecorder([errors](const QString &m) { *errors << m; });
    } else {
        ErrorBox::setRecorder([](const QString &m) { QFAIL(qPrintable(m)); });
    }
    return path;
}

// From a test's cleanup().
inline void leave()
{
    ErrorBox::setRecorder({});
    Settings::setFilePathOverride({});
    Clock::setToday(std::nullopt);
}

} // namespace WindowWorld
