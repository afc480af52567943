// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "errorbox.h"
#include "errors.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QCoreApplication>

namespace {
ErrorBox::Recorder g_recorder;
QList<ErrorBox::Choice> g_answers;

// The window the box opens over. Wayland calls a window active only while
// it has the keyboard, and a compositor may give the keyboard to none of
// ours (weston without a seat): then the modal window in front, which is
// what the user is busy with, or else the main window. A box without an
// owner would be one more window of the desktop, placed anywhere.
QWidget *boxOwner()
{
    if (QWidget *active = QApplication::activeWindow())
        return active;
    if (QWidget *modal = QApplication::activeModalWidget())
        return modal;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->windowType() == Qt::Window)
            return window;
    }
    return nullptr;
}
} // namespace

void ErrorBox::show(const QString &message)
{
    if (g_recorder) {
        g_recorder(message);
        return;
    }
    QMessageBox box(QMessageBox::Critical, QApplication::applicationDisplayName(), message,
                    QMessageBox::Ok, boxOwner());
    box.exec();
}

void ErrorBox::setRecorder(Recorder recorder)
{
    g_recorder = std::move(recorder);
}

QString ErrorBox::buttonText(Choice choice)
{
    switch (choice) {
    case Choice::Retry: return QCoreApplication::translate("ErrorBox", "&Повторить");
    case Choice::Overwrite: return QCoreApplication::translate("ErrorBox", "&Перезаписать");
    case Choice::CloseWithoutSaving: return QCoreApplication::translate("ErrorBox", "&Закрыть без сохранения");
    case Choice::Stay: return QCoreApplication::translate("ErrorBox", "&Отмена");
    }
    return QString();
}

ErrorBox::Choice ErrorBox::ask(const QString &message, const QList<Choice> &offered)
{
    if (g_recorder) {
        g_recorder(message);
        return g_answers.isEmpty() ? Choice::Stay : g_answers.takeFirst();
    }
    QMessageBox box(QMessageBox::Critical, QApplication::applicationDisplayName(), message,
                    QMessageBox::NoButton, boxOwner());
    QList<QAbstractButton *> buttons;
    for (const Choice choice : offered) {
        const QMessageBox::ButtonRole role = choice == Choice::Stay ? QMessageBox::RejectRole
            : choice == Choice::CloseWithoutSaving ? QMessageBox::DestructiveRole : QMessageBox::AcceptRole;
        QPushButton *button = box.addButton(buttonText(choice), role);
        if (buttons.isEmpty())
            box.setDefaultButton(button);
        if (choice == Choice::Stay)
            box.setEscapeButton(button);
        buttons.append(button);
    }
    box.exec();
    const qsizetype picked = buttons.indexOf(box.clickedButton());
    return picked < 0 ? Choice::Stay : offered[picked];
}

void ErrorBox::setAnswers(const QList<Choice> &answers)
{
    g_answers = answers;
}

// On success message is left untouched; on failure it is written without a null check, so the
// caller must pass a valid pointer. Exceptions that are neither Exception nor std::exception pass
// through to the caller.
bool ErrorBox::attempt(const std::function<void()> &handler, QString *message)
{
    try {
        handler();
        return true;
    } catch (const Exception &e) {
        *message = e.message();
    } catch (const std::exception &e) {
        *message = QString::fromUtf8(e.what());
    }
    return false;
}

bool ErrorBox::guard(const std::function<void()> &handler)
{
    QString message;
    if (attempt(handler, &message))
        return true;
    // The box opens only after the handler's stack has unwound, so its locals are already
    // destroyed while the user reads.
    show(message);
    return false;
}
