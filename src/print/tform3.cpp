// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tform3.h"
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
#include "tpanel_tavo.h"
#include "tqexellipsebutton.h"
#include "uifont.h"
#include "windowframe.h"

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

// What a screen reader calls the sheet and its copy: the month they show,
// once there is one.
QString sheetName()
{
    return TForm3::tr("Лист месяца");
}

QString copyName()
{
    return TForm3::tr("Копия листа месяца");
}

QString withMonth(const QString &name, const MonthSheet::Month &m)
{
    if (m.month < 1)
        return name;
    return QStringLiteral("%1: %2 %3").arg(name, MonthSheet::monthNames().value(m.month - 1)).arg(m.year);
}

} // namespace

// Marks a build as running until it ends however it ends.
class TForm3::BuildScope
{
public:
    explicit BuildScope(TForm3 &form) : m_form(form) { m_form.m_buildRunning = true; }
    ~BuildScope() { m_form.m_buildRunning = false; }
    BuildScope(const BuildScope &) = delete;
    BuildScope &operator=(const BuildScope &) = delete;

private:
    TForm3 &m_form;
};

TForm3::TForm3(SheetHost &host, QWidget *parent)
    : QDialog(parent),
      m_host(host),
      m_sheet(MonthSheet::Width, MonthSheet::Height, QImage::Format_RGB32),
      m_canvas(m_sheet)
{
    // A dialog to a screen reader, without the cells' hidden anchors.
    RoleAccessible::install("TForm3", QAccessible::Dialog);
    m_sheet.fill(Qt::white);
    // Paper ink: a print before any build writes its line in black.
    m_canvas.setFontColor(SheetComposer::paperText());
    setWindowTitle(TForm3::tr("Предпросмотр и Печать"));
    setFont(UiFont::font(8));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, SysColor::infoBk());
    pal.setColor(QPalette::WindowText, SysColor::readableOn(SysColor::infoText(), SysColor::infoBk()));
    setPalette(pal);
    setAutoFillBackground(true);
    setSizeGripEnabled(false);
    resize(DesignedClientSize);

    createControls();
    connectHandlers();
    createKeys();

    FormCreate();

    // Centred by the outer size, its title bar kept on a small screen.
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect desk = screen->availableGeometry();
        move(WindowFrame::centredTopLeft(outerSize(), desk, desk));
    }
    Timer1->start(TimerInterval);
}

TForm3::~TForm3()
{
    Timer1->stop();
}

void TForm3::createControls()
{
    tpanel_tavo1 = new tpanel_tavo(this);
    tpanel_tavo1->setObjectName(QStringLiteral("tpanel_tavo1"));

    qexEllipseButton1 = new TqexEllipseButton(tpanel_tavo1);
    qexEllipseButton1->setObjectName(QStringLiteral("qexEllipseButton1"));
    qexEllipseButton1->setGeometry(8, 2, 105, 32);
    qexEllipseButton1->setColor(SysColor::btnFace());
    qexEllipseButton1->setCaption(TForm3::tr("Предпросмотр"));

    qexEllipseButton2 = new TqexEllipseButton(tpanel_tavo1);
    qexEllipseButton2->setObjectName(QStringLiteral("qexEllipseButton2"));
    qexEllipseButton2->setGeometry(104, 0, 50, 34);
    qexEllipseButton2->setColor(SysColor::btnFace());
    qexEllipseButton2->setCaption(TForm3::tr("Печать"));

    tpanel_tavo2 = new tpanel_tavo(tpanel_tavo1);
    tpanel_tavo2->setObjectName(QStringLiteral("tpanel_tavo2"));
    tpanel_tavo2->setGeometry(216, 3, 146, 30);

    L_Y = new QLabel(TForm3::tr("Год"), tpanel_tavo2);
    L_Y->setObjectName(QStringLiteral("L_Y"));
    L_Y->move(2, -2);
    L_Y->adjustSize();

    L_M = new QLabel(TForm3::tr("Месяц"), tpanel_tavo2);
    L_M->setObjectName(QStringLiteral("L_M"));
    L_M->move(72, -4);
    L_M->adjustSize();

    CB_Manz = new QComboBox(tpanel_tavo2);
    CB_Manz->setObjectName(QStringLiteral("CB_Manz"));
    CB_Manz->setGeometry(41, 8, 96, CB_Manz->sizeHint().height());
    CB_Manz->setMaxVisibleItems(12);
    L_M->setBuddy(CB_Manz);   // a screen reader reads the month with its label

    // Where the year was only shown, any year the date controls hold may be
    // typed or stepped (arrow keys, the wheel once it has the focus). No
    // buttons: the box keeps the few pixels left of the month. Made after
    // the month, which so keeps the focus the window opens with.
    SE_Year = new SpinEdit(tpanel_tavo2);
    SE_Year->setObjectName(QStringLiteral("SE_Year"));
    SE_Year->setButtonSymbols(QAbstractSpinBox::NoButtons);
    SE_Year->setRange(1, 9999);
    SE_Year->setGeometry(2, 12, 37, 17);
    SE_Year->setToolTip(TForm3::tr("Год листа: любой от 1 до 9999"));
    SE_Year->setAccessibleName(TForm3::tr("Год"));
    L_Y->setBuddy(SE_Year);

    ComboBox1 = new QComboBox(tpanel_tavo1);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setEditable(true);
    ComboBox1->setInsertPolicy(QComboBox::NoInsert);
    ComboBox1->addItems({QStringLiteral("100%"), QStringLiteral("75%"), QStringLiteral("50%")});
    ComboBox1->setCurrentIndex(1);
    ComboBox1->setGeometry(160, 8, 53, ComboBox1->sizeHint().height());
    // No label stands beside the two boxes. A combo box's name is its text
    // to a screen reader on Linux: the view's text is its value, so what the
    // box chooses is said as its description, and names its edit field.
    ComboBox1->setAccessibleDescription(TForm3::tr("Вид листа"));
    ComboBox1->lineEdit()->setAccessibleName(ComboBox1->accessibleDescription());

    ComboBox2 = new QComboBox(tpanel_tavo1);
    // The printer box's text starts as a prompt, "принтеры", which is no
    // name: the box is named by its job, its text is its value.
    NamedComboBoxAccessible::name(ComboBox2, TForm3::tr("Принтер"));
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    ComboBox2->setEditable(true);
    ComboBox2->setInsertPolicy(QComboBox::NoInsert);
    ComboBox2->setGeometry(364, 8, 169, ComboBox2->sizeHint().height());
    ComboBox2->lineEdit()->setAccessibleName(ComboBox2->accessibleName());

    Button1 = new QPushButton(TForm3::tr("Принтер"), tpanel_tavo1);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(363, 8, 49, 25);
    Button1->setAutoDefault(false);
    Button1->hide();

    SpeedButton1 = new QToolButton(tpanel_tavo1);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setGeometry(48, 5, 33, 25);
    SpeedButton1->hide();
    SpeedButton2 = new QToolButton(tpanel_tavo1);
    SpeedButton2->setObjectName(QStringLiteral("SpeedButton2"));
    SpeedButton2->setGeometry(48, 5, 65, 25);
    SpeedButton2->hide();
    SpeedButton3 = new QToolButton(tpanel_tavo1);
    SpeedButton3->setObjectName(QStringLiteral("SpeedButton3"));
    SpeedButton3->setGeometry(120, 5, 33, 25);
    SpeedButton3->hide();
    // The buttons stand on the panel's face, ComboBox2 beyond them.
    qexEllipseButton1->raise();
    qexEllipseButton2->raise();

    ScrollBox1 = new QScrollArea(this);
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    ScrollBox1->setWidgetResizable(false);
    ScrollBox1->viewport()->setAutoFillBackground(false);
    m_scrollContent = new QWidget;
    m_scrollContent->setAutoFillBackground(false);
    ScrollBox1->setWidget(m_scrollContent);
    // The view and its bars, to a screen reader.
    ScrollBox1->setAccessibleName(TForm3::tr("Просмотр листа"));
    ScrollBox1->horizontalScrollBar()->setAccessibleName(TForm3::tr("Прокрутка листа по горизонтали"));
    ScrollBox1->verticalScrollBar()->setAccessibleName(TForm3::tr("Прокрутка листа по вертикали"));

    // Later siblings stand in front: the sheet, its copy, the progress text.
    PaintBox1 = new SheetView(m_sheet, m_scrollContent);
    PaintBox1->setObjectName(QStringLiteral("PaintBox1"));
    PaintBox1->move(0, 0);
    PaintBox1->hide();
    PaintBox1->setAccessibleName(sheetName());

    Image1 = new ImageBox(m_scrollContent);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(8, 8, 153, 185);
    Image1->setAccessibleName(copyName());

    Label1 = new QLabel(QStringLiteral("Wait"), m_scrollContent);
    Label1->setObjectName(QStringLiteral("Label1"));
    QFont big = UiFont::font(8, true);
    big.setPixelSize(24);
    Label1->setFont(big);
    Label1->move(136, 184);
    Label1->adjustSize();
    Label1->hide();

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(TimerInterval);

    layoutControls();
    updateScrollRange();
}

void TForm3::connectHandlers()
{
    connect(qexEllipseButton1, &TqexEllipseButton::clicked, this,
            [this] { ErrorBox::guard([this] { SpeedButton2Click(); }); });
    connect(SpeedButton2, &QToolButton::clicked, this,
            [this] { ErrorBox::guard([this] { SpeedButton2Click(); }); });
    connect(SpeedButton1, &QToolButton::clicked, this,
            [this] { ErrorBox::guard([this] { SpeedButton1Click(); }); });
    connect(qexEllipseButton2, &TqexEllipseButton::clicked, this,
            [this] { ErrorBox::guard([this] { SpeedButton3Click(); }); });
    connect(SpeedButton3, &QToolButton::clicked, this,
            [this] { ErrorBox::guard([this] { SpeedButton3Click(); }); });

    // Only the user's choices and typing run the handlers.
    const auto view = [this] { ErrorBox::guard([this] { ComboBox1Change(); }); };
    connect(ComboBox1, &QComboBox::activated, this, view);
    connect(ComboBox1->lineEdit(), &QLineEdit::textEdited, this, view);
    const auto printer = [this] { ErrorBox::guard([this] { Button1Click(); }); };
    connect(ComboBox2, &QComboBox::activated, this, printer);
    connect(ComboBox2->lineEdit(), &QLineEdit::textEdited, this, printer);
    connect(Button1, &QPushButton::clicked, this,
            [this] { ErrorBox::guard([this] { Button1Click(); }); });

    connect(Timer1, &QTimer::timeout, this, [this] { ErrorBox::guard([this] { Timer1Timer(); }); });
}

void TForm3::layoutControls()
{
    const int w = width();
    const int h = height();
    tpanel_tavo1->setGeometry(0, h - PanelHeight, w, PanelHeight);
    ScrollBox1->setGeometry(0, 0, w, h - PanelHeight);
}

// The scroll range reaches the right and bottom edges of the visible pictures.
void TForm3::updateScrollRange()
{
    QRect extent;
    for (QWidget *child : {static_cast<QWidget *>(PaintBox1), static_cast<QWidget *>(Image1),
                           static_cast<QWidget *>(Label1)}) {
        if (!child->isHidden())
            extent |= child->geometry();
    }
    m_scrollContent->resize(qMax(extent.right() + 1, 0), qMax(extent.bottom() + 1, 0));
}

QSize TForm3::outerSize() const
{
    return PreviewGeometry::outerSize(size());
}

// The window manager draws the frame, so only the client area can be shaped:
// the outer shape moved by the frame's offset.
void TForm3::setShape(const QRect &outerRect, bool ellipse)
{
    const QRect client = PreviewGeometry::toClient(outerRect);
    setMask(ellipse ? Canvas::ellipseRegion(client) : QRegion(client));
    update();
}

QSize TForm3::anchorSize() const
{
    return MonthSheet::anchorSize(font());
}

// A year typed out of range counts as the nearest one the box allows, as
// the box itself corrects it once it loses the focus.
int TForm3::currentYear() const
{
    return std::clamp(SE_Year->value(), SE_Year->minimum(), SE_Year->maximum());
}

void TForm3::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    layoutControls();
    FormResize();
}

void TForm3::FormCreate()
{
    const QStringList printers = Printer::instance().printers();
    m_printerCount = int(printers.size());
    ComboBox2->addItems(printers);
    // The files come after the printers, and are there without any printer.
    ComboBox2->addItems({pdfEntry(), pngEntry()});
    ComboBox2->setCurrentIndex(-1);
    ComboBox2->setEditText(TForm3::tr("принтеры"));

    ProgressPercent = 0;
    RegionHalfWidth = 10;
    RegionHalfHeight = 10;
    setShape(PreviewGeometry::shapeEllipse(outerSize(), RegionHalfWidth, RegionHalfHeight), true);

    resize(CreatedClientSize);
    layoutControls();
    ZoomDivisor = 1;

    const QDate today = Clock::today();
    SE_Year->setValue(today.year());

    CB_Manz->addItems(MonthSheet::monthNames());
    CB_Manz->setCurrentIndex(today.month() - 1);
}

void TForm3::Timer1Timer()
{
    RegionHalfWidth += 4;
    RegionHalfHeight += 4;
    const QSize outer = outerSize();
    setShape(PreviewGeometry::shapeEllipse(outer, RegionHalfWidth, RegionHalfHeight), true);
    if (PreviewGeometry::animationDone(outer, RegionHalfWidth, RegionHalfHeight))
        Timer1->stop();
    if (RegionHalfWidth == BuildHalfWidth)
        SpeedButton2Click();
    letEventsRun();
}

void TForm3::FormResize()
{
    if (RegionHalfWidth >= RectangleHalfWidth)
        setShape(QRect(QPoint(0, 0), outerSize()), false);
}

void TForm3::SpeedButton1Click()
{
    if (m_buildRunning)
        return;
    BuildScope scope(*this);
    SheetComposer composer = makeComposer();
    gridStep(composer);
}

// The sheet is composed from what the main window shows; the progress text
// counts the days, and events run while the days go by.
SheetComposer TForm3::makeComposer()
{
    SheetRequest request = m_host.sheetRequest();
    request.year = currentYear();
    request.monthIndex = CB_Manz->currentIndex();
    SheetComposer::Callbacks callbacks;
    callbacks.yield = letEventsRun;
    callbacks.dayDone = [this] {
        ProgressPercent += MonthSheet::ProgressStep;
        Label1->setText(QStringLiteral("%1 %").arg(ProgressPercent));
        Label1->adjustSize();
        updateScrollRange();   // the scrolled area holds the whole text
    };
    return SheetComposer(request, callbacks);
}

void TForm3::gridStep(SheetComposer &composer)
{
    const MonthSheet::Month &m = composer.month();
    m_builtMonth = m;
    for (int n = 11; n <= 62; ++n)
        delete findChild<QLabel *>(QStringLiteral("N%1").arg(n), Qt::FindDirectChildrenOnly);

    PaintBox1->hide();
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

    PaintBox1->setAccessibleName(withMonth(sheetName(), m));
    PaintBox1->show();
    PaintBox1->update();
    updateScrollRange();
}

void TForm3::SpeedButton2Click()
{
    if (m_buildRunning)
        return;
    BuildScope scope(*this);

    Label1->show();
    updateScrollRange();
    // The progress text goes when the build ends, even when it fails half-way.
    const auto progressDone = qScopeGuard([this] {
        Label1->hide();
        ProgressPercent = 0;
        updateScrollRange();
    });
    SheetComposer composer = makeComposer();
    gridStep(composer);
    composer.paintChartAndLegend(m_canvas);
    m_recipe.chart = true;
    PaintBox1->update();
    m_host.showSheetAftermath(composer.aftermath());
}

void TForm3::writeCreditLine()
{
    SheetComposer::paintCreditLine(m_canvas);
    m_recipe.creditLine = true;
    PaintBox1->update();
}

void TForm3::setSheetMonth(int year, int monthIndex)
{
    SE_Year->setValue(year);
    CB_Manz->setCurrentIndex(monthIndex);
}

void TForm3::SpeedButton4Click()
{
    // A PDF file's page is all printable; PNG has no page and goes by the printer.
    const QSize area = m_output == Output::PdfFile ? SheetFile::pdfPageMm()
                                                   : Printer::instance().printableAreaMm();
    const QSize size = PreviewGeometry::scaledCopySize(area, UiFont::ScreenDpi, ZoomDivisor);
    Image1->resize(size);
    // The copy is smaller than the sheet: a scaled screen's device pixels
    // take more of the sheet's pixels, never an enlarged copy.
    const auto reduced = [sheet = m_sheet](QSize size) {   // shared until the sheet is drawn on
        QImage bitmap(size, QImage::Format_RGB32);
        bitmap.fill(Qt::white);
        Canvas canvas(bitmap);
        canvas.stretchDraw(QRect(QPoint(0, 0), size), sheet, QRect(0, 0, MonthSheet::Width, MonthSheet::Height));
        return bitmap;
    };
    Image1->setPicture(reduced(size), [reduced, size](qreal ratio) {
        QImage sharp = reduced(QSize(int(std::ceil(size.width() * ratio)), int(std::ceil(size.height() * ratio))));
        sharp.setDevicePixelRatio(ratio);
        return sharp;
    });
    // The copy stays as made while later builds change the sheet.
    Image1->setAccessibleName(withMonth(copyName(), m_builtMonth));
    updateScrollRange();
}
