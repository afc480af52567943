// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window's critical days: the marks on the chart, and the year ahead
// as a file for the calendar the user keeps.
#include "mainwindow.h"

#include "criticalcalendar.h"
#include "dateedit.h"
#include "datetime.h"
#include "errors.h"
#include "personbox.h"
#include "safefile.h"
#include "savedialog.h"
#include "settings.h"
#include "sheetfile.h"

#include <QAction>
#include <QDateTime>
#include <QDir>
#include <QStandardPaths>

#include <algorithm>

void MainWindow::toggleCriticalDays()
{
    criticalDaysItem->setChecked(!criticalDaysItem->isChecked());
    paintChart();
}

void MainWindow::exportCalendar()
{
    // With no person selected this fails as picking a date would.
    m_persons.selectedPerson();
    CriticalCalendar::Request request;
    request.name = m_persons.selectedText();
    request.birth = DateTime::toDate(birthDateEdit->value());
    request.algorithm = preciseAlgorithmItem->isChecked() ? CriticalCalendar::Algorithm::Precise
                                        : CriticalCalendar::Algorithm::Standard;
    // As --calendar without --from and --to, from the window's current date;
    // an all-day event on 31.12.9999 would end in a year no file can name.
    const auto range = CriticalCalendar::nextTwelveMonths(DateTime::toDate(currentDate()));
    request.from = std::min(range.from, QDate(9999, 12, 30));
    request.to = std::min(range.to, QDate(9999, 12, 30));
    request.stamp = QDateTime::currentDateTimeUtc();

    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::homePath();
    const QString proposed =
        QDir(folder).filePath(SheetFile::fileName(MainWindow::tr("Критические дни"), request.name, QStringLiteral(".ics")));
    const QString path = SaveDialog::ask(this, MainWindow::tr("Экспорт критических дней в календарь"), proposed,
                                         MainWindow::tr("Календари iCalendar (*.ics)"), QStringLiteral("ics"));
    if (path.isEmpty())
        return;

    const auto failed = [&path](const QString &reason) {
        return Exception(MainWindow::tr("Не удалось записать файл «%1»: %2").arg(path, reason));
    };
    const QString settings = Settings::filePath();
    if (SheetFile::wouldReplace(path, settings))
        throw failed(MainWindow::tr("это файл настроек «%1»").arg(settings));
    if (const auto reason = SafeFile::write(path, CriticalCalendar::calendar(request)))
        throw failed(*reason);
}
