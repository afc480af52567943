// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "program.h"

#include "faces.h"
#include "fontwarmup.h"
#include "qttranslations.h"
#include "sessionend.h"
#include "settings.h"
#include "sheetfile.h"
#include "mainwindow.h"
#include "uifont.h"
#include "windowsystem.h"

#include <QApplication>
#include <QIcon>
#include <QLocale>
#include <QPixmap>

int Program::run(int argc, char **argv)
{
    FontWarmUp fonts;   // read while the application connects to the display
    QApplication app(argc, argv);
    // The title goes to the application name, not the display name: Qt would
    // append a display name to every window title.
    QApplication::setApplicationName(QStringLiteral("Биоритмы"));
    QApplication::setDesktopFileName(QStringLiteral("org.example.biorhythms"));
    // The name the desktop entry's StartupWMClass gives.
    WindowSystem::setWindowClass("biorhythms");
    const QLocale russian(QLocale::Russian, QLocale::Russia);
    QLocale::setDefault(russian);
    // The menus of the edit fields and the file and print dialogs in the
    // program's language; without the package they stay English.
    QtTranslations::install(russian);
    QApplication::setFont(UiFont::font(8));
    QApplication::setWindowIcon(QIcon(QPixmap::fromImage(Faces::startIcon())));

    fonts.wait();
    // "Файл PDF…" and "Файл PNG…" never write a sheet over the person list.
    SheetFile::setSettingsFile(Settings::filePath());
    MainWindow form;
    SessionEnd sessionEnd([&form] { form.saveWithoutQuestions(); });
    form.show();
    return app.exec();
}
