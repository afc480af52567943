// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "personlist.h"
#include "errors.h"

// Keeps each person beside its shown text in one vector and wraps row changes in the model's
// begin/end calls, so attached views stay in step. Methods that read or edit a person by index go
// through checkIndex first, so a bad index throws before anything changes. The selection is kept
// as -1 or an existing row, and load, remove and select announce it even when its value is the
// same as before.
PersonList::PersonList(QObject *parent) : QAbstractListModel(parent)
{
}

PersonList::~PersonList() = default;

void PersonList::checkIndex(int index) const
{
    if (index < 0 || index >= count())
        throw EListError(index);
}

const PersonRecord &PersonList::person(int index) const
{
    checkIndex(index);
    return m_entries[size_t(index)].person;
}

QString PersonList::text(int index) const
{
    checkIndex(index);
    return m_entries[size_t(index)].text;
}

void PersonList::load(std::vector<PersonRecord> persons)
{
    beginResetModel();
    m_entries.clear();
    m_entries.reserve(persons.size());
    for (PersonRecord &person : persons) {
        // The text is copied first, because the next line moves the person away.
        QString text = person.FullName();
        m_entries.push_back({std::move(person), std::move(text)});
    }
    m_selected = -1;
    endResetModel();
    emit selectedChanged(m_selected);
}

void PersonList::add(const PersonRecord &person)
{
    // A PersonRecord's name is already cut; the check sees what would be stored.
    if (m_addCheck)
        m_addCheck(person);
    // The check may throw, so it runs before beginInsertRows; a refused add leaves no insertion
    // half announced.
    const int row = count();
    beginInsertRows(QModelIndex(), row, row);
    m_entries.push_back({person, person.FullName()});
    endInsertRows();
}

void PersonList::change(int index, double birthDate, const QString &name)
{
    checkIndex(index);
    Entry &entry = m_entries[size_t(index)];
    entry.person.BirthDate = birthDate;
    entry.person.setFullName(name);
    entry.text = name;
    const QModelIndex at = this->index(index);
    emit dataChanged(at, at, {Qt::DisplayRole});
}

void PersonList::setBirthDate(int index, double birthDate)
{
    checkIndex(index);
    // No dataChanged here: data() serves only the text, which holds no date.
    m_entries[size_t(index)].person.BirthDate = birthDate;
}

void PersonList::remove(int index)
{
    checkIndex(index);
    // With 3 selected, removing 1 gives 2, removing 3 gives -1, and removing 5 leaves 3.
    int selected = m_selected;
    if (selected == index)
        selected = -1;
    else if (selected > index)
        --selected;
    beginRemoveRows(QModelIndex(), index, index);
    m_entries.erase(m_entries.begin() + index);
    // Set before endRemoveRows, so that slots it triggers already read the shifted index.
    m_selected = selected;
    endRemoveRows();
    emit selectedChanged(m_selected);
}

void PersonList::select(int index)
{
    m_selected = index >= 0 && index < count() ? index : -1;
    emit selectedChanged(m_selected);
}

QString PersonList::selectedText() const
{
    // Tested first, since text(-1) would throw.
    return m_selected < 0 ? QString() : text(m_selected);
}

int PersonList::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant PersonList::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.model() != this || index.row() >= count())
        return {};
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return m_entries[size_t(index.row())].text;
    return {};
}
