// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands.h"
#include "clock.h"
#include "commanddates.h"
#include "commanderror.h"
#include "cyclecommands.h"
#include "datetime.h"
#include "formdates.h"
#include "interfacelanguage.h"
#include "monthsheet.h"
#include "personchoice.h"
#include "program.h"
#include "ratingreport.h"
#include "reportformats.h"
#include "sheetcomposer.h"
#include "sheetfile.h"
#include "standardstreams.h"
#include "personrecord.h"
#include "uifont.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QDir>
#include <QLocale>
#include <QRegularExpression>
#include <QStringDecoder>

#include <memory>

namespace {

const QString ProgramName = QStringLiteral("biorhythms");

void printError(const QString &message)
{
    StandardStreams::writeErr(ProgramName + QStringLiteral(": ") + message + u'\n');
}

// The status a command ends with once its result is on standard output: 0,
// or 1 with one line on standard error when the output could not be written.
int outputStatus(const std::optional<QString> &reason)
{
    if (reason) {
        printError(QCoreApplication::translate("Commands", "не удалось записать в стандартный вывод: %1").arg(*reason));
        return 1;
    }
    return 0;
}

int printResult(const QString &text)
{
    return outputStatus(StandardStreams::writeOut(text));
}

QDate ratingDate(const QString &text)
{
    return text.isEmpty() ? Clock::today() : CommandDates::day(text);
}

struct SheetMonth
{
    int year = 0;
    int month = 0;   // 1 .. 12; 0: the whole year
};

// ГГГГ-ММ, or ГГГГ alone for the year: four digits for the year as in a date.
SheetMonth sheetMonth(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral("^(\\d{4})(?:-(\\d{2}))?$"));
    const QRegularExpressionMatch m = pattern.match(text);
    const bool year = m.hasMatch() && !m.hasCaptured(2);
    const SheetMonth s{m.captured(1).toInt(), year ? 0 : m.captured(2).toInt()};
    if (!m.hasMatch() || s.year < CommandDates::FirstYear || s.year > CommandDates::LastYear)
        throw ECommandError(QCoreApplication::translate("Commands", "нет такого месяца «%1»: нужен ГГГГ-ММ, например 2026-12, "
                                           "или год ГГГГ от 0100 до 9999").arg(text));
    if (!year && (s.month < 1 || s.month > 12))
        throw ECommandError(QCoreApplication::translate("Commands", "нет такого месяца «%1»: нужен ГГГГ-ММ, например 2026-12").arg(text));
    return s;
}

void quietQt(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        StandardStreams::writeErr(message + u'\n');
}

// The sheet is composed on the off-screen platform whatever the environment
// names: a command never tries a display, which may be missing, unreachable
// or another user's (Qt ends the program when the platform it is told to use
// cannot start). Nor a platform theme, which may try one of its own; and the
// displays are forgotten, so that nothing in the process (the off-screen
// platform's OpenGL support among them) finds one. The off-screen platform
// draws the same fonts from the same font files.
void offscreenOnly()
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qunsetenv("QT_QPA_PLATFORMTHEME");
    qunsetenv("DISPLAY");
    qunsetenv("WAYLAND_DISPLAY");
}

// The arguments as text. An argument that is not UTF-8 (the system's
// encoding of names) would name another file or person than the bytes typed.
QStringList argumentsOf(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i) {
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString text = decoder.decode(QByteArrayView(argv[i]));
        if (decoder.hasError())
            throw EUsageError(QCoreApplication::translate("Commands", "аргумент %1 не в кодировке UTF-8").arg(i));
        arguments << text;
    }
    return arguments;
}

// Qt's own options of a program with windows ("-style fusion", "-platform
// xcb"; a session manager restarts the program with "-session <id>"). Only
// these: the window, as before there were commands.
bool onlyQtWindowOptions(const QStringList &arguments)
{
    static const QStringList valued{"platform", "platformpluginpath", "platformtheme", "plugin",
                                    "display", "session", "style", "stylesheet", "qwindowgeometry",
                                    "qwindowtitle", "qwindowicon", "geometry", "name", "title"};
    static const QStringList flags{"reverse", "widgetcount", "nograb", "dograb", "sync"};
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        QString name = arguments.at(i);
        if (!name.startsWith(u'-'))
            return false;
        name.remove(0, name.startsWith(QLatin1String("--")) ? 2 : 1);
        if (valued.contains(name) && i + 1 < arguments.size())
            ++i;
        else if (!flags.contains(name))
            return false;
    }
    return !arguments.isEmpty();
}

} // namespace

QString Commands::rating(const CommandLine::Request &request)
{
    const QDate date = ratingDate(request.date);
    const PersonChoice choice(request.person);
    // Whoever rates a day has a person in mind: a rating of someone else
    // that looks like theirs needs saying.
    if (choice.builtIn())
        printError(QCoreApplication::translate("Commands", "файла настроек «%1» нет: оценка для человека по умолчанию, "
                                  "как в окне при первом запуске").arg(Settings::filePath()));
    const bool precise = request.precise || !Settings::standardAlgorithm(choice.state());
    const Settings::Person &person = choice.person();
    switch (request.format) {
    case CommandLine::Format::Json:
        return ReportFormats::rating(ReportFormats::Format::Json, person.name, person.birth, date, precise);
    case CommandLine::Format::Csv:
        return ReportFormats::rating(ReportFormats::Format::Csv, person.name, person.birth, date, precise);
    case CommandLine::Format::Text:
        break;
    }
    return RatingReport::text(person.name, person.birth, date, precise);
}

Commands::SheetJob Commands::sheetJob(const CommandLine::Request &request)
{
    const SheetMonth month = sheetMonth(request.month);
    const PersonChoice choice(request.person);
    SheetJob job;
    job.year = month.year;
    job.month = month.month;
    job.person = choice.index();
    job.path = request.output;
    if (job.path.isEmpty())
        job.path = QDir::current().filePath(SheetFile::proposedName(
            choice.person().name, month.month == 0 ? QString() : MonthSheet::monthNames().value(month.month - 1),
            month.year, SheetFile::Format::Pdf));
    // Standard output has no extension to ask for a format: the PDF, the
    // sheet as it prints.
    job.pdf = job.path == QLatin1String("-") || SheetFile::formatOf(job.path) == SheetFile::Format::Pdf;
    // A PDF has no pixels to multiply: its page is drawn at the reader's resolution.
    if (job.pdf && request.scale != 1)
        throw ECommandError(QCoreApplication::translate("Commands", "«--scale» увеличивает только лист PNG, а PDF рисуется "
                                           "линиями и текстом в любом размере"));
    job.scale = request.scale;

    // What the main window, started and given the person, composes the sheet
    // from. Its birth-date control keeps the form's time of day through the
    // person it starts with and then the one chosen; its current date is the
    // form's, and each person picked is rated on it.
    const Settings::State &state = choice.state();
    const int count = int(state.persons.size());
    const int first = (state.line >= 0 && state.line < count) ? state.line : 0;
    const double firstBirth = DateTime::withDate(FormDates::BirthValue, state.persons.at(first).birth);
    SheetRequest &r = job.request;
    r.name = PersonRecord(0.0, choice.person().name).FullName();
    r.birthDate = DateTime::withDate(firstBirth, choice.person().birth);
    r.currentDate = FormDates::CurrentValue;
    r.periods = Settings::standardAlgorithm(state) ? Cycles::standardPeriods() : Cycles::precisePeriods();
    // As the window would print it: marked when its menu marks them.
    r.criticalDays = state.criticalDays;
    r.year = month.year;
    r.monthIndex = std::max(month.month - 1, 0);
    r.levelsBefore = SheetComposer::rated(SheetComposer::rated({}, r.currentDate, firstBirth, r.periods),
                                          r.currentDate, r.birthDate, r.periods);
    return job;
}

QStringList Commands::sheetPaths(const SheetJob &job)
{
    if (job.month != 0 || job.pdf)
        return {job.path};
    QStringList paths;
    for (int month = 1; month <= 12; ++month)
        paths << SheetFile::monthPath(job.path, month);
    return paths;
}

void Commands::writeSheet(const SheetJob &job)
{
    SheetRequest request = job.request;
    request.infoBk = SheetComposer::paperBackground();
    request.windowText = SheetComposer::paperText();
    request.faces = SheetComposer::shippedFaces();
    // Every file is checked before the first is written: a year never stops
    // half-written at the settings file.
    const QStringList paths = sheetPaths(job);
    if (job.path != QLatin1String("-")) {
        for (const QString &path : paths)
            SheetFile::refuseSettings(path);
    }
    // The PDF as a print leaves the sheet, with the credit line, drawn onto
    // its pages. A year is the twelve sheets its months are, each composed as
    // the month alone.
    if (job.pdf) {
        const int first = job.month == 0 ? 0 : job.month - 1;
        const int last = job.month == 0 ? 11 : job.month - 1;
        QList<SheetFile::Page> pages;
        for (int month = first; month <= last; ++month) {
            pages << [request, month](Canvas &canvas) mutable {
                request.monthIndex = month;
                SheetComposer(request).paintSheet(canvas, true);
            };
        }
        const QString title = SheetFile::pdfTitle(
            request.name, job.month == 0 ? QString() : MonthSheet::monthNames().value(job.month - 1), job.year);
        if (job.path != QLatin1String("-")) {
            SheetFile::writePdf(job.path, title, pages);
            return;
        }
        if (const auto reason = StandardStreams::writeOut(SheetFile::encodePdf(title, pages)))
            throw ECommandError(QCoreApplication::translate("Commands", "не удалось записать в стандартный вывод: %1").arg(*reason));
        return;
    }
    const auto compose = [&](int monthIndex) {
        request.monthIndex = monthIndex;
        return SheetComposer(request).composeScaled(job.scale);
    };
    // Each PNG written as it is composed: one sheet in memory at a time.
    if (job.month == 0) {
        for (int month = 0; month < 12; ++month)
            SheetFile::write(paths.at(month), compose(month), SheetFile::Format::Png);
        return;
    }
    SheetFile::write(job.path, compose(job.month - 1), SheetFile::Format::Png);
}

int Commands::run(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);

    if (onlyQtWindowOptions(arguments))
        return Program::run(argc, argv);

    // Which command, to know which application object it takes; parsed
    // again below, once the messages speak the user's language.
    auto command = CommandLine::Command::Help;
    try {
        command = CommandLine::parse(argumentsOf(argc, argv)).command;
    } catch (const Exception &) {
    }
    if (command == CommandLine::Command::Window)
        return Program::run(argc, argv);
    // The sheet is composed without widgets on the off-screen platform; the
    // others take a core application, for the translation and nothing else.
    std::unique_ptr<QCoreApplication> app;
    if (command == CommandLine::Command::Sheet) {
        offscreenOnly();
        // Standard error is for the command's own message; Qt's chatter
        // about the session (no runtime folder, no printer) stays out.
        qInstallMessageHandler(quietQt);
        app = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    InterfaceLanguage::install(InterfaceLanguage::fromEnvironment());

    CommandLine::Request request;
    try {
        request = CommandLine::parse(argumentsOf(argc, argv));
    } catch (const EUsageError &e) {
        StandardStreams::writeErr(ProgramName + QStringLiteral(": ") + e.message() + u'\n'
                                  + CommandLine::usageText());
        return 2;
    }

    try {
        switch (request.command) {
        case CommandLine::Command::Window:
            return Program::run(argc, argv);
        case CommandLine::Command::Help:
            return printResult(CommandLine::helpText());
        case CommandLine::Command::Version:
            return printResult(CommandLine::versionText());
        case CommandLine::Command::Rating:
            return printResult(rating(request));
        case CommandLine::Command::Critical:
            return outputStatus(CycleCommands::critical(request, [](const QString &text) { return StandardStreams::writeOut(text); }));
        case CommandLine::Command::Compare:
            return printResult(CycleCommands::compare(request));
        case CommandLine::Command::Calendar: {
            const QByteArray ics = CycleCommands::calendar(request);
            if (request.calendar == QLatin1String("-"))
                return outputStatus(StandardStreams::writeOut(ics));
            CycleCommands::writeFile(request.calendar, ics);
            // As the sheet: the path of what was written.
            if (const auto reason = StandardStreams::writeOut(request.calendar + u'\n')) {
                printError(QCoreApplication::translate("Commands", "календарь записан в «%1», но его путь не удалось записать "
                                          "в стандартный вывод: %2").arg(request.calendar, *reason));
                return 1;
            }
            return 0;
        }
        case CommandLine::Command::Sheet: {
            SheetFile::setSettingsFile(Settings::filePath());
            const SheetJob job = sheetJob(request);
            // As the program's start sets them up, so that the sheet looks the same.
            QGuiApplication::setApplicationName(QCoreApplication::translate("Commands", "Биоритмы"));
            QGuiApplication::setFont(UiFont::font(8));
            writeSheet(job);
            if (job.path == QLatin1String("-"))
                return 0;
            const QStringList paths = sheetPaths(job);
            if (const auto reason = StandardStreams::writeOut(paths.join(u'\n') + u'\n')) {
                printError(paths.size() == 1
                               ? QCoreApplication::translate("Commands", "лист записан в «%1», но его путь не удалось записать "
                                                "в стандартный вывод: %2").arg(job.path, *reason)
                               : QCoreApplication::translate("Commands", "листы записаны в «%1» … «%2», но их пути не удалось "
                                                "записать в стандартный вывод: %3")
                                     .arg(paths.constFirst(), paths.constLast(), *reason));
                return 1;
            }
            return 0;
        }
        }
    } catch (const Exception &e) {
        printError(e.message());
        return 1;
    } catch (const std::exception &e) {
        printError(QString::fromUtf8(e.what()));
        return 1;
    }
    return 1;
}
