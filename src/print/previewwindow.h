// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Design names and the names used here. Each control keeps its design
// name as its objectName(); handlers are named after what they do.
//
//   TForm3             PreviewWindow       ScrollBox1         scrollBox
//   tpanel_tavo1       bottomPanel         PaintBox1          sheetView
//   tpanel_tavo2       monthPanel          Image1             scaledCopy
//   qexEllipseButton1  previewButton       Label1             progressLabel
//   qexEllipseButton2  printButton         Timer1             shapeTimer
//   L_Y                yearCaption         FormCreate         initialise
//   SE_Year            yearSpin            Timer1Timer        growShape
//   L_M                monthCaption        FormResize         layoutAfterResize
//   CB_Manz            monthBox            SpeedButton1Click  drawGrid
//   ComboBox1          viewBox             SpeedButton2Click  buildPreview
//   ComboBox2          printerBox          SpeedButton3Click  printSheet
//   Button1            printerButton       SpeedButton4Click  makeScaledCopy
//   SpeedButton1       gridStepButton      ComboBox1Change    viewChanged
//   SpeedButton2       buildButton         Button1Click       choosePrinter
//   SpeedButton3       printSheetButton

#pragma once
#include "canvas.h"
#include "monthsheet.h"
#include "sheetcomposer.h"
#include "sheetfile.h"

#include <QDialog>
#include <QImage>
#include <cstdint>
#include <optional>

class QAction;
class QComboBox;
class QLabel;
class QPushButton;
class QScrollArea;
class QTimer;
class QToolButton;
class ImageBox;
class SheetComposer;
class SheetHost;
class SheetView;
class SpinEdit;
class EllipseButton;
class RaisedPanel;

// The preview window: has the month sheet composed from what the main window
// shows, shows it in three views and prints it on one page. It opens with a growing
// elliptic shape and builds the current month by itself on the way.
class PreviewWindow : public QDialog
{
    Q_OBJECT
public:
    // Client sizes: the outer 380 x 449 of the form as drawn and the
    // 378 x 439 it takes on creation, less the frame of 8 x 27.
    static constexpr QSize DesignedClientSize{372, 422};
    static constexpr QSize CreatedClientSize{370, 412};
    static constexpr int PanelHeight = 36;
    static constexpr int TimerInterval = 10;
    static constexpr int BuildHalfWidth = 38;      // the tick that starts the first build
    static constexpr int RectangleHalfWidth = 100; // from here on a resize squares the shape

    PreviewWindow(SheetHost &host, QWidget *parent = nullptr);
    ~PreviewWindow() override;

    // Fields.
    std::uint16_t ProgressPercent = 0;
    std::uint16_t ZoomDivisor = 1;
    std::int32_t RegionHalfWidth = 10;
    std::int32_t RegionHalfHeight = 10;

    // Controls.
    RaisedPanel *bottomPanel = nullptr;
    EllipseButton *previewButton = nullptr;   // "Предпросмотр"
    EllipseButton *printButton = nullptr;   // "Печать"
    RaisedPanel *monthPanel = nullptr;
    QLabel *yearCaption = nullptr;
    SpinEdit *yearSpin = nullptr;                      // the sheet's year, beside its month
    QLabel *monthCaption = nullptr;
    QComboBox *monthBox = nullptr;
    QComboBox *viewBox = nullptr;                   // the view
    QComboBox *printerBox = nullptr;                   // the printer
    QPushButton *printerButton = nullptr;
    QToolButton *gridStepButton = nullptr;
    QToolButton *buildButton = nullptr;
    QToolButton *printSheetButton = nullptr;
    QScrollArea *scrollBox = nullptr;
    SheetView *sheetView = nullptr;                   // the sheet itself
    ImageBox *scaledCopy = nullptr;                       // the scaled copy
    QLabel *progressLabel = nullptr;                         // progress text
    QTimer *shapeTimer = nullptr;

    // Handlers.
    void initialise();
    void growShape();
    void layoutAfterResize();
    // The grid step: clears the sheet and draws the day cells and the
    // weekday header.
    void drawGrid();
    // The preview build: the grid step, the month's chart, heading and legend.
    void buildPreview();
    // Print: the credit line, then the sheet stretched onto one page.
    void printSheet();
    // The scaled copy of the sheet at the printable area's size.
    void makeScaledCopy();
    void viewChanged();
    void choosePrinter();

    // Where "Печать" sends the sheet: the printer, or one of the two file
    // entries that follow the printers in printerBox.
    enum class Output { Printer, PdfFile, PngFile };
    Output output() const { return m_output; }
    static QString pdfEntry() { return PreviewWindow::tr("Файл PDF…"); }
    static QString pngEntry() { return PreviewWindow::tr("Файл PNG…"); }

    // Chooses the year and month the next build covers, as the user would;
    // nothing is built until "Предпросмотр".
    void setSheetMonth(int year, int monthIndex);
    // What a print writes at the foot of the sheet, with the canvas as it is.
    void writeCreditLine();

    QImage &sheet() { return m_sheet; }
    Canvas &sheetCanvas() { return m_canvas; }
    // The sheet as it stands drawn again onto a canvas of its size: a
    // printer's or a PDF's, at their resolution. What the window built is
    // composed anew; before a build, the sheet's pixels.
    void paintSheet(Canvas &canvas) const;
    bool buildRunning() const { return m_buildRunning; }
    // The anchors' size in the window's font: the grid's Wa and Ha.
    QSize anchorSize() const;

    // Prints as "Печать" does; Ctrl+P.
    QAction *printKeys = nullptr;

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    class BuildScope;

    void createControls();
    // What a screen reader calls the sheet and its copy, before the month
    // they show is added.
    static QString sheetName();
    static QString copyName();
    void connectHandlers();
    void createKeys();
    void layoutControls();
    void updateScrollRange();
    void setShape(const QRect &outerRect, bool ellipse);
    QSize outerSize() const;
    SheetComposer makeComposer();
    void gridStep(SheetComposer &composer);
    int currentYear() const;
    void printToFile(SheetFile::Format format);
    struct Recipe;
    static void paintRecipe(Canvas &canvas, const Recipe &recipe, const QImage &sheet);
    // The sheet composed again into a picture of `size` pixels (stretched
    // as the sheet would be) at `ratio` device pixels a pixel.
    static QImage composeAt(const Recipe &recipe, const QImage &sheet, QSize size, qreal ratio);

    SheetHost &m_host;
    QImage m_sheet;
    Canvas m_canvas;
    QWidget *m_scrollContent = nullptr;
    bool m_buildRunning = false;
    int m_printerCount = 0;               // the printers in printerBox, before the file entries
    Output m_output = Output::Printer;
    MonthSheet::Month m_builtMonth;       // the month on the sheet, for a file's name
    // What the sheet was composed from, for paintSheet(): the request of the
    // last whole grid, whether the chart and the credit line followed it.
    struct Recipe
    {
        std::optional<SheetRequest> request;
        bool chart = false;
        bool creditLine = false;
    };
    Recipe m_recipe;
};
