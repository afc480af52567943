// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "mainwindow.h"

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
#include "personseditor.h"
#include "aboutbox.h"
#include "previewwindow.h"
#include "ellipsebutton.h"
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
    return MainWindow::tr("Биоритмы");
}

using Cycles::Cycle;
// The orders in which the handlers rate the three cycles.
constexpr Cycle TodayOrder[3] = {Cycle::Intellectual, Cycle::Physical, Cycle::Emotional};
constexpr Cycle DateChangeOrder[3] = {Cycle::Emotional, Cycle::Intellectual, Cycle::Physical};

} // namespace

MainWindow::MainWindow(QWidget *parent) : QWidget(parent)
{
    // A window (a frame to AT-SPI) named by its title, where a plain widget
    // would be a filler.
    RoleAccessible::install("MainWindow", QAccessible::Window);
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
    setMinimumSize(minimumOuterSize() - QSize(FrameWidth, FrameHeight));
    // Centred by the form's outer size, its title bar kept on a small screen.
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect desk = screen->availableGeometry();
        move(WindowFrame::centredTopLeft(FormClientSize + QSize(FrameWidth, FrameHeight), desk, desk));
    }

    ErrorBox::guard([this] { initialise(); });
}

MainWindow::~MainWindow() = default;

void MainWindow::connectHandlers()
{
    auto guarded = [](auto handler) { return [handler] { ErrorBox::guard(handler); }; };

    connect(todayButton, &QPushButton::clicked, this, guarded([this] { showToday(); }));
    connect(nextDayButton, &QToolButton::clicked, this, guarded([this] { showNextDay(); }));
    connect(previousDayButton, &QToolButton::clicked, this, guarded([this] { showPreviousDay(); }));
    for (DateEdit *date : {birthDateEdit, currentDateEdit})
        connect(date, &DateEdit::userChanged, this, guarded([this] { birthDateChanged(); }));
    // The box shows the list; a pick selects in the list, which the box follows.
    personBox->setPersons(&m_persons);
    connect(&m_persons, &PersonList::selectedChanged, personBox, &PersonBox::setSelectedIndex);
    connect(personBox, &PersonBox::personPicked, this, [this](int index) {
        m_persons.select(index);
        ErrorBox::guard([this] { personChanged(); });
    });
    // Asked before the editor adds a person: the settings file must still be
    // readable with the person in it.
    m_persons.setAddCheck([this](const PersonRecord &person) {
        Settings::State state = settingsNow();
        state.persons.append({DateTime::toDate(person.BirthDate), person.FullName()});
        m_settings.checkRoom(state);
    });
    for (SpinEdit *spin : {scaleSpin, daysShownSpin})
        connect(spin, &SpinEdit::changed, this, guarded([this] { scaleChanged(); }));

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
    menuHandler(systemInfoItem, [this] { showSystemInfo(); });
    menuHandler(showBirthDateItem, [this] { toggleBirthDate(); });
    menuHandler(standardAlgorithmItem, [this] { chooseStandardAlgorithm(); });
    menuHandler(preciseAlgorithmItem, [this] { choosePreciseAlgorithm(); });
    menuHandler(criticalDaysItem, [this] { toggleCriticalDays(); });
    menuHandler(calendarExportItem, [this] { exportCalendar(); });
    connect(aboutItem, &QAction::triggered, aboutAction, &QAction::trigger);
    connect(personsItem, &QAction::triggered, personsAction, &QAction::trigger);
    connect(previewItem, &QAction::triggered, previewAction, &QAction::trigger);
    connect(personsButton, &QToolButton::clicked, personsAction, &QAction::trigger);

    connect(aboutAction, &QAction::triggered, this, guarded([this] { showAboutBox(); }));
    connect(previewAction, &QAction::triggered, this, guarded([this] { showPreview(); }));
    connect(personsAction, &QAction::triggered, this, guarded([this] { editPersons(); }));

    connect(iconTimer, &QTimer::timeout, this, guarded([this] { animateIcon(); }));
    iconTimer->start();

    chartSurface->onRepaint = [this] { surfaceRepaint(); };
}

// ---------------------------------------------------------------- handlers

void MainWindow::initialise()
{
    DaysShown = 7;
    loadSettings();
    personChanged();
}

void MainWindow::surfaceRepaint()
{
    ErrorBox::guard([this] { showToday(); });
}

void MainWindow::showToday()
{
    currentDateEdit->setDateKeepingTime(Clock::today());
    paintChart();
    rateInOrder(TodayOrder);
}

void MainWindow::showNextDay()
{
    moveCurrentDate(+1);
}

void MainWindow::showPreviousDay()
{
    moveCurrentDate(-1);
}

void MainWindow::moveCurrentDate(int days)
{
    currentDateEdit->setValue(currentDateEdit->value() + days);
    paintChart();
    rateInOrder(DateChangeOrder);
}

void MainWindow::birthDateChanged()
{
    setWindowTitle(SheetComposer::caption(m_persons.selectedText(), birthDateEdit->value()));
    m_persons.setBirthDate(m_persons.selected(), birthDateEdit->value());
    paintChart();
    rateInOrder(DateChangeOrder);
}

void MainWindow::rateInOrder(const Cycle (&order)[3])
{
    for (const Cycle cycle : order)
        rate(cycle);
}

void MainWindow::personChanged()
{
    birthDateEdit->setDateKeepingTime(DateTime::toDate(m_persons.selectedPerson().BirthDate));
    birthDateChanged();
}

void MainWindow::scaleChanged()
{
    DaysShown = daysShownSpin->value();
    DayWidth = scaleSpin->value();
    paintChart();
}

void MainWindow::toggleBirthDate()
{
    showBirthDateItem->setChecked(!showBirthDateItem->isChecked());
    showBirthDate(showBirthDateItem->isChecked());
}

void MainWindow::showBirthDate(bool visible)
{
    birthDateEdit->setVisible(visible);
    birthDateCaption->setVisible(visible);
}

void MainWindow::chooseStandardAlgorithm()
{
    chooseAlgorithm(Cycles::standardPeriods(), standardAlgorithmItem);
}

void MainWindow::choosePreciseAlgorithm()
{
    chooseAlgorithm(Cycles::precisePeriods(), preciseAlgorithmItem);
}

// Sets the periods, redraws (without rating) and checks the algorithm's item.
void MainWindow::chooseAlgorithm(const Cycles::Periods &periods, QAction *item)
{
    PhysPeriod = periods.phys;
    EmoPeriod = periods.emo;
    IntelPeriod = periods.intel;
    paintChart();
    checkAlgorithmItem(item);
}

// Checking one item of the group unchecks the other; the group hears of it.
void MainWindow::checkAlgorithmItem(QAction *item)
{
    item->setChecked(true);
    (item == standardAlgorithmItem ? preciseAlgorithmItem : standardAlgorithmItem)->setChecked(false);
}

void MainWindow::showAboutBox()
{
    AboutBox about(this);
    about.exec();
}

void MainWindow::showPreview()
{
    PreviewWindow preview(*this, this);
    preview.exec();
}

void MainWindow::editPersons()
{
    {
        PersonsEditor editor(m_persons, this);
        editor.exec();
    }
    afterPersonsEditor();
}

void MainWindow::afterPersonsEditor()
{
    // The editor may have deleted or changed the person shown: bring the
    // birth-date control and the caption in step with the selected person, as
    // picking that person would. With no person left, leave them as they are.
    if (m_persons.selected() >= 0)
        personChanged();
}

void MainWindow::animateIcon()
{
    ImageBox *frames[5] = {laughingFace, smilingFace, neutralFace, sadFace, angryFace};
    if (IconFrame >= 1 && IconFrame <= 5)
        setAppIcon(frames[IconFrame - 1]);
    ++IconFrame;
    if (IconFrame > 5)
        IconFrame = 1;
}

void MainWindow::setAppIcon(ImageBox *image)
{
    QApplication::setWindowIcon(QIcon(QPixmap::fromImage(image->picture())));
    // The title bar shows each face when it is due, not at the next input.
    WindowSystem::flush();
}

// ------------------------------------------------------------ the chart

void MainWindow::paintChart()
{
    ChartInput in;
    in.birthDate = birthDateEdit->value();
    in.currentDate = currentDateEdit->value();
    in.daysShown = DaysShown;
    in.periods = {PhysPeriod, EmoPeriod, IntelPeriod};
    in.infoBk = SysColor::infoBk();
    in.windowText = SysColor::readableOn(SysColor::infoText(), in.infoBk);
    in.criticalDays = criticalDaysItem->isChecked();
    const ChartOutput out = m_chart->redraw(in, palette().color(QPalette::Window));

    DayWidth = out.dayWidth;
    daysLivedValue->setText(QString::number(out.daysLived));
    daysLivedValue->adjustSize();
    // "Прошло", the number and "Дней" are three labels on the screen, the
    // verb and the noun in the number's forms ("Прошёл 1 День", "Прошло
    // 2 Дня", "Прошло 5 Дней"); read aloud, one phrase ("Прошло 9152 дня").
    daysLivedCaption->setText(MainWindow::tr("Прошло", "above the days lived", out.daysLived));
    daysLivedCaption->adjustSize();
    daysLivedUnit->setText(MainWindow::tr("Дней", "below the days lived", out.daysLived));
    daysLivedUnit->adjustSize();
    daysLivedValue->setAccessibleName(MainWindow::tr("Прошло %n дней", nullptr, out.daysLived));
    for (const Cycle cycle : Cycles::All)
        view(cycle).phase->setText(QString::number(out.phases[int(cycle)]));
    PhysPhase = out.shifts[int(Cycle::Physical)];
    EmoPhase = out.shifts[int(Cycle::Emotional)];
    IntelPhase = out.shifts[int(Cycle::Intellectual)];

    // What a screen reader says of the chart: the day on its centre line, the
    // days shown and the three phases.
    chartSurface->setAccessibleName(MainWindow::tr("График биоритмов на ")
                               + DateTime::displayDate(DateTime::toDate(in.currentDate)));
    QStringList phases;
    for (const CycleView &cycle : m_cycles)
        phases << cycle.caption->text().toLower() + u' ' + cycle.phase->text();
    chartSurface->setAccessibleDescription(MainWindow::tr("Дней показа: %1; фазы: %2")
                                          .arg(QString::number(out.daysShown), phases.join(QStringLiteral(", "))));
}

void MainWindow::showRating(int a, ImageBox *image, QLabel *label)
{
    bool ok = false;
    const int v = label->text().toInt(&ok);
    if (!ok)
        throw EConvertError(label->text());
    if (const auto level = Potential::level(a, v))
        showFace(image, *level);
}

void MainWindow::showFace(ImageBox *image, int level)
{
    ImageBox *faces[5] = {laughingFace, smilingFace, neutralFace, sadFace, angryFace};
    image->setPicture(faces[level - 1]->picture(), faces[level - 1]->sharperPicture());
    image->setAccessibleName(ratingName(image) + QStringLiteral(": ")
                             + QCoreApplication::translate("Potential", Potential::word(Potential::Level(level))));
}

QString MainWindow::ratingName(const ImageBox *image) const
{
    for (const CycleView &cycle : m_cycles)
        if (cycle.rating == image)
            return cycle.frame->toolTip();
    return {};
}

// ---------------------------------------------------------- the settings

void MainWindow::loadSettings()
{
    const Settings::State state = m_settings.read();
    criticalDaysItem->setChecked(state.criticalDays);   // before the first redraw below

    // The two flags are one radio group; the rule that picks the algorithm
    // from them is the settings file's.
    if (Settings::standardAlgorithm(state))
        chooseStandardAlgorithm();
    else
        choosePreciseAlgorithm();

    {
        const QSignalBlocker quiet(showBirthDateItem);
        showBirthDateItem->setChecked(state.showBirth);
    }
    showBirthDate(state.showBirth);

    std::vector<PersonRecord> persons;
    persons.reserve(size_t(state.persons.size()));
    for (const Settings::Person &person : state.persons)
        persons.emplace_back(DateTime::fromDate(person.birth), person.name);
    m_persons.load(std::move(persons));
    m_persons.select(state.line);
    if (m_persons.selected() < 0)
        m_persons.select(0);
}

void MainWindow::saveSettings()
{
    m_settings.save(collectSettings());
}

// The persons and the menu's choices as the settings file keeps them; the
// chosen algorithm's periods are set and drawn once more on the way.
Settings::State MainWindow::collectSettings()
{
    if (standardAlgorithmItem->isChecked())
        chooseStandardAlgorithm();
    else
        choosePreciseAlgorithm();
    return settingsNow();
}

Settings::State MainWindow::settingsNow() const
{
    Settings::State state;
    state.showBirth = showBirthDateItem->isChecked();
    state.easy = standardAlgorithmItem->isChecked();
    state.hard = preciseAlgorithmItem->isChecked();
    state.criticalDays = criticalDaysItem->isChecked();
    state.persons.reserve(m_persons.count());
    for (int i = 0; i < m_persons.count(); ++i) {
        const PersonRecord &person = m_persons.person(i);
        state.persons.append({DateTime::toDate(person.BirthDate), person.FullName()});
    }
    state.line = m_persons.selected();
    return state;
}

void MainWindow::saveWithoutQuestions()
{
    m_settings.saveWithoutQuestions([this] { return collectSettings(); });
}

void MainWindow::resizeEvent(QResizeEvent *event)
{
    // The rating row's frame spans the whole panel.
    ratingsBevel->setGeometry(0, PanelHeight - 44, width(), 44);
    QWidget::resizeEvent(event);
}

void MainWindow::saveAtClose()
{
    saveSettings();
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    event->setAccepted(m_settings.saveAtClose([this] { saveAtClose(); }));
}
