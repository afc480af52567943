// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "personrecord.h"

#include <QAbstractListModel>
#include <QList>
#include <functional>
#include <vector>

// The program's list of persons, in the order added, and the one selected.
// Each person has the text the person box shows for it: the stored name,
// except after a change, when the box shows the name as typed until the list
// is next loaded. The person box and the persons editor only show the list;
// every change goes through here. A list model, so that a view shows the
// persons without a copy of its own: row i, display role, is person i's text.
class PersonList : public QAbstractListModel
{
    Q_OBJECT
public:
    explicit PersonList(QObject *parent = nullptr);
    ~PersonList() override;

    int count() const { return int(m_entries.size()); }
    const PersonRecord &person(int index) const;        // throws EListError outside the list
    QString text(int index) const;              // throws EListError outside the list

    // The whole list at once (as read from the settings): the texts are the
    // stored names, nothing is selected. One reset, whatever the count.
    void load(std::vector<PersonRecord> persons);

    // Asked before a person is added; throws, with the reason for the user,
    // when the person cannot be kept. The add is then refused.
    void setAddCheck(std::function<void(const PersonRecord &)> check) { m_addCheck = std::move(check); }
    // Adds a person at the end, its name cut to the rule; the selection stays.
    void add(const PersonRecord &person);
    // Gives person `index` a new birth date and name: the name stored is cut
    // to the rule, the text shown is the name as given. Throws EListError.
    void change(int index, double birthDate, const QString &name);
    // Only the birth date (the main window's birth-date field); throws EListError.
    void setBirthDate(int index, double birthDate);
    // Deletes a person. A deleted selected person leaves nothing selected;
    // the persons after it move up, and the selection with them. Throws EListError.
    void remove(int index);

    int selected() const { return m_selected; }   // -1: none
    void select(int index);                       // outside the list: none
    const PersonRecord &selectedPerson() const { return person(m_selected); }   // throws EListError
    QString selectedText() const;                 // empty when none is selected

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

signals:
    // After every change of the selected index, from code or by a delete.
    void selectedChanged(int index);

private:
    struct Entry
    {
        PersonRecord person;
        QString text;
    };
    void checkIndex(int index) const;

    std::vector<Entry> m_entries;
    int m_selected = -1;
    std::function<void(const PersonRecord &)> m_addCheck;
};
