// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "personbox.h"
#include "errors.h"
#include "uifont.h"

#include <QSignalBlocker>

TPersonBox::TPersonBox(QWidget *parent)
    : QComboBox(parent)
{
    setEditable(false);
    // activated() comes only from the user (mouse, keys, wheel), never from code.
    connect(this, &QComboBox::activated, this, [this] { emit personPicked(); });
}

TPersonBox::~TPersonBox() = default;

void TPersonBox::appendPerson(const QString &text, std::unique_ptr<TFIO> person)
{
    if (!person)
        person = std::make_unique<TFIO>();
    const QSignalBlocker blocker(this);
    const int selected = currentIndex();
    m_persons.push_back(std::move(person));
    addItem(text);
    // The combo box selects the first item put into an empty list by itself.
    if (currentIndex() != selected)
        setCurrentIndex(selected);
    m_namesNeedingShaping += UiFont::needsShaping(text);
    fitFontToNames();
}

TFIO &TPersonBox::person(int index) const
{
    if (index < 0 || index >= personCount())
        throw EListError(index);
    return *m_persons[size_t(index)];
}

QString TPersonBox::itemTextAt(int index) const
{
    if (index < 0 || index >= count())
        throw EListError(index);
    return itemText(index);
}

void TPersonBox::setItemTextAt(int index, const QString &text)
{
    if (index < 0 || index >= count())
        throw EListError(index);
    const QSignalBlocker blocker(this);
    m_namesNeedingShaping += UiFont::needsShaping(text) - UiFont::needsShaping(itemText(index));
    setItemText(index, text);
    fitFontToNames();
}

void TPersonBox::deletePerson(int index)
{
    if (index < 0 || index >= personCount())
        throw EListError(index);
    // A deleted selected item leaves nothing selected; the caller picks again.
    // Items after the deleted one move up and stay selected if they were.
    int selected = currentIndex();
    if (selected == index)
        selected = -1;
    else if (selected > index)
        --selected;

    const QSignalBlocker blocker(this);
    m_namesNeedingShaping -= UiFont::needsShaping(itemText(index));
    m_persons.erase(m_persons.begin() + index);
    removeItem(index);
    if (currentIndex() != selected)
        setCurrentIndex(selected);
    fitFontToNames();
}

QString TPersonBox::selectedText() const
{
    const int index = currentIndex();
    return index < 0 ? QString() : itemText(index);
}

void TPersonBox::setSelectedIndex(int index)
{
    const QSignalBlocker blocker(this);
    setCurrentIndex(index >= 0 && index < count() ? index : -1);
}

void TPersonBox::fitFontToNames()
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
