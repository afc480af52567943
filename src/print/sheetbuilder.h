// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QImage>

class SheetHost;

// The month sheet composed by the preview window itself, but with no window
// shown: what the command line writes is pixel for pixel what the preview
// builds for the same month and person.
class SheetBuilder
{
public:
    // monthIndex: 0 = January. With the credit line the sheet is as a print
    // leaves it after one print. Failures of the build are passed on.
    static QImage build(SheetHost &host, int year, int monthIndex, bool withCreditLine);
};
