// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "program.h"

#include "faces.h"
#include "fontwarmup.h"
#include "interfacelanguage.h"
#include "sessionend.h"
#include "syscolors.h"
#include "settings.h"
#include "sheetfile.h"
#include "mainwindow.h"
#include "uifont.h"
#include "windowsystem.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>

int Program::run(int argc, char **argv)
{
    FontWarmUp fonts;   // read while the application connects to the display
    QApplication app(argc, argv);
    // Russian, or English for a user whose languages put it first; Qt's own
    // texts (edit menus, file and print dialogs) in the same language.
    InterfaceLanguage::install(InterfaceLanguage::fromEnvironment());
    // The title goes to the application name, not the display name: Qt would
    // append a display name to every window title.
    QApplication::setApplicationName(QCoreApplication::translate("MainWindow", "Биоритмы"));
    QApplication::setDesktopFileName(QStringLiteral("org.example.biorhythms"));
    // The name the desktop entry's StartupWMClass gives.
    WindowSystem::setWindowClass("biorhythms");
    QApplication::setFont(UiFont::font(8));
    // Every text reads on its background whatever the desktop's colours.
    SysColor::installReadablePalette();
    QApplication::setWindowIcon(QIcon(QPixmap::fromImage(Faces::startIcon())));

    fonts.wait();
    // "Файл PDF…" and "Файл PNG…" never write a sheet over the person list.
    SheetFile::setSettingsFile(Settings::filePath());
    MainWindow form;
    SessionEnd sessionEnd([&form] { form.saveWithoutQuestions(); });
    form.show();
    return app.exec();
}
