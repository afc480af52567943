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
#include "roleaccessible.h"
#include "settings.h"
#include "spinedit.h"
#include "syscolors.h"
#include "tf_add.h"
#include "tform2.h"
#include "tform3.h"
#include "tqexellipsebutton.h"
#include "uifont.h"
#include "windowframe.h"
#include "windowsystem.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QScopeGuard>
#include <QTimer>
#include <QToolButton>

namespace {

QString appTitle()
{
    return TForm1::tr("Биоритмы");
}

using Cycles::Cycle;
// The orders in which the handlers rate the three cycles.
constexpr Cycle TodayOrder[3] = {Cycle::Intellectual, Cycle::Physical, Cycle::Emotional};
constexpr Cycle DateChangeOrder[3] = {Cycle::Emotional, Cycle::Intellectual, Cycle::Physical};

} // namespace

TForm1::TForm1(QWidget *parent) : QWidget(parent)
{
    // A window (a frame to AT-SPI) named by its title, where a plain widget
    // would be a filler.
    RoleAccessible::install("TForm1", QAccessible::Window);
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QString(28, u' ') + appTitle());
    // The window's own words need no shaping; the person box decides for the
    // names it shows.
    setFont(UiFont::ownTextFont(8));
    // The window wears the button face, so its words take the button's text.
    QPalette p = palette();
    p.setColor(QPalette::Window, SysColor::btnFace());
    p.setColor(QPalette::WindowText, SysColor::btnText());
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

void TForm1::connectHandlers()
{
    auto guarded = [](auto handler) { return [handler] { ErrorBox::guard(handler); }; };

    connect(Button1, &QPushButton::clicked, this, guarded([this] { Button1Click(); }));
    connect(SB1, &QToolButton::clicked, this, guarded([this] { SB1Click(SB1); }));
    connect(SB2, &QToolButton::clicked, this, guarded([this] { SB1Click(SB2); }));
    for (DateEdit *date : {DateTimePicker1, DateTimePicker2})
        connect(date, &DateEdit::userChanged, this, guarded([this] { DateTimePicker1Change(); }));
    // The box shows the list; a pick selects in the list, which the box follows.
    CB_Fio->setPersons(&m_persons);
    connect(&m_persons, &PersonList::selectedChanged, CB_Fio, &TPersonBox::setSelectedIndex);
    connect(CB_Fio, &TPersonBox::personPicked, this, [this](int index) {
        m_persons.select(index);
        ErrorBox::guard([this] { CB_FioChange(); });
    });
    // Asked before the editor adds a person: the settings file must still be
    // readable with the person in it.
    m_persons.setAddCheck([this](const TFIO &person) {
        Settings::State state = settingsNow();
        state.persons.append({DateTime::toDate(person.BirthDate), person.FullName()});
        m_settings.checkRoom(state);
    });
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
    menuHandler(N8, [this] { N8Click(); });
    menuHandler(N9, [this] { N9Click(); });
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
    setWindowTitle(SheetComposer::caption(m_persons.selectedText(), DateTimePicker1->value()));
    m_persons.setBirthDate(m_persons.selected(), DateTimePicker1->value());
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
    DateTimePicker1->setDateKeepingTime(DateTime::toDate(m_persons.selectedPerson().BirthDate));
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

// Checking one item of the group unchecks the other; the group hears of it.
void TForm1::checkAlgorithmItem(QAction *item)
{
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
        TF_add editor(m_persons, this);
        editor.exec();
    }
    afterPersonsEditor();
}

void TForm1::afterPersonsEditor()
{
    // The editor may have deleted or changed the person shown: bring the
    // birth-date control and the caption in step with the selected person, as
    // picking that person would. With no person left, leave them as they are.
    if (m_persons.selected() >= 0)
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
    // The title bar shows each face when it is due, not at the next input.
    WindowSystem::flush();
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
    in.windowText = SysColor::readableOn(SysColor::infoText(), in.infoBk);
    in.criticalDays = N8->isChecked();
    const ChartOutput out = m_chart->redraw(in, palette().color(QPalette::Window));

    DayWidth = out.dayWidth;
    Label2->setText(QString::number(out.daysLived));
    Label2->adjustSize();
    // "Прошло", the number and "Дней" are three labels on the screen; read
    // aloud, one phrase with the noun in its right form ("Прошло 9152 дня").
    Label2->setAccessibleName(TForm1::tr("Прошло %n дней", nullptr, out.daysLived));
    for (const Cycle cycle : Cycles::All)
        view(cycle).phase->setText(QString::number(out.phases[int(cycle)]));
    PhysPhase = out.shifts[int(Cycle::Physical)];
    EmoPhase = out.shifts[int(Cycle::Emotional)];
    IntelPhase = out.shifts[int(Cycle::Intellectual)];

    // What a screen reader says of the chart: the day on its centre line, the
    // days shown and the three phases.
    Surface->setAccessibleName(TForm1::tr("График биоритмов на ")
                               + DateTime::displayDate(DateTime::toDate(in.currentDate)));
    QStringList phases;
    for (const CycleView &cycle : m_cycles)
        phases << cycle.caption->text().toLower() + u' ' + cycle.phase->text();
    Surface->setAccessibleDescription(TForm1::tr("Дней показа: %1; фазы: %2")
                                          .arg(QString::number(out.daysShown), phases.join(QStringLiteral(", "))));
}

void TForm1::ShowPotential(int a, ImageBox *image, QLabel *label)
{
    bool ok = false;
    const int v = label->text().toInt(&ok);
    if (!ok)
        throw EConvertError(label->text());
    if (const auto level = Potential::level(a, v))
        showFace(image, *level);
}

void TForm1::showFace(ImageBox *image, int level)
{
    ImageBox *faces[5] = {Image1, Image2, Image3, Image4, Image5};
    image->setPicture(faces[level - 1]->picture(), faces[level - 1]->sharperPicture());
    image->setAccessibleName(ratingName(image) + QStringLiteral(": ")
                             + QCoreApplication::translate("Potential", Potential::word(Potential::Level(level))));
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
    N8->setChecked(state.criticalDays);   // before the first redraw below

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

    std::vector<TFIO> persons;
    persons.reserve(size_t(state.persons.size()));
    for (const Settings::Person &person : state.persons)
        persons.emplace_back(DateTime::fromDate(person.birth), person.name);
    m_persons.load(std::move(persons));
    m_persons.select(state.line);
    if (m_persons.selected() < 0)
        m_persons.select(0);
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
    state.criticalDays = N8->isChecked();
    state.persons.reserve(m_persons.count());
    for (int i = 0; i < m_persons.count(); ++i) {
        const TFIO &person = m_persons.person(i);
        state.persons.append({DateTime::toDate(person.BirthDate), person.FullName()});
    }
    state.line = m_persons.selected();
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
