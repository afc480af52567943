// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "savedialog.h"

#include <QFileDialog>
#include <QCoreApplication>

namespace {
// Shared by every ask() call and kept until setChooser() replaces it; it starts empty, which
// selects the real dialog.
SaveDialog::Chooser g_chooser;
}

QString SaveDialog::ask(QWidget *parent, const QString &title, const QString &proposedPath,
                        const QString &filter, const QString &suffix)
{
    // The chooser's answer is returned as it is: the suffix is not added here, so a chooser has to
    // return the complete path.
    if (g_chooser)
        return g_chooser(proposedPath);

    QFileDialog dialog(parent, title, proposedPath, filter);
    dialog.setObjectName(QStringLiteral("SaveDialog"));
    // Set before the other properties, because switching between native and Qt's own dialog later
    // can lose them.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // AnyFile also accepts a name that does not exist yet.
    dialog.setFileMode(QFileDialog::AnyFile);
    // With "pdf", a typed "report" comes back as "report.pdf", while "report.txt" stays as typed.
    dialog.setDefaultSuffix(suffix);
    // Qt's own texts are English unless its translations are installed.
    dialog.setLabelText(QFileDialog::LookIn, QCoreApplication::translate("SaveDialog", "Папка:"));
    dialog.setLabelText(QFileDialog::FileName, QCoreApplication::translate("SaveDialog", "Имя файла:"));
    dialog.setLabelText(QFileDialog::FileType, QCoreApplication::translate("SaveDialog", "Тип файла:"));
    dialog.setLabelText(QFileDialog::Accept, QCoreApplication::translate("SaveDialog", "Сохранить"));
    dialog.setLabelText(QFileDialog::Reject, QCoreApplication::translate("SaveDialog", "Отмена"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

void SaveDialog::setChooser(Chooser chooser)
{
    g_chooser = std::move(chooser);
}
