// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QString>
#include <QStringList>

#include <memory>

class Printer;

// The module that holds the system's printer and, with it, Qt's print
// support. It lies where the package installs it (the library folder, seen
// from the program's folder) or, in the build tree, beside the program; no
// other place is searched.
namespace PrintingModule {

// The files tried, in order.
QStringList candidates();

// Searches `directory` instead of the program's places (a test's build tree);
// empty brings them back.
void setDirectory(const QString &directory);

// The system's printer from the first candidate that loads; nullptr, with
// the reason in `error`, when none does.
std::unique_ptr<Printer> load(QString *error);

} // namespace PrintingModule
