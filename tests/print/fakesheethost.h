// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "cycles.h"
#include "datetime.h"
#include "sheethost.h"

#include <QColor>
#include <QDate>
#include <QImage>
#include <QList>
#include <QStringList>
#include <functional>

// A main window stand-in for the month sheet: hands out a fixed person and
// date, faces that tell the levels apart, logs the calls it gets in order and
// keeps what a build leaves behind.
class FakeSheetHost : public SheetHost
{
public:
    // Faces: transparent but for the square (4, 4)-(28, 28); the colour tells
    // the level apart and is none the sheet uses otherwise.
    static QColor levelColour(int level)
    {
        static const QColor colours[] = {QColor(200, 150, 0), QColor(0, 150, 200), QColor(150, 60, 200),
                                         QColor(90, 90, 90), QColor(120, 40, 20)};
        return colours[level - 1];
    }
    static QImage face(int level)
    {
        QImage icon(32, 32, QImage::Format_ARGB32);
        icon.fill(Qt::transparent);
        for (int y = 4; y < 28; ++y)
            for (int x = 4; x < 28; ++x)
                icon.setPixelColor(x, y, levelColour(level));
        return icon;
    }

    double date = DateTime::fromDate(QDate(2024, 6, 15)) + 0.5;
    double birth = DateTime::fromDate(QDate(1976, 6, 15)) + 0.25;
    QString person = QStringLiteral("Иванов Иван");
    Cycles::Periods periods = Cycles::standardPeriods();
    std::array<std::optional<int>, 3> levels;   // the faces the ratings show
    bool shippedFaces = false;                  // the program's own faces instead
    int daysShown = 7;
    QString caption;
    mutable QStringList log;
    std::function<void()> onRequest;            // runs when the request is asked for; may throw
    QList<SheetAftermath> aftermaths;

    SheetRequest sheetRequest() const override
    {
        log << QStringLiteral("sheetRequest");
        if (onRequest)
            onRequest();
        SheetRequest r;
        r.name = person;
        r.birthDate = birth;
        r.currentDate = date;
        r.periods = periods;
        r.infoBk = QColor(255, 255, 225);
        r.windowText = QColor(0, 0, 0);
        r.levelsBefore = levels;
        for (int level = 1; level <= 5; ++level)
            r.faces[level - 1] = face(level);
        if (shippedFaces)
            r.faces = SheetComposer::shippedFaces();
        return r;
    }
    void showSheetAftermath(const SheetAftermath &a) override
    {
        log << QStringLiteral("aftermath");
        aftermaths << a;
        date = a.currentDate;
        levels = a.levels;
        caption = a.caption;
        daysShown = MonthSheet::DaysShownAfter;
    }
    QString personName() const override { return person; }

    int count(const QString &entry) const { return int(log.count(entry)); }
};
