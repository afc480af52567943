// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tform1.h"

#include "chartpainter.h"
#include "canvas.h"
#include "chartsurface.h"
#include "clock.h"
#include "cycles.h"
#include "dateedit.h"
#include "datetime.h"
#include "errorbox.h"
#include "errors.h"
#include "faces.h"
#include "formdates.h"
#include "imagebox.h"
#include "inifile.h"
#include "personbox.h"
#include "potential.h"
#include "settings.h"
#include "spinedit.h"
#include "syscolors.h"
#include "tf_add.h"
#include "tform1accessible.h"
#include "tform2.h"
#include "tform3.h"
#include "tqexellipsebutton.h"
#include "uifont.h"
#include "windowframe.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <cstdio>

namespace {

constexpr double BirthFormValue = FormDates::BirthValue;
constexpr double CurrentFormValue = FormDates::CurrentValue;

const QString AppTitle = QStringLiteral("Биоритмы");

QLabel *makeLabel(QWidget *parent, const char *name, const QString &text, int x, int y)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->move(x, y);
    label->adjustSize();
    return label;
}

void setTextColor(QWidget *w, const QColor &color)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, color);
    p.setColor(QPalette::Text, color);
    w->setPalette(p);
}

void setBaseColor(QWidget *w, const QColor &color)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Base, color);
    p.setColor(QPalette::Button, color);
    w->setPalette(p);
}

QToolButton *makeSpeedButton(QWidget *parent, const char *name, const QString &text, const QRect &r)
{
    auto *b = new QToolButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setText(text);
    b->setGeometry(r);
    b->setFocusPolicy(Qt::NoFocus);
    b->setAutoRaise(true);
    return b;
}

// A raised bevel: a whole frame, or only its right or left line.
QFrame *makeBevel(QWidget *parent, const char *name, QFrame::Shape shape, const QRect &r)
{
    auto *b = new QFrame(parent);
    b->setObjectName(QLatin1String(name));
    b->setFrameShape(shape);
    b->setFrameShadow(QFrame::Raised);
    b->setGeometry(r);
    return b;
}

// The hint of a rating's frame: what the rating is to a screen reader.
QString ratingHint(const TForm1 &form, const ImageBox *image)
{
    if (image == form.Image6)
        return form.Bevel2->toolTip();
    if (image == form.Image7)
        return form.Bevel3->toolTip();
    if (image == form.Image8)
        return form.Bevel4->toolTip();
    return {};
}

// A raised bevel that covers the whole box r but draws only a line at its
// right edge; its hint shows anywhere over the box.
QFrame *makeRightLineBevel(QWidget *parent, const char *name, const QRect &r, const QString &hint)
{
    constexpr int LineWidth = 2;
    QFrame *b = makeBevel(parent, name, QFrame::VLine, r);
    b->setFrameRect(QRect(r.width() - LineWidth, 0, LineWidth, r.height()));
    b->setToolTip(hint);
    return b;
}

} // namespace

TForm1::TForm1(QWidget *parent) : QWidget(parent)
{
    TForm1Accessible::install();
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QString(28, u' ') + AppTitle);
    setFont(UiFont::font(8));
    QPalette p = palette();
    p.setColor(QPalette::Window, SysColor::btnFace());
    setPalette(p);
    setAutoFillBackground(true);
    setAttribute(Qt::WA_AlwaysShowToolTips);

    createControls();
    createMenuAndActions();
    connectHandlers();

    resize(FormClientSize);
    setMinimumSize(WMGetMinMaxInfo() - QSize(FrameWidth, FrameHeight));
    // Centred by the form's outer size, its title bar kept on a small screen.
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect desk = screen->availableGeometry();
        move(WindowFrame::centredTopLeft(FormClientSize + QSize(FrameWidth, FrameHeight), desk, desk));
    }

    ErrorBox::guard([this] { FormCreate(); });
}

TForm1::~TForm1() = default;

void TForm1::createControls()
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    Surface = new ChartSurface(this);
    Surface->setMinimumHeight(ChartSurface::HeaderHeight + ChartSurface::StripHeight);
    PB1 = Surface->PB1();
    Image11 = Surface->Image11();
    PB2 = Surface->PB2();
    layout->addWidget(Surface, 1);

    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFixedHeight(PanelHeight);
    layout->addWidget(Panel1);

    // The bevels come first so that everything else lies in front of them.
    Bevel1 = makeBevel(Panel1, "Bevel1", QFrame::Panel, QRect(0, PanelHeight - 44, FormClientSize.width(), 44));
    Bevel2 = makeRightLineBevel(Panel1, "Bevel2", QRect(0, 73, 80, 42), QStringLiteral("Физический потенциал"));
    Bevel3 = makeRightLineBevel(Panel1, "Bevel3", QRect(80, 74, 104, 42), QStringLiteral("Эмоциональный потенциал"));
    Bevel4 = makeRightLineBevel(Panel1, "Bevel4", QRect(185, 74, 103, 42),
                                QStringLiteral("Интелектуальный потенциал"));
    Bevel5 = makeBevel(Panel1, "Bevel5", QFrame::VLine, QRect(344, 74, 2, 42));

    Label15 = makeLabel(Panel1, "Label15", QStringLiteral("Ваше имя"), 16, 2);
    CB_Fio = new TPersonBox(Panel1);
    CB_Fio->setObjectName(QStringLiteral("CB_Fio"));
    CB_Fio->setGeometry(2, 16, 102, 21);
    setBaseColor(CB_Fio, SysColor::infoBk());

    SpeedButton2 = makeSpeedButton(Panel1, "SpeedButton2", QStringLiteral("+"), QRect(104, 18, 17, 17));

    Label5 = makeLabel(Panel1, "Label5", QStringLiteral("текущая дата"), 152, 0);
    DateTimePicker2 = new DateEdit(Panel1);
    DateTimePicker2->setObjectName(QStringLiteral("DateTimePicker2"));
    DateTimePicker2->setGeometry(144, 16, 89, 21);
    DateTimePicker2->setValue(CurrentFormValue);
    setBaseColor(DateTimePicker2, SysColor::infoBk());

    Label9 = makeLabel(Panel1, "Label9", QStringLiteral("число дней показа"), 240, 3);
    SpinEdit2 = new SpinEdit(Panel1);
    SpinEdit2->setObjectName(QStringLiteral("SpinEdit2"));
    SpinEdit2->setGeometry(272, 16, 41, 22);
    SpinEdit2->setRange(2, 30);
    {
        const QSignalBlocker quiet(SpinEdit2);
        SpinEdit2->setValue(7);
    }
    SpinEdit2->setToolTip(QStringLiteral("Число дней показываемое на экране"));
    setBaseColor(SpinEdit2, SysColor::infoBk());

    Label4 = makeLabel(Panel1, "Label4", QStringLiteral("Дата вашего рождения"), 0, 35);
    DateTimePicker1 = new DateEdit(Panel1);
    DateTimePicker1->setObjectName(QStringLiteral("DateTimePicker1"));
    DateTimePicker1->setGeometry(11, 47, 79, 20);
    DateTimePicker1->setValue(BirthFormValue);
    DateTimePicker1->setToolTip(QStringLiteral("Введите дату вашего рождения"));
    setBaseColor(DateTimePicker1, SysColor::infoBk());

    QFont bold = UiFont::font(8, true);
    SB2 = makeSpeedButton(Panel1, "SB2", QStringLiteral("<"), QRect(121, 39, 23, 22));
    SB2->setFont(bold);
    SB2->setToolTip(QStringLiteral("На 1 день назад"));
    Button1 = new QPushButton(QStringLiteral("Сегодня"), Panel1);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(144, 39, 75, 22);
    SB1 = makeSpeedButton(Panel1, "SB1", QStringLiteral(">"), QRect(219, 39, 23, 22));
    SB1->setFont(bold);
    SB1->setToolTip(QStringLiteral("На 1 день в перед"));

    Label8 = makeLabel(Panel1, "Label8", QStringLiteral("Масштаб"), 248, 36);
    Label8->hide();
    SpinEdit1 = new SpinEdit(Panel1);
    SpinEdit1->setObjectName(QStringLiteral("SpinEdit1"));
    SpinEdit1->setGeometry(240, 49, 49, 22);
    SpinEdit1->setRange(1, 100);
    {
        const QSignalBlocker quiet(SpinEdit1);
        SpinEdit1->setValue(40);
    }
    SpinEdit1->hide();

    qexEllipseButton1 = new TqexEllipseButton(Panel1);
    qexEllipseButton1->setObjectName(QStringLiteral("qexEllipseButton1"));
    qexEllipseButton1->setGeometry(264, 37, 57, 31);
    qexEllipseButton1->setCaption(QStringLiteral("Печать"));
    qexEllipseButton2 = new TqexEllipseButton(Panel1);
    qexEllipseButton2->setObjectName(QStringLiteral("qexEllipseButton2"));
    qexEllipseButton2->setGeometry(310, 29, 25, 24);
    qexEllipseButton2->setFont(bold);
    qexEllipseButton2->setCaption(QStringLiteral("?"));

    // The five faces, hidden; the ratings, the icon animation and the month
    // sheet copy them from here.
    const int faceTops[5] = {8, 16, 24, 40, 56};
    ImageBox **faces[5] = {&Image1, &Image2, &Image3, &Image4, &Image5};
    for (int i = 0; i < 5; ++i) {
        auto *image = new ImageBox(Panel1);
        image->setObjectName(QStringLiteral("Image%1").arg(i + 1));
        image->setGeometry(320, faceTops[i], 32, 32);
        image->setPicture(Faces::face(i + 1));
        image->hide();
        *faces[i] = image;
    }

    Label14 = makeLabel(Panel1, "Label14", QStringLiteral("Потенциал"), 144, 61);

    Label10 = makeLabel(Panel1, "Label10", QStringLiteral("Физический"), 8, 72);
    setTextColor(Label10, QColor(255, 0, 0));
    Label11 = makeLabel(Panel1, "Label11", QStringLiteral("Эмоциональный"), 86, 71);
    setTextColor(Label11, QColor(0, 128, 0));
    Label12 = makeLabel(Panel1, "Label12", QStringLiteral("Интелектуальный"), 192, 71);
    setTextColor(Label12, QColor(0, 0, 255));

    const struct { ImageBox **image; const char *name; int x; } ratings[3] = {
        {&Image6, "Image6", 22}, {&Image7, "Image7", 111}, {&Image8, "Image8", 214}};
    for (const auto &r : ratings) {
        auto *image = new ImageBox(Panel1);
        image->setObjectName(QLatin1String(r.name));
        image->setGeometry(r.x, 82, 30, 30);
        image->setStretchProportional(true);
        image->setAutoSize(true);   // a 32 x 32 face is shown one to one
        *r.image = image;
    }

    Label3 = makeLabel(Panel1, "Label3", QStringLiteral("Label3"), 6, 95);
    Label3->hide();
    Label6 = makeLabel(Panel1, "Label6", QStringLiteral("Label6"), 94, 95);
    Label6->hide();
    Label7 = makeLabel(Panel1, "Label7", QStringLiteral("Label7"), 192, 95);
    Label7->hide();

    Label1 = makeLabel(Panel1, "Label1", QStringLiteral("Прошло"), 296, 73);
    Label2 = makeLabel(Panel1, "Label2", QStringLiteral("0"), 304, 88);
    Label13 = makeLabel(Panel1, "Label13", QStringLiteral("Дней"), 296, 102);

    // Keyboard order; the hidden SpinEdit1 is never reached.
    setTabOrder(Button1, DateTimePicker1);
    setTabOrder(DateTimePicker1, DateTimePicker2);
    setTabOrder(DateTimePicker2, SpinEdit2);
    setTabOrder(SpinEdit2, CB_Fio);

    // A screen reader names each field by the label above it, and a rating
    // by its frame's hint until it shows a face.
    Label15->setBuddy(CB_Fio);
    Label5->setBuddy(DateTimePicker2);
    Label9->setBuddy(SpinEdit2);
    Label4->setBuddy(DateTimePicker1);
    for (ImageBox *image : {Image6, Image7, Image8})
        image->setAccessibleName(ratingHint(*this, image));
}

void TForm1::createMenuAndActions()
{
    Menu_about = new QAction(QStringLiteral("О программе"), this);
    Menu_about->setObjectName(QStringLiteral("Menu_about"));
    Menu_print = new QAction(QStringLiteral("Печать"), this);
    Menu_print->setObjectName(QStringLiteral("Menu_print"));
    Add_Name = new QAction(QStringLiteral("+ Добавить личность"), this);
    Add_Name->setObjectName(QStringLiteral("Add_Name"));
    Add_Name->setToolTip(QStringLiteral("Добавить личность"));

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    auto item = [this](const char *name, const QString &caption) {
        QAction *a = PopupMenu1->addAction(caption);
        a->setObjectName(QLatin1String(name));
        return a;
    };
    N1 = item("N1", Menu_about->text());
    N2 = item("N2", QStringLiteral("Сведения о системе"));
    N2->setVisible(false);
    N3 = item("N3", Add_Name->text());
    N4 = item("N4", QStringLiteral("Показывать дату рождения"));
    N4->setCheckable(true);
    N4->setChecked(true);
    N5 = item("N5", Menu_print->text());
    N6 = item("N6", QStringLiteral("Стандартный алгоритм"));
    N6->setCheckable(true);
    N6->setChecked(true);
    N7 = item("N7", QStringLiteral("Более точный алгоритм"));
    N7->setCheckable(true);

    // The pop-up menu opens on the three strips and the panel.
    for (QWidget *w : {static_cast<QWidget *>(Surface), PB1, Image11, PB2, Panel1}) {
        w->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(w, &QWidget::customContextMenuRequested, this,
                [this, w](const QPoint &pos) { PopupMenu1->popup(w->mapToGlobal(pos)); });
    }

    qexEllipseButton1->setAction(Menu_print);
    qexEllipseButton2->setAction(Menu_about);
    SpeedButton2->setToolTip(Add_Name->toolTip());

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(700);
}

void TForm1::connectHandlers()
{
    auto guarded = [](auto handler) { return [handler] { ErrorBox::guard(handler); }; };

    connect(Button1, &QPushButton::clicked, this, guarded([this] { Button1Click(); }));
    connect(SB1, &QToolButton::clicked, this, guarded([this] { SB1Click(SB1); }));
    connect(SB2, &QToolButton::clicked, this, guarded([this] { SB1Click(SB2); }));
    connect(DateTimePicker1, &DateEdit::userChanged, this,
            guarded([this] { DateTimePicker1Change(DateTimePicker1); }));
    connect(DateTimePicker2, &DateEdit::userChanged, this,
            guarded([this] { DateTimePicker1Change(DateTimePicker2); }));
    connect(CB_Fio, &TPersonBox::personPicked, this, guarded([this] { CB_FioChange(CB_Fio); }));
    connect(SpinEdit1, &SpinEdit::changed, this, guarded([this] { SpinEdit1Change(SpinEdit1); }));
    connect(SpinEdit2, &SpinEdit::changed, this, guarded([this] { SpinEdit1Change(SpinEdit2); }));

    // Menu items never change their own check marks: the handlers do. Qt has
    // already flipped a checkable item when triggered() arrives, so put it back.
    auto menuHandler = [guarded](QAction *item, auto handler) {
        connect(item, &QAction::triggered, item, [item, handler = guarded(handler)] {
            if (item->isCheckable()) {
                const QSignalBlocker quiet(item);
                item->setChecked(!item->isChecked());
            }
            handler();
        });
    };
    menuHandler(N2, [this] { N2Click(); });
    menuHandler(N4, [this] { N4Click(); });
    menuHandler(N6, [this] { N6Click(); });
    menuHandler(N7, [this] { N7Click(); });
    connect(N1, &QAction::triggered, Menu_about, &QAction::trigger);
    connect(N3, &QAction::triggered, Add_Name, &QAction::trigger);
    connect(N5, &QAction::triggered, Menu_print, &QAction::trigger);
    connect(SpeedButton2, &QToolButton::clicked, Add_Name, &QAction::trigger);

    connect(Menu_about, &QAction::triggered, this, guarded([this] { Menu_aboutExecute(); }));
    connect(Menu_print, &QAction::triggered, this, guarded([this] { Menu_printExecute(); }));
    connect(Add_Name, &QAction::triggered, this, guarded([this] { Add_NameExecute(); }));

    connect(Timer1, &QTimer::timeout, this, guarded([this] { Timer1Timer(); }));
    Timer1->start();

    Surface->onRepaint = [this] { surfaceRepaint(); };
}

// ---------------------------------------------------------------- handlers

void TForm1::FormCreate()
{
    DaysShown = 7;
    LoadSettings();
    CB_FioChange(this);
}

void TForm1::surfaceRepaint()
{
    // While the month sheet is being composed, the current date belongs to it.
    if (m_sheetBuildRunning)
        return;
    ErrorBox::guard([this] { Button1Click(); });
}

void TForm1::Button1Click()
{
    DateTimePicker2->setDateKeepingTime(Clock::today());
    Image11Paint();
    ShowPotential(33, Image8, Label7);
    ShowPotential(23, Image6, Label3);
    ShowPotential(28, Image7, Label6);
}

void TForm1::SB1Click(QObject *sender)
{
    const double value = DateTimePicker2->value();
    if (sender && sender->objectName() == QLatin1String("SB1"))
        DateTimePicker2->setValue(value + 1);
    else
        DateTimePicker2->setValue(value - 1);
    Image11Paint();
    rateAfterDateChange();
}

void TForm1::DateTimePicker1Change(QObject *)
{
    setWindowTitle(AppTitle + QStringLiteral("  ") + CB_Fio->selectedText() + QStringLiteral(" (")
                   + DateTime::format(QStringLiteral("dd/mm/yyy"), DateTimePicker1->value()) + QStringLiteral(")"));
    CB_Fio->selectedPerson().BirthDate = DateTimePicker1->value();
    Image11Paint();
    rateAfterDateChange();
}

// The ratings after a date or person change: emotional, intellectual, physical.
void TForm1::rateAfterDateChange()
{
    ShowPotential(28, Image7, Label6);
    ShowPotential(33, Image8, Label7);
    ShowPotential(23, Image6, Label3);
}

void TForm1::CB_FioChange(QObject *)
{
    DateTimePicker1->setDateKeepingTime(DateTime::toDate(CB_Fio->selectedPerson().BirthDate));
    DateTimePicker1Change(CB_Fio);
}

void TForm1::SpinEdit1Change(QObject *)
{
    DaysShown = SpinEdit2->value();
    DayWidth = SpinEdit1->value();
    Image11Paint();
}

void TForm1::N4Click()
{
    N4->setChecked(!N4->isChecked());
    showBirthDate(N4->isChecked());
}

void TForm1::showBirthDate(bool visible)
{
    DateTimePicker1->setVisible(visible);
    Label4->setVisible(visible);
}

void TForm1::N6Click()
{
    chooseAlgorithm(Cycles::standardPeriods(), N6);
}

void TForm1::N7Click()
{
    chooseAlgorithm(Cycles::precisePeriods(), N7);
}

// Sets the periods, redraws (without rating) and checks the algorithm's item.
void TForm1::chooseAlgorithm(const Cycles::Periods &periods, QAction *item)
{
    PhysPeriod = periods.phys;
    EmoPeriod = periods.emo;
    IntelPeriod = periods.intel;
    Image11Paint();
    setRadioChecked(item, true);
}

void TForm1::setRadioChecked(QAction *item, bool checked)
{
    const QSignalBlocker quiet6(N6);
    const QSignalBlocker quiet7(N7);
    item->setChecked(checked);
    // Checking one item of the group unchecks the other; unchecking touches nothing else.
    if (checked)
        (item == N6 ? N7 : N6)->setChecked(false);
}

void TForm1::Menu_aboutExecute()
{
    auto *about = new TForm2(this);
    about->exec();
    delete about;
}

void TForm1::Menu_printExecute()
{
    auto *preview = new TForm3(*this, this);
    preview->exec();
    delete preview;
}

void TForm1::Add_NameExecute()
{
    auto *editor = new TF_add(*CB_Fio, this);
    editor->exec();
    delete editor;
    afterPersonsEditor();
}

void TForm1::afterPersonsEditor()
{
    // The editor may have deleted or changed the person shown: bring the
    // birth-date control and the caption in step with the selected person, as
    // picking that person would. With no person left, leave them as they are.
    if (CB_Fio->selectedIndex() >= 0)
        CB_FioChange(CB_Fio);
}

void TForm1::Timer1Timer()
{
    ImageBox *frames[5] = {Image1, Image2, Image3, Image4, Image5};
    if (IconFrame >= 1 && IconFrame <= 5)
        SetAppIcon(frames[IconFrame - 1]);
    ++IconFrame;
    if (IconFrame > 5)
        IconFrame = 1;
}

void TForm1::SetAppIcon(ImageBox *image)
{
    QApplication::setWindowIcon(QIcon(QPixmap::fromImage(image->picture())));
}

// ------------------------------------------------------------ the chart

void TForm1::Image11Paint()
{
    Surface->placeStrips();
    const int W = Image11->width();
    const int H = Image11->height();
    const int HB = PB2->height();
    const int HT = PB1->height();

    QImage chart(qMax(W, 1), qMax(H, 1), QImage::Format_RGB32);
    chart.fill(Qt::white);
    QImage strip(qMax(W, 1), HB + 2, QImage::Format_RGB32);
    strip.fill(Qt::white);
    QImage &header = Surface->headerImage();
    if (header.size() != QSize(qMax(W, 1), HT)) {
        header = QImage(qMax(W, 1), HT, QImage::Format_RGB32);
        header.fill(palette().color(QPalette::Window));
    }

    ChartInput in;
    in.birthDate = DateTimePicker1->value();
    in.currentDate = DateTimePicker2->value();
    in.daysShown = DaysShown;
    in.periods = {PhysPeriod, EmoPeriod, IntelPeriod};
    in.infoBk = SysColor::infoBk();
    in.windowText = SysColor::windowText();
    const ChartOutput out = paintChart(in, chart, strip, header);

    DayWidth = out.dayWidth;
    Label2->setText(QString::number(out.daysLived));
    Label2->adjustSize();
    Label3->setText(QString::number(out.phases[0]));
    Label6->setText(QString::number(out.phases[1]));
    Label7->setText(QString::number(out.phases[2]));
    PhysPhase = out.shifts[0];
    EmoPhase = out.shifts[1];
    IntelPhase = out.shifts[2];

    // One copy each: the chart pixel for pixel, the strip squeezed by one row
    // (its last row on screen keeps what it had).
    Surface->chartImage() = chart;
    QImage &shownStrip = Surface->stripImage();
    if (shownStrip.size() != QSize(chart.width(), HB)) {
        shownStrip = QImage(chart.width(), qMax(HB, 1), QImage::Format_RGB32);
        shownStrip.fill(palette().color(QPalette::Window));
    }
    if (HB > 1) {
        Canvas stripCanvas(shownStrip);
        stripCanvas.stretchDraw(QRect(0, 0, W, HB - 1), strip, QRect(0, 0, W, HB));
    }

    if (ChartTarget == 3 && m_printSheet) {
        Canvas sheet(*m_printSheet);
        const int PW = m_printSheet->width();
        sheet.stretchDraw(QRect(QPoint(15, 50), QPoint(PW - 10 - 1, 178 - 1)), chart);
        sheet.stretchDraw(QRect(QPoint(15, 179), QPoint(PW - 10 - 1, 195 - 1)), strip);
    }
    // What a screen reader says of the chart: the day on its centre line, the
    // days shown and the three phases.
    Surface->setAccessibleName(QStringLiteral("График биоритмов на ")
                               + DateTime::format(QStringLiteral("dd/mm/yyy"), in.currentDate));
    Surface->setAccessibleDescription(
        QStringLiteral("Дней показа: %1; фазы: %2 %3, %4 %5, %6 %7")
            .arg(QString::number(out.daysShown),
                 Label10->text().toLower(), Label3->text(),
                 Label11->text().toLower(), Label6->text(),
                 Label12->text().toLower(), Label7->text()));
    Surface->showNewPictures();
}

void TForm1::ShowPotential(int a, ImageBox *image, QLabel *label)
{
    bool ok = false;
    const int v = label->text().toInt(&ok);
    if (!ok)
        throw EConvertError(label->text());
    if (const auto level = Potential::level(a, v)) {
        ImageBox *faces[5] = {Image1, Image2, Image3, Image4, Image5};
        image->setPicture(faces[*level - 1]->picture());
        image->setAccessibleName(ratingHint(*this, image) + QStringLiteral(": ")
                                 + QString::fromUtf8(Potential::word(Potential::Level(*level))));
    }
}

// ---------------------------------------------------------- the settings

void TForm1::LoadSettings()
{
    // Kept until the close: it knows what was read, so that the save neither
    // writes over a file it could not read nor over what another copy wrote.
    m_settings = std::make_unique<IniFile>(Settings::filePath());
    if (m_settings->readFailed())
        ErrorBox::show(m_settings->readFailureMessage());
    const Settings::State state = Settings::load(*m_settings);

    // N6 from the first flag, then N7 from the second; the two are one radio group.
    setRadioChecked(N6, state.easy);
    setRadioChecked(N7, state.hard);
    if (N6->isChecked())
        N6Click();
    else
        N7Click();

    {
        const QSignalBlocker quiet(N4);
        N4->setChecked(state.showBirth);
    }
    showBirthDate(state.showBirth);

    for (const Settings::Person &person : state.persons) {
        auto record = std::make_unique<TFIO>(DateTime::fromDate(person.birth), person.name);
        const QString text = record->FullName();
        CB_Fio->appendPerson(text, std::move(record));
    }
    CB_Fio->setSelectedIndex(state.line);
    if (CB_Fio->selectedIndex() < 0)
        CB_Fio->setSelectedIndex(0);
}

void TForm1::SaveSettings()
{
    storeSettings();
    m_settings->updateFile();
}

// Puts the persons and the menu's choices into the settings, not yet on disk.
void TForm1::storeSettings()
{
    Settings::Saved saved;
    saved.showBirth = N4->isChecked();
    saved.easy = N6->isChecked();
    saved.hard = N7->isChecked();
    if (N6->isChecked())
        N6Click();
    else
        N7Click();
    for (int i = 0; i < CB_Fio->personCount(); ++i) {
        const TFIO &person = CB_Fio->person(i);
        saved.persons.append({DateTime::toDate(person.BirthDate), person.FullName()});
    }
    saved.line = CB_Fio->selectedIndex();

    if (!m_settings)
        m_settings = std::make_unique<IniFile>(Settings::filePath());
    Settings::store(*m_settings, saved);
}

void TForm1::saveWithoutQuestions()
{
    QString failure;
    if (m_settings && m_settings->readFailed()) {
        failure = EIniFileNotRead(m_settings->path(), m_settings->readError()).message();
    } else {
        ErrorBox::attempt([this] {
            storeSettings();
            if (m_settings->isModified() && m_settings->changedOnDisk())
                throw Exception(QStringLiteral("%1 was not saved: another copy of the program changed it since this one read it")
                                    .arg(m_settings->path()));
            m_settings->updateFile();
        }, &failure);
    }
    if (!failure.isEmpty())
        std::fprintf(stderr, "%s\n", failure.toLocal8Bit().constData());
}

void TForm1::resizeEvent(QResizeEvent *event)
{
    // The rating row's frame spans the whole panel.
    Bevel1->setGeometry(0, PanelHeight - 44, width(), 44);
    QWidget::resizeEvent(event);
}

void TForm1::FormClose()
{
    SaveSettings();
}

void TForm1::closeEvent(QCloseEvent *event)
{
    event->setAccepted(closeSavingSettings());
}

// Saves at the close; true when the window may close. A settings file that
// cannot be written keeps the window open with the reason and two ways on:
// retry (after freeing the disk or fixing the rights) or close without
// saving. Either way the file on disk stays as it was.
bool TForm1::closeSavingSettings()
{
    if (m_settings && m_settings->readFailed()) {
        ErrorBox::show(EIniFileNotRead(m_settings->path(), m_settings->readError()).message());
        return true;
    }
    bool overwrite = false;
    for (;;) {
        bool changed = false;
        QString failure;
        if (ErrorBox::attempt([this, overwrite, &changed] {
                storeSettings();
                changed = !overwrite && m_settings->isModified() && m_settings->changedOnDisk();
                if (!changed)
                    FormClose();
            }, &failure) && !changed)
            return true;
        using Choice = ErrorBox::Choice;
        Choice choice;
        if (changed) {
            // Another copy of the program saved since this one read the file.
            // Either answer loses one copy's changes, so Enter does neither.
            choice = ErrorBox::ask(QStringLiteral("Файл настроек %1 изменён после того, как программа его прочитала: "
                                                  "вероятно, его записала другая копия программы. "
                                                  "Перезаписать его списком этого окна?").arg(m_settings->path()),
                                   {Choice::Stay, Choice::Overwrite, Choice::CloseWithoutSaving});
        } else {
            choice = ErrorBox::ask(failure, {Choice::Retry, Choice::CloseWithoutSaving});
        }
        if (choice == Choice::CloseWithoutSaving)
            return true;
        if (choice == Choice::Stay)
            return false;
        overwrite = overwrite || choice == Choice::Overwrite;
    }
}

// ------------------------------------------------------------- SheetHost

double TForm1::currentDate() const
{
    return DateTimePicker2->value();
}

void TForm1::setCurrentDate(double value)
{
    DateTimePicker2->setValue(value);
}

void TForm1::showPotential(Cycle cycle)
{
    switch (cycle) {
    case Cycle::Physical: ShowPotential(23, Image6, Label3); break;
    case Cycle::Emotional: ShowPotential(28, Image7, Label6); break;
    case Cycle::Intellectual: ShowPotential(33, Image8, Label7); break;
    }
}

QImage TForm1::ratingFace(Cycle cycle) const
{
    switch (cycle) {
    case Cycle::Physical: return Image6->picture();
    case Cycle::Emotional: return Image7->picture();
    case Cycle::Intellectual: return Image8->picture();
    }
    return {};
}

QString TForm1::cycleCaption(Cycle cycle) const
{
    switch (cycle) {
    case Cycle::Physical: return Label10->text();
    case Cycle::Emotional: return Label11->text();
    case Cycle::Intellectual: return Label12->text();
    }
    return {};
}

void TForm1::setDaysShownSpin(int days)
{
    SpinEdit2->setValue(days);
}

void TForm1::setOuterWidth(int w)
{
    resize(w - FrameWidth, height());
    if (layout())
        layout()->activate();
}

void TForm1::setOuterHeight(int h)
{
    resize(width(), h - FrameHeight);
    if (layout())
        layout()->activate();
}

QString TForm1::personName() const
{
    return CB_Fio->selectedText();
}
