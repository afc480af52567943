// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "commandline.h"
#include "commanderror.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QRegularExpression>

namespace {

struct Options
{
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")}};
    QCommandLineOption version{{QStringLiteral("v"), QStringLiteral("version")}};
    QCommandLineOption sheet{QStringLiteral("sheet"), QString(), QStringLiteral("ГГГГ-ММ")};
    QCommandLineOption person{QStringLiteral("person"), QString(), QStringLiteral("N|ИМЯ")};
    QCommandLineOption output{QStringLiteral("output"), QString(), QStringLiteral("ФАЙЛ")};
    QCommandLineOption rating{QStringLiteral("rating")};
    QCommandLineOption date{QStringLiteral("date"), QString(), QStringLiteral("ДАТА")};
    QCommandLineOption precise{QStringLiteral("precise")};

    QList<QCommandLineOption> all() const
    {
        return {help, version, sheet, person, output, rating, date, precise};
    }
};

QString quoted(const QString &option)
{
    return QStringLiteral("«%1»").arg(option);
}

QString dashed(const QString &name)
{
    return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
}

// QCommandLineParser says what went wrong in English; the program speaks Russian.
QString parserError(const QCommandLineParser &parser)
{
    const QStringList unknown = parser.unknownOptionNames();
    if (!unknown.isEmpty())
        return QStringLiteral("неизвестный параметр %1").arg(quoted(dashed(unknown.constFirst())));
    const QString text = parser.errorText();
    static const QRegularExpression missing(QStringLiteral("^Missing value after '(.*)'\\.$"));
    static const QRegularExpression unexpected(QStringLiteral("^Unexpected value after '(.*)'\\.$"));
    if (const auto m = missing.match(text); m.hasMatch())
        return QStringLiteral("после %1 нет значения").arg(quoted(m.captured(1)));
    if (const auto m = unexpected.match(text); m.hasMatch())
        return QStringLiteral("параметр %1 не принимает значения").arg(quoted(m.captured(1)));
    return text;
}

// A value a shell would not pass by mistake: not empty, no blank or line
// break around it (the leftover of a quote or a line read from a file), no
// control character anywhere. Such a value names no month, date, person or
// file the user meant, and taking it would write or rate something else.
void checkValue(const QString &option, const QString &value)
{
    if (value.isEmpty())
        throw EUsageError(QStringLiteral("у параметра %1 пустое значение").arg(quoted(option)));
    if (value.front().isSpace() || value.back().isSpace())
        throw EUsageError(QStringLiteral("значение параметра %1 начинается или кончается пробелом "
                                         "или переводом строки").arg(quoted(option)));
    for (const QChar c : value) {
        if (c.category() == QChar::Other_Control)
            throw EUsageError(QStringLiteral("в значении параметра %1 управляющий знак").arg(quoted(option)));
    }
}

} // namespace

CommandLine::Request CommandLine::parse(const QStringList &arguments)
{
    const Options o;
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsCompactedShortOptions);
    parser.addOptions(o.all());
    // The parser takes the first argument for the program's name.
    if (!parser.parse(QStringList{QStringLiteral("biorhythms")} + arguments))
        throw EUsageError(parserError(parser));
    if (!parser.positionalArguments().isEmpty())
        throw EUsageError(QStringLiteral("лишний аргумент %1").arg(quoted(parser.positionalArguments().constFirst())));
    for (const QCommandLineOption &option : o.all()) {
        if (!option.valueName().isEmpty() && parser.values(option).size() > 1)
            throw EUsageError(QStringLiteral("параметр %1 указан больше одного раза")
                                  .arg(quoted(dashed(option.names().constLast()))));
        if (!option.valueName().isEmpty() && parser.isSet(option))
            checkValue(dashed(option.names().constLast()), parser.value(option));
    }

    Request r;
    if (parser.isSet(o.help)) {
        r.command = Command::Help;
        return r;
    }
    if (parser.isSet(o.version)) {
        r.command = Command::Version;
        return r;
    }
    const bool sheet = parser.isSet(o.sheet);
    const bool rating = parser.isSet(o.rating);
    if (sheet && rating)
        throw EUsageError(QStringLiteral("«--sheet» и «--rating» вместе не указывают"));
    r.month = parser.value(o.sheet);
    r.person = parser.value(o.person);
    r.output = parser.value(o.output);
    r.date = parser.value(o.date);
    r.precise = parser.isSet(o.precise);

    const auto onlyWith = [&](const QCommandLineOption &option, const QString &command) {
        if (parser.isSet(option))
            throw EUsageError(QStringLiteral("%1 указывают только вместе с %2")
                                  .arg(quoted(dashed(option.names().constLast())), quoted(command)));
    };
    if (sheet) {
        r.command = Command::Sheet;
        onlyWith(o.date, QStringLiteral("--rating"));
        onlyWith(o.precise, QStringLiteral("--rating"));
    } else if (rating) {
        r.command = Command::Rating;
        onlyWith(o.output, QStringLiteral("--sheet"));
    } else {
        onlyWith(o.person, QStringLiteral("--sheet или --rating"));
        onlyWith(o.output, QStringLiteral("--sheet"));
        onlyWith(o.date, QStringLiteral("--rating"));
        onlyWith(o.precise, QStringLiteral("--rating"));
    }
    return r;
}

QString CommandLine::usageText()
{
    return QStringLiteral(
        "Использование: biorhythms [--sheet ГГГГ-ММ [--person N|ИМЯ] [--output ФАЙЛ]]\n"
        "               biorhythms [--rating [--date ДАТА] [--person N|ИМЯ] [--precise]]\n"
        "Подробнее: biorhythms --help\n");
}

QString CommandLine::helpText()
{
    return QStringLiteral(
        "Использование: biorhythms\n"
        "               biorhythms --sheet ГГГГ-ММ [--person N|ИМЯ] [--output ФАЙЛ]\n"
        "               biorhythms --rating [--date ДАТА] [--person N|ИМЯ] [--precise]\n"
        "\n"
        "Биоритмы: физический, эмоциональный и интеллектуальный циклы человека.\n"
        "Без параметров открывает окно программы.\n"
        "\n"
        "Параметры:\n"
        "  -h, --help             показать эту справку и выйти\n"
        "  -v, --version          показать версию программы и выйти\n"
        "  --sheet ГГГГ-ММ        записать лист месяца (как в окне «Предпросмотр\n"
        "                         и Печать») в файл PDF или PNG\n"
        "  --output ФАЙЛ          файл листа; вид по расширению: .pdf или .png;\n"
        "                         без него «Биоритмы <имя> <месяц> <год>.pdf»\n"
        "                         в текущей папке\n"
        "  --rating               напечатать оценку дня: дни жизни, фазы, лица\n"
        "  --date ДАТА            день оценки (без него сегодня)\n"
        "  --precise              более точный алгоритм (без него алгоритм\n"
        "                         из настроек)\n"
        "  --person N|ИМЯ         человек: номер в списке (с 1) или точное имя;\n"
        "                         без него выбранный в настройках\n"
        "\n"
        "ДАТА: ДД.ММ.ГГГГ или ГГГГ-ММ-ДД, например 16.12.2026 или 2026-12-16;\n"
        "годы от 0100 до 9999.\n"
        "\n"
        "Настройки: $XDG_CONFIG_HOME/biorhythms/MY11.INI (без XDG_CONFIG_HOME\n"
        "~/.config/biorhythms/MY11.INI); --sheet и --rating только читают их.\n"
        "\n"
        "Код выхода: 0 — готово, 1 — ошибка, 2 — неверная командная строка.\n");
}

QString CommandLine::versionText()
{
    return QStringLiteral(
               "Биоритмы %1\n"
               "Лицензия GPL-3.0-or-later: GNU GPL версии 3 или более поздней\n"
               "<https://www.gnu.org/licenses/gpl-3.0.html>.\n"
               "Это свободная программа: её можно изменять и распространять.\n"
               "Гарантий нет в пределах, допускаемых законом.\n")
        .arg(QStringLiteral(BIORHYTHMS_VERSION));
}
