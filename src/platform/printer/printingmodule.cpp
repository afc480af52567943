// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "printingmodule.h"
#include "printer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

namespace {

QString g_directory;

// Made by the build: the module's file name and its folder as seen from the
// folder the program is installed in.
const QString FileName = QStringLiteral(BIORHYTHMS_PRINTING_MODULE);
const QString InstalledFromProgram = QStringLiteral(BIORHYTHMS_PRINTING_MODULE_DIR);

// The module's one function: a new system printer, owned by the caller.
const char EntryPoint[] = "biorhythms_systemPrinter";
using Factory = Printer *(*)();

} // namespace

namespace PrintingModule {

QStringList candidates()
{
    if (!g_directory.isEmpty())
        return {QDir(g_directory).filePath(FileName)};
    const QDir program(QCoreApplication::applicationDirPath());
    return {QDir::cleanPath(program.filePath(InstalledFromProgram + u'/' + FileName)), program.filePath(FileName)};
}

void setDirectory(const QString &directory)
{
    g_directory = directory;
}

std::unique_ptr<Printer> load(QString *error)
{
    QStringList reasons;
    for (const QString &path : candidates()) {
        if (!QFileInfo(path).isFile()) {
            reasons << QCoreApplication::translate("PrintingModule", "%1: нет файла").arg(path);
            continue;
        }
        QLibrary library(path);
        if (!library.load()) {
            reasons << library.errorString();
            continue;
        }
        const auto make = reinterpret_cast<Factory>(library.resolve(EntryPoint));
        if (!make) {
            reasons << QCoreApplication::translate("PrintingModule", "%1: нет функции %2").arg(path, QLatin1String(EntryPoint));
            library.unload();
            continue;
        }
        // Never unloaded: the printer it makes lives until the program ends.
        return std::unique_ptr<Printer>(make());
    }
    if (error)
        *error = reasons.join(QStringLiteral("; "));
    return nullptr;
}

} // namespace PrintingModule
