// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "critical.h"
#include "cycles.h"
#include "monthsheet.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QRect>
#include <QString>
#include <array>
#include <functional>
#include <optional>

class Canvas;

// Everything a month sheet is composed from: no window is asked for anything.
struct SheetRequest
{
    QString name;                 // the person as the selector names them
    double birthDate = 0.0;       // time of day included
    double currentDate = 0.0;     // the main window's: its time of day is kept
    Cycles::Periods periods;      // the algorithm
    int year = 0;
    int monthIndex = 0;           // 0 = January
    QColor infoBk;                // the chart's background: SheetComposer::paperBackground()
    QColor windowText;            // the chart's text: SheetComposer::paperText()
    // Critical days marked: on the chart's axis, and a frame around the day's
    // cell, thicker for a double or triple day.
    bool criticalDays = false;
    // The level each rating shows before the build (none: no face yet). A day
    // whose phase has no level keeps the face of the day before it, and the
    // 1st the one shown before.
    std::array<std::optional<int>, 3> levelsBefore;
    // The faces of the five levels, laughing to angry.
    std::array<QImage, 5> faces;
};

// What a composition leaves behind, for the main window to show as the
// build left it: the 16th at the current date's time of day, the ratings as
// the last day rated (the one after the month) left them.
struct SheetAftermath
{
    double currentDate = 0.0;
    std::array<std::optional<int>, 3> levels;
    QString caption;
};

// One day's cell of the grid: the box its faces and day number hang from.
struct SheetCell
{
    int row = 0;       // 1 .. 6
    int column = 0;    // 1 = Monday .. 7
    QRect anchor;
};

// Composes the 553 x 757 month sheet: the day grid with each day's number
// and three faces, the weekday header, the month's chart, the heading, the
// month line and the legend. The chart is the main window's painter at the
// size the main window gives it for a sheet (600 x 312 outer, 15 days either
// side of the 16th), the ratings the model's.
class SheetComposer
{
public:
    struct Callbacks
    {
        std::function<void()> dayDone;       // after each day's cell
        std::function<void()> yield;         // where the event loop may run
    };

    explicit SheetComposer(const SheetRequest &request, Callbacks callbacks = {});

    // The frame around a critical day's cell anchored at `anchor`: its outer
    // edge, from just above the day's number to just below its lowest face,
    // clear of the neighbouring cells' frames; and how many pixels wide each
    // edge is drawn, inwards, for a day of that kind.
    static QRect criticalFrame(const QRect &anchor, const QSize &faceSize);
    static int criticalFrameWidth(Critical::Kind kind, Qt::Edge edge);

    // The main window's caption for a person: the sheet's heading.
    static QString caption(const QString &name, double birthDate);
    // The window font's anchors: the grid's pitch.
    static QSize anchorSize();
    // A sheet is paper: its chart takes these light colours, the defaults of a
    // light desktop, whatever the desktop's theme, on the screen as in print.
    static QColor paperBackground() { return QColor(255, 255, 220); }
    static QColor paperText() { return QColor(0, 0, 0); }
    // The program's own faces, for SheetRequest::faces.
    static std::array<QImage, 5> shippedFaces();
    // The levels the ratings show after rating `date`, over those shown before.
    static std::array<std::optional<int>, 3> rated(std::array<std::optional<int>, 3> before, double date,
                                                   double birthDate, const Cycles::Periods &periods);

    const MonthSheet::Month &month() const { return m_month; }
    const SheetRequest &request() const { return m_request; }

    // Clears the sheet and draws the grid: day numbers, faces, weekday header.
    void paintGrid(Canvas &canvas);
    // The month's chart and weekday strip, in (15, 50)-(W - 10, 178) and
    // (15, 179)-(W - 10, 195).
    void paintChart(Canvas &canvas) const;
    // The chart, heading, month line and legend over a painted grid; leaves
    // the canvas at 6 points, black on white.
    void paintChartAndLegend(Canvas &canvas);
    // The line a print writes at the foot of the sheet, with the canvas as it is.
    static void paintCreditLine(Canvas &canvas);
    // A whole sheet on a white canvas of the sheet's size (an image's
    // pixels, or a PDF page or a printer through a painter); with the credit
    // line, as a print leaves it.
    void paintSheet(Canvas &canvas, bool withCreditLine = false);
    // A whole sheet on a fresh white picture.
    QImage compose(bool withCreditLine = false);
    // The same picture `scale` times as large, drawn at that size (at 1 the
    // picture above).
    QImage composeScaled(int scale, bool withCreditLine = false);

    const QList<SheetCell> &cells() const { return m_cells; }
    SheetAftermath aftermath() const;

private:
    void rate();
    void frameCriticalDays(Canvas &canvas) const;
    void yield() const;
    QImage face(Cycles::Cycle cycle) const;
    void paintFace(Canvas &canvas, int x, int y, Cycles::Cycle cycle) const;

    SheetRequest m_request;
    Callbacks m_callbacks;
    MonthSheet::Month m_month;
    double m_current = 0.0;               // the day the grid has reached
    std::array<std::optional<int>, 3> m_levels;
    QList<SheetCell> m_cells;
};
