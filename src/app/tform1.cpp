// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tform1.h"

#include "chartsurface.h"
#include "clock.h"
#include "cycles.h"
#include "dateedit.h"
#include "datetime.h"
#include "errorbox.h"
#include "errors.h"
#include "faces.h"
#include "formchart.h"
#include "formdates.h"
#include "imagebox.h"
#include "monthsheet.h"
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
#include <QScopeGuard>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr double BirthFormValue = FormDates::BirthValue;
constexpr double CurrentFormValue = FormDates::CurrentValue;

const QString AppTitle = QStringLiteral("Биоритмы");

using Cycles::Cycle;
// The orders in which the handlers rate the three cycles.
constexpr Cycle TodayOrder[3] = {Cycle::Intellectual, Cycle::Physical, Cycle::Emotional};
constexpr Cycle DateChangeOrder[3] = {Cycle::Emotional, Cycle::Intellectual, Cycle::Physical};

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
    // The window's own words need no shaping; the person box decides for the
    // names it shows.
    setFont(UiFont::ownTextFont(8));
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
    m_chart = std::make_unique<FormChart>(*Surface);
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

    QFont bold = UiFont::ownTextFont(8, true);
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
    Label11 = makeLabel(Panel1, "Label11", QStringLiteral("Эмоциональный"), 86, 71);
    Label12 = makeLabel(Panel1, "Label12", QStringLiteral("Интелектуальный"), 192, 71);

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

    m_cycles[int(Cycle::Physical)] = {Image6, Label3, Label10, Bevel2};
    m_cycles[int(Cycle::Emotional)] = {Image7, Label6, Label11, Bevel3};
    m_cycles[int(Cycle::Intellectual)] = {Image8, Label7, Label12, Bevel4};
    for (const Cycle cycle : Cycles::All)
        setTextColor(view(cycle).caption, QColor(QRgb(Cycles::colour(cycle))));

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
    for (const CycleView &cycle : m_cycles)
        cycle.rating->setAccessibleName(cycle.frame->toolTip());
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
    for (DateEdit *date : {DateTimePicker1, DateTimePicker2})
        connect(date, &DateEdit::userChanged, this, guarded([this] { DateTimePicker1Change(); }));
    connect(CB_Fio, &TPersonBox::personPicked, this, guarded([this] { CB_FioChange(); }));
    for (SpinEdit *spin : {SpinEdit1, SpinEdit2})
        connect(spin, &SpinEdit::changed, this, guarded([this] { SpinEdit1Change(); }));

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
    CB_FioChange();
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
    rateInOrder(TodayOrder);
}

void TForm1::SB1Click(QObject *sender)
{
    const double value = DateTimePicker2->value();
    if (sender && sender->objectName() == QLatin1String("SB1"))
        DateTimePicker2->setValue(value + 1);
    else
        DateTimePicker2->setValue(value - 1);
    Image11Paint();
    rateInOrder(DateChangeOrder);
}

void TForm1::DateTimePicker1Change()
{
    setWindowTitle(AppTitle + QStringLiteral("  ") + CB_Fio->selectedText() + QStringLiteral(" (")
                   + DateTime::format(QStringLiteral("dd/mm/yyy"), DateTimePicker1->value()) + QStringLiteral(")"));
    CB_Fio->selectedPerson().BirthDate = DateTimePicker1->value();
    Image11Paint();
    rateInOrder(DateChangeOrder);
}

void TForm1::rateInOrder(const Cycle (&order)[3])
{
    for (const Cycle cycle : order)
        rate(cycle);
}

void TForm1::CB_FioChange()
{
    DateTimePicker1->setDateKeepingTime(DateTime::toDate(CB_Fio->selectedPerson().BirthDate));
    DateTimePicker1Change();
}

void TForm1::SpinEdit1Change()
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
    checkAlgorithmItem(item);
}

// Checking one item of the group unchecks the other.
void TForm1::checkAlgorithmItem(QAction *item)
{
    const QSignalBlocker quiet6(N6);
    const QSignalBlocker quiet7(N7);
    item->setChecked(true);
    (item == N6 ? N7 : N6)->setChecked(false);
}

void TForm1::Menu_aboutExecute()
{
    TForm2 about(this);
    about.exec();
}

void TForm1::Menu_printExecute()
{
    TForm3 preview(*this, this);
    preview.exec();
}

void TForm1::Add_NameExecute()
{
    {
        TF_add editor(*CB_Fio, this);
        editor.setAddCheck([this](const TFIO &person) {
            Settings::State state = settingsNow();
            state.persons.append({DateTime::toDate(person.BirthDate), person.FullName()});
            m_settings.checkRoom(state);
        });
        editor.exec();
    }
    afterPersonsEditor();
}

void TForm1::afterPersonsEditor()
{
    // The editor may have deleted or changed the person shown: bring the
    // birth-date control and the caption in step with the selected person, as
    // picking that person would. With no person left, leave them as they are.
    if (CB_Fio->selectedIndex() >= 0)
        CB_FioChange();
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
    ChartInput in;
    in.birthDate = DateTimePicker1->value();
    in.currentDate = DateTimePicker2->value();
    in.daysShown = DaysShown;
    in.periods = {PhysPeriod, EmoPeriod, IntelPeriod};
    in.infoBk = SysColor::infoBk();
    in.windowText = SysColor::windowText();
    QImage *sheet = ChartTarget == MonthSheet::ChartTargetSheet ? m_printSheet : nullptr;
    const ChartOutput out = m_chart->redraw(in, palette().color(QPalette::Window), sheet);

    DayWidth = out.dayWidth;
    Label2->setText(QString::number(out.daysLived));
    Label2->adjustSize();
    for (const Cycle cycle : Cycles::All)
        view(cycle).phase->setText(QString::number(out.phases[int(cycle)]));
    PhysPhase = out.shifts[int(Cycle::Physical)];
    EmoPhase = out.shifts[int(Cycle::Emotional)];
    IntelPhase = out.shifts[int(Cycle::Intellectual)];

    // What a screen reader says of the chart: the day on its centre line, the
    // days shown and the three phases.
    Surface->setAccessibleName(QStringLiteral("График биоритмов на ")
                               + DateTime::format(QStringLiteral("dd/mm/yyy"), in.currentDate));
    QStringList phases;
    for (const CycleView &cycle : m_cycles)
        phases << cycle.caption->text().toLower() + u' ' + cycle.phase->text();
    Surface->setAccessibleDescription(QStringLiteral("Дней показа: %1; фазы: %2")
                                          .arg(QString::number(out.daysShown), phases.join(QStringLiteral(", "))));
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
        image->setAccessibleName(ratingName(image) + QStringLiteral(": ")
                                 + QString::fromUtf8(Potential::word(Potential::Level(*level))));
    }
}

QString TForm1::ratingName(const ImageBox *image) const
{
    for (const CycleView &cycle : m_cycles)
        if (cycle.rating == image)
            return cycle.frame->toolTip();
    return {};
}

// ---------------------------------------------------------- the settings

void TForm1::LoadSettings()
{
    const Settings::State state = m_settings.read();

    // The two flags are one radio group; the rule that picks the algorithm
    // from them is the settings file's.
    if (Settings::standardAlgorithm(state))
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
    m_settings.save(collectSettings());
}

// The persons and the menu's choices as the settings file keeps them; the
// chosen algorithm's periods are set and drawn once more on the way.
Settings::State TForm1::collectSettings()
{
    if (N6->isChecked())
        N6Click();
    else
        N7Click();
    return settingsNow();
}

Settings::State TForm1::settingsNow() const
{
    Settings::State state;
    state.showBirth = N4->isChecked();
    state.easy = N6->isChecked();
    state.hard = N7->isChecked();
    for (int i = 0; i < CB_Fio->personCount(); ++i) {
        const TFIO &person = CB_Fio->person(i);
        state.persons.append({DateTime::toDate(person.BirthDate), person.FullName()});
    }
    state.line = CB_Fio->selectedIndex();
    return state;
}

void TForm1::saveWithoutQuestions()
{
    m_settings.saveWithoutQuestions([this] { return collectSettings(); });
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
    event->setAccepted(m_settings.saveAtClose([this] { FormClose(); }));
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

void TForm1::changeCurrentDate(double value)
{
    DateTimePicker2->setValue(value);
    DateTimePicker1Change();
}

void TForm1::rate(Cycle cycle)
{
    ShowPotential(Cycles::wholeLength(cycle), view(cycle).rating, view(cycle).phase);
}

QImage TForm1::ratingFace(Cycle cycle) const
{
    return view(cycle).rating->picture();
}

QString TForm1::cycleCaption(Cycle cycle) const
{
    return view(cycle).caption->text();
}

// Setting the spin edit from code runs its change handler when the value changes.
void TForm1::setDaysShown(int days)
{
    SpinEdit2->setValue(days);
}

// Two redraws, as the days-shown handler, while the chart target is the
// sheet: each one copies the chart onto it.
void TForm1::copyChart(QImage &sheet)
{
    m_printSheet = &sheet;
    const auto forget = qScopeGuard([this] { m_printSheet = nullptr; });
    ChartTarget = MonthSheet::ChartTargetSheet;
    SpinEdit1Change();
    SpinEdit1Change();
    ChartTarget = MonthSheet::ChartTargetScreen;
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
