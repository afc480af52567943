// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The entry point of the printing module, which the program loads the first
// time it asks for a printer (PrintingModule::load).
#include "systemprinter.h"

#include <QtGlobal>

extern "C" Q_DECL_EXPORT Printer *biorhythms_systemPrinter()
{
    return new SystemPrinter;
}
