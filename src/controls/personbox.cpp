// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "personbox.h"
#include "uifont.h"

#include <QAbstractItemModel>
#include <QListView>
#include <QSignalBlocker>

PersonBox::PersonBox(QWidget *parent)
    : QComboBox(parent)
{
    setEditable(false);
    // Lines of one height: the list need not measure every person to scroll.
    if (auto *list = qobject_cast<QListView *>(view()))
        list->setUniformItemSizes(true);
    // activated() comes only from the user (mouse, keys, wheel), never from code.
    connect(this, &QComboBox::activated, this, [this](int index) { emit personPicked(index); });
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
    const QSignalBlocker blocker(this);
    setCurrentIndex(index >= 0 && index < count() ? index : -1);
}

QString PersonBox::selectedText() const
{
    const int index = currentIndex();
    return index < 0 ? QString() : itemText(index);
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
