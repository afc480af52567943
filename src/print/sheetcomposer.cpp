// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sheetcomposer.h"
#include "canvas.h"
#include "chartpainter.h"
#include "creditline.h"
#include "critical.h"
#include "datetime.h"
#include "faces.h"
#include "potential.h"
#include "uifont.h"

#include <algorithm>
#include <QPainter>
#include <QCoreApplication>

namespace {

QString appTitle()
{
    return QCoreApplication::translate("SheetComposer", "Биоритмы");
}

// The names under the main window's chart, which the legend shows.
const char *const CycleCaptions[3] = {QT_TRANSLATE_NOOP("SheetComposer", "Физический"),
                                      QT_TRANSLATE_NOOP("SheetComposer", "Эмоциональный"),
                                      QT_TRANSLATE_NOOP("SheetComposer", "Интелектуальный")};

QString cycleCaption(int cycle)
{
    return QCoreApplication::translate("SheetComposer", CycleCaptions[cycle]);
}

// The last day the date controls hold: they refuse to step past it.
const QDate LastDay(9999, 12, 31);

bool isWeekend(double date)
{
    const int day = DateTime::dayOfWeek(date);
    return day == 1 || day == 7;
}

} // namespace

SheetComposer::SheetComposer(const SheetRequest &request, Callbacks callbacks)
    : m_request(request),
      m_callbacks(std::move(callbacks)),
      m_month(MonthSheet::month(request.year, request.monthIndex)),
      m_current(request.currentDate),
      m_levels(request.levelsBefore)
{
}

QString SheetComposer::caption(const QString &name, double birthDate)
{
    return appTitle() + QStringLiteral("  ") + name + QStringLiteral(" (")
           + DateTime::displayDate(DateTime::toDate(birthDate)) + QStringLiteral(")");
}

QSize SheetComposer::anchorSize()
{
    return MonthSheet::anchorSize(UiFont::font(8));
}

std::array<QImage, 5> SheetComposer::shippedFaces()
{
    std::array<QImage, 5> faces;
    for (int level = 1; level <= 5; ++level)
        faces[level - 1] = Faces::face(level);
    return faces;
}

std::array<std::optional<int>, 3> SheetComposer::rated(std::array<std::optional<int>, 3> before, double date,
                                                       double birthDate, const Cycles::Periods &periods)
{
    for (const Cycles::Cycle cycle : Cycles::All) {
        const int phase = Cycles::phase(date - birthDate, Cycles::period(periods, cycle));
        if (const auto level = Potential::level(Cycles::wholeLength(cycle), phase))
            before[int(cycle)] = *level;
    }
    return before;
}

QImage SheetComposer::face(Cycles::Cycle cycle) const
{
    const auto level = m_levels[int(cycle)];
    return level ? m_request.faces[*level - 1] : QImage();
}

// A face in its cell. On a painter (paper, a picture of more pixels) the
// program's own faces are drawn as the shapes their pictures are made of;
// other pictures as given.
void SheetComposer::paintFace(Canvas &canvas, int x, int y, Cycles::Cycle cycle) const
{
    const QImage given = face(cycle);
    const auto level = m_levels[int(cycle)];
    if (canvas.painter() && level && given == Faces::face(*level)) {
        canvas.fillShapes(x, y, Faces::shapes(*level));
        return;
    }
    canvas.drawIcon(x, y, given);
}

void SheetComposer::yield() const
{
    if (m_callbacks.yield)
        m_callbacks.yield();
}

// The main window's rating of the current day: a phase with no level leaves
// the face as it was.
void SheetComposer::rate()
{
    m_levels = rated(m_levels, m_current, m_request.birthDate, m_request.periods);
}

void SheetComposer::paintGrid(Canvas &canvas)
{
    using namespace MonthSheet;
    const Month &m = m_month;
    m_levels = m_request.levelsBefore;
    m_cells.clear();
    // The days are counted as the main window steps its date control: from
    // the 1st at the current date's time of day, one day on after each cell.
    m_current = DateTime::withDate(m_request.currentDate, DateTime::toDate(m.firstDay));

    canvas.rectangle(0, 0, Width, Height);

    const QSize anchor = anchorSize();
    const int wa = anchor.width();
    const int ha = anchor.height();
    int i = 0;
    int startColumn = m.startColumn;
    int cellX = FirstRowCellX;
    int y = FirstRowTop;
    int headerX = FirstHeaderX;

    bool complete = false;
    for (int r = 1; r <= 6 && !complete; ++r) {
        for (int c = (r == 1 ? m.startColumn : 1); c <= 7; ++c) {
            ++i;
            // Every cell and the day after the month are rated in turn.
            rate();
            if (DateTime::toDate(m_current + 1) <= LastDay)
                m_current += 1;
            const QRect box((wa + ColumnGap) * startColumn + cellX, y, wa, ha);
            cellX = box.x();
            startColumn = 1;
            yield();

            if (i > m.dayCount) {
                complete = true;
                break;
            }
            m_cells.append({r, c, box});

            canvas.setFontSize(12);
            canvas.setFontColor(Black);
            const double day = m.firstDay + (i - 1);
            if (isWeekend(day))
                canvas.setFontColor(Red);
            canvas.textOut(box.x() + 20, y - 7, DateTime::format(QStringLiteral("d"), day));

            paintFace(canvas, cellX, y + 8, Cycles::Cycle::Physical);
            paintFace(canvas, cellX + 12, y + 29, Cycles::Cycle::Emotional);
            paintFace(canvas, cellX + 22, y + 8, Cycles::Cycle::Intellectual);

            if (DateTime::dayOfWeek(day) == 2) {
                for (int k = 0; k < 7; ++k) {
                    canvas.setFontSize(14);
                    canvas.setFontColor(isWeekend(day + k) ? Red : Black);
                    canvas.textOut(headerX, HeaderTop, DateTime::format(QStringLiteral("ddd"), day + k));
                    headerX += HeaderStep;
                    yield();
                }
                headerX = LaterHeaderX;
                canvas.setFontSize(12);
                canvas.setFontColor(Black);
                yield();
            }

            if (m_callbacks.dayDone)
                m_callbacks.dayDone();
        }
        if (complete)
            break;
        y += ha + RowGap;
        cellX = LaterRowCellX;
        startColumn = 1;
        yield();
    }
    if (m_request.criticalDays)
        frameCriticalDays(canvas);
}

QRect SheetComposer::criticalFrame(const QRect &anchor, const QSize &faceSize)
{
    // The grid leaves one free row of pixels between a row's lowest face
    // (29 below its anchor) and the digits of the next row, which start 5
    // above that row's anchor: the frame's top runs there above the digits,
    // its bottom there under the faces, so that the frames of two days one
    // above the other share that line. Columns leave 12 free pixels between
    // the faces.
    return QRect(QPoint(anchor.x() - 5, anchor.y() - 6),
                 QPoint(anchor.x() + 22 + faceSize.width() + 4, anchor.bottom() + 1 + MonthSheet::RowGap - 6));
}

int SheetComposer::criticalFrameWidth(Critical::Kind kind, Qt::Edge edge)
{
    // Only the sides have room to grow.
    return edge == Qt::LeftEdge || edge == Qt::RightEdge ? int(kind) : 1;
}

// After the whole grid, so that no later cell's number, drawn on its white
// cell, cuts a frame.
void SheetComposer::frameCriticalDays(Canvas &canvas) const
{
    const QDate birth = DateTime::toDate(m_request.birthDate);
    QSize faceSize;
    for (const QImage &face : m_request.faces)
        faceSize = faceSize.expandedTo(face.size());
    const QColor brush = canvas.brushColor();
    for (int i = 0; i < m_cells.size(); ++i) {
        const QDate day = DateTime::toDate(m_month.firstDay + i);
        const Critical::CycleSet cycles = Critical::cyclesOn(birth.daysTo(day), m_request.periods);
        const Critical::Kind kind = Critical::kind(cycles);
        if (kind == Critical::Kind::None)
            continue;
        QColor colour = MonthSheet::Black;
        for (const Cycles::Cycle cycle : Cycles::All)
            if (kind == Critical::Kind::Single && cycles.contains(cycle))
                colour = QColor(QRgb(Cycles::colour(cycle)));
        // A double or triple day's frame has thicker sides, inwards from
        // the same outer edge.
        const QRect frame = criticalFrame(m_cells[i].anchor, faceSize);
        canvas.setBrushColor(colour);
        const int side = criticalFrameWidth(kind, Qt::LeftEdge);
        const int top = criticalFrameWidth(kind, Qt::TopEdge);
        const int bottom = criticalFrameWidth(kind, Qt::BottomEdge);
        canvas.fillRect(QRect(frame.left(), frame.top(), frame.width(), top));
        canvas.fillRect(QRect(frame.left(), frame.bottom() + 1 - bottom, frame.width(), bottom));
        canvas.fillRect(QRect(frame.left(), frame.top(), side, frame.height()));
        canvas.fillRect(QRect(frame.right() + 1 - side, frame.top(), side, frame.height()));
    }
    canvas.setBrushColor(brush);
}

void SheetComposer::paintChart(Canvas &canvas) const
{
    using namespace MonthSheet;
    // The chart as the main window draws it at its sheet size, the weekday
    // strip two rows taller than it shows, both squeezed into their boxes.
    const QRect chartBox(QPoint(15, 50), QPoint(Width - 10 - 1, 178 - 1));
    const QRect stripBox(QPoint(15, 179), QPoint(Width - 10 - 1, 195 - 1));
    ChartInput in;
    in.birthDate = m_request.birthDate;
    in.currentDate = aftermath().currentDate;
    in.daysShown = ChartDaysShown;
    in.periods = m_request.periods;
    in.infoBk = m_request.infoBk;
    in.windowText = m_request.windowText;
    in.criticalDays = m_request.criticalDays;
    if (canvas.painter()) {
        // Drawn straight into the boxes at the painter's resolution; the
        // header strip is not on the sheet.
        Canvas chart(canvas, QRectF(chartBox), ChartSize);
        Canvas strip(canvas, QRectF(stripBox), QSize(ChartSize.width(), ChartStripHeight + 2));
        for (Canvas *white : {&chart, &strip})
            white->fillRect(QRect(QPoint(0, 0), QSize(white->width(), white->height())));
        QImage header(ChartSize.width(), ChartHeaderHeight, QImage::Format_RGB32);
        Canvas headerCanvas(header);
        ::paintChart(in, chart, strip, headerCanvas);
        return;
    }
    QImage chart(ChartSize, QImage::Format_RGB32);
    chart.fill(Qt::white);
    QImage strip(ChartSize.width(), ChartStripHeight + 2, QImage::Format_RGB32);
    strip.fill(Qt::white);
    QImage header(ChartSize.width(), ChartHeaderHeight, QImage::Format_RGB32);
    header.fill(Qt::white);
    ::paintChart(in, chart, strip, header);
    canvas.stretchDraw(chartBox, chart);
    canvas.stretchDraw(stripBox, strip);
}

void SheetComposer::paintChartAndLegend(Canvas &canvas)
{
    using namespace MonthSheet;
    paintChart(canvas);

    canvas.setFontSize(14);
    canvas.setFontColor(Blue);
    const QString heading = caption(m_request.name, m_request.birthDate);
    canvas.textOut(centredLeft(canvas.textWidth(heading)), 2, heading);

    canvas.setFontColor(Red);
    const QString monthLine = QCoreApplication::translate("SheetComposer", "Месяц ") + monthNames().value(m_month.month - 1);
    canvas.textOut(centredLeft(canvas.textWidth(monthLine)), 22, monthLine);

    canvas.setFontColor(White);
    for (const LegendEntry &e : legend(cycleCaption(0), cycleCaption(1), cycleCaption(2))) {
        canvas.setBrushColor(e.brush);
        canvas.ellipse(e.ellipse.x(), e.ellipse.y(), e.ellipse.x() + e.ellipse.width(),
                       e.ellipse.y() + e.ellipse.height());
        canvas.textOut(e.textAt.x(), e.textAt.y(), e.text);
    }

    canvas.setFontSize(6);
    canvas.setBrushColor(White);
    canvas.setFontColor(Black);
}

void SheetComposer::paintCreditLine(Canvas &canvas)
{
    canvas.textOut(MonthSheet::CreditLineAt.x(), MonthSheet::CreditLineAt.y(), PrintSettings::creditLine());
}

void SheetComposer::paintSheet(Canvas &canvas, bool withCreditLine)
{
    canvas.setBrushColor(MonthSheet::White);
    canvas.fillRect(QRect(0, 0, MonthSheet::Width, MonthSheet::Height));
    paintGrid(canvas);
    paintChartAndLegend(canvas);
    if (withCreditLine)
        paintCreditLine(canvas);
}

QImage SheetComposer::compose(bool withCreditLine)
{
    QImage sheet(MonthSheet::Width, MonthSheet::Height, QImage::Format_RGB32);
    Canvas canvas(sheet);
    paintSheet(canvas, withCreditLine);
    return sheet;
}

QImage SheetComposer::composeScaled(int scale, bool withCreditLine)
{
    if (scale == 1)
        return compose(withCreditLine);
    QImage sheet(MonthSheet::Width * scale, MonthSheet::Height * scale, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    {
        Canvas canvas(painter, QSize(MonthSheet::Width, MonthSheet::Height), scale);
        paintSheet(canvas, withCreditLine);
    }
    return sheet;
}

SheetAftermath SheetComposer::aftermath() const
{
    SheetAftermath a;
    a.currentDate = DateTime::withDate(m_current, QDate(m_month.year, m_month.month, 16));
    a.levels = m_levels;
    a.caption = caption(m_request.name, m_request.birthDate);
    return a;
}
