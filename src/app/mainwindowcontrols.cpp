// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window's controls: where each stands on the panel, its colours,
// hints and keyboard order.
#include "mainwindow.h"
#include "formwidgets.h"

#include "chartsurface.h"
#include "dateedit.h"
#include "faces.h"
#include "fieldwidth.h"
#include "formchart.h"
#include "formdates.h"
#include "imagebox.h"
#include "personbox.h"
#include "spinedit.h"
#include "syscolors.h"
#include "ellipsebutton.h"
#include "uifont.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Starting value of the birth field; personChanged() puts the selected person's date in its place
// during initialise().
constexpr double BirthFormValue = FormDates::BirthValue;
// Starting value of the current-date field, held until showToday() or a day button sets another
// date.
constexpr double CurrentFormValue = FormDates::CurrentValue;

using Cycles::Cycle;

// A field in the tooltip colours: the background and the text of one role.
void setInfoColors(QWidget *w)
{
    const QColor back = SysColor::infoBk();
    // The text colour is worked out against the background just read, so the two stay a legible
    // pair. paintChart() derives the chart's colours the same way; change both together to keep
    // fields and chart alike.
    const QColor text = SysColor::readableOn(SysColor::infoText(), back);
    QPalette p = w->palette();
    // Both pairs are set because Qt styles paint entry fields with Base and Text, but button-like
    // parts with Button and ButtonText.
    p.setColor(QPalette::Base, back);
    p.setColor(QPalette::Button, back);
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::ButtonText, text);
    w->setPalette(p);
}

// A raised bevel that covers the whole box r but draws only a line at its
// right edge; its hint shows anywhere over the box.
QFrame *makeRightLineBevel(QWidget *parent, const char *name, const QRect &r, const QString &hint)
{
    constexpr int LineWidth = 2;
    QFrame *b = FormWidgets::bevel(parent, name, QFrame::VLine, r);
    // In the 80 pixel wide physical box the line starts at 80 - 2 = 78 and fills the last two
    // columns; the widget itself keeps the full box, so the hint still has its whole area.
    b->setFrameRect(QRect(r.width() - LineWidth, 0, LineWidth, r.height()));
    // The hint is more than a tooltip: ratingName() reads it back as the rating's spoken name, so
    // a new wording here also changes what a screen reader says.
    b->setToolTip(hint);
    return b;
}

} // namespace

// Runs once, first in the constructor: connectHandlers() dereferences these controls, and
// initialise() draws through m_chart. As no handler of this window is connected yet, the values
// set here cannot reach birthDateChanged(), which would write them into the list of persons. The
// controls are children of the window or its panel, so Qt deletes them with it. Positions are
// pixels within the panel.
void MainWindow::createControls()
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    chartSurface = new ChartSurface(this);
    // Needs the surface created just above, and must exist before the first paintChart(), which
    // redraws through it.
    m_chart = std::make_unique<FormChart>(*chartSurface);
    // Reserves height for the header and the weekday strip only; chartView is not counted in the
    // minimum.
    chartSurface->setMinimumHeight(ChartSurface::HeaderHeight + ChartSurface::StripHeight);
    chartHeader = chartSurface->chartHeader();
    chartView = chartSurface->chartView();
    weekdayStrip = chartSurface->weekdayStrip();
    // The stretch of 1 gives the chart whatever height the fixed panel leaves: 285 - 117 = 168
    // pixels at the initial size.
    layout->addWidget(chartSurface, 1);

    controlPanel = new QWidget(this);
    controlPanel->setObjectName(QStringLiteral("Panel1"));
    controlPanel->setFixedHeight(PanelHeight);
    controlPanel->setAccessibleName(MainWindow::tr("Личность, даты и оценки"));
    layout->addWidget(controlPanel);

    // The bevels come first so that everything else lies in front of them.
    ratingsBevel = FormWidgets::bevel(controlPanel, "Bevel1", QFrame::Panel, QRect(0, PanelHeight - 44, FormClientSize.width(), 44));
    physicalFrame = makeRightLineBevel(controlPanel, "Bevel2", QRect(0, 73, 80, 42), MainWindow::tr("Физический потенциал"));
    emotionalFrame = makeRightLineBevel(controlPanel, "Bevel3", QRect(80, 74, 104, 42), MainWindow::tr("Эмоциональный потенциал"));
    intellectualFrame = makeRightLineBevel(controlPanel, "Bevel4", QRect(185, 74, 103, 42),
                                MainWindow::tr("Интелектуальный потенциал"));
    daysLivedDivider = FormWidgets::bevel(controlPanel, "Bevel5", QFrame::VLine, QRect(344, 74, 2, 42));

    nameCaption = FormWidgets::label(controlPanel, "Label15", MainWindow::tr("Ваше имя"), QPoint(16, 2));
    personBox = new PersonBox(controlPanel);
    personBox->setObjectName(QStringLiteral("CB_Fio"));
    personBox->setGeometry(2, 16, 102, 21);
    setInfoColors(personBox);

    personsButton = FormWidgets::speedButton(controlPanel, "SpeedButton2", QStringLiteral("+"), QRect(104, 18, 17, 17), FormWidgets::Look::Flat);

    currentDateCaption = FormWidgets::label(controlPanel, "Label5", MainWindow::tr("текущая дата"), QPoint(152, 0));
    currentDateEdit = new DateEdit(controlPanel);
    currentDateEdit->setObjectName(QStringLiteral("DateTimePicker2"));
    currentDateEdit->setGeometry(144, 16, 89, 21);
    currentDateEdit->setValue(CurrentFormValue);
    // Fitted to the widest date rather than the one now shown, so a later date needs no second
    // fit.
    FieldWidth::fit(*currentDateEdit, currentDateEdit->widestDate());
    setInfoColors(currentDateEdit);

    daysShownCaption = FormWidgets::label(controlPanel, "Label9", MainWindow::tr("число дней показа"), QPoint(240, 3));
    daysShownSpin = new SpinEdit(controlPanel);
    daysShownSpin->setObjectName(QStringLiteral("SpinEdit2"));
    daysShownSpin->setGeometry(272, 16, 41, 22);
    daysShownSpin->setRange(2, 30);
    // The sample text is the upper end of the range above; a larger limit with more digits needs a
    // wider sample here.
    FieldWidth::fit(*daysShownSpin, QStringLiteral("30"));
    {
        const QSignalBlocker quiet(daysShownSpin);
        // The same 7 that initialise() puts in DaysShown, so the field and the first chart agree.
        daysShownSpin->setValue(7);
    }
    daysShownSpin->setToolTip(MainWindow::tr("Число дней показываемое на экране"));
    setInfoColors(daysShownSpin);

    // showBirthDate() shows or hides this caption and the field below it together.
    birthDateCaption = FormWidgets::label(controlPanel, "Label4", MainWindow::tr("Дата вашего рождения"), QPoint(0, 35));
    birthDateEdit = new DateEdit(controlPanel);
    birthDateEdit->setObjectName(QStringLiteral("DateTimePicker1"));
    birthDateEdit->setGeometry(11, 47, 79, 20);
    birthDateEdit->setValue(BirthFormValue);
    FieldWidth::fit(*birthDateEdit, birthDateEdit->widestDate());
    birthDateEdit->setToolTip(MainWindow::tr("Введите дату вашего рождения"));
    setInfoColors(birthDateEdit);

    QFont bold = UiFont::ownTextFont(8, true);
    // The two day buttons adjoin "Сегодня" without a gap: 121 + 23 = 144 and 144 + 75 = 219.
    // Moving or widening one of the three means shifting its neighbours.
    previousDayButton = FormWidgets::speedButton(controlPanel, "SB2", QStringLiteral("<"), QRect(121, 39, 23, 22), FormWidgets::Look::Flat);
    previousDayButton->setFont(bold);
    previousDayButton->setToolTip(MainWindow::tr("На 1 день назад"));
    todayButton = new QPushButton(MainWindow::tr("Сегодня"), controlPanel);
    todayButton->setObjectName(QStringLiteral("Button1"));
    todayButton->setGeometry(144, 39, 75, 22);
    nextDayButton = FormWidgets::speedButton(controlPanel, "SB1", QStringLiteral(">"), QRect(219, 39, 23, 22), FormWidgets::Look::Flat);
    nextDayButton->setFont(bold);
    nextDayButton->setToolTip(MainWindow::tr("На 1 день в перед"));
    // The captions are mere signs: a screen reader names each by its hint.
    for (QToolButton *sign : {nextDayButton, previousDayButton})
        sign->setAccessibleName(sign->toolTip());

    scaleCaption = FormWidgets::label(controlPanel, "Label8", MainWindow::tr("Масштаб"), QPoint(248, 36));
    scaleCaption->hide();
    // Though hidden, this control stays wired: scaleChanged() reads both spin boxes whichever one
    // changed, so it must exist. The DayWidth taken from it is then replaced by the width
    // paintChart() gets from the redraw.
    scaleSpin = new SpinEdit(controlPanel);
    scaleSpin->setObjectName(QStringLiteral("SpinEdit1"));
    scaleSpin->setGeometry(240, 49, 49, 22);
    scaleSpin->setRange(1, 100);
    {
        const QSignalBlocker quiet(scaleSpin);
        scaleSpin->setValue(40);
    }
    scaleSpin->hide();

    printButton = new EllipseButton(controlPanel);
    printButton->setObjectName(QStringLiteral("qexEllipseButton1"));
    printButton->setGeometry(264, 37, 57, 31);
    printButton->setCaption(MainWindow::tr("Печать"));
    // Overlaps the print button at x 310 to 320 and y 37 to 52. Qt stacks later siblings in front,
    // so it has to be created after that button to stay uncovered.
    aboutButton = new EllipseButton(controlPanel);
    aboutButton->setObjectName(QStringLiteral("qexEllipseButton2"));
    aboutButton->setGeometry(310, 29, 25, 24);
    aboutButton->setFont(bold);
    aboutButton->setCaption(QStringLiteral("?"));

    // The five faces, hidden; the ratings, the icon animation and the month
    // sheet copy them from here.
    const int faceTops[5] = {8, 16, 24, 40, 56};
    // Pointers to the members, so that the loop can fill them. The order is that of the levels 1
    // to 5, which showFace() relies on when it takes faces[level - 1].
    ImageBox **faces[5] = {&laughingFace, &smilingFace, &neutralFace, &sadFace, &angryFace};
    for (int i = 0; i < 5; ++i) {
        auto *image = new ImageBox(controlPanel);
        image->setObjectName(QStringLiteral("Image%1").arg(i + 1));
        image->setGeometry(320, faceTops[i], 32, 32);
        // The second argument draws the face for a given pixel ratio; showFace() hands it on with
        // the picture. It captures the level by value because it is kept beyond this turn of the
        // loop.
        image->setPicture(Faces::face(i + 1),
                          [level = i + 1](qreal ratio) { return Faces::face(level, ratio); });
        image->hide();
        *faces[i] = image;
    }

    potentialCaption = FormWidgets::label(controlPanel, "Label14", MainWindow::tr("Потенциал"), QPoint(144, 61));

    physicalCaption = FormWidgets::label(controlPanel, "Label10", MainWindow::tr("Физический"), QPoint(8, 72));
    emotionalCaption = FormWidgets::label(controlPanel, "Label11", MainWindow::tr("Эмоциональный"), QPoint(86, 71));
    intellectualCaption = FormWidgets::label(controlPanel, "Label12", MainWindow::tr("Интелектуальный"), QPoint(192, 71));

    const struct { ImageBox **image; const char *name; int x; } ratings[3] = {
        {&physicalRating, "Image6", 22}, {&emotionalRating, "Image7", 111}, {&intellectualRating, "Image8", 214}};
    // No picture is set here; showFace() copies one in when a phase is rated. When
    // Potential::level() yields no level, showRating() leaves the face as it was.
    for (const auto &r : ratings) {
        auto *image = new ImageBox(controlPanel);
        image->setObjectName(QLatin1String(r.name));
        image->setGeometry(r.x, 82, 30, 30);
        image->setStretchProportional(true);
        image->setAutoSize(true);   // a 32 x 32 face is shown one to one
        *r.image = image;
    }

    // The three hidden labels carry the phases as text: paintChart() writes the numbers and
    // showRating() parses them back. The initial "Label3" is no number, so a rating before the
    // first redraw would throw EConvertError.
    physicalPhaseLabel = FormWidgets::label(controlPanel, "Label3", QStringLiteral("Label3"), QPoint(6, 95));
    physicalPhaseLabel->hide();
    emotionalPhaseLabel = FormWidgets::label(controlPanel, "Label6", QStringLiteral("Label6"), QPoint(94, 95));
    emotionalPhaseLabel->hide();
    intellectualPhaseLabel = FormWidgets::label(controlPanel, "Label7", QStringLiteral("Label7"), QPoint(192, 95));
    intellectualPhaseLabel->hide();

    // Indexed by the enum's value, as view() expects, with the members in the order rating, phase,
    // caption, frame. The entries copy the pointers, so they can be filled only after the controls
    // exist.
    m_cycles[int(Cycle::Physical)] = {physicalRating, physicalPhaseLabel, physicalCaption, physicalFrame};
    m_cycles[int(Cycle::Emotional)] = {emotionalRating, emotionalPhaseLabel, emotionalCaption, emotionalFrame};
    m_cycles[int(Cycle::Intellectual)] = {intellectualRating, intellectualPhaseLabel, intellectualCaption, intellectualFrame};
    // The cycle's colour is adjusted against the button face, since that is the window background
    // the captions stand on.
    for (const Cycle cycle : Cycles::All)
        FormWidgets::setTextColor(view(cycle).caption,
                     SysColor::readableOn(QColor(QRgb(Cycles::colour(cycle))), SysColor::btnFace()));

    // These three texts are placeholders: paintChart() sets the number and the word forms that go
    // with it, then resizes each label to its new text.
    daysLivedCaption = FormWidgets::label(controlPanel, "Label1", MainWindow::tr("Прошло"), QPoint(296, 73));
    daysLivedValue = FormWidgets::label(controlPanel, "Label2", QStringLiteral("0"), QPoint(304, 88));
    daysLivedUnit = FormWidgets::label(controlPanel, "Label13", MainWindow::tr("Дней"), QPoint(296, 102));

    // Keyboard order; the hidden scaleSpin is never reached.
    setTabOrder(todayButton, birthDateEdit);
    // Each call puts its second widget after its first, so the calls must follow the chain from
    // "Сегодня" to the person box; another sequence could break links already made.
    setTabOrder(birthDateEdit, currentDateEdit);
    setTabOrder(currentDateEdit, daysShownSpin);
    setTabOrder(daysShownSpin, personBox);

    // A screen reader names each field by the label above it, and a rating
    // by its frame's hint until it shows a face.
    nameCaption->setBuddy(personBox);
    currentDateCaption->setBuddy(currentDateEdit);
    daysShownCaption->setBuddy(daysShownSpin);
    birthDateCaption->setBuddy(birthDateEdit);
    // Reads the frames through m_cycles, so it must follow the filling of that table. showFace()
    // later extends the name with the word for the level.
    for (const CycleView &cycle : m_cycles)
        cycle.rating->setAccessibleName(cycle.frame->toolTip());
}
