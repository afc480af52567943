// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sheetbuilder.h"
#include "tform3.h"

#include <QTimer>

QImage SheetBuilder::build(SheetHost &host, int year, int monthIndex, bool withCreditLine)
{
    TForm3 preview(host);
    // No opening animation: the one build is ours.
    preview.Timer1->stop();
    preview.setSheetMonth(year, monthIndex);
    preview.SpeedButton2Click();
    if (withCreditLine)
        preview.writeCreditLine();
    return preview.sheet().copy();
}
