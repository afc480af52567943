// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Design names and the names used here. Each control keeps its design
// name as its objectName(); handlers are named after what they do.
//
//   TF_add             PersonsEditor      SpeedButton1       cancelButton
//   LB_FIO             listBox            FormCreate         rebuildList
//   Panel1             buttonBar          SB_AddClick        startAdding
//   SB_Add             addButton          SB_izmClick        startChanging
//   SB_Delete          deleteButton       LB_FIOClick        loadSelected
//   SB_izm             changeButton       SB_OkClick         confirmEdit
//   SpeedButton2       exitButton         SpeedButton1Click  cancelEdit
//   Panel2             editPanel          SB_DeleteClick     deleteSelected
//   Label2             birthDateCaption   SpeedButton2Click  exitEditor
//   DateTimePicker1    birthDateEdit      FormDestroy        dropCopies
//   Label1             nameCaption        ShowEditPanel      showEditPanel
//   F_Add              nameEdit           EditMode           editMode
//   SB_Ok              okButton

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
class PersonRecord;

// The persons editor: adds, changes and deletes the persons of the program's
// list. Every change goes straight into that list; the editor's own list
// shows private copies and is rebuilt from the program's list after each change.
class PersonsEditor : public QDialog
{
    Q_OBJECT
public:
    // What the editor is doing.
    enum : quint8 { Idle = 0, Adding = 1, Changing = 2 };

    PersonsEditor(PersonList &persons, QWidget *parent = nullptr);
    ~PersonsEditor() override;

    // The line the editor shows for a person: the birth date padded to ten
    // characters, a blank, the name.
    static QString displayLine(const PersonRecord &person);
    // The copy behind line `row` of the editor's list, null when there is none.
    const PersonRecord *copyAt(int row) const;

    quint8 editMode = Idle;

    QListWidget *listBox = nullptr;
    QFrame *buttonBar = nullptr;          // the button bar
    QToolButton *addButton = nullptr;
    QToolButton *deleteButton = nullptr;
    QToolButton *changeButton = nullptr;
    QToolButton *exitButton = nullptr;
    QFrame *editPanel = nullptr;          // the edit panel
    QLabel *birthDateCaption = nullptr;
    DateEdit *birthDateEdit = nullptr;
    QLabel *nameCaption = nullptr;
    QLineEdit *nameEdit = nullptr;
    QToolButton *okButton = nullptr;
    QToolButton *cancelButton = nullptr;

    // The handlers. The buttons and the list run them through the error box.
    void rebuildList();          // rebuild the editor's list from the main list
    void startAdding();         // "+": start adding
    void startChanging();         // "Изм": start changing the selected person
    void loadSelected();         // load the selected person into the edit panel
    void confirmEdit();          // "Ок": confirm the add or change
    void cancelEdit();   // "Отмена"
    void deleteSelected();      // "--": delete the selected person
    void exitEditor();   // "выход"
    void dropCopies();         // drop every copy
    void showEditPanel();

protected:
    // The list's keys: Enter or F2 changes the selected person, Delete
    // deletes it as "--" does, Insert adds. In the edit panel Enter confirms
    // and Esc cancels the add or change, not the editor.
    void keyPressEvent(QKeyEvent *event) override;

private:
    void buildControls();
    void showButtonBar();

    PersonList &m_persons;
    std::vector<std::unique_ptr<PersonRecord>> m_copies;   // one per line of listBox
};
