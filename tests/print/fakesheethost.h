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
#include <QObject>
#include <QStringList>
#include <functional>

// A main window stand-in for the month sheet: keeps a current date, logs the
// calls it gets in order, hands out faces that tell day and cycle apart, and
// copies a plain two-colour "chart" onto the sheet while the chart target is 3.
class FakeSheetHost : public QObject, public SheetHost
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
    int chartTarget = 5;
    int outerW = 361;
    int outerH = 312;
    bool buildRunning = false;
    QImage *sheet = nullptr;
    QString caption = QStringLiteral("Иванов Иван — 15.06.1976");
    QString person = QStringLiteral("Иванов Иван");
    QStringList log;
    QList<double> paintedDates;       // the current date at each Image11Paint
    struct Copy { double date; int daysShown; int w, h; };
    QList<Copy> copies;               // the state at each chart copy onto the sheet
    QList<bool> buildRunningSeen;     // buildRunning at each Image11Paint
    std::function<void()> onPaint;    // runs inside Image11Paint

    double currentDate() const override { return date; }
    void setCurrentDate(double value) override { date = value; }
    void DateTimePicker1Change(QObject *) override
    {
        log << QStringLiteral("DateTimePicker1Change");
        redraw();
    }
    void Image11Paint() override
    {
        log << QStringLiteral("Image11Paint");
        paintedDates << date;
        buildRunningSeen << buildRunning;
        redraw();
        if (onPaint)
            onPaint();
    }
    void showPotential(Cycle cycle) override
    {
        log << QStringLiteral("showPotential%1").arg(int(cycle));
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
    void setDaysShownSpin(int days) override
    {
        log << QStringLiteral("setDaysShownSpin %1").arg(days);
        if (days != daysShown) {
            daysShown = days;
            SpinEdit1Change(nullptr);
        }
    }
    void SpinEdit1Change(QObject *) override
    {
        log << QStringLiteral("SpinEdit1Change");
        redraw();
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
    void setChartTarget(int target) override
    {
        log << QStringLiteral("setChartTarget %1").arg(target);
        chartTarget = target;
    }
    void setPrintSheet(QImage *s) override { sheet = s; }
    void setSheetBuildRunning(bool running) override { buildRunning = running; }

    int count(const QString &entry) const { return int(log.count(entry)); }

private:
    // What the main window's redraw does to the sheet: only while the chart
    // target is 3.
    void redraw()
    {
        if (chartTarget != 3 || !sheet)
            return;
        copies << Copy{date, daysShown, outerW, outerH};
        Canvas canvas(*sheet);
        canvas.setBrushColor(chartColour());
        canvas.fillRect(QRect(QPoint(15, 50), QPoint(sheet->width() - 10 - 1, 178 - 1)));
        canvas.setBrushColor(stripColour());
        canvas.fillRect(QRect(QPoint(15, 179), QPoint(sheet->width() - 10 - 1, 195 - 1)));
    }

    QImage m_faces[3];
};
