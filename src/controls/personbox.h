// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QComboBox>
#include <vector>

class QAbstractItemModel;

// The person selector (CB_Fio): shows the program's list of persons, a list
// model it does not own, one line per row. Which line is selected is set
// from code, quietly; personPicked() fires only when the user picks a line.
// Rows added to the list leave the selection as it was; a new or reset list
// starts with nothing selected.
class PersonBox : public QComboBox
{
    Q_OBJECT
public:
    explicit PersonBox(QWidget *parent = nullptr);
    ~PersonBox() override;

    void setPersons(QAbstractItemModel *persons);

    int selectedIndex() const { return currentIndex(); }
    void setSelectedIndex(int index);         // outside the list: nothing selected
    QString selectedText() const;             // empty when nothing is selected

signals:
    void personPicked(int index);

private:
    // The box lays its text out without shaping (UiFont::ownTextFont) while
    // no name needs shaping, and shapes as soon as one does. Which names need
    // it is kept row by row as they come and go: a list may hold thousands.
    void fitFontToNames();
    void rowsAdded(int first, int last);
    void rowsGoing(int first, int last);
    void rowsChanged(int first, int last);
    void namesReset();
    bool rowNeedsShaping(int row) const;

    std::vector<bool> m_needsShaping;
    int m_namesNeedingShaping = 0;
    int m_selectedBeforeInsert = -1;
};
