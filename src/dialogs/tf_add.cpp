// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tf_add.h"
#include "clock.h"
#include "dateedit.h"
#include "datetime.h"
#include "errorbox.h"
#include "errors.h"
#include "personlist.h"
#include "syscolors.h"
#include "tfio.h"
#include "uifont.h"
#include "windowframe.h"

#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScreen>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The window's outer size with the frame the layout was made for (4 pixels
// left, right and bottom, 23 for the title bar).
constexpr QSize OuterSize(143, 201);
constexpr QMargins FormFrame(4, 23, 4, 4);
constexpr QSize FrameSize(FormFrame.left() + FormFrame.right(), FormFrame.top() + FormFrame.bottom());

const QColor Navy(0, 0, 128);
const QColor Maroon(128, 0, 0);

// Runs a step whose failure the editor ignores, keeping what was done.
template <typename Step>
void ignoringFailure(Step step)
{
    try {
        step();
    } catch (const Exception &) {
    }
}

// The persons' list: one line is always selected once there is one. A Ctrl+
// click or Ctrl+Space on the selected line would otherwise clear the
// highlight while the line stays current, and "Изм" and "--" act on it.
class SingleChoiceList : public QListWidget
{
public:
    using QListWidget::QListWidget;

protected:
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex &index,
                                                         const QEvent *event) const override
    {
        const auto command = QListWidget::selectionCommand(index, event);
        if (command & (QItemSelectionModel::Deselect | QItemSelectionModel::Toggle))
            return QItemSelectionModel::NoUpdate;
        return command;
    }
};

QFrame *makePanel(QWidget *parent, int height)
{
    auto *panel = new QFrame(parent);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(1);
    panel->setFixedHeight(height);
    return panel;
}

QToolButton *makeSpeedButton(QWidget *parent, const QString &text, const QRect &place, const QString &hint)
{
    auto *button = new QToolButton(parent);
    button->setText(text);
    button->setGeometry(place);
    button->setToolTip(hint);
    // A caption such as "+" or "--" is a mere sign: a screen reader names
    // the button by its hint.
    const bool sign = std::none_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
    if (sign && !hint.isEmpty())
        button->setAccessibleName(hint.trimmed());
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

QLabel *makeNavyLabel(QWidget *parent, const QString &text, const QRect &place)
{
    auto *label = new QLabel(text, parent);
    label->setGeometry(place);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, SysColor::readableOn(Navy, SysColor::btnFace()));
    label->setPalette(palette);
    return label;
}

} // namespace

TF_add::TF_add(PersonList &persons, QWidget *parent)
    : QDialog(parent), m_persons(persons)
{
    setWindowTitle(TF_add::tr(" Личности"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFont(UiFont::font(8));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, SysColor::btnFace());
    palette.setColor(QPalette::WindowText, SysColor::btnText());
    setPalette(palette);
    setAutoFillBackground(true);

    buildControls();
    resize(OuterSize - FrameSize);

    // Centred on the desktop by the outer size it will have: the frame the
    // window manager gives the main window, which decorates this one alike.
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QMargins frame = WindowFrame::extents(parent ? parent->window() : nullptr, FormFrame);
        const QSize outer = size().grownBy(frame);
        move(WindowFrame::centredTopLeft(outer, screen->virtualGeometry(), screen->availableGeometry()));
    }

    FormCreate();
}

TF_add::~TF_add()
{
    FormDestroy();
}

void TF_add::buildControls()
{
    LB_FIO = new SingleChoiceList(this);
    LB_FIO->setSelectionMode(QAbstractItemView::SingleSelection);
    LB_FIO->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    LB_FIO->setUniformItemSizes(true);
    // The list may shrink to almost nothing, so that showing the taller edit
    // panel never has to grow the window. (A minimum of 0 would mean "use the
    // size hint" to the layout.)
    LB_FIO->setMinimumSize(1, 1);

    Panel2 = makePanel(this, 83);
    Panel2->setAccessibleName(TF_add::tr("Данные личности"));
    Label2 = makeNavyLabel(Panel2, TF_add::tr("Дата вашего рождения"), QRect(8, 0, 119, 13));
    DateTimePicker1 = new DateEdit(Panel2);
    DateTimePicker1->setGeometry(24, 12, 81, 21);
    Label1 = makeNavyLabel(Panel2, TF_add::tr("Ваше Имя"), QRect(40, 32, 52, 13));
    F_Add = new QLineEdit(TF_add::tr("Имя"), Panel2);
    F_Add->setGeometry(0, 44, 132, 21);
    SB_Ok = makeSpeedButton(Panel2, TF_add::tr("Ок"), QRect(8, 66, 41, 16), QString());
    SpeedButton1 = makeSpeedButton(Panel2, TF_add::tr("Отмена"), QRect(67, 65, 45, 16), QString());
    Panel2->hide();
    // A screen reader names each field by the label above it, and the list,
    // which has none, by the window's title.
    Label2->setBuddy(DateTimePicker1);
    Label1->setBuddy(F_Add);
    LB_FIO->setAccessibleName(TF_add::tr("Личности"));

    Panel1 = makePanel(this, 27);
    Panel1->setAccessibleName(TF_add::tr("Кнопки списка"));
    SB_Add = makeSpeedButton(Panel1, QStringLiteral("+"), QRect(0, 3, 23, 22),
                             TF_add::tr("Добавить личность "));
    SB_Delete = makeSpeedButton(Panel1, QStringLiteral("--"), QRect(24, 3, 23, 22),
                                TF_add::tr("Удалить личность из списка"));
    SB_izm = makeSpeedButton(Panel1, TF_add::tr("Изм"), QRect(48, 3, 33, 22),
                             TF_add::tr("Сделать изменение в данных"));
    SpeedButton2 = makeSpeedButton(Panel1, TF_add::tr("выход"), QRect(80, 3, 41, 22), QString());
    QPalette maroon = SpeedButton2->palette();
    maroon.setColor(QPalette::ButtonText, SysColor::readableOn(Maroon, maroon.color(QPalette::Button)));
    SpeedButton2->setPalette(maroon);

    // The list takes what the bottom panels leave; a hidden panel takes nothing.
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(LB_FIO, 1);
    layout->addWidget(Panel2);
    layout->addWidget(Panel1);

    auto run = [this](void (TF_add::*handler)()) {
        return [this, handler] { ErrorBox::guard([this, handler] { (this->*handler)(); }); };
    };
    connect(SB_Add, &QToolButton::clicked, this, run(&TF_add::SB_AddClick));
    connect(SB_Delete, &QToolButton::clicked, this, run(&TF_add::SB_DeleteClick));
    connect(SB_izm, &QToolButton::clicked, this, run(&TF_add::SB_izmClick));
    connect(SpeedButton2, &QToolButton::clicked, this, run(&TF_add::SpeedButton2Click));
    connect(SB_Ok, &QToolButton::clicked, this, run(&TF_add::SB_OkClick));
    connect(SpeedButton1, &QToolButton::clicked, this, run(&TF_add::SpeedButton1Click));
    // A click on a line, or the keys moving the selection; the rebuild
    // selects with the signals blocked.
    connect(LB_FIO, &QListWidget::itemClicked, this, run(&TF_add::LB_FIOClick));
    connect(LB_FIO, &QListWidget::currentRowChanged, this, run(&TF_add::LB_FIOClick));
}

QString TF_add::displayLine(const TFIO &person)
{
    return DateTime::displayDate(DateTime::toDate(person.BirthDate)).leftJustified(10)
           + QLatin1Char(' ') + person.FullName();
}

const TFIO *TF_add::copyAt(int row) const
{
    if (row < 0 || row >= int(m_copies.size()))
        return nullptr;
    return m_copies[size_t(row)].get();
}

void TF_add::FormCreate()
{
    EditMode = Idle;
    FormDestroy();
    const QSignalBlocker blocker(LB_FIO);
    const int lineHeight = 13;
    for (int i = 0; i < m_persons.count(); ++i) {
        const TFIO &person = m_persons.person(i);
        auto copy = std::make_unique<TFIO>(person.BirthDate, person.FullName());
        auto *item = new QListWidgetItem(displayLine(*copy));
        item->setSizeHint(QSize(LB_FIO->fontMetrics().horizontalAdvance(item->text()) + 4, lineHeight));
        LB_FIO->addItem(item);
        m_copies.push_back(std::move(copy));
    }
    LB_FIO->setCurrentRow(LB_FIO->count() > 0 ? 0 : -1);
}

void TF_add::SB_AddClick()
{
    EditMode = Adding;
    DateTimePicker1->setDateKeepingTime(Clock::today());
    F_Add->setText(TF_add::tr("введите имя"));
    ShowEditPanel();
}

void TF_add::SB_izmClick()
{
    EditMode = Changing;
    ShowEditPanel();
    LB_FIOClick();
    F_Add->selectAll();   // the name loaded: typing replaces it
}

void TF_add::LB_FIOClick()
{
    // With no line selected the fields keep what they hold.
    ignoringFailure([this] {
        const int row = LB_FIO->currentRow();
        const TFIO *copy = copyAt(row);
        if (!copy)
            throw EListError(row);
        F_Add->setText(copy->FullName());
        DateTimePicker1->setValue(copy->BirthDate);
    });
}

void TF_add::SB_OkClick()
{
    if (EditMode == Adding) {
        // A refused add throws: the edit panel stays open with what was typed.
        m_persons.add(TFIO(DateTimePicker1->value(), F_Add->text()));
    } else if (EditMode == Changing) {
        // Fails with nothing changed when no line is selected; the edit panel
        // then stays open. The selector shows the whole name until the list
        // is next loaded.
        m_persons.change(LB_FIO->currentRow(), DateTimePicker1->value(), F_Add->text());
    }
    FormCreate();
    EditMode = Idle;
    showButtonBar();
}

void TF_add::SpeedButton1Click()
{
    EditMode = Idle;
    showButtonBar();
}

void TF_add::SB_DeleteClick()
{
    // No question first; a failure (nothing selected) is ignored and what was
    // done stays done.
    ignoringFailure([this] {
        const int i = LB_FIO->currentRow();
        m_persons.remove(i);
        m_persons.select(0);
        FormCreate();
    });
}

void TF_add::SpeedButton2Click()
{
    close();
}

void TF_add::FormDestroy()
{
    const QSignalBlocker blocker(LB_FIO);
    LB_FIO->clear();
    m_copies.clear();
}

void TF_add::ShowEditPanel()
{
    Panel2->show();
    Panel1->hide();
    // Typing goes into the name at once and replaces it.
    F_Add->setFocus(Qt::OtherFocusReason);
    F_Add->selectAll();
}

void TF_add::showButtonBar()
{
    // The list takes the focus back before the panel that held it goes.
    LB_FIO->setFocus(Qt::OtherFocusReason);
    Panel2->hide();
    Panel1->show();
}

void TF_add::keyPressEvent(QKeyEvent *event)
{
    auto run = [this, event](void (TF_add::*handler)()) {
        event->accept();
        ErrorBox::guard([this, handler] { (this->*handler)(); });
    };
    const bool editing = !Panel2->isHidden();
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (plain) {
        switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return run(editing ? &TF_add::SB_OkClick : &TF_add::SB_izmClick);
        case Qt::Key_Escape:
            if (editing)
                return run(&TF_add::SpeedButton1Click);
            break;
        case Qt::Key_F2:
            if (!editing)
                return run(&TF_add::SB_izmClick);
            break;
        case Qt::Key_Delete:
            if (!editing)
                return run(&TF_add::SB_DeleteClick);
            break;
        case Qt::Key_Insert:
            if (!editing)
                return run(&TF_add::SB_AddClick);
            break;
        default:
            break;
        }
    }
    QDialog::keyPressEvent(event);
}
