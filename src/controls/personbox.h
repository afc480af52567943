// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QComboBox>
#include <QFont>
#include <QSize>
#include <vector>

class QAbstractItemModel;

// The person selector (CB_Fio): shows the program's list of persons, a list
// model it does not own, one line per row. Which line is selected is set
// from code, quietly; personPicked() fires only when the user picks a line.
// Rows added to the list leave the selection as it was; a new or reset list
// starts with nothing selected. A name wider than the closed box is shown up
// to where "…" still fits, whole in the box's hint; the list drops down as
// wide as its longest name needs.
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
    // What the closed box shows of the selected name: all of it where it
    // fits, else its beginning and "…".
    QString shownText() const;

    void showPopup() override;

signals:
    void personPicked(int index);

protected:
    void initStyleOption(QStyleOptionComboBox *option) const override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // Where the style draws the closed box's text, kept for the size, font
    // and style it was found for.
    int textRoom() const;
    void hintCutName();
    int listWidthNeeded() const;

    // The box lays its text out without shaping (UiFont::ownTextFont) while
    // no name needs shaping, and shapes as soon as one does. Which names need
    // it is kept row by row as they come and go: a list may hold thousands.
    void fitFontToNames();
    void rowsAdded(int first, int last);
    void rowsGoing(int first, int last);
    void rowsChanged(int first, int last);
    void namesReset();
    bool rowNeedsShaping(int row) const;

    struct TextRoom
    {
        QSize size;
        QFont font;
        const QStyle *style = nullptr;
        int width = 0;
    };
    mutable TextRoom m_textRoom;
    std::vector<bool> m_needsShaping;
    int m_namesNeedingShaping = 0;
    int m_selectedBeforeInsert = -1;
};
