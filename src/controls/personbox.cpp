// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "personbox.h"
#include "fieldwidth.h"
#include "uifont.h"

#include <QAbstractItemModel>
#include <QEvent>
#include <QListView>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyleOptionComboBox>

#include <algorithm>

PersonBox::PersonBox(QWidget *parent)
    : QComboBox(parent)
{
    setEditable(false);
    // Lines of one height: the list need not measure every person to scroll.
    if (auto *list = qobject_cast<QListView *>(view()))
        list->setUniformItemSizes(true);
    // activated() comes only from the user (mouse, keys, wheel), never from code.
    connect(this, &QComboBox::activated, this, [this](int index) { emit personPicked(index); });
    connect(this, &QComboBox::currentIndexChanged, this, &PersonBox::hintCutName);
}

PersonBox::~PersonBox() = default;

void PersonBox::setPersons(QAbstractItemModel *persons)
{
    const QSignalBlocker blocker(this);
    if (QAbstractItemModel *old = model())
        disconnect(old, nullptr, this, nullptr);
    setModel(persons);
    // After the combo box's own connections, so that these see its result.
    connect(persons, &QAbstractItemModel::rowsAboutToBeInserted, this,
            [this] { m_selectedBeforeInsert = currentIndex(); });
    connect(persons, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex &, int first, int last) { rowsAdded(first, last); });
    connect(persons, &QAbstractItemModel::rowsAboutToBeRemoved, this,
            [this](const QModelIndex &, int first, int last) { rowsGoing(first, last); });
    connect(persons, &QAbstractItemModel::rowsRemoved, this, [this] { fitFontToNames(); });
    connect(persons, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex &from, const QModelIndex &to) { rowsChanged(from.row(), to.row()); });
    connect(persons, &QAbstractItemModel::modelReset, this, [this] { namesReset(); });
    namesReset();
}

void PersonBox::setSelectedIndex(int index)
{
    {
        const QSignalBlocker blocker(this);
        setCurrentIndex(index >= 0 && index < count() ? index : -1);
    }
    hintCutName();
}

QString PersonBox::selectedText() const
{
    const int index = currentIndex();
    return index < 0 ? QString() : itemText(index);
}

QString PersonBox::shownText() const
{
    const QString name = currentText();
    const int room = textRoom();
    const QFontMetrics metrics = fontMetrics();
    // A name that fits is drawn as it always was; elidedText() would measure
    // it its own way.
    if (metrics.horizontalAdvance(name) <= room)
        return name;
    return metrics.elidedText(name, Qt::ElideRight, room);
}

int PersonBox::textRoom() const
{
    if (m_textRoom.style != style() || m_textRoom.size != size() || m_textRoom.font != font())
        m_textRoom = {size(), font(), style(), FieldWidth::labelRoom(*this).width()};
    return m_textRoom.width;
}

void PersonBox::initStyleOption(QStyleOptionComboBox *option) const
{
    QComboBox::initStyleOption(option);
    if (!option->currentText.isEmpty())
        option->currentText = shownText();
}

// The whole name as the box's hint (and so to a screen reader as its
// description) while the box shows only its beginning.
void PersonBox::hintCutName()
{
    const QString name = currentText();
    const QString hint = shownText() == name ? QString() : name;
    if (hint != toolTip())
        setToolTip(hint);
}

void PersonBox::resizeEvent(QResizeEvent *event)
{
    QComboBox::resizeEvent(event);
    hintCutName();
}

void PersonBox::changeEvent(QEvent *event)
{
    QComboBox::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        hintCutName();
}

int PersonBox::listWidthNeeded() const
{
    // A list that drops down as a menu, whose lines have no width of their
    // own, Qt widens itself, as far as a closed box showing the widest needs.
    QStyleOptionComboBox option;
    initStyleOption(&option);
    if (style()->styleHint(QStyle::SH_ComboBox_Popup, &option, this))
        return 0;
    QAbstractItemView *list = view();
    const QFontMetrics metrics = list->fontMetrics();
    int widest = -1;
    int widestAdvance = -1;
    for (int row = 0; row < count(); ++row) {
        const int advance = metrics.horizontalAdvance(itemText(row));
        if (advance > widestAdvance) {
            widestAdvance = advance;
            widest = row;
        }
    }
    if (widest < 0)
        return 0;
    // The line as the list's delegate lays it out, with the list's frame
    // and, when not every line shows at once, its scroll bar.
    int width = list->sizeHintForIndex(model()->index(widest, modelColumn(), rootModelIndex())).width()
        + 2 * list->frameWidth();
    if (count() > maxVisibleItems() && list->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff)
        width += list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list->verticalScrollBar());
    // Qt keeps the list on the screen, as wide as the screen at most; so
    // must its least width be, the frame of the window that holds it aside.
    if (const QScreen *shown = screen()) {
        const auto *popup = qobject_cast<const QFrame *>(list->parentWidget());
        width = std::min(width, shown->availableGeometry().width() - 2 * (popup ? popup->frameWidth() : 0));
    }
    return width;
}

void PersonBox::showPopup()
{
    view()->setMinimumWidth(listWidthNeeded());
    QComboBox::showPopup();
}

bool PersonBox::rowNeedsShaping(int row) const
{
    return UiFont::needsShaping(model()->index(row, modelColumn()).data().toString());
}

void PersonBox::rowsAdded(int first, int last)
{
    // The combo box selects the first row put into an empty list by itself.
    if (currentIndex() != m_selectedBeforeInsert)
        setSelectedIndex(m_selectedBeforeInsert);
    std::vector<bool> added;
    added.reserve(size_t(last - first + 1));
    for (int row = first; row <= last; ++row) {
        added.push_back(rowNeedsShaping(row));
        m_namesNeedingShaping += added.back();
    }
    m_needsShaping.insert(m_needsShaping.begin() + first, added.begin(), added.end());
    fitFontToNames();
}

void PersonBox::rowsGoing(int first, int last)
{
    for (int row = first; row <= last; ++row)
        m_namesNeedingShaping -= m_needsShaping[size_t(row)];
    m_needsShaping.erase(m_needsShaping.begin() + first, m_needsShaping.begin() + last + 1);
}

void PersonBox::rowsChanged(int first, int last)
{
    for (int row = first; row <= last; ++row) {
        const bool now = rowNeedsShaping(row);
        m_namesNeedingShaping += int(now) - int(m_needsShaping[size_t(row)]);
        m_needsShaping[size_t(row)] = now;
    }
    fitFontToNames();
    if (currentIndex() >= first && currentIndex() <= last)
        hintCutName();
}

void PersonBox::namesReset()
{
    // The combo box selects the first row of a new or reset list by itself;
    // a new list has nothing selected until the caller says.
    setSelectedIndex(-1);
    const int rows = model()->rowCount();
    m_needsShaping.assign(size_t(rows), false);
    m_namesNeedingShaping = 0;
    for (int row = 0; row < rows; ++row) {
        m_needsShaping[size_t(row)] = rowNeedsShaping(row);
        m_namesNeedingShaping += m_needsShaping[size_t(row)];
    }
    fitFontToNames();
}

void PersonBox::fitFontToNames()
{
    QFont f = font();
    const auto strategy = f.styleStrategy();
    const auto wanted = QFont::StyleStrategy(m_namesNeedingShaping > 0 ? strategy & ~QFont::PreferNoShaping
                                                                        : strategy | QFont::PreferNoShaping);
    if (wanted == strategy)
        return;
    f.setStyleStrategy(wanted);
    setFont(f);
}
