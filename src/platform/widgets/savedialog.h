// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <functional>

class QWidget;

// Asks the user where to save a file, proposing a path. Qt's own dialog, not
// the desktop's: it looks and works the same on every desktop, and a journey
// can drive it with the keyboard. Tests install a chooser instead.
class SaveDialog
{
public:
    // Gets the proposed path; returns the chosen one, or an empty string for
    // "cancel".
    using Chooser = std::function<QString(const QString &proposedPath)>;

    // The chosen path, or empty when the user cancelled. suffix is added to a
    // name typed without one.
    static QString ask(QWidget *parent, const QString &title, const QString &proposedPath,
                       const QString &filter, const QString &suffix);
    static void setChooser(Chooser chooser);   // empty function: the real dialog again
};
