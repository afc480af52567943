// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QString>
#include <QCoreApplication>

// The line a print writes at the foot of the sheet: who made the program and
// how to reach them. Kept with the about box's credits.
namespace PrintSettings {

inline QString creditLine()
{
    return QCoreApplication::translate("SheetComposer", "Биоритмы — команда «Биоритмы», biorhythms@example.org");
}

} // namespace PrintSettings
