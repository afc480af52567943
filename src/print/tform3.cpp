// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tform3.h"
#include "canvas.h"
#include "clock.h"
#include "creditline.h"
#include "datetime.h"
#include "errorbox.h"
#include "imagebox.h"
#include "monthsheet.h"
#include "previewgeometry.h"
#include "printer.h"
#include "savedialog.h"
#include "sheethost.h"
#include "sheetview.h"
#include "syscolors.h"
#include "tpanel_tavo.h"
#include "tqexellipsebutton.h"
#include "uifont.h"
#include "windowframe.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegion>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTimer>
#include <QToolButton>

namespace {

// The index a classic combo box reports: the chosen entry, or -1 once text
// has been typed into its edit field.
int itemIndex(const QComboBox *box)
{
    const int index = box->currentIndex();
    if (index >= 0 && box->isEditable() && box->currentText() != box->itemText(index))
        return -1;
    return index;
}

void letEventsRun()
{
    QCoreApplication::processEvents();
}

bool isWeekend(double date)
{
    const int day = DateTime::dayOfWeek(date);
    return day == 1 || day == 7;
}

// What a screen reader calls the sheet and its copy: the month they show,
// once there is one.
const QString SheetName = QStringLiteral("Лист месяца");
const QString CopyName = QStringLiteral("Копия листа месяца");

QString withMonth(const QString &name, const MonthSheet::Month &m)
{
    if (m.month < 1)
        return name;
    return QStringLiteral("%1: %2 %3").arg(name, MonthSheet::monthNames().value(m.month - 1)).arg(m.year);
}

} // namespace

// Marks a build as running, for the window and for the main window, until
// the build ends however it ends.
class TForm3::BuildScope
{
public:
    explicit BuildScope(TForm3 &form) : m_form(form)
    {
        m_form.m_buildRunning = true;
        m_form.m_host.setSheetBuildRunning(true);
    }
    ~BuildScope()
    {
        m_form.m_buildRunning = false;
        m_form.m_host.setSheetBuildRunning(false);
    }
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
    m_sheet.fill(Qt::white);
    setWindowTitle(QStringLiteral("Предпросмотр и Печать"));
    setFont(UiFont::font(8));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, SysColor::infoBk());
    setPalette(pal);
    setAutoFillBackground(true);
    setSizeGripEnabled(false);
    resize(DesignedClientSize);

    createControls();
    connectHandlers();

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
    qexEllipseButton1->setCaption(QStringLiteral("Предпросмотр"));

    qexEllipseButton2 = new TqexEllipseButton(tpanel_tavo1);
    qexEllipseButton2->setObjectName(QStringLiteral("qexEllipseButton2"));
    qexEllipseButton2->setGeometry(104, 0, 50, 34);
    qexEllipseButton2->setColor(SysColor::btnFace());
    qexEllipseButton2->setCaption(QStringLiteral("Печать"));

    tpanel_tavo2 = new tpanel_tavo(tpanel_tavo1);
    tpanel_tavo2->setObjectName(QStringLiteral("tpanel_tavo2"));
    tpanel_tavo2->setGeometry(216, 3, 146, 30);

    L_Y = new QLabel(QStringLiteral("Год"), tpanel_tavo2);
    L_Y->setObjectName(QStringLiteral("L_Y"));
    L_Y->move(2, -2);
    L_Y->adjustSize();

    L_Year = new QLabel(tpanel_tavo2);
    L_Year->setObjectName(QStringLiteral("L_Year"));
    L_Year->move(2, 14);

    L_M = new QLabel(QStringLiteral("Месяц"), tpanel_tavo2);
    L_M->setObjectName(QStringLiteral("L_M"));
    L_M->move(72, -4);
    L_M->adjustSize();

    CB_Manz = new QComboBox(tpanel_tavo2);
    CB_Manz->setObjectName(QStringLiteral("CB_Manz"));
    CB_Manz->setGeometry(41, 8, 96, CB_Manz->sizeHint().height());
    CB_Manz->setMaxVisibleItems(12);
    L_M->setBuddy(CB_Manz);   // a screen reader reads the month with its label

    ComboBox1 = new QComboBox(tpanel_tavo1);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setEditable(true);
    ComboBox1->setInsertPolicy(QComboBox::NoInsert);
    ComboBox1->addItems({QStringLiteral("100%"), QStringLiteral("75%"), QStringLiteral("50%")});
    ComboBox1->setCurrentIndex(1);
    ComboBox1->setGeometry(160, 8, 53, ComboBox1->sizeHint().height());
    // No label stands beside the two boxes. A combo box's name is its text
    // to a screen reader on Linux, so what each box chooses is said as its
    // description, and names its edit field.
    ComboBox1->setAccessibleDescription(QStringLiteral("Вид листа"));
    ComboBox1->lineEdit()->setAccessibleName(ComboBox1->accessibleDescription());

    ComboBox2 = new QComboBox(tpanel_tavo1);
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    ComboBox2->setEditable(true);
    ComboBox2->setInsertPolicy(QComboBox::NoInsert);
    ComboBox2->setGeometry(364, 8, 169, ComboBox2->sizeHint().height());
    ComboBox2->setAccessibleDescription(QStringLiteral("Принтер"));
    ComboBox2->lineEdit()->setAccessibleName(ComboBox2->accessibleDescription());

    Button1 = new QPushButton(QStringLiteral("Принтер"), tpanel_tavo1);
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
    ScrollBox1->setAccessibleName(QStringLiteral("Просмотр листа"));
    ScrollBox1->horizontalScrollBar()->setAccessibleName(QStringLiteral("Прокрутка листа по горизонтали"));
    ScrollBox1->verticalScrollBar()->setAccessibleName(QStringLiteral("Прокрутка листа по вертикали"));

    // Later siblings stand in front: the sheet, its copy, the progress text.
    PaintBox1 = new SheetView(m_sheet, m_scrollContent);
    PaintBox1->setObjectName(QStringLiteral("PaintBox1"));
    PaintBox1->move(0, 0);
    PaintBox1->hide();
    PaintBox1->setAccessibleName(SheetName);

    Image1 = new ImageBox(m_scrollContent);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(8, 8, 153, 185);
    Image1->setAccessibleName(CopyName);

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

int TForm3::currentYear() const
{
    if (m_sheetYear > 0)
        return m_sheetYear;
    return Clock::today().year();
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
    ComboBox2->setEditText(QStringLiteral("принтеры"));

    ProgressPercent = 0;
    RegionHalfWidth = 10;
    RegionHalfHeight = 10;
    setShape(PreviewGeometry::shapeEllipse(outerSize(), RegionHalfWidth, RegionHalfHeight), true);

    resize(CreatedClientSize);
    layoutControls();
    ZoomDivisor = 1;

    const QDate today = Clock::today();
    L_Year->setText(QString::number(today.year()));
    L_Year->adjustSize();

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
    gridStep();
}

void TForm3::gridStep()
{
    using namespace MonthSheet;
    const Month m = month(currentYear(), CB_Manz->currentIndex());
    m_builtMonth = m;
    m_host.changeCurrentDate(DateTime::withDate(m_host.currentDate(), DateTime::toDate(m.firstDay)));

    m_canvas.rectangle(0, 0, Width, Height);

    const QSize anchor = anchorSize();
    const int wa = anchor.width();
    const int ha = anchor.height();
    int i = 0;
    int startColumn = m.startColumn;
    int cellX = FirstRowCellX;
    int y = FirstRowTop;
    int headerX = FirstHeaderX;

    for (int n = 11; n <= 62; ++n)
        delete findChild<QLabel *>(QStringLiteral("N%1").arg(n), Qt::FindDirectChildrenOnly);

    bool complete = false;
    for (int r = 1; r <= 6 && !complete; ++r) {
        for (int c = (r == 1 ? m.startColumn : 1); c <= 7; ++c) {
            ++i;
            m_host.redraw();
            for (const Cycles::Cycle cycle : Cycles::All)
                m_host.rate(cycle);

            auto *a = new QLabel(anchorCaption(), this);
            a->setObjectName(QStringLiteral("N%1%2").arg(r).arg(c));
            a->hide();
            m_host.setCurrentDate(m_host.currentDate() + 1);
            a->setGeometry((wa + ColumnGap) * startColumn + cellX, y, wa, ha);
            cellX = a->x();
            startColumn = 1;
            letEventsRun();

            if (i > m.dayCount) {
                delete a;
                complete = true;
                break;
            }

            PaintBox1->hide();
            m_canvas.setFontSize(12);
            m_canvas.setFontColor(Black);
            // The cell's own day: on 31.12.9999 the date control cannot step
            // on, and "the current date less one" would be the 30th.
            const double day = m.firstDay + (i - 1);
            if (isWeekend(day))
                m_canvas.setFontColor(Red);
            m_canvas.textOut(a->x() + 20, y - 7, DateTime::format(QStringLiteral("d"), day));

            m_canvas.drawIcon(cellX, y + 8, m_host.ratingFace(SheetHost::Cycle::Physical));
            m_canvas.drawIcon(cellX + 12, y + 29, m_host.ratingFace(SheetHost::Cycle::Emotional));
            m_canvas.drawIcon(cellX + 22, y + 8, m_host.ratingFace(SheetHost::Cycle::Intellectual));

            if (DateTime::dayOfWeek(day) == 2) {
                for (int k = 0; k < 7; ++k) {
                    m_canvas.setFontSize(14);
                    m_canvas.setFontColor(isWeekend(day + k) ? Red : Black);
                    m_canvas.textOut(headerX, HeaderTop, DateTime::format(QStringLiteral("ddd"), day + k));
                    headerX += HeaderStep;
                    letEventsRun();
                }
                headerX = LaterHeaderX;
                m_canvas.setFontSize(12);
                m_canvas.setFontColor(Black);
                letEventsRun();
            }

            ProgressPercent += ProgressStep;
            Label1->setText(QStringLiteral("%1 %").arg(ProgressPercent));
            Label1->adjustSize();
            updateScrollRange();   // the scrolled area holds the whole text
        }
        if (complete)
            break;
        y += ha + RowGap;
        cellX = LaterRowCellX;
        startColumn = 1;
        letEventsRun();
    }

    PaintBox1->setAccessibleName(withMonth(SheetName, m));
    PaintBox1->show();
    PaintBox1->update();
    updateScrollRange();
}

void TForm3::SpeedButton2Click()
{
    using namespace MonthSheet;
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
    gridStep();

    const QDate sixteenth(currentYear(), CB_Manz->currentIndex() + 1, 16);
    const auto height = static_cast<std::uint16_t>(m_host.outerHeight());
    const auto width = static_cast<std::uint16_t>(m_host.outerWidth());
    m_host.setOuterWidth(ChartOuterWidth);
    m_host.setOuterHeight(ChartOuterHeight);
    m_host.setDaysShown(ChartDaysShown);
    m_host.setCurrentDate(DateTime::withDate(m_host.currentDate(), sixteenth));
    m_host.copyChart(m_sheet);

    m_canvas.setFontSize(14);
    m_canvas.setFontColor(Blue);
    const QString heading = m_host.windowCaption();
    m_canvas.textOut(centredLeft(m_canvas.textWidth(heading)), 2, heading);

    m_canvas.setFontColor(Red);
    const QString monthLine = L_M->text() + QLatin1Char(' ') + CB_Manz->currentText();
    m_canvas.textOut(centredLeft(m_canvas.textWidth(monthLine)), 22, monthLine);

    m_canvas.setFontColor(White);
    const auto entries = legend(m_host.cycleCaption(SheetHost::Cycle::Physical),
                                m_host.cycleCaption(SheetHost::Cycle::Emotional),
                                m_host.cycleCaption(SheetHost::Cycle::Intellectual));
    for (const LegendEntry &e : entries) {
        m_canvas.setBrushColor(e.brush);
        m_canvas.ellipse(e.ellipse.x(), e.ellipse.y(), e.ellipse.x() + e.ellipse.width(),
                         e.ellipse.y() + e.ellipse.height());
        m_canvas.textOut(e.textAt.x(), e.textAt.y(), e.text);
    }

    m_canvas.setFontSize(6);
    m_canvas.setBrushColor(White);
    m_canvas.setFontColor(Black);
    PaintBox1->update();

    m_host.setOuterHeight(height);
    m_host.setOuterWidth(width);
    m_host.setDaysShown(DaysShownAfter);
}

void TForm3::writeCreditLine()
{
    m_canvas.textOut(MonthSheet::CreditLineAt.x(), MonthSheet::CreditLineAt.y(),
                     PrintSettings::creditLine());
    PaintBox1->update();
}

void TForm3::setSheetMonth(int year, int monthIndex)
{
    m_sheetYear = year;
    L_Year->setText(QString::number(year));
    L_Year->adjustSize();
    CB_Manz->setCurrentIndex(monthIndex);
}

void TForm3::SpeedButton3Click()
{
    if (m_output == Output::PdfFile)
        return printToFile(SheetFile::Format::Pdf);
    if (m_output == Output::PngFile)
        return printToFile(SheetFile::Format::Png);
    writeCreditLine();
    Printer &printer = Printer::instance();
    const QRect page = PreviewGeometry::pageRect(printer.pageSizePixels());
    printer.printPage(page, m_sheet);
}

// The sheet as a file: the PDF like a printed page, credit line included; the
// PNG the sheet as the window shows it. Cancelling the dialog changes nothing.
void TForm3::printToFile(SheetFile::Format format)
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::homePath();
    // Named after the month on the sheet (the chosen one before any build).
    const MonthSheet::Month shown = m_builtMonth.month > 0
        ? m_builtMonth : MonthSheet::month(currentYear(), CB_Manz->currentIndex());
    const QString proposed = QDir(folder).filePath(SheetFile::proposedName(
        m_host.personName(), MonthSheet::monthNames().value(shown.month - 1), shown.year, format));
    const QString suffix = SheetFile::suffix(format);
    const QString path = SaveDialog::ask(
        this, QStringLiteral("Сохранить лист в файл %1").arg(suffix.toUpper()), proposed,
        QStringLiteral("Файлы %1 (*.%2)").arg(suffix.toUpper(), suffix), suffix);
    if (path.isEmpty())
        return;
    if (format == SheetFile::Format::Pdf)
        writeCreditLine();
    SheetFile::write(path, m_sheet, format);
}

void TForm3::SpeedButton4Click()
{
    // A PDF file's page is all printable; PNG has no page and goes by the printer.
    const QSize area = m_output == Output::PdfFile ? SheetFile::pdfPageMm()
                                                   : Printer::instance().printableAreaMm();
    const QSize size = PreviewGeometry::scaledCopySize(area, UiFont::ScreenDpi, ZoomDivisor);
    Image1->resize(size);
    QImage bitmap(size, QImage::Format_RGB32);
    bitmap.fill(Qt::white);
    Canvas canvas(bitmap);
    canvas.stretchDraw(QRect(QPoint(0, 0), size), m_sheet,
                       QRect(0, 0, MonthSheet::Width, MonthSheet::Height));
    Image1->setPicture(bitmap);
    // The copy stays as made while later builds change the sheet.
    Image1->setAccessibleName(withMonth(CopyName, m_builtMonth));
    updateScrollRange();
}

void TForm3::ComboBox1Change()
{
    const int index = itemIndex(ComboBox1);
    Image1->show();
    PaintBox1->hide();
    if (index == 0)
        ZoomDivisor = 1;
    if (index == 1) {
        Image1->hide();
        PaintBox1->show();
    }
    if (index == 2)
        ZoomDivisor = 2;
    updateScrollRange();
    SpeedButton4Click();
}

// A file entry is no printer: the printer object goes back to the system's
// default, as when text is typed into the box.
void TForm3::Button1Click()
{
    const int index = itemIndex(ComboBox2);
    m_output = Output::Printer;
    if (index == m_printerCount)
        m_output = Output::PdfFile;
    else if (index == m_printerCount + 1)
        m_output = Output::PngFile;
    Printer::instance().setPrinterIndex(m_output == Output::Printer ? index : -1);
}
