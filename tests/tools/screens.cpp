// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Renders the program's windows off-screen into PNG files, for machines
// without a display: `make run` uses it there. Reads the user's settings like
// the program does but never writes them.
#include "faces.h"
#include "interfacelanguage.h"
#include "rounding.h"
#include "syscolors.h"
#include "personseditor.h"
#include "mainwindow.h"
#include "aboutbox.h"
#include "previewwindow.h"
#include "uifont.h"

#include <QApplication>
#include <QDir>
#include <QTextStream>
#include <QTimer>

namespace {

bool save(const QImage &image, const QString &path)
{
    QTextStream out(stdout);
    if (!image.save(path)) {
        out << "could not write " << path << Qt::endl;
        return false;
    }
    out << path << Qt::endl;
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    // The pictures must be the program's own, rounded as the program starts.
    useHalfToEvenRounding();
    QApplication app(argc, argv);
    // The user's interface language, chosen as the program chooses it.
    InterfaceLanguage::install(InterfaceLanguage::fromEnvironment());
    QApplication::setApplicationName(QCoreApplication::translate("MainWindow", "Биоритмы"));
    QApplication::setFont(UiFont::font(8));
    SysColor::installReadablePalette();
    QApplication::setWindowIcon(QIcon(QPixmap::fromImage(Faces::startIcon())));

    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("screens");
    QDir().mkpath(folder);
    bool ok = true;

    MainWindow form;
    form.show();
    QCoreApplication::processEvents();
    ok &= save(form.grab().toImage(), QDir(folder).filePath(QStringLiteral("main-window.png")));

    {
        PersonsEditor editor(form.persons(), &form);
        editor.show();
        QCoreApplication::processEvents();
        ok &= save(editor.grab().toImage(), QDir(folder).filePath(QStringLiteral("persons-editor.png")));
    }
    {
        AboutBox about(&form);
        about.show();
        QCoreApplication::processEvents();
        ok &= save(about.shapedGrab(), QDir(folder).filePath(QStringLiteral("about-box.png")));
    }
    {
        // The preview composes the current month's sheet as it opens; build it
        // here directly instead of waiting for the opening animation.
        PreviewWindow preview(form, &form);
        preview.shapeTimer->stop();
        preview.show();
        preview.buildPreview();
        QCoreApplication::processEvents();
        ok &= save(preview.sheet(), QDir(folder).filePath(QStringLiteral("month-sheet.png")));
        ok &= save(preview.grab().toImage(), QDir(folder).filePath(QStringLiteral("preview-window.png")));
    }

    // The main window's close would save the settings; this tool only looks.
    form.hide();
    return ok ? 0 : 1;
}
