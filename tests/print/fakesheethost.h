// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "canvas.h"
#include "datetime.h"
#include "sheethost.h"

#include <QColor>
#include <QDate>
#include <QImage>
#include <QList>
#include <QStringList>
#include <functional>

// A main window stand-in for the month sheet: keeps a current date, logs the
// calls it gets in order, hands out faces that tell day and cycle apart, and
// copies a plain two-colour "chart" onto the sheet when asked to.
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
    // The level the fake rates a day with, different per cycle.
    static int levelFor(double date, Cycle cycle)
    {
        return (DateTime::toDate(date).day() + int(cycle)) % 5 + 1;
    }
    static QColor chartColour() { return QColor(10, 200, 10); }
    static QColor stripColour() { return QColor(200, 10, 200); }

    double date = DateTime::fromDate(QDate(2024, 6, 15)) + 0.5;
    int daysShown = 7;
    int outerW = 361;
    int outerH = 312;
    bool buildRunning = false;
    QString caption = QStringLiteral("Иванов Иван — 15.06.1976");
    QString person = QStringLiteral("Иванов Иван");
    QStringList log;
    QList<double> paintedDates;       // the current date at each redraw
    struct Copy { double date; int daysShown; int w, h; const QImage *sheet; };
    QList<Copy> copies;               // the state at each chart copy onto the sheet
    QList<bool> buildRunningSeen;     // buildRunning at each redraw
    std::function<void()> onPaint;    // runs inside redraw

    double currentDate() const override { return date; }
    void setCurrentDate(double value) override { date = value; }
    void changeCurrentDate(double value) override
    {
        log << QStringLiteral("changeCurrentDate");
        date = value;
    }
    void redraw() override
    {
        log << QStringLiteral("redraw");
        paintedDates << date;
        buildRunningSeen << buildRunning;
        if (onPaint)
            onPaint();
    }
    void rate(Cycle cycle) override
    {
        log << QStringLiteral("rate%1").arg(int(cycle));
        m_faces[int(cycle)] = face(levelFor(date, cycle));
    }
    QImage ratingFace(Cycle cycle) const override { return m_faces[int(cycle)]; }
    QString cycleCaption(Cycle cycle) const override
    {
        switch (cycle) {
        case Cycle::Physical: return QStringLiteral("Физический");
        case Cycle::Emotional: return QStringLiteral("Эмоциональный");
        case Cycle::Intellectual: return QStringLiteral("Интелектуальный");
        }
        return {};
    }
    void setDaysShown(int days) override
    {
        log << QStringLiteral("setDaysShown %1").arg(days);
        daysShown = days;
    }
    // What the main window's copy does to the sheet: the chart and the strip
    // in their boxes.
    void copyChart(QImage &sheet) override
    {
        log << QStringLiteral("copyChart");
        copies << Copy{date, daysShown, outerW, outerH, &sheet};
        Canvas canvas(sheet);
        canvas.setBrushColor(chartColour());
        canvas.fillRect(QRect(QPoint(15, 50), QPoint(sheet.width() - 10 - 1, 178 - 1)));
        canvas.setBrushColor(stripColour());
        canvas.fillRect(QRect(QPoint(15, 179), QPoint(sheet.width() - 10 - 1, 195 - 1)));
    }
    int outerWidth() const override { return outerW; }
    int outerHeight() const override { return outerH; }
    void setOuterWidth(int width) override
    {
        log << QStringLiteral("setOuterWidth %1").arg(width);
        outerW = width;
    }
    void setOuterHeight(int height) override
    {
        log << QStringLiteral("setOuterHeight %1").arg(height);
        outerH = height;
    }
    QString windowCaption() const override { return caption; }
    QString personName() const override { return person; }
    void setSheetBuildRunning(bool running) override { buildRunning = running; }

    int count(const QString &entry) const { return int(log.count(entry)); }

private:
    QImage m_faces[3];
};
