// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "previewwindow.h"
#include "canvas.h"
#include "clock.h"
#include "datetime.h"
#include "errorbox.h"
#include "imagebox.h"
#include "monthsheet.h"
#include "namedcomboboxaccessible.h"
#include "previewgeometry.h"
#include "printer.h"
#include "roleaccessible.h"
#include "sheetcomposer.h"
#include "sheethost.h"
#include "sheetview.h"
#include "spinedit.h"
#include "syscolors.h"
#include "raisedpanel.h"
#include "ellipsebutton.h"
#include "uifont.h"
#include "windowframe.h"
#include "windowshape.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegion>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <cmath>

namespace {

void letEventsRun()
{
    QCoreApplication::processEvents();
}

QString withMonth(const QString &name, const MonthSheet::Month &m)
{
    if (m.month < 1)
        return name;
    return QStringLiteral("%1: %2 %3").arg(name, MonthSheet::monthNames().value(m.month - 1)).arg(m.year);
}

} // namespace

QString PreviewWindow::sheetName()
{
    return tr("Лист месяца");
}

QString PreviewWindow::copyName()
{
    return tr("Копия листа месяца");
}

// Marks a build as running until it ends however it ends.
class PreviewWindow::BuildScope
{
public:
    explicit BuildScope(PreviewWindow &form) : m_form(form) { m_form.m_buildRunning = true; }
    ~BuildScope() { m_form.m_buildRunning = false; }
    BuildScope(const BuildScope &) = delete;
    BuildScope &operator=(const BuildScope &) = delete;

private:
    PreviewWindow &m_form;
};

PreviewWindow::PreviewWindow(SheetHost &host, QWidget *parent)
    : QDialog(parent),
      m_host(host),
      m_sheet(MonthSheet::Width, MonthSheet::Height, QImage::Format_RGB32),
      m_canvas(m_sheet)
{
    // A dialog to a screen reader, without the cells' hidden anchors.
    RoleAccessible::install("PreviewWindow", QAccessible::Dialog);
    m_sheet.fill(Qt::white);
    // Paper ink: a print before any build writes its line in black.
    m_canvas.setFontColor(SheetComposer::paperText());
    setWindowTitle(PreviewWindow::tr("Предпросмотр и Печать"));
    setFont(UiFont::font(8));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, SysColor::infoBk());
    pal.setColor(QPalette::WindowText, SysColor::readableOn(SysColor::infoText(), SysColor::infoBk()));
    setPalette(pal);
    setAutoFillBackground(true);
    WindowShape::prepare(*this);
    setSizeGripEnabled(false);
    resize(DesignedClientSize);

    createControls();
    connectHandlers();
    createKeys();

    initialise();

    // Centred by the outer size, its title bar kept on a small screen.
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect desk = screen->availableGeometry();
        move(WindowFrame::centredTopLeft(outerSize(), desk, desk));
    }
    shapeTimer->start(TimerInterval);
}

PreviewWindow::~PreviewWindow()
{
    shapeTimer->stop();
}

void PreviewWindow::connectHandlers()
{
    connect(previewButton, &EllipseButton::clicked, this,
            [this] { ErrorBox::guard([this] { buildPreview(); }); });
    connect(buildButton, &QToolButton::clicked, this,
            [this] { ErrorBox::guard([this] { buildPreview(); }); });
    connect(gridStepButton, &QToolButton::clicked, this,
            [this] { ErrorBox::guard([this] { drawGrid(); }); });
    connect(printButton, &EllipseButton::clicked, this,
            [this] { ErrorBox::guard([this] { printSheet(); }); });
    connect(printSheetButton, &QToolButton::clicked, this,
            [this] { ErrorBox::guard([this] { printSheet(); }); });

    // Only the user's choices and typing run the handlers.
    const auto view = [this] { ErrorBox::guard([this] { viewChanged(); }); };
    connect(viewBox, &QComboBox::activated, this, view);
    connect(viewBox->lineEdit(), &QLineEdit::textEdited, this, view);
    const auto printer = [this] { ErrorBox::guard([this] { choosePrinter(); }); };
    connect(printerBox, &QComboBox::activated, this, printer);
    connect(printerBox->lineEdit(), &QLineEdit::textEdited, this, printer);
    connect(printerButton, &QPushButton::clicked, this,
            [this] { ErrorBox::guard([this] { choosePrinter(); }); });

    connect(shapeTimer, &QTimer::timeout, this, [this] { ErrorBox::guard([this] { growShape(); }); });
}

void PreviewWindow::layoutControls()
{
    const int w = width();
    const int h = height();
    bottomPanel->setGeometry(0, h - PanelHeight, w, PanelHeight);
    scrollBox->setGeometry(0, 0, w, h - PanelHeight);
}

// The scroll range reaches the right and bottom edges of the visible pictures.
void PreviewWindow::updateScrollRange()
{
    QRect extent;
    for (QWidget *child : {static_cast<QWidget *>(sheetView), static_cast<QWidget *>(scaledCopy),
                           static_cast<QWidget *>(progressLabel)}) {
        if (!child->isHidden())
            extent |= child->geometry();
    }
    m_scrollContent->resize(qMax(extent.right() + 1, 0), qMax(extent.bottom() + 1, 0));
}

QSize PreviewWindow::outerSize() const
{
    return PreviewGeometry::outerSize(size());
}

// The window manager draws the frame, so only the client area can be shaped:
// the outer shape moved by the frame's offset.
void PreviewWindow::setShape(const QRect &outerRect, bool ellipse)
{
    const QRect client = PreviewGeometry::toClient(outerRect);
    WindowShape::set(*this, ellipse ? Canvas::ellipseRegion(client) : QRegion(client));
    update();
}

QSize PreviewWindow::anchorSize() const
{
    return MonthSheet::anchorSize(font());
}

// A year typed out of range counts as the nearest one the box allows, as
// the box itself corrects it once it loses the focus.
int PreviewWindow::currentYear() const
{
    return std::clamp(yearSpin->value(), yearSpin->minimum(), yearSpin->maximum());
}

void PreviewWindow::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    layoutControls();
    layoutAfterResize();
}

void PreviewWindow::initialise()
{
    const QStringList printers = Printer::instance().printers();
    m_printerCount = int(printers.size());
    printerBox->addItems(printers);
    // The files come after the printers, and are there without any printer.
    printerBox->addItems({pdfEntry(), pngEntry()});
    printerBox->setCurrentIndex(-1);
    printerBox->setEditText(PreviewWindow::tr("принтеры"));

    ProgressPercent = 0;
    RegionHalfWidth = 10;
    RegionHalfHeight = 10;
    setShape(PreviewGeometry::shapeEllipse(outerSize(), RegionHalfWidth, RegionHalfHeight), true);

    resize(CreatedClientSize);
    layoutControls();
    ZoomDivisor = 1;

    const QDate today = Clock::today();
    yearSpin->setValue(today.year());

    monthBox->addItems(MonthSheet::monthNames());
    monthBox->setCurrentIndex(today.month() - 1);
}

void PreviewWindow::growShape()
{
    RegionHalfWidth += 4;
    RegionHalfHeight += 4;
    const QSize outer = outerSize();
    setShape(PreviewGeometry::shapeEllipse(outer, RegionHalfWidth, RegionHalfHeight), true);
    if (PreviewGeometry::animationDone(outer, RegionHalfWidth, RegionHalfHeight))
        shapeTimer->stop();
    if (RegionHalfWidth == BuildHalfWidth)
        buildPreview();
    letEventsRun();
}

void PreviewWindow::layoutAfterResize()
{
    if (RegionHalfWidth >= RectangleHalfWidth)
        setShape(QRect(QPoint(0, 0), outerSize()), false);
}

void PreviewWindow::drawGrid()
{
    if (m_buildRunning)
        return;
    BuildScope scope(*this);
    SheetComposer composer = makeComposer();
    gridStep(composer);
}

// The sheet is composed from what the main window shows; the progress text
// counts the days, and events run while the days go by.
SheetComposer PreviewWindow::makeComposer()
{
    SheetRequest request = m_host.sheetRequest();
    request.year = currentYear();
    request.monthIndex = monthBox->currentIndex();
    SheetComposer::Callbacks callbacks;
    callbacks.yield = letEventsRun;
    callbacks.dayDone = [this] {
        ProgressPercent += MonthSheet::ProgressStep;
        progressLabel->setText(QStringLiteral("%1 %").arg(ProgressPercent));
        progressLabel->adjustSize();
        updateScrollRange();   // the scrolled area holds the whole text
    };
    return SheetComposer(request, callbacks);
}

void PreviewWindow::gridStep(SheetComposer &composer)
{
    const MonthSheet::Month &m = composer.month();
    m_builtMonth = m;
    for (int n = 11; n <= 62; ++n)
        delete findChild<QLabel *>(QStringLiteral("N%1").arg(n), Qt::FindDirectChildrenOnly);

    sheetView->hide();
    m_recipe = {};
    composer.paintGrid(m_canvas);
    m_recipe.request = composer.request();
    // The cells' anchors, hidden: where each day hangs on the sheet.
    for (const SheetCell &cell : composer.cells()) {
        auto *a = new QLabel(MonthSheet::anchorCaption(), this);
        a->setObjectName(QStringLiteral("N%1%2").arg(cell.row).arg(cell.column));
        // Scaffolding, never shown: a screen reader would list all of them.
        RoleAccessible::keepFromScreenReaders(a);
        a->hide();
        a->setGeometry(cell.anchor);
    }

    sheetView->setAccessibleName(withMonth(sheetName(), m));
    sheetView->show();
    sheetView->sheetChanged();
    updateScrollRange();
}

void PreviewWindow::buildPreview()
{
    if (m_buildRunning)
        return;
    BuildScope scope(*this);

    progressLabel->show();
    updateScrollRange();
    // The progress text goes when the build ends, even when it fails half-way.
    const auto progressDone = qScopeGuard([this] {
        progressLabel->hide();
        ProgressPercent = 0;
        updateScrollRange();
    });
    SheetComposer composer = makeComposer();
    gridStep(composer);
    composer.paintChartAndLegend(m_canvas);
    m_recipe.chart = true;
    sheetView->sheetChanged();
    m_host.showSheetAftermath(composer.aftermath());
}

void PreviewWindow::writeCreditLine()
{
    SheetComposer::paintCreditLine(m_canvas);
    m_recipe.creditLine = true;
    sheetView->sheetChanged();
}

void PreviewWindow::setSheetMonth(int year, int monthIndex)
{
    yearSpin->setValue(year);
    monthBox->setCurrentIndex(monthIndex);
}

void PreviewWindow::makeScaledCopy()
{
    // A PDF file's page is all printable; PNG has no page and goes by the printer.
    const QSize area = m_output == Output::PdfFile ? SheetFile::pdfPageMm()
                                                   : Printer::instance().printableAreaMm();
    const QSize size = PreviewGeometry::scaledCopySize(area, UiFont::ScreenDpi, ZoomDivisor);
    scaledCopy->resize(size);
    // On a screen of more device pixels than pixels the copy is composed
    // again at its device size, not enlarged from the sheet's pixels; the
    // recipe and the pixels are taken as they are now.
    const auto reduced = [sheet = m_sheet](QSize size) {   // shared until the sheet is drawn on
        QImage bitmap(size, QImage::Format_RGB32);
        bitmap.fill(Qt::white);
        Canvas canvas(bitmap);
        canvas.stretchDraw(QRect(QPoint(0, 0), size), sheet, QRect(0, 0, MonthSheet::Width, MonthSheet::Height));
        return bitmap;
    };
    scaledCopy->setPicture(reduced(size), [recipe = m_recipe, sheet = m_sheet, size](qreal ratio) {
        return composeAt(recipe, sheet, size, ratio);
    });
    // The copy stays as made while later builds change the sheet.
    scaledCopy->setAccessibleName(withMonth(copyName(), m_builtMonth));
    updateScrollRange();
}
