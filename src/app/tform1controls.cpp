// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window's controls: where each stands on the panel, its colours,
// hints and keyboard order.
#include "tform1.h"

#include "chartsurface.h"
#include "dateedit.h"
#include "faces.h"
#include "formchart.h"
#include "formdates.h"
#include "imagebox.h"
#include "personbox.h"
#include "spinedit.h"
#include "syscolors.h"
#include "tqexellipsebutton.h"
#include "uifont.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Starting values for the two date fields. They go in before connectHandlers() runs, so setting
// them calls no handler of the form.
constexpr double BirthFormValue = FormDates::BirthValue;
constexpr double CurrentFormValue = FormDates::CurrentValue;

using Cycles::Cycle;

// The panel has no layout, so nothing else sizes the label: it gets the size of its text at
// creation. A visible label whose text changes later has to be adjusted again, as Image11Paint()
// does for Label2.
QLabel *makeLabel(QWidget *parent, const char *name, const QString &text, int x, int y)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->move(x, y);
    label->adjustSize();
    return label;
}

// Starts from the widget's own palette, so its other colour roles stay as they were.
void setTextColor(QWidget *w, const QColor &color)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, color);
    p.setColor(QPalette::Text, color);
    w->setPalette(p);
}

// A field in the tooltip colours: the background and the text of one role.
void setInfoColors(QWidget *w)
{
    // The background is fetched first because the text colour is chosen to be readable against it.
    const QColor back = SysColor::infoBk();
    const QColor text = SysColor::readableOn(SysColor::infoText(), back);
    QPalette p = w->palette();
    p.setColor(QPalette::Base, back);
    p.setColor(QPalette::Button, back);
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::ButtonText, text);
    w->setPalette(p);
}

QToolButton *makeSpeedButton(QWidget *parent, const char *name, const QString &text, const QRect &r)
{
    auto *b = new QToolButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setText(text);
    b->setGeometry(r);
    // A click leaves the keyboard focus where it was, and Tab passes the button by.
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
    // The frame rectangle is in the bevel's own coordinates, so the left edge of r plays no part:
    // an 80 x 42 box gets its line at x = 78, 2 wide and 42 high. QFrame keeps the rectangle as
    // margins measured from its current size, so the geometry has to be set before this call, as
    // makeBevel() does.
    b->setFrameRect(QRect(r.width() - LineWidth, 0, LineWidth, r.height()));
    b->setToolTip(hint);
    return b;
}

} // namespace

// Runs once, from the constructor, before createMenuAndActions() and connectHandlers(). The latter
// connects to the controls made here without checking for null, and resizeEvent() uses Bevel1 in
// the same way, so each must exist by then. Widgets made later lie in front of their earlier
// siblings, so the order of creation is also the stacking order.
void TForm1::createControls()
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    Surface = new ChartSurface(this);
    // FormChart takes the surface by reference, so the surface is made first. As a member, m_chart
    // is destroyed before the QWidget base deletes the surface with the other children.
    m_chart = std::make_unique<FormChart>(*Surface);
    Surface->setMinimumHeight(ChartSurface::HeaderHeight + ChartSurface::StripHeight);
    PB1 = Surface->PB1();
    Image11 = Surface->Image11();
    PB2 = Surface->PB2();
    // The stretch gives the chart the height the fixed panel leaves: 285 - 117 = 168 at the form's
    // starting size.
    layout->addWidget(Surface, 1);

    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFixedHeight(PanelHeight);
    Panel1->setAccessibleName(TForm1::tr("Личность, даты и оценки"));
    layout->addWidget(Panel1);

    // The bevels come first so that everything else lies in front of them.
    Bevel1 = makeBevel(Panel1, "Bevel1", QFrame::Panel, QRect(0, PanelHeight - 44, FormClientSize.width(), 44));
    // These three hints are more than tooltips: ratingName() reads them back to name the ratings
    // for a screen reader, so a change of wording changes both.
    Bevel2 = makeRightLineBevel(Panel1, "Bevel2", QRect(0, 73, 80, 42), TForm1::tr("Физический потенциал"));
    Bevel3 = makeRightLineBevel(Panel1, "Bevel3", QRect(80, 74, 104, 42), TForm1::tr("Эмоциональный потенциал"));
    Bevel4 = makeRightLineBevel(Panel1, "Bevel4", QRect(185, 74, 103, 42),
                                TForm1::tr("Интелектуальный потенциал"));
    Bevel5 = makeBevel(Panel1, "Bevel5", QFrame::VLine, QRect(344, 74, 2, 42));

    Label15 = makeLabel(Panel1, "Label15", TForm1::tr("Ваше имя"), 16, 2);
    CB_Fio = new TPersonBox(Panel1);
    CB_Fio->setObjectName(QStringLiteral("CB_Fio"));
    CB_Fio->setGeometry(2, 16, 102, 21);
    setInfoColors(CB_Fio);

    SpeedButton2 = makeSpeedButton(Panel1, "SpeedButton2", QStringLiteral("+"), QRect(104, 18, 17, 17));

    Label5 = makeLabel(Panel1, "Label5", TForm1::tr("текущая дата"), 152, 0);
    DateTimePicker2 = new DateEdit(Panel1);
    DateTimePicker2->setObjectName(QStringLiteral("DateTimePicker2"));
    DateTimePicker2->setGeometry(144, 16, 89, 21);
    // The first redraw, during LoadSettings(), still uses this date; Button1Click() then puts
    // today's in its place.
    DateTimePicker2->setValue(CurrentFormValue);
    setInfoColors(DateTimePicker2);

    Label9 = makeLabel(Panel1, "Label9", TForm1::tr("число дней показа"), 240, 3);
    SpinEdit2 = new SpinEdit(Panel1);
    SpinEdit2->setObjectName(QStringLiteral("SpinEdit2"));
    SpinEdit2->setGeometry(272, 16, 41, 22);
    SpinEdit2->setRange(2, 30);
    {
        const QSignalBlocker quiet(SpinEdit2);
        // Must agree with the 7 that FormCreate() puts in DaysShown: that field is set directly,
        // and this box is read only when a spin box changes.
        SpinEdit2->setValue(7);
    }
    SpinEdit2->setToolTip(TForm1::tr("Число дней показываемое на экране"));
    setInfoColors(SpinEdit2);

    // The label and its field are shown and hidden together by showBirthDate(), as the menu item
    // N4 is checked or not.
    Label4 = makeLabel(Panel1, "Label4", TForm1::tr("Дата вашего рождения"), 0, 35);
    DateTimePicker1 = new DateEdit(Panel1);
    DateTimePicker1->setObjectName(QStringLiteral("DateTimePicker1"));
    DateTimePicker1->setGeometry(11, 47, 79, 20);
    // Holds only until CB_FioChange() brings in the selected person's birth date.
    DateTimePicker1->setValue(BirthFormValue);
    DateTimePicker1->setToolTip(TForm1::tr("Введите дату вашего рождения"));
    setInfoColors(DateTimePicker1);

    QFont bold = UiFont::ownTextFont(8, true);
    SB2 = makeSpeedButton(Panel1, "SB2", QStringLiteral("<"), QRect(121, 39, 23, 22));
    SB2->setFont(bold);
    SB2->setToolTip(TForm1::tr("На 1 день назад"));
    Button1 = new QPushButton(TForm1::tr("Сегодня"), Panel1);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(144, 39, 75, 22);
    // SB1Click() serves both day buttons and tells them apart by object name: "SB1" adds a day,
    // anything else takes one away. Renaming this button would turn its step round.
    SB1 = makeSpeedButton(Panel1, "SB1", QStringLiteral(">"), QRect(219, 39, 23, 22));
    SB1->setFont(bold);
    SB1->setToolTip(TForm1::tr("На 1 день в перед"));
    // The captions are mere signs: a screen reader names each by its hint.
    for (QToolButton *sign : {SB1, SB2})
        sign->setAccessibleName(sign->toolTip());

    Label8 = makeLabel(Panel1, "Label8", TForm1::tr("Масштаб"), 248, 36);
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
    qexEllipseButton1->setCaption(TForm1::tr("Печать"));
    // Made after the print button because the two boxes overlap, from x = 310 to 321 and y = 37 to
    // 53; there this one lies in front.
    qexEllipseButton2 = new TqexEllipseButton(Panel1);
    qexEllipseButton2->setObjectName(QStringLiteral("qexEllipseButton2"));
    qexEllipseButton2->setGeometry(310, 29, 25, 24);
    qexEllipseButton2->setFont(bold);
    qexEllipseButton2->setCaption(QStringLiteral("?"));

    // The five faces, hidden; the ratings, the icon animation and the month
    // sheet copy them from here.
    const int faceTops[5] = {8, 16, 24, 40, 56};
    // Addresses of the members, so that the loop can fill them. Image1 holds level 1 and Image5
    // level 5; showFace() relies on this when it takes faces[level - 1].
    ImageBox **faces[5] = {&Image1, &Image2, &Image3, &Image4, &Image5};
    for (int i = 0; i < 5; ++i) {
        auto *image = new ImageBox(Panel1);
        image->setObjectName(QStringLiteral("Image%1").arg(i + 1));
        image->setGeometry(320, faceTops[i], 32, 32);
        // The level is captured by value, since showFace() passes this function on to the rating
        // boxes long after the loop variable is gone.
        image->setPicture(Faces::face(i + 1),
                          [level = i + 1](qreal ratio) { return Faces::face(level, ratio); });
        image->hide();
        *faces[i] = image;
    }

    Label14 = makeLabel(Panel1, "Label14", TForm1::tr("Потенциал"), 144, 61);

    Label10 = makeLabel(Panel1, "Label10", TForm1::tr("Физический"), 8, 72);
    Label11 = makeLabel(Panel1, "Label11", TForm1::tr("Эмоциональный"), 86, 71);
    Label12 = makeLabel(Panel1, "Label12", TForm1::tr("Интелектуальный"), 192, 71);

    // The boxes have no picture until showFace() copies one of the five faces into them.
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

    // These hidden labels carry the phases as text: Image11Paint() writes the numbers and
    // ShowPotential() parses them. The starting text "Label3" is no number and would raise
    // EConvertError, so a redraw has to come before any rating.
    Label3 = makeLabel(Panel1, "Label3", QStringLiteral("Label3"), 6, 95);
    Label3->hide();
    Label6 = makeLabel(Panel1, "Label6", QStringLiteral("Label6"), 94, 95);
    Label6->hide();
    Label7 = makeLabel(Panel1, "Label7", QStringLiteral("Label7"), 192, 95);
    Label7->hide();

    // Filled only now because the pointers are copied: a widget made later would leave a null
    // here. The order in the braces is that of CycleView: rating, phase, caption, frame.
    m_cycles[int(Cycle::Physical)] = {Image6, Label3, Label10, Bevel2};
    m_cycles[int(Cycle::Emotional)] = {Image7, Label6, Label11, Bevel3};
    m_cycles[int(Cycle::Intellectual)] = {Image8, Label7, Label12, Bevel4};
    // The cycle's colour is adjusted to stay readable on the button face, which the form uses as
    // its window background.
    for (const Cycle cycle : Cycles::All)
        setTextColor(view(cycle).caption,
                     SysColor::readableOn(QColor(QRgb(Cycles::colour(cycle))), SysColor::btnFace()));

    Label1 = makeLabel(Panel1, "Label1", TForm1::tr("Прошло"), 296, 73);
    Label2 = makeLabel(Panel1, "Label2", QStringLiteral("0"), 304, 88);
    Label13 = makeLabel(Panel1, "Label13", TForm1::tr("Дней"), 296, 102);

    // Keyboard order; the hidden SpinEdit1 is never reached.
    setTabOrder(Button1, DateTimePicker1);
    // Each call puts its second widget right after its first, so the calls have to follow the
    // chain from its start.
    setTabOrder(DateTimePicker1, DateTimePicker2);
    setTabOrder(DateTimePicker2, SpinEdit2);
    setTabOrder(SpinEdit2, CB_Fio);

    // A screen reader names each field by the label above it, and a rating
    // by its frame's hint until it shows a face.
    Label15->setBuddy(CB_Fio);
    Label5->setBuddy(DateTimePicker2);
    Label9->setBuddy(SpinEdit2);
    Label4->setBuddy(DateTimePicker1);
    // showFace() later replaces this with the hint, a colon and the word for the level. It builds
    // on the hint, not on the name set here, so the words do not pile up.
    for (const CycleView &cycle : m_cycles)
        cycle.rating->setAccessibleName(cycle.frame->toolTip());
}
