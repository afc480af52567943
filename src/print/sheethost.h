// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "sheetcomposer.h"

#include <QString>

// What the preview needs of the main window: what a sheet is composed from,
// and a place to show what a build leaves behind. The main window implements
// this; tests may use a real main window or a fake.
class SheetHost
{
public:
    using Cycle = Cycles::Cycle;

    virtual ~SheetHost() = default;

    // The person, the algorithm, the current date, the colours and the faces
    // the ratings show now; the year and month are the preview's. Throws as
    // the main window does when no person is selected.
    virtual SheetRequest sheetRequest() const = 0;
    // What the main window shows after a build, as the build left it: the
    // caption, the 16th of the month, 7 days either side, the ratings.
    virtual void showSheetAftermath(const SheetAftermath &aftermath) = 0;
    // The selected person's name, for the name of a sheet saved as a file.
    virtual QString personName() const = 0;
};
