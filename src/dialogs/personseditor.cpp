// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "personseditor.h"
#include "clock.h"
#include "dateedit.h"
#include "datetime.h"
#include "errorbox.h"
#include "errors.h"
#include "fieldwidth.h"
#include "formwidgets.h"
#include "personlist.h"
#include "syscolors.h"
#include "personrecord.h"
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
#include <QStyledItemDelegate>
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

// The list's lines. The line the keys act on is always the selected one, so
// a style's focus mark over it would say nothing new, and Fusion's, laid
// translucent over the text, dims it below what reads.
class LineDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        option->state &= ~QStyle::State_HasFocus;
    }
};

// A raised panel of a fixed height, laid out by the window.
QFrame *makePanel(QWidget *parent, const char *name, int height)
{
    QFrame *panel = FormWidgets::bevel(parent, name, QFrame::Panel, QRect());
    panel->setFixedHeight(height);
    return panel;
}

QLabel *makeNavyLabel(QWidget *parent, const char *name, const QString &text, const QRect &place)
{
    QLabel *label = FormWidgets::label(parent, name, text, place);
    FormWidgets::setTextColor(label, SysColor::readableOn(Navy, SysColor::btnFace()));
    return label;
}

} // namespace

PersonsEditor::PersonsEditor(PersonList &persons, QWidget *parent)
    : QDialog(parent), m_persons(persons)
{
    setWindowTitle(PersonsEditor::tr(" Личности"));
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

    rebuildList();
}

PersonsEditor::~PersonsEditor()
{
    dropCopies();
}

void PersonsEditor::buildControls()
{
    listBox = new SingleChoiceList(this);
    listBox->setObjectName(QStringLiteral("LB_FIO"));
    listBox->setSelectionMode(QAbstractItemView::SingleSelection);
    listBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    listBox->setUniformItemSizes(true);
    listBox->setItemDelegate(new LineDelegate(listBox));
    // The list may shrink to almost nothing, so that showing the taller edit
    // panel never has to grow the window. (A minimum of 0 would mean "use the
    // size hint" to the layout.)
    listBox->setMinimumSize(1, 1);

    editPanel = makePanel(this, "Panel2", 83);
    editPanel->setAccessibleName(PersonsEditor::tr("Данные личности"));
    birthDateCaption = makeNavyLabel(editPanel, "Label2", PersonsEditor::tr("Дата вашего рождения"), QRect(8, 0, 119, 13));
    birthDateEdit = new DateEdit(editPanel);
    birthDateEdit->setObjectName(QStringLiteral("DateTimePicker1"));
    birthDateEdit->setGeometry(24, 12, 81, 21);
    FieldWidth::fit(*birthDateEdit, birthDateEdit->widestDate());
    nameCaption = makeNavyLabel(editPanel, "Label1", PersonsEditor::tr("Ваше Имя"), QRect(40, 32, 52, 13));
    nameEdit = new QLineEdit(PersonsEditor::tr("Имя"), editPanel);
    nameEdit->setObjectName(QStringLiteral("F_Add"));
    nameEdit->setGeometry(0, 44, 132, 21);
    okButton = FormWidgets::speedButton(editPanel, "SB_Ok", PersonsEditor::tr("Ок"), QRect(8, 66, 41, 16), FormWidgets::Look::Raised);
    cancelButton = FormWidgets::speedButton(editPanel, "SpeedButton1", PersonsEditor::tr("Отмена"), QRect(67, 65, 45, 16), FormWidgets::Look::Raised);
    editPanel->hide();
    // A screen reader names each field by the label above it, and the list,
    // which has none, by the window's title.
    birthDateCaption->setBuddy(birthDateEdit);
    nameCaption->setBuddy(nameEdit);
    listBox->setAccessibleName(PersonsEditor::tr("Личности"));

    buttonBar = makePanel(this, "Panel1", 27);
    buttonBar->setAccessibleName(PersonsEditor::tr("Кнопки списка"));
    addButton = FormWidgets::speedButton(buttonBar, "SB_Add", QStringLiteral("+"), QRect(0, 3, 23, 22), FormWidgets::Look::Raised,
                             PersonsEditor::tr("Добавить личность "));
    deleteButton = FormWidgets::speedButton(buttonBar, "SB_Delete", QStringLiteral("--"), QRect(24, 3, 23, 22), FormWidgets::Look::Raised,
                                PersonsEditor::tr("Удалить личность из списка"));
    changeButton = FormWidgets::speedButton(buttonBar, "SB_izm", PersonsEditor::tr("Изм"), QRect(48, 3, 33, 22), FormWidgets::Look::Raised,
                             PersonsEditor::tr("Сделать изменение в данных"));
    exitButton = FormWidgets::speedButton(buttonBar, "SpeedButton2", PersonsEditor::tr("выход"), QRect(80, 3, 41, 22), FormWidgets::Look::Raised);
    FormWidgets::setCaptionColor(exitButton, Maroon);

    // The list takes what the bottom panels leave; a hidden panel takes nothing.
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(listBox, 1);
    layout->addWidget(editPanel);
    layout->addWidget(buttonBar);

    auto run = [this](void (PersonsEditor::*handler)()) {
        return [this, handler] { ErrorBox::guard([this, handler] { (this->*handler)(); }); };
    };
    connect(addButton, &QToolButton::clicked, this, run(&PersonsEditor::startAdding));
    connect(deleteButton, &QToolButton::clicked, this, run(&PersonsEditor::deleteSelected));
    connect(changeButton, &QToolButton::clicked, this, run(&PersonsEditor::startChanging));
    connect(exitButton, &QToolButton::clicked, this, run(&PersonsEditor::exitEditor));
    connect(okButton, &QToolButton::clicked, this, run(&PersonsEditor::confirmEdit));
    connect(cancelButton, &QToolButton::clicked, this, run(&PersonsEditor::cancelEdit));
    // A click on a line, or the keys moving the selection; the rebuild
    // selects with the signals blocked.
    connect(listBox, &QListWidget::itemClicked, this, run(&PersonsEditor::loadSelected));
    connect(listBox, &QListWidget::currentRowChanged, this, run(&PersonsEditor::loadSelected));
}

QString PersonsEditor::displayLine(const PersonRecord &person)
{
    return DateTime::displayDate(DateTime::toDate(person.BirthDate)).leftJustified(10)
           + QLatin1Char(' ') + person.FullName();
}

const PersonRecord *PersonsEditor::copyAt(int row) const
{
    if (row < 0 || row >= int(m_copies.size()))
        return nullptr;
    return m_copies[size_t(row)].get();
}

void PersonsEditor::rebuildList()
{
    editMode = Idle;
    dropCopies();
    const QSignalBlocker blocker(listBox);
    const int lineHeight = 13;
    for (int i = 0; i < m_persons.count(); ++i) {
        const PersonRecord &person = m_persons.person(i);
        auto copy = std::make_unique<PersonRecord>(person.BirthDate, person.FullName());
        auto *item = new QListWidgetItem(displayLine(*copy));
        item->setSizeHint(QSize(listBox->fontMetrics().horizontalAdvance(item->text()) + 4, lineHeight));
        listBox->addItem(item);
        m_copies.push_back(std::move(copy));
    }
    listBox->setCurrentRow(listBox->count() > 0 ? 0 : -1);
}

void PersonsEditor::startAdding()
{
    editMode = Adding;
    birthDateEdit->setDateKeepingTime(Clock::today());
    nameEdit->setText(PersonsEditor::tr("введите имя"));
    showEditPanel();
}

void PersonsEditor::startChanging()
{
    editMode = Changing;
    showEditPanel();
    loadSelected();
    nameEdit->selectAll();   // the name loaded: typing replaces it
}

void PersonsEditor::loadSelected()
{
    // With no line selected the fields keep what they hold.
    ignoringFailure([this] {
        const int row = listBox->currentRow();
        const PersonRecord *copy = copyAt(row);
        if (!copy)
            throw EListError(row);
        nameEdit->setText(copy->FullName());
        birthDateEdit->setValue(copy->BirthDate);
    });
}

void PersonsEditor::confirmEdit()
{
    if (editMode == Adding) {
        // A refused add throws: the edit panel stays open with what was typed.
        m_persons.add(PersonRecord(birthDateEdit->value(), nameEdit->text()));
    } else if (editMode == Changing) {
        // Fails with nothing changed when no line is selected; the edit panel
        // then stays open. The selector shows the whole name until the list
        // is next loaded.
        m_persons.change(listBox->currentRow(), birthDateEdit->value(), nameEdit->text());
    }
    rebuildList();
    editMode = Idle;
    showButtonBar();
}

void PersonsEditor::cancelEdit()
{
    editMode = Idle;
    showButtonBar();
}

void PersonsEditor::deleteSelected()
{
    // No question first; a failure (nothing selected) is ignored and what was
    // done stays done.
    ignoringFailure([this] {
        const int i = listBox->currentRow();
        m_persons.remove(i);
        m_persons.select(0);
        rebuildList();
    });
}

void PersonsEditor::exitEditor()
{
    close();
}

void PersonsEditor::dropCopies()
{
    const QSignalBlocker blocker(listBox);
    listBox->clear();
    m_copies.clear();
}

void PersonsEditor::showEditPanel()
{
    editPanel->show();
    buttonBar->hide();
    // Typing goes into the name at once and replaces it.
    nameEdit->setFocus(Qt::OtherFocusReason);
    nameEdit->selectAll();
}

void PersonsEditor::showButtonBar()
{
    // The list takes the focus back before the panel that held it goes.
    listBox->setFocus(Qt::OtherFocusReason);
    editPanel->hide();
    buttonBar->show();
}

void PersonsEditor::keyPressEvent(QKeyEvent *event)
{
    auto run = [this, event](void (PersonsEditor::*handler)()) {
        event->accept();
        ErrorBox::guard([this, handler] { (this->*handler)(); });
    };
    const bool editing = !editPanel->isHidden();
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (plain) {
        switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return run(editing ? &PersonsEditor::confirmEdit : &PersonsEditor::startChanging);
        case Qt::Key_Escape:
            if (editing)
                return run(&PersonsEditor::cancelEdit);
            break;
        case Qt::Key_F2:
            if (!editing)
                return run(&PersonsEditor::startChanging);
            break;
        case Qt::Key_Delete:
            if (!editing)
                return run(&PersonsEditor::deleteSelected);
            break;
        case Qt::Key_Insert:
            if (!editing)
                return run(&PersonsEditor::startAdding);
            break;
        default:
            break;
        }
    }
    QDialog::keyPressEvent(event);
}
