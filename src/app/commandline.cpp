// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "commandline.h"
#include "commanderror.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QRegularExpression>
#include <utility>
#include <QCoreApplication>

namespace {

// Turns the argument list into a CommandLine::Request and supplies the usage, help and version
// texts. parse() lets QCommandLineParser split the arguments, checks the option values, settles on
// one command, holds the other options against a table of the commands that take them, and only
// then fills in the request. Whatever does not fit leaves as an EUsageError worded here, the
// parser's own errors included. Months, dates and persons are passed on as text: only the scale,
// the reminder time and the format are checked for their meaning.
struct Options
{
    // The long name stands last in the list, because parse() takes names().constLast() as the name
    // to print.
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")}};
    QCommandLineOption version{{QStringLiteral("v"), QStringLiteral("version")}};
    // The third argument, the value name, is what makes QCommandLineParser expect a value.
    // Switches such as --rating have none, and parse() tells the two kinds apart by it. The
    // description stays empty because helpText() holds the help.
    QCommandLineOption sheet{QStringLiteral("sheet"), QString(), QCoreApplication::translate("CommandLine", "ГГГГ-ММ|ГГГГ")};
    QCommandLineOption person{QStringLiteral("person"), QString(), QCoreApplication::translate("CommandLine", "N|ИМЯ")};
    QCommandLineOption output{QStringLiteral("output"), QString(), QCoreApplication::translate("CommandLine", "ФАЙЛ")};
    QCommandLineOption scale{QStringLiteral("scale"), QString(), QStringLiteral("N")};
    QCommandLineOption rating{QStringLiteral("rating")};
    QCommandLineOption date{QStringLiteral("date"), QString(), QCoreApplication::translate("CommandLine", "ДАТА")};
    QCommandLineOption precise{QStringLiteral("precise")};
    QCommandLineOption critical{QStringLiteral("critical")};
    QCommandLineOption from{QStringLiteral("from"), QString(), QCoreApplication::translate("CommandLine", "ДАТА")};
    QCommandLineOption to{QStringLiteral("to"), QString(), QCoreApplication::translate("CommandLine", "ДАТА")};
    QCommandLineOption compare{QStringLiteral("compare")};
    QCommandLineOption calendar{QStringLiteral("calendar"), QString(), QCoreApplication::translate("CommandLine", "ФАЙЛ")};
    QCommandLineOption remind{QStringLiteral("remind"), QString(), QCoreApplication::translate("CommandLine", "ЧЧ:ММ")};
    QCommandLineOption format{QStringLiteral("format"), QString(), QCoreApplication::translate("CommandLine", "ФОРМАТ")};

    // parse() registers and checks the options from this list, so an option that has a member but
    // is left out here would be refused as unknown.
    QList<QCommandLineOption> all() const
    {
        return {help, version, sheet, person, output, scale, rating, date, precise, critical, from, to, compare,
                calendar, remind, format};
    }
};

QString quoted(const QString &option)
{
    // The quotation marks of the interface language.
    return QCoreApplication::translate("CommandLine", "«%1»").arg(option);
}

// Puts back the dashes that QCommandLineParser leaves off its option names; the length decides how
// many: "h" gives "-h", "sheet" gives "--sheet".
QString dashed(const QString &name)
{
    return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
}

// QCommandLineParser's own message as a pattern that captures its option:
// in English, or as Qt's translation for the interface language words it.
QRegularExpression parserMessage(const char *english)
{
    // Escaping keeps the full stop and the quotes of the message literal, but it also turns %1
    // into \%1. That is why the replacement below searches for the escaped form: "Missing value
    // after '%1'." ends up with (.*) between its quotes.
    QString pattern = QRegularExpression::escape(QCoreApplication::translate("QCommandLineParser", english));
    pattern.replace(QRegularExpression::escape(QStringLiteral("%1")), QStringLiteral("(.*)"));
    return QRegularExpression(u'^' + pattern + u'$');
}

// QCommandLineParser says what went wrong in its own words; the program
// says it in its own.
QString parserError(const QCommandLineParser &parser)
{
    // Unknown options are looked at first, and only the first of them is named. The parser lists
    // them without dashes, hence dashed(); the option captured from an error message further down
    // still has its dashes and is only quoted.
    const QStringList unknown = parser.unknownOptionNames();
    if (!unknown.isEmpty())
        return QCoreApplication::translate("CommandLine", "неизвестный параметр %1").arg(quoted(dashed(unknown.constFirst())));
    const QString text = parser.errorText();
    const QRegularExpression missing = parserMessage("Missing value after '%1'.");
    const QRegularExpression unexpected = parserMessage("Unexpected value after '%1'.");
    if (const auto m = missing.match(text); m.hasMatch())
        return QCoreApplication::translate("CommandLine", "после %1 нет значения").arg(quoted(m.captured(1)));
    if (const auto m = unexpected.match(text); m.hasMatch())
        return QCoreApplication::translate("CommandLine", "параметр %1 не принимает значения").arg(quoted(m.captured(1)));
    // Reached when the message fits neither pattern: Qt's wording is then passed on as it stands,
    // so that the error still has a text.
    return text;
}

// A value a shell would not pass by mistake: not empty, no blank or line
// break around it (the leftover of a quote or a line read from a file), no
// control character anywhere. Such a value names no month, date, person or
// file the user meant, and taking it would write or rate something else.
void checkValue(const QString &option, const QString &value)
{
    // This test has to come first, since front() and back() below need a string that is not empty.
    // "--output=" is a way to get here.
    if (value.isEmpty())
        throw EUsageError(QCoreApplication::translate("CommandLine", "у параметра %1 пустое значение").arg(quoted(option)));
    // Only the two ends count: a blank between a first and a last name passes.
    if (value.front().isSpace() || value.back().isSpace())
        throw EUsageError(QCoreApplication::translate("CommandLine", "значение параметра %1 начинается или кончается пробелом "
                                         "или переводом строки").arg(quoted(option)));
    for (const QChar c : value) {
        // A tab or line break at either end was refused above, so here it is one in the middle of
        // the value, or another control character at any place.
        if (c.category() == QChar::Other_Control)
            throw EUsageError(QCoreApplication::translate("CommandLine", "в значении параметра %1 управляющий знак").arg(quoted(option)));
    }
}

} // namespace

// The checks run in a fixed order and the first that fails throws, so a command line with several
// mistakes is reported for one of them. `arguments` comes without the program's name.
CommandLine::Request CommandLine::parse(const QStringList &arguments)
{
    // The tables further down hold references to the members of `o`, so it has to live as long as
    // they do.
    const Options o;
    QCommandLineParser parser;
    // In this mode the letters after a single dash are options of their own: "-hv" is -h and -v,
    // and "-rating" is refused at its first letter as the unknown option "-r".
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsCompactedShortOptions);
    parser.addOptions(o.all());
    // The parser takes the first argument for the program's name.
    if (!parser.parse(QStringList{QStringLiteral("biorhythms")} + arguments))
        throw EUsageError(parserError(parser));
    for (const QCommandLineOption &option : o.all()) {
        // value() would quietly return the last of several values, so a second one is refused.
        // Switches without a value may be repeated, as that changes nothing.
        if (!option.valueName().isEmpty() && parser.values(option).size() > 1)
            throw EUsageError(QCoreApplication::translate("CommandLine", "параметр %1 указан больше одного раза")
                                  .arg(quoted(dashed(option.names().constLast()))));
        // The isSet() test is needed because value() gives an empty string for an option that is
        // absent, and checkValue() would refuse that.
        if (!option.valueName().isEmpty() && parser.isSet(option))
            checkValue(dashed(option.names().constLast()), parser.value(option));
    }

    // What is not assigned below keeps the defaults of Request: the command when no command option
    // is given, the scale without --scale, the format without --format or with "text".
    Request r;
    // Help goes before version, and both return ahead of the checks on how options combine:
    // "--help --rating --critical" shows the help. The checks above have already run, so "--help
    // --output=" is still an error.
    if (parser.isSet(o.help)) {
        r.command = Command::Help;
        return r;
    }
    if (parser.isSet(o.version)) {
        r.command = Command::Version;
        return r;
    }
    // The commands, each with the options it takes.
    const struct { Command command; const QCommandLineOption &option; } commands[] = {
        {Command::Sheet, o.sheet}, {Command::Rating, o.rating},
        {Command::Critical, o.critical}, {Command::Calendar, o.calendar}, {Command::Compare, o.compare}};
    // The other options, each with the commands that accept it. An option missing from this table
    // would be accepted with any command and its misuse never reported. Each list needs at least
    // one command from the table above, as the message built from it takes a last name.
    const struct { const QCommandLineOption &option; QList<Command> takers; } takes[] = {
        {o.person, {Command::Sheet, Command::Rating, Command::Critical, Command::Calendar}},
        {o.output, {Command::Sheet}},
        {o.scale, {Command::Sheet}},
        {o.date, {Command::Rating}},
        {o.precise, {Command::Rating, Command::Critical, Command::Calendar, Command::Compare}},
        {o.from, {Command::Critical, Command::Calendar}},
        {o.to, {Command::Critical, Command::Calendar}},
        {o.remind, {Command::Calendar}},
        {o.format, {Command::Rating, Command::Critical, Command::Compare}}};
    const auto name = [](const QCommandLineOption &option) { return dashed(option.names().constLast()); };

    // Collected in the order of the table, not of the command line: "--critical --rating" is
    // reported as --rating and --critical. With three commands the message names the first two.
    QStringList given;
    for (const auto &c : commands) {
        if (parser.isSet(c.option)) {
            given << quoted(name(c.option));
            if (given.size() == 1)
                r.command = c.command;
        }
    }
    if (given.size() > 1)
        throw EUsageError(QCoreApplication::translate("CommandLine", "%1 и %2 вместе не указывают").arg(given.at(0), given.at(1)));
    for (const auto &t : takes) {
        // Nothing to object to when the option is absent or belongs to the chosen command.
        // "--scale 2 --rating" goes on to the message, since only --sheet takes a scale.
        if (!parser.isSet(t.option) || t.takers.contains(r.command))
            continue;
        QStringList names;
        for (const auto &c : commands) {
            if (t.takers.contains(c.command))
                names << quoted(name(c.option));
        }
        // takeLast() also removes the name, so the rest can be joined with commas and the last one
        // set off by "или". For --person that gives «--sheet», «--rating», «--critical» или
        // «--calendar»; for --date, with a single taker, just «--rating».
        const QString last = names.takeLast();
        const QString which = names.isEmpty() ? last : names.join(QStringLiteral(", ")) + QCoreApplication::translate("CommandLine", " или ") + last;
        throw EUsageError(QCoreApplication::translate("CommandLine", "%1 указывают только вместе с %2").arg(quoted(name(t.option)), which));
    }

    // --compare takes its two persons as the arguments that follow; nothing
    // else takes an argument.
    QStringList positional = parser.positionalArguments();
    // The parser gathers positional arguments from between the options too, so "--compare A
    // --precise B" finds both persons.
    if (r.command == Command::Compare) {
        if (positional.size() < 2)
            throw EUsageError(QCoreApplication::translate("CommandLine", "%1 сравнивает двух человек: нужны A и B")
                                  .arg(quoted(name(o.compare))));
        r.compared = positional.mid(0, 2);
        // The persons are not option values and so have not been through the loop above; they get
        // the same check here.
        for (const QString &person : std::as_const(r.compared))
            checkValue(name(o.compare), person);
        // With these two gone, whatever is left is surplus: a third person here, or any argument
        // at all after another command.
        positional.remove(0, 2);
    }
    if (!positional.isEmpty())
        throw EUsageError(QCoreApplication::translate("CommandLine", "лишний аргумент %1").arg(quoted(positional.constFirst())));

    // value() gives an empty string for an option that was not given, and a given but empty value
    // was refused above. An empty text field in the request therefore means that the option was
    // absent; this holds for all the values copied this way down to `remind`.
    r.month = parser.value(o.sheet);
    r.person = parser.value(o.person);
    r.output = parser.value(o.output);
    if (parser.isSet(o.scale)) {
        // Digits only: "+2", " 2" or "2.0" are not what anybody types on purpose.
        static const QRegularExpression digits(QStringLiteral("^[0-9]{1,2}$"));
        const QString scale = parser.value(o.scale);
        // Text that is not one or two digits becomes 0 and so falls into the range error below.
        // "08" is taken as 8; "12" fits the pattern but is out of range; "+2" becomes 0.
        r.scale = digits.match(scale).hasMatch() ? scale.toInt() : 0;
        if (r.scale < 1 || r.scale > 8)
            throw EUsageError(QCoreApplication::translate("CommandLine", "нет такого масштаба «%1»: нужно целое число от 1 до 8").arg(scale));
    }
    r.date = parser.value(o.date);
    // False only says that the switch was absent; as the help text puts it, the algorithm from the
    // settings applies then.
    r.precise = parser.isSet(o.precise);
    r.from = parser.value(o.from);
    r.to = parser.value(o.to);
    r.calendar = parser.value(o.calendar);
    r.remind = parser.value(o.remind);
    // A time of the day as a clock shows it; "9:00" or "24:00" would be
    // guessed at, and a reminder at a guessed time is worse than none.
    static const QRegularExpression clockTime(QStringLiteral("^([01][0-9]|2[0-3]):[0-5][0-9]$"));
    // Without the isSet() test the empty string of an absent option would be refused. In the
    // pattern, $ would also match before a final line break, but checkValue() has already turned
    // such a value away.
    if (parser.isSet(o.remind) && !clockTime.match(r.remind).hasMatch())
        throw EUsageError(QCoreApplication::translate("CommandLine", "нет такого времени «%1»: нужно ЧЧ:ММ от 00:00 до 23:59, например 09:00")
                              .arg(r.remind));
    if (parser.isSet(o.format)) {
        // The comparison is exact, so "JSON" is refused. "text" is accepted without an assignment
        // and leaves the default of the request in place.
        const QString format = parser.value(o.format);
        if (format == QLatin1String("json"))
            r.format = Format::Json;
        else if (format == QLatin1String("csv"))
            r.format = Format::Csv;
        else if (format != QLatin1String("text"))
            throw EUsageError(QCoreApplication::translate("CommandLine", "нет такого формата «%1»: нужен text, json или csv").arg(format));
    }
    return r;
}

// The synopsis is kept by hand, apart from the tables in parse() that decide what is accepted. A
// change to an option or to the commands that take it has to be carried over here and into
// helpText().
QString CommandLine::usageText()
{
    return QCoreApplication::translate("CommandLine", "Использование: biorhythms [--sheet ГГГГ-ММ|ГГГГ [--person N|ИМЯ] [--output ФАЙЛ] [--scale N]]\n"
        "               biorhythms [--rating [--date ДАТА] [--person N|ИМЯ] [--precise] [--format ФОРМАТ]]\n"
        "               biorhythms [--critical [--from ДАТА] [--to ДАТА] [--person N|ИМЯ] [--precise]\n"
        "                          [--format ФОРМАТ]]\n"
        "               biorhythms [--calendar ФАЙЛ [--from ДАТА] [--to ДАТА] [--person N|ИМЯ]\n"
        "                          [--precise] [--remind ЧЧ:ММ]]\n"
        "               biorhythms [--compare A B [--precise] [--format ФОРМАТ]]\n"
        "Подробнее: biorhythms --help\n");
}

// The adjoining literals form one string, and that whole string is the key by which Qt finds the
// translation: changing a single character leaves an existing translation unmatched until it is
// updated too.
QString CommandLine::helpText()
{
    // The limits quoted in the text are enforced elsewhere and must agree with it: the scale from
    // 1 to 8 and the reminder time in parse(), the years 0100 to 9999 in CommandDates. The phases
    // follow from the rule given beside them: half of 23 is 11.5, whose whole part is 11; half of
    // 28 is 14; half of 33 is 16.5, which gives 16.
    return QCoreApplication::translate("CommandLine", "Использование: biorhythms\n"
        "               biorhythms --sheet ГГГГ-ММ|ГГГГ [--person N|ИМЯ] [--output ФАЙЛ]\n"
        "                          [--scale N]\n"
        "               biorhythms --rating [--date ДАТА] [--person N|ИМЯ] [--precise]\n"
        "                          [--format ФОРМАТ]\n"
        "               biorhythms --critical [--from ДАТА] [--to ДАТА] [--person N|ИМЯ]\n"
        "                          [--precise] [--format ФОРМАТ]\n"
        "               biorhythms --calendar ФАЙЛ [--from ДАТА] [--to ДАТА]\n"
        "                          [--person N|ИМЯ] [--precise] [--remind ЧЧ:ММ]\n"
        "               biorhythms --compare A B [--precise] [--format ФОРМАТ]\n"
        "\n"
        "Биоритмы: физический, эмоциональный и интеллектуальный циклы человека.\n"
        "Без параметров открывает окно программы.\n"
        "\n"
        "Параметры:\n"
        "  -h, --help             показать эту справку и выйти\n"
        "  -v, --version          показать версию программы и выйти\n"
        "  --sheet ГГГГ-ММ        записать лист месяца (как в окне «Предпросмотр\n"
        "                         и Печать») в файл PDF или PNG; критические\n"
        "                         дни отмечены, если они включены в меню окна\n"
        "  --sheet ГГГГ           записать листы всех месяцев года, с января по\n"
        "                         декабрь: PDF в 12 страниц, каждая как лист\n"
        "                         месяца, или 12 файлов PNG с номером месяца\n"
        "                         перед расширением (год.png: год-01.png …\n"
        "                         год-12.png)\n"
        "  --output ФАЙЛ          файл листа; вид по расширению: .pdf или .png;\n"
        "                         «-» — PDF в стандартный вывод;\n"
        "                         без него «Биоритмы <имя> <месяц> <год>.pdf»\n"
        "                         (для года «Биоритмы <имя> <год>.pdf»)\n"
        "                         в текущей папке; PDF — страница A4 с листом\n"
        "                         из линий и текста\n"
        "  --scale N              лист PNG в N раз больше (N от 1 до 8),\n"
        "                         нарисованный в этом размере; без него\n"
        "                         553 × 757 точек\n"
        "  --rating               напечатать оценку дня: дни жизни, фазы, лица\n"
        "  --date ДАТА            день оценки (без него сегодня)\n"
        "  --critical             напечатать критические дни: по строке на день,\n"
        "                         «ДД.ММ.ГГГГ: циклы»\n"
        "  --calendar ФАЙЛ        записать критические дни в файл календаря\n"
        "                         iCalendar (.ics): событие на весь день на каждый\n"
        "                         критический день; «-» — в стандартный вывод\n"
        "  --remind ЧЧ:ММ         напоминание в календаре в это время дня\n"
        "                         (от 00:00 до 23:59)\n"
        "  --from ДАТА            первый день для --critical и --calendar (без\n"
        "                         него сегодня)\n"
        "  --to ДАТА              последний день для --critical и --calendar\n"
        "                         (без него день перед той же датой через\n"
        "                         12 месяцев; в календаре не позже 30.12.9999)\n"
        "  --compare A B          сравнить двух человек (A и B как у --person):\n"
        "                         доля совпадения фаз каждого цикла,\n"
        "                         100 × |cos(π × Δ / T)|, где Δ — разница дат\n"
        "                         рождения в днях, T — период, и их среднее;\n"
        "                         проценты с одним знаком после точки, половина\n"
        "                         округляется к чётной цифре\n"
        "  --format ФОРМАТ        вид вывода --rating, --critical и --compare:\n"
        "                         text (как без него), json или csv; ключи\n"
        "                         по-английски, даты ГГГГ-ММ-ДД\n"
        "  --precise              более точный алгоритм (без него алгоритм\n"
        "                         из настроек)\n"
        "  --person N|ИМЯ         человек: номер в списке (с 1) или точное имя;\n"
        "                         без него выбранный в настройках\n"
        "\n"
        "ДАТА: ДД.ММ.ГГГГ или ГГГГ-ММ-ДД, например 16.12.2026 или 2026-12-16;\n"
        "годы от 0100 до 9999.\n"
        "\n"
        "Критический день цикла — день, в котором его синусоида sin(2π × t / P)\n"
        "проходит через ноль (t — время в днях от начала дня рождения, P — период):\n"
        "день, номер которого — целая часть k × P / 2 (k = 0, 1, 2 …; день\n"
        "рождения — день 0).\n"
        "При стандартных периодах это фазы 0 и 11 физического цикла, 0 и 14\n"
        "эмоционального, 0 и 16 интеллектуального. День рождения критический\n"
        "во всех трёх циклах; до него критических дней нет.\n"
        "\n"
        "Настройки: $XDG_CONFIG_HOME/biorhythms/MY11.INI (без XDG_CONFIG_HOME\n"
        "~/.config/biorhythms/MY11.INI); команды только читают их.\n"
        "\n"
        "Код выхода: 0 — готово, 1 — ошибка, 2 — неверная командная строка.\n");
}

QString CommandLine::versionText()
{
    // BIORHYTHMS_VERSION has to be defined as a quoted string, because QStringLiteral accepts only
    // a literal at compile time. It replaces the %1 after the translation is looked up, so a new
    // version number leaves the translation key unchanged.
    return QCoreApplication::translate("CommandLine", "Биоритмы %1\n"
               "Лицензия GPL-3.0-or-later: GNU GPL версии 3 или более поздней\n"
               "<https://www.gnu.org/licenses/gpl-3.0.html>.\n"
               "Это свободная программа: её можно изменять и распространять.\n"
               "Гарантий нет в пределах, допускаемых законом.\n")
        .arg(QStringLiteral(BIORHYTHMS_VERSION));
}
