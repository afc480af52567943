// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "tfio.h"

#include <QComboBox>
#include <memory>
#include <vector>

// The person selector (CB_Fio) and with it the program's list of persons:
// one item per person, in the order added, each with exactly one TFIO that the
// box owns. Selecting from code emits nothing; personPicked() fires only when
// the user picks a person.
class TPersonBox : public QComboBox
{
    Q_OBJECT
public:
    explicit TPersonBox(QWidget *parent = nullptr);
    ~TPersonBox() override;

    void appendPerson(const QString &text, std::unique_ptr<TFIO> person);  // selection unchanged
    int personCount() const { return int(m_persons.size()); }
    TFIO &person(int index) const;            // throws EListError outside the list
    TFIO &selectedPerson() const { return person(selectedIndex()); }
    QString itemTextAt(int index) const;      // throws EListError outside the list
    void setItemTextAt(int index, const QString &text);
    void deletePerson(int index);             // destroys its TFIO; throws EListError
    QString selectedText() const;             // empty when nothing is selected

    int selectedIndex() const { return currentIndex(); }
    void setSelectedIndex(int index);         // outside the list: nothing selected

signals:
    void personPicked();

private:
    // The box lays its text out without shaping (UiFont::ownTextFont) while
    // no name needs shaping, and shapes as soon as one does. The names that
    // need it are counted as they come and go: a list may hold thousands.
    void fitFontToNames();

    std::vector<std::unique_ptr<TFIO>> m_persons;
    int m_namesNeedingShaping = 0;
};
