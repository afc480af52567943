// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QDialog>
#include <memory>
#include <vector>

class DateEdit;
class QFrame;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QListWidget;
class QToolButton;
class PersonList;
class TFIO;

// The persons editor: adds, changes and deletes the persons of the program's
// list. Every change goes straight into that list; the editor's own list
// shows private copies and is rebuilt from the program's list after each change.
class TF_add : public QDialog
{
    Q_OBJECT
public:
    // What the editor is doing.
    enum : quint8 { Idle = 0, Adding = 1, Changing = 2 };

    TF_add(PersonList &persons, QWidget *parent = nullptr);
    ~TF_add() override;

    // The line the editor shows for a person: the birth date padded to ten
    // characters, a blank, the name.
    static QString displayLine(const TFIO &person);
    // The copy behind line `row` of the editor's list, null when there is none.
    const TFIO *copyAt(int row) const;

    quint8 EditMode = Idle;

    QListWidget *LB_FIO = nullptr;
    QFrame *Panel1 = nullptr;          // the button bar
    QToolButton *SB_Add = nullptr;
    QToolButton *SB_Delete = nullptr;
    QToolButton *SB_izm = nullptr;
    QToolButton *SpeedButton2 = nullptr;
    QFrame *Panel2 = nullptr;          // the edit panel
    QLabel *Label2 = nullptr;
    DateEdit *DateTimePicker1 = nullptr;
    QLabel *Label1 = nullptr;
    QLineEdit *F_Add = nullptr;
    QToolButton *SB_Ok = nullptr;
    QToolButton *SpeedButton1 = nullptr;

    // The handlers. The buttons and the list run them through the error box.
    void FormCreate();          // rebuild the editor's list from the main list
    void SB_AddClick();         // "+": start adding
    void SB_izmClick();         // "Изм": start changing the selected person
    void LB_FIOClick();         // load the selected person into the edit panel
    void SB_OkClick();          // "Ок": confirm the add or change
    void SpeedButton1Click();   // "Отмена"
    void SB_DeleteClick();      // "--": delete the selected person
    void SpeedButton2Click();   // "выход"
    void FormDestroy();         // drop every copy
    void ShowEditPanel();

protected:
    // The list's keys: Enter or F2 changes the selected person, Delete
    // deletes it as "--" does, Insert adds. In the edit panel Enter confirms
    // and Esc cancels the add or change, not the editor.
    void keyPressEvent(QKeyEvent *event) override;

private:
    void buildControls();
    void showButtonBar();

    PersonList &m_persons;
    std::vector<std::unique_ptr<TFIO>> m_copies;   // one per line of LB_FIO
};
