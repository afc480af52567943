// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "chartpainter.h"
#include "syscolors.h"
#include "avxuppers.h"
#include "canvas.h"
#include "chartlayout.h"
#include "criticalmarks.h"
#include "datetime.h"
#include "rounding.h"
#include "uifont.h"

#include <QHash>
#include <QPainter>
#include <algorithm>
#include <cmath>

DayCaption MakeDayCaption(double currentDate, int offset)
{
    const double date = currentDate + offset;
    DayCaption c;
    c.DayText = DateTime::format(QStringLiteral("d"), date).left(10);
    c.MonthName = DateTime::format(QStringLiteral("mmmm"), date).left(10);
    c.WeekdayName = DateTime::format(QStringLiteral("ddd"), date).left(10);
    c.WeekdayNo = DateTime::dayOfWeek(date);
    return c;
}

namespace {

// The few captions the chart writes (day numbers, month and weekday names)
// come up on every redraw. Each is drawn once through the canvas onto a
// transparent cell with a margin and afterwards copied: the cell's pixels and
// any ink beyond it land exactly where drawing the text would put them.
class CaptionCache
{
public:
    void textOut(Canvas &canvas, int x, int y, const QString &text)
    {
        const Key key{text, canvas.fontSize(), canvas.fontColor().rgba(), canvas.brushColor().rgba()};
        auto it = m_cells.constFind(key);
        if (it == m_cells.constEnd()) {
            if (m_cells.size() > 1000)
                m_cells.clear();
            it = m_cells.insert(key, render(canvas, text));
        }
        canvas.drawIcon(x + it->offset.x(), y + it->offset.y(), it->picture);
    }

private:
    static constexpr int Margin = 8;

    // The drawn pixels, cropped, and where their top-left lies from the text's.
    struct Cell
    {
        QImage picture;
        QPoint offset;
    };

    struct Key
    {
        QString text;
        int points;
        QRgb colour;
        QRgb brush;
        bool operator==(const Key &o) const
        {
            return text == o.text && points == o.points && colour == o.colour && brush == o.brush;
        }
    };
    friend size_t qHash(const Key &k, size_t seed = 0)
    {
        return qHashMulti(seed, k.text, k.points, k.colour, k.brush);
    }

    static Cell render(const Canvas &like, const QString &text)
    {
        QImage probe(1, 1, QImage::Format_ARGB32);
        Canvas measure(probe);
        measure.setFont(like.font());
        measure.setFontSize(like.fontSize());
        QImage cell(measure.textWidth(text) + 2 * Margin, measure.textHeight(text) + 2 * Margin,
                    QImage::Format_ARGB32);
        cell.fill(Qt::transparent);
        Canvas canvas(cell);
        canvas.setFont(like.font());
        canvas.setFontSize(like.fontSize());
        canvas.setFontColor(like.fontColor());
        canvas.setBrushColor(like.brushColor());
        canvas.textOut(Margin, Margin, text);
        QRect drawn;
        for (int j = 0; j < cell.height(); ++j) {
            const QRgb *line = reinterpret_cast<const QRgb *>(cell.constScanLine(j));
            for (int i = 0; i < cell.width(); ++i)
                if (qAlpha(line[i]) != 0)
                    drawn |= QRect(i, j, 1, 1);
        }
        return {cell.copy(drawn), drawn.topLeft() - QPoint(Margin, Margin)};
    }

    QHash<Key, Cell> m_cells;
};

CaptionCache &captions()
{
    static CaptionCache cache;
    return cache;
}

// An image the canvas can write pixels into directly.
void makeDrawable(QImage &image)
{
    if (!image.isNull() && image.format() != QImage::Format_RGB32 && image.format() != QImage::Format_ARGB32)
        image = image.convertToFormat(QImage::Format_RGB32);
}

} // namespace

namespace {

// The chart drawn through three canvases of the chart's, the strip's and the
// header's pixels. `fine`, when given, is the chart at the screen's device
// pixels (over the same painter): the curves follow the sine there, one
// device column at a time. On an image the captions come from the cache of
// drawn cells; on a painter they are text at its own resolution.
ChartOutput paintOnto(const ChartInput &in, Canvas &chartCanvas, Canvas &stripCanvas, Canvas &headerCanvas,
                      Canvas *fine, qreal ratio)
{
    clearAvxUpperHalvesBeforeSse();
    const int W = chartCanvas.width();
    const int H = chartCanvas.height();
    const int HB = stripCanvas.height() - 2;
    const int HT = headerCanvas.height();
    const auto caption = [](Canvas &canvas, int x, int y, const QString &text) {
        if (canvas.painter())
            canvas.textOut(x, y, text);
        else
            captions().textOut(canvas, x, y, text);
    };

    // Day numbers, month and weekday names: the program's own words.
    const QFont ownText = UiFont::ownTextFont(8);
    for (Canvas *canvas : {&chartCanvas, &stripCanvas, &headerCanvas})
        canvas->setFont(ownText);
    chartCanvas.setFontColor(in.windowText);
    headerCanvas.setFontColor(in.windowText);
    // The lines are drawn in the text's colour, the partner of the background:
    // black on the light strips, light on a dark theme's.
    for (Canvas *canvas : {&chartCanvas, &stripCanvas, &headerCanvas})
        canvas->setPenColor(in.windowText);

    ChartOutput out;
    const ChartLayout l = chartLayout(W, H, in.daysShown);
    out.daysShown = l.daysShown;
    out.dayWidth = l.dayWidth;
    const int DaysShown = l.daysShown;
    const int DayWidth = l.dayWidth;
    const int M = l.amplitude;
    const int X0 = l.centreColumn;

    chartCanvas.setBrushColor(in.infoBk);
    chartCanvas.rectangle(0, 0, W - 1, H - 1);

    // Also wipes the month names of the previous redraw.
    headerCanvas.setBrushColor(in.infoBk);
    headerCanvas.rectangle(0, 3, W - 1, HT + 1);

    stripCanvas.setBrushColor(in.infoBk);
    stripCanvas.rectangle(0, -1, W - 1, HB - 3);
    stripCanvas.setFontSize(6);

    const double D = in.currentDate - in.birthDate;
    out.daysLived = Cycles::daysLived(D);
    const double periods[3] = {in.periods.phys, in.periods.emo, in.periods.intel};
    for (int i = 0; i < 3; ++i)
        out.phases[i] = Cycles::phase(D, periods[i]);

    for (int i = 0; i < 3; ++i)
        out.shifts[i] = (out.phases[i] - DaysShown) * DayWidth;

    chartCanvas.line(X0, 0, X0, H - 1);
    chartCanvas.line(0, l.axisRow, W, l.axisRow);

    const QColor red = SysColor::readableOn(QColor(255, 0, 0), in.infoBk);
    for (int y = 0; y <= H - 1; y += l.tickSpacing) {
        for (int x = X0 - 2; x <= X0 + 2; ++x)
            chartCanvas.setPixel(x, y, red);
        if (l.tickSpacing <= 0)
            break;
    }

    double step[3];
    for (int i = 0; i < 3; ++i)
        step[i] = 6.28 / (double(DayWidth) * periods[i]);

    const QColor black = in.windowText;
    const int numberDx = int(Round(DayWidth / 2.0)) - 9;
    const int captionDx = int(Round(DayWidth / 2.0));
    for (int count = 0;; ++count) {
        const qint64 x64 = qint64(count) * DayWidth;
        if (x64 > W)
            break;
        const int x = int(x64);
        for (int y = M + 1; y <= M + 6; ++y)
            chartCanvas.setPixel(x, y, black);

        const DayCaption C = MakeDayCaption(in.currentDate, count - DaysShown);
        if (showsDayNumbers(DayWidth))
            caption(chartCanvas, x + numberDx, l.dayNumberRow, C.DayText);

        if (C.DayText == QLatin1String("1")) {
            const DayCaption before = MakeDayCaption(in.currentDate, count - DaysShown - 1);
            caption(headerCanvas, x - DayWidth - 10, 7, before.MonthName);
            caption(headerCanvas, x, 7, (QStringLiteral("| ") + C.MonthName).left(12));
        } else if (C.DayText == QLatin1String("8") || C.DayText == QLatin1String("17")
                   || C.DayText == QLatin1String("23")) {
            caption(headerCanvas, x, 7, C.MonthName);
        }

        if (showsWeekdays(DayWidth)) {
            stripCanvas.setFontColor(C.WeekdayNo == 1 ? red : black);
            caption(stripCanvas, x + captionDx, 0, C.WeekdayName);
        }
    }

    // The curves, x ascending and at each x physical, emotional, intellectual,
    // so that where they meet the later one stays. Each cycle's x covers
    // [shift, shift + W - 1], so every column gets its pixel whatever the
    // phase; the x values whose pixel would fall outside the chart are
    // skipped, which leaves the picture as it would be.
    const bool thick = thickCurves(DayWidth);
    QColor curveColours[3];
    for (const Cycles::Cycle cycle : Cycles::All)
        curveColours[int(cycle)] = SysColor::readableOn(QColor(QRgb(Cycles::colour(cycle))), in.infoBk);
    clearAvxUpperHalvesBeforeSse();
    if (fine && W > 0 && H > 0) {
        // Each device column takes the sine where its centre lies, and each
        // dot is a pixel's worth of device rows about the row the value
        // falls on. At a column the cycle drawn last at one pixel a pixel
        // (the larger shift, then the later cycle) is drawn last here too.
        int order[3] = {0, 1, 2};
        std::stable_sort(order, order + 3, [&out](int a, int b) { return out.shifts[a] < out.shifts[b]; });
        const int dot = std::max(1, int(std::llrint(ratio)));
        const int rows = dot * (thick ? 2 : 1);
        for (int X = 0; X < fine->width(); ++X) {
            const double column = (X + 0.5) / ratio - 0.5;
            for (const int i : order) {
                const double v = std::sin((column + out.shifts[i]) * step[i]);
                const double row = (1.0 - v) * M + 3.0;
                const int top = int(std::llrint((row + 0.5) * ratio - dot / 2.0));
                fine->setBrushColor(curveColours[i]);
                fine->fillRect(QRect(X, top, 1, rows));
            }
        }
    } else if (W > 0 && H > 0) {
        const qint64 first = *std::min_element(out.shifts, out.shifts + 3);
        const qint64 last = qint64(*std::max_element(out.shifts, out.shifts + 3)) + W - 1;
        for (qint64 x = first; x <= last; ++x) {
            for (int i = 0; i < 3; ++i) {
                const qint64 column = x - out.shifts[i];
                if (column < 0 || column >= W)
                    continue;
                const double v = std::sin(double(x) * step[i]);
                const int y = curveRow(v, M);
                chartCanvas.setPixel(int(column), y, curveColours[i]);
                if (thick)
                    chartCanvas.setPixel(int(column), y + 1, curveColours[i]);
            }
        }
    }
    // Over the curves, which cross the axis right there.
    if (in.criticalDays)
        paintCriticalMarks(chartCanvas, criticalMarks(in, l, W));
    return out;
}

} // namespace

ChartOutput paintChart(const ChartInput &in, QImage &chart, QImage &strip, QImage &header)
{
    makeDrawable(chart);
    makeDrawable(strip);
    makeDrawable(header);
    Canvas chartCanvas(chart);
    Canvas stripCanvas(strip);
    Canvas headerCanvas(header);
    return paintOnto(in, chartCanvas, stripCanvas, headerCanvas, nullptr, 1.0);
}

ChartOutput paintChart(const ChartInput &in, QImage &chart, QImage &strip, QImage &header, qreal ratio)
{
    if (ratio == 1.0)
        return paintChart(in, chart, strip, header);
    makeDrawable(chart);
    makeDrawable(strip);
    makeDrawable(header);
    for (QImage *image : {&chart, &strip, &header})
        image->setDevicePixelRatio(ratio);
    // Each image has its pixels' device pixels rounded up: the pixels are
    // the whole part of its device-independent size.
    const auto pixels = [ratio](const QImage &image) {
        return QSize(int(std::floor(image.width() / ratio + 1e-9)), int(std::floor(image.height() / ratio + 1e-9)));
    };
    QPainter chartPainter(&chart), stripPainter(&strip), headerPainter(&header);
    Canvas chartCanvas(chartPainter, pixels(chart));
    Canvas stripCanvas(stripPainter, pixels(strip));
    Canvas headerCanvas(headerPainter, pixels(header));
    Canvas fine(chartPainter, chart.size(), 1.0 / ratio);
    return paintOnto(in, chartCanvas, stripCanvas, headerCanvas, &fine, ratio);
}

ChartOutput paintChart(const ChartInput &in, Canvas &chart, Canvas &strip, Canvas &header)
{
    return paintOnto(in, chart, strip, header, nullptr, 1.0);
}
