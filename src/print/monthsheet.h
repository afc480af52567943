// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QColor>
#include <QFont>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

// The fixed facts of the one-month sheet, shared by the preview window that
// composes it and by the tests: its size, the grid's constants, which month
// a build covers, the legend. Rectangles are QRects (right and bottom
// exclusive at x + width, y + height).
namespace MonthSheet {

inline constexpr int Width = 553;
inline constexpr int Height = 757;

inline constexpr int ColumnGap = 20;
inline constexpr int RowGap = 55;
inline constexpr int FirstRowTop = 250;
inline constexpr int FirstRowCellX = 5;    // row 1 starts 5 pixels left of the later rows
inline constexpr int LaterRowCellX = 10;
inline constexpr int HeaderTop = 210;
inline constexpr int HeaderStep = 63;
inline constexpr int FirstHeaderX = 85;
inline constexpr int LaterHeaderX = 86;    // every later header lands one pixel right
inline constexpr int ProgressStep = 3;

// The sheet's chart is the main window's at an outer size of 600 x 312: less
// the frame of 8 x 27, the panel of 117 under the chart, the header strip of
// 21 above it and the weekday strip of 19 below it.
inline constexpr int ChartDaysShown = 15;
inline constexpr QSize ChartSize{600 - 8, 312 - 27 - 117 - 21 - 19};
inline constexpr int ChartHeaderHeight = 21;
inline constexpr int ChartStripHeight = 19;
// The days the main window shows after a build.
inline constexpr int DaysShownAfter = 7;

inline constexpr QPoint CreditLineAt{50, Height - 20};

const QColor Black(0, 0, 0);
const QColor Red(255, 0, 0);
const QColor Blue(0, 0, 255);
const QColor White(255, 255, 255);

// The month a build covers.
struct Month
{
    int year = 0;
    int month = 0;          // 1 .. 12
    double firstDay = 0.0;  // midnight of the 1st
    int startColumn = 0;    // 1 = Monday .. 7 = Sunday
    int dayCount = 0;       // 28 .. 31
};
// monthIndex is the month chooser's index, 0 = January.
Month month(int year, int monthIndex);

// The month chooser's list, January to December as the locale names them
// ("Январь" ...).
QStringList monthNames();

// An anchor's size in the window's font: the width of "11.11.11" and the
// font's line height. They set the grid's pitch.
QString anchorCaption();
QSize anchorSize(const QFont &font);

// Left of a line of text of the given width centred on the sheet.
int centredLeft(int textWidth);

struct LegendEntry
{
    QColor brush;
    QRect ellipse;
    QString text;
    QPoint textAt;
};
// The three legend entries from the cycles' captions, in drawing order. The
// emotional and intellectual names are cut short so that the texts fit.
QList<LegendEntry> legend(const QString &physical, const QString &emotional,
                          const QString &intellectual);

} // namespace MonthSheet
