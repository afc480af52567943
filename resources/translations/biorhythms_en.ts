<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>AboutBox</name>
    <message>
        <source>Москва, 2026

Программирование:
команда «Биоритмы»</source>
        <translation>Moscow, 2026

Programming:
the Biorhythms team</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Биоритмы</source>
        <translation>Biorhythms</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>CommandDates</name>
    <message>
        <source>нет такой даты «%1»: нужна ДД.ММ.ГГГГ или ГГГГ-ММ-ДД, например 16.12.2026 или 2026-12-16</source>
        <translation>no such date “%1”: DD.MM.YYYY or YYYY-MM-DD is needed, e.g. 16.12.2026 or 2026-12-16</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>ГГГГ-ММ|ГГГГ</source>
        <translation>YYYY-MM|YYYY</translation>
    </message>
    <message>
        <source>N|ИМЯ</source>
        <translation>N|NAME</translation>
    </message>
    <message>
        <source>ФАЙЛ</source>
        <translation>FILE</translation>
    </message>
    <message>
        <source>ДАТА</source>
        <translation>DATE</translation>
    </message>
    <message>
        <source>ЧЧ:ММ</source>
        <translation>HH:MM</translation>
    </message>
    <message>
        <source>ФОРМАТ</source>
        <translation>FORMAT</translation>
    </message>
    <message>
        <source>неизвестный параметр %1</source>
        <translation>unknown option %1</translation>
    </message>
    <message>
        <source>после %1 нет значения</source>
        <translation>no value after %1</translation>
    </message>
    <message>
        <source>параметр %1 не принимает значения</source>
        <translation>option %1 takes no value</translation>
    </message>
    <message>
        <source>у параметра %1 пустое значение</source>
        <translation>option %1 has an empty value</translation>
    </message>
    <message>
        <source>значение параметра %1 начинается или кончается пробелом или переводом строки</source>
        <translation>the value of option %1 starts or ends with a blank or a line break</translation>
    </message>
    <message>
        <source>в значении параметра %1 управляющий знак</source>
        <translation>the value of option %1 contains a control character</translation>
    </message>
    <message>
        <source>параметр %1 указан больше одного раза</source>
        <translation>option %1 is given more than once</translation>
    </message>
    <message>
        <source>%1 и %2 вместе не указывают</source>
        <translation>%1 and %2 do not go together</translation>
    </message>
    <message>
        <source> или </source>
        <translation> or </translation>
    </message>
    <message>
        <source>%1 указывают только вместе с %2</source>
        <translation>%1 goes only with %2</translation>
    </message>
    <message>
        <source>%1 сравнивает двух человек: нужны A и B</source>
        <translation>%1 compares two persons: A and B are needed</translation>
    </message>
    <message>
        <source>лишний аргумент %1</source>
        <translation>extra argument %1</translation>
    </message>
    <message>
        <source>нет такого масштаба «%1»: нужно целое число от 1 до 8</source>
        <translation>no such scale “%1”: a whole number from 1 to 8 is needed</translation>
    </message>
    <message>
        <source>нет такого времени «%1»: нужно ЧЧ:ММ от 00:00 до 23:59, например 09:00</source>
        <translation>no such time “%1”: HH:MM from 00:00 to 23:59 is needed, e.g. 09:00</translation>
    </message>
    <message>
        <source>нет такого формата «%1»: нужен text, json или csv</source>
        <translation>no such format “%1”: text, json or csv is needed</translation>
    </message>
    <message>
        <source>Использование: biorhythms [--sheet ГГГГ-ММ|ГГГГ [--person N|ИМЯ] [--output ФАЙЛ] [--scale N]]
               biorhythms [--rating [--date ДАТА] [--person N|ИМЯ] [--precise] [--format ФОРМАТ]]
               biorhythms [--critical [--from ДАТА] [--to ДАТА] [--person N|ИМЯ] [--precise]
                          [--format ФОРМАТ]]
               biorhythms [--calendar ФАЙЛ [--from ДАТА] [--to ДАТА] [--person N|ИМЯ]
                          [--precise] [--remind ЧЧ:ММ]]
               biorhythms [--compare A B [--precise] [--format ФОРМАТ]]
Подробнее: biorhythms --help
</source>
        <translation>Usage: biorhythms [--sheet YYYY-MM|YYYY [--person N|NAME] [--output FILE] [--scale N]]
       biorhythms [--rating [--date DATE] [--person N|NAME] [--precise] [--format FORMAT]]
       biorhythms [--critical [--from DATE] [--to DATE] [--person N|NAME] [--precise]
                  [--format FORMAT]]
       biorhythms [--calendar FILE [--from DATE] [--to DATE] [--person N|NAME]
                  [--precise] [--remind HH:MM]]
       biorhythms [--compare A B [--precise] [--format FORMAT]]
More: biorhythms --help
</translation>
    </message>
    <message>
        <source>Использование: biorhythms
               biorhythms --sheet ГГГГ-ММ|ГГГГ [--person N|ИМЯ] [--output ФАЙЛ]
                          [--scale N]
               biorhythms --rating [--date ДАТА] [--person N|ИМЯ] [--precise]
                          [--format ФОРМАТ]
               biorhythms --critical [--from ДАТА] [--to ДАТА] [--person N|ИМЯ]
                          [--precise] [--format ФОРМАТ]
               biorhythms --calendar ФАЙЛ [--from ДАТА] [--to ДАТА]
                          [--person N|ИМЯ] [--precise] [--remind ЧЧ:ММ]
               biorhythms --compare A B [--precise] [--format ФОРМАТ]

Биоритмы: физический, эмоциональный и интеллектуальный циклы человека.
Без параметров открывает окно программы.

Параметры:
  -h, --help             показать эту справку и выйти
  -v, --version          показать версию программы и выйти
  --sheet ГГГГ-ММ        записать лист месяца (как в окне «Предпросмотр
                         и Печать») в файл PDF или PNG; критические
                         дни отмечены, если они включены в меню окна
  --sheet ГГГГ           записать листы всех месяцев года, с января по
                         декабрь: PDF в 12 страниц, каждая как лист
                         месяца, или 12 файлов PNG с номером месяца
                         перед расширением (год.png: год-01.png …
                         год-12.png)
  --output ФАЙЛ          файл листа; вид по расширению: .pdf или .png;
                         «-» — PDF в стандартный вывод;
                         без него «Биоритмы &lt;имя&gt; &lt;месяц&gt; &lt;год&gt;.pdf»
                         (для года «Биоритмы &lt;имя&gt; &lt;год&gt;.pdf»)
                         в текущей папке; PDF — страница A4 с листом
                         из линий и текста
  --scale N              лист PNG в N раз больше (N от 1 до 8),
                         нарисованный в этом размере; без него
                         553 × 757 точек
  --rating               напечатать оценку дня: дни жизни, фазы, лица
  --date ДАТА            день оценки (без него сегодня)
  --critical             напечатать критические дни: по строке на день,
                         «ДД.ММ.ГГГГ: циклы»
  --calendar ФАЙЛ        записать критические дни в файл календаря
                         iCalendar (.ics): событие на весь день на каждый
                         критический день; «-» — в стандартный вывод
  --remind ЧЧ:ММ         напоминание в календаре в это время дня
                         (от 00:00 до 23:59)
  --from ДАТА            первый день для --critical и --calendar (без
                         него сегодня)
  --to ДАТА              последний день для --critical и --calendar
                         (без него день перед той же датой через
                         12 месяцев; в календаре не позже 30.12.9999)
  --compare A B          сравнить двух человек (A и B как у --person):
                         доля совпадения фаз каждого цикла,
                         100 × |cos(π × Δ / T)|, где Δ — разница дат
                         рождения в днях, T — период, и их среднее;
                         проценты с одним знаком после точки, половина
                         округляется к чётной цифре
  --format ФОРМАТ        вид вывода --rating, --critical и --compare:
                         text (как без него), json или csv; ключи
                         по-английски, даты ГГГГ-ММ-ДД
  --precise              более точный алгоритм (без него алгоритм
                         из настроек)
  --person N|ИМЯ         человек: номер в списке (с 1) или точное имя;
                         без него выбранный в настройках

ДАТА: ДД.ММ.ГГГГ или ГГГГ-ММ-ДД, например 16.12.2026 или 2026-12-16;
годы от 0100 до 9999.

Критический день цикла — день, в котором его синусоида sin(2π × t / P)
проходит через ноль (t — время в днях от начала дня рождения, P — период):
день, номер которого — целая часть k × P / 2 (k = 0, 1, 2 …; день
рождения — день 0).
При стандартных периодах это фазы 0 и 11 физического цикла, 0 и 14
эмоционального, 0 и 16 интеллектуального. День рождения критический
во всех трёх циклах; до него критических дней нет.

Настройки: $XDG_CONFIG_HOME/biorhythms/MY11.INI (без XDG_CONFIG_HOME
~/.config/biorhythms/MY11.INI); команды только читают их.

Код выхода: 0 — готово, 1 — ошибка, 2 — неверная командная строка.
</source>
        <translation>Usage: biorhythms
       biorhythms --sheet YYYY-MM|YYYY [--person N|NAME] [--output FILE]
                  [--scale N]
       biorhythms --rating [--date DATE] [--person N|NAME] [--precise]
                  [--format FORMAT]
       biorhythms --critical [--from DATE] [--to DATE] [--person N|NAME]
                  [--precise] [--format FORMAT]
       biorhythms --calendar FILE [--from DATE] [--to DATE]
                  [--person N|NAME] [--precise] [--remind HH:MM]
       biorhythms --compare A B [--precise] [--format FORMAT]

Biorhythms: a person&apos;s physical, emotional and intellectual cycles.
Without options it opens the program&apos;s window.

Options:
  -h, --help             show this help and exit
  -v, --version          show the program&apos;s version and exit
  --sheet YYYY-MM        write the month sheet (as the &quot;Preview and Print&quot;
                         window composes it) to a PDF or PNG file; critical
                         days are marked when the window&apos;s menu marks them
  --sheet YYYY           write the sheets of every month of the year,
                         January to December: a PDF of 12 pages, each
                         the month&apos;s sheet, or 12 PNG files with the
                         month&apos;s number before the extension (year.png:
                         year-01.png … year-12.png)
  --output FILE          the sheet&apos;s file; its kind by the extension:
                         .pdf or .png; &quot;-&quot;: the PDF to standard output;
                         without it &quot;Biorhythms &lt;name&gt; &lt;month&gt; &lt;year&gt;.pdf&quot;
                         (for a year &quot;Biorhythms &lt;name&gt; &lt;year&gt;.pdf&quot;)
                         in the current folder; a PDF is an A4 page with
                         the sheet in lines and text
  --scale N              the PNG sheet N times as large (N from 1 to 8),
                         drawn at that size; without it 553 × 757 pixels
  --rating               print the day&apos;s rating: days lived, phases, faces
  --date DATE            the day rated (without it today)
  --critical             print the critical days: a line a day,
                         &quot;DATE: cycles&quot;
  --calendar FILE        write the critical days to an iCalendar file
                         (.ics): an all-day event for each critical day;
                         &quot;-&quot;: to standard output
  --remind HH:MM         a reminder in the calendar at that time of day
                         (00:00 to 23:59)
  --from DATE            the first day for --critical and --calendar
                         (without it today)
  --to DATE              the last day for --critical and --calendar
                         (without it the day before the same date
                         12 months on; in a calendar 30.12.9999 at most)
  --compare A B          compare two persons (A and B as for --person):
                         the share in phase of each cycle,
                         100 × |cos(π × Δ / T)|, Δ the days between the
                         birth dates and T the period, and their average;
                         percentages with one decimal, a half going to
                         the even digit
  --format FORMAT        the output of --rating, --critical and --compare:
                         text (as without it), json or csv; keys in
                         English, dates YYYY-MM-DD
  --precise              the more precise algorithm (without it the
                         algorithm of the settings)
  --person N|NAME        the person: the number in the list (from 1) or
                         the exact name; without it the one selected in
                         the settings

DATE: DD.MM.YYYY or YYYY-MM-DD, e.g. 16.12.2026 or 2026-12-16; years from
0100 to 9999.

A cycle&apos;s critical day is the day in which its sine sin(2π × t / P)
crosses zero (t the time in days from the start of the birth day, P the
period): the day whose number is the whole part of k × P / 2 (k = 0, 1,
2 …; the birth day is day 0).
With the standard periods these are phases 0 and 11 of the physical
cycle, 0 and 14 of the emotional, 0 and 16 of the intellectual. The birth
day is critical in all three cycles; no day before it is critical.

Settings: $XDG_CONFIG_HOME/biorhythms/MY11.INI (without XDG_CONFIG_HOME
~/.config/biorhythms/MY11.INI); the commands only read them.

Exit status: 0 done, 1 failure, 2 a wrong command line.
</translation>
    </message>
    <message>
        <source>Биоритмы %1
Лицензия GPL-3.0-or-later: GNU GPL версии 3 или более поздней
&lt;https://www.gnu.org/licenses/gpl-3.0.html&gt;.
Это свободная программа: её можно изменять и распространять.
Гарантий нет в пределах, допускаемых законом.
</source>
        <translation>Biorhythms %1
License GPL-3.0-or-later: GNU GPL version 3 or later
&lt;https://www.gnu.org/licenses/gpl-3.0.html&gt;.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.
</translation>
    </message>
    <message>
        <source>«%1»</source>
        <translation>“%1”</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>не удалось записать в стандартный вывод: %1</source>
        <translation>could not write to standard output: %1</translation>
    </message>
    <message>
        <source>нет такого месяца «%1»: нужен ГГГГ-ММ, например 2026-12, или год ГГГГ от 0100 до 9999</source>
        <translation>no such month “%1”: YYYY-MM is needed, e.g. 2026-12, or a year YYYY from 0100 to 9999</translation>
    </message>
    <message>
        <source>нет такого месяца «%1»: нужен ГГГГ-ММ, например 2026-12</source>
        <translation>no such month “%1”: YYYY-MM is needed, e.g. 2026-12</translation>
    </message>
    <message>
        <source>аргумент %1 не в кодировке UTF-8</source>
        <translation>argument %1 is not UTF-8</translation>
    </message>
    <message>
        <source>файла настроек «%1» нет: оценка для человека по умолчанию, как в окне при первом запуске</source>
        <translation>no settings file “%1”: the rating of the default person, as the window shows on its first start</translation>
    </message>
    <message>
        <source>«--scale» увеличивает только лист PNG, а PDF рисуется линиями и текстом в любом размере</source>
        <translation>“--scale” enlarges only a PNG sheet; a PDF is drawn in lines and text at any size</translation>
    </message>
    <message>
        <source>календарь записан в «%1», но его путь не удалось записать в стандартный вывод: %2</source>
        <translation>the calendar was written to “%1”, but its path could not be written to standard output: %2</translation>
    </message>
    <message>
        <source>Биоритмы</source>
        <translation>Biorhythms</translation>
    </message>
    <message>
        <source>лист записан в «%1», но его путь не удалось записать в стандартный вывод: %2</source>
        <translation>the sheet was written to “%1”, but its path could not be written to standard output: %2</translation>
    </message>
    <message>
        <source>листы записаны в «%1» … «%2», но их пути не удалось записать в стандартный вывод: %3</source>
        <translation>the sheets were written to “%1” … “%2”, but their paths could not be written to standard output: %3</translation>
    </message>
</context>
<context>
    <name>ComparisonReport</name>
    <message>
        <source>Первый: </source>
        <translation>First: </translation>
    </message>
    <message>
        <source>Второй: </source>
        <translation>Second: </translation>
    </message>
    <message>
        <source>Разница дат рождения, дней: </source>
        <translation>Days between the birth dates: </translation>
    </message>
    <message>
        <source>Алгоритм: </source>
        <translation>Algorithm: </translation>
    </message>
    <message>
        <source>более точный</source>
        <translation>more precise</translation>
    </message>
    <message>
        <source>стандартный</source>
        <translation>standard</translation>
    </message>
    <message>
        <source>Физический: </source>
        <translation>Physical: </translation>
    </message>
    <message>
        <source>Эмоциональный: </source>
        <translation>Emotional: </translation>
    </message>
    <message>
        <source>Интеллектуальный: </source>
        <translation>Intellectual: </translation>
    </message>
    <message>
        <source>В среднем: </source>
        <translation>Average: </translation>
    </message>
</context>
<context>
    <name>CriticalCalendar</name>
    <message>
        <source>физический</source>
        <translation>physical</translation>
    </message>
    <message>
        <source>эмоциональный</source>
        <translation>emotional</translation>
    </message>
    <message>
        <source>интеллектуальный</source>
        <translation>intellectual</translation>
    </message>
    <message>
        <source> и </source>
        <translation> and </translation>
    </message>
    <message>
        <source> критический день</source>
        <translation> critical day</translation>
    </message>
    <message>
        <source> цикл пересекает нулевую линию.</source>
        <translation> cycle crosses the zero line.</translation>
    </message>
    <message>
        <source>Двойной критический день: </source>
        <translation>Double critical day: </translation>
    </message>
    <message>
        <source> циклы пересекают нулевую линию.</source>
        <translation> cycles cross the zero line.</translation>
    </message>
    <message>
        <source>Тройной критический день: </source>
        <translation>Triple critical day: </translation>
    </message>
    <message>
        <source>дата рождения %1, прожито дней: %2.</source>
        <translation>born %1, days lived: %2.</translation>
    </message>
    <message>
        <source>более точный</source>
        <translation>more precise</translation>
    </message>
    <message>
        <source>стандартный</source>
        <translation>standard</translation>
    </message>
    <message>
        <source>Алгоритм: </source>
        <translation>Algorithm: </translation>
    </message>
    <message>
        <source>Критические дни</source>
        <translation>Critical days</translation>
    </message>
    <message>
        <source>Критические дни — </source>
        <translation>Critical days — </translation>
    </message>
</context>
<context>
    <name>CriticalReport</name>
    <message>
        <source>физический</source>
        <translation>physical</translation>
    </message>
    <message>
        <source>эмоциональный</source>
        <translation>emotional</translation>
    </message>
    <message>
        <source>интеллектуальный</source>
        <translation>intellectual</translation>
    </message>
</context>
<context>
    <name>CycleCommands</name>
    <message>
        <source>последний день %1 позже %2</source>
        <translation>the last day %1 is after %2</translation>
    </message>
    <message>
        <source>первый день %1 позже последнего %2</source>
        <translation>the first day %1 is after the last %2</translation>
    </message>
    <message>
        <source>не удалось записать файл «%1»: %2</source>
        <translation>could not write the file “%1”: %2</translation>
    </message>
    <message>
        <source>это файл настроек «%1»</source>
        <translation>it is the settings file “%1”</translation>
    </message>
</context>
<context>
    <name>ErrorBox</name>
    <message>
        <source>&amp;Повторить</source>
        <translation>&amp;Retry</translation>
    </message>
    <message>
        <source>&amp;Перезаписать</source>
        <translation>&amp;Overwrite</translation>
    </message>
    <message>
        <source>&amp;Закрыть без сохранения</source>
        <translation>Close &amp;without saving</translation>
    </message>
    <message>
        <source>&amp;Отмена</source>
        <translation>&amp;Cancel</translation>
    </message>
</context>
<context>
    <name>FileLock</name>
    <message>
        <source>его блокировку держит другая копия программы</source>
        <translation>another copy of the program holds its lock</translation>
    </message>
</context>
<context>
    <name>FormSettings</name>
    <message>
        <source>Файл настроек %1 изменён после того, как программа его прочитала: вероятно, его записала другая копия программы. Перезаписать его списком этого окна?</source>
        <translation>The settings file %1 has changed since the program read it: another copy of the program has probably written it. Overwrite it with this window&apos;s list?</translation>
    </message>
    <message numerus="yes">
        <source>Личность не добавлена: файл настроек %1 стал бы больше %n байт, и программа не смогла бы его прочитать.</source>
        <translation>
            <numerusform>The person was not added: the settings file %1 would grow past %n byte, and the program could not read it.</numerusform>
            <numerusform>The person was not added: the settings file %1 would grow past %n bytes, and the program could not read it.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>%1 не сохранён: при запуске его не удалось прочитать (%2)</source>
        <translation>%1 was not saved: it could not be read at start (%2)</translation>
    </message>
    <message>
        <source>Не удалось прочитать %1: %2</source>
        <translation>Could not read %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>файл стал бы больше %n байт, и программа не смогла бы прочитать его снова</source>
        <translation>
            <numerusform>the file would grow past %n byte, and the program could not read it again</numerusform>
            <numerusform>the file would grow past %n bytes, and the program could not read it again</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Биоритмы</source>
        <translation>Biorhythms</translation>
    </message>
    <message>
        <source>График биоритмов на </source>
        <translation>Biorhythm chart for </translation>
    </message>
    <message>
        <source>Дней показа: %1; фазы: %2</source>
        <translation>Days shown: %1; phases: %2</translation>
    </message>
    <message>
        <source>Критические дни</source>
        <translation>Critical days</translation>
    </message>
    <message>
        <source>Экспорт критических дней в календарь</source>
        <translation>Export the critical days to a calendar</translation>
    </message>
    <message>
        <source>Календари iCalendar (*.ics)</source>
        <translation>iCalendar files (*.ics)</translation>
    </message>
    <message>
        <source>Не удалось записать файл «%1»: %2</source>
        <translation>Could not write the file “%1”: %2</translation>
    </message>
    <message>
        <source>это файл настроек «%1»</source>
        <translation>it is the settings file “%1”</translation>
    </message>
    <message>
        <source>Личность, даты и оценки</source>
        <translation>Person, dates and ratings</translation>
    </message>
    <message>
        <source>Физический потенциал</source>
        <translation>Physical potential</translation>
    </message>
    <message>
        <source>Эмоциональный потенциал</source>
        <translation>Emotional potential</translation>
    </message>
    <message>
        <source>Интелектуальный потенциал</source>
        <translation>Intellectual potential</translation>
    </message>
    <message>
        <source>Ваше имя</source>
        <translation>Your name</translation>
    </message>
    <message>
        <source>текущая дата</source>
        <translation>current date</translation>
    </message>
    <message>
        <source>число дней показа</source>
        <translation>days shown</translation>
    </message>
    <message>
        <source>Число дней показываемое на экране</source>
        <translation>The number of days shown on the screen</translation>
    </message>
    <message>
        <source>Дата вашего рождения</source>
        <translation>Your birth date</translation>
    </message>
    <message>
        <source>Введите дату вашего рождения</source>
        <translation>Enter your birth date</translation>
    </message>
    <message>
        <source>На 1 день назад</source>
        <translation>One day back</translation>
    </message>
    <message>
        <source>Сегодня</source>
        <translation>Today</translation>
    </message>
    <message>
        <source>На 1 день в перед</source>
        <translation>One day forward</translation>
    </message>
    <message>
        <source>Масштаб</source>
        <translation>Scale</translation>
    </message>
    <message>
        <source>Печать</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Потенциал</source>
        <translation>Potential</translation>
    </message>
    <message>
        <source>Физический</source>
        <translation>Physical</translation>
    </message>
    <message>
        <source>Эмоциональный</source>
        <translation>Emotional</translation>
    </message>
    <message>
        <source>Интелектуальный</source>
        <translation>Intellectual</translation>
    </message>
    <message>
        <source>Прошло</source>
        <translation>Lived</translation>
    </message>
    <message>
        <source>Дней</source>
        <translation>Days</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>About</translation>
    </message>
    <message>
        <source>+ Добавить личность</source>
        <translation>+ Add a person</translation>
    </message>
    <message>
        <source>Добавить личность</source>
        <translation>Add a person</translation>
    </message>
    <message>
        <source>Сведения о системе</source>
        <translation>System information</translation>
    </message>
    <message>
        <source>Показывать дату рождения</source>
        <translation>Show the birth date</translation>
    </message>
    <message>
        <source>Стандартный алгоритм</source>
        <translation>Standard algorithm</translation>
    </message>
    <message>
        <source>Более точный алгоритм</source>
        <translation>More precise algorithm</translation>
    </message>
    <message>
        <source>Экспорт в календарь…</source>
        <translation>Export to a calendar…</translation>
    </message>
    <message>
        <source>Предпросмотр и печать</source>
        <translation>Preview and print</translation>
    </message>
    <message numerus="yes">
        <source>Прошло %n дней</source>
        <translation>
            <numerusform>%n day lived</numerusform>
            <numerusform>%n days lived</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Прошло</source>
        <comment>above the days lived</comment>
        <translation>
            <numerusform>Lived</numerusform>
            <numerusform>Lived</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Дней</source>
        <comment>below the days lived</comment>
        <translation>
            <numerusform>Day</numerusform>
            <numerusform>Days</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PersonChoice</name>
    <message>
        <source>это папка</source>
        <translation>it is a folder</translation>
    </message>
    <message>
        <source>файл слишком велик или повреждён</source>
        <translation>the file is too large or damaged</translation>
    </message>
    <message>
        <source>не удалось прочитать файл настроек «%1»: %2</source>
        <translation>could not read the settings file “%1”: %2</translation>
    </message>
    <message>
        <source>в файле настроек «%1» нет ни одного человека</source>
        <translation>the settings file “%1” holds no person</translation>
    </message>
    <message>
        <source>в списке нет человека «%1»: укажите номер от 1 до %2 или точное имя</source>
        <translation>no person “%1” in the list: give a number from 1 to %2 or the exact name</translation>
    </message>
</context>
<context>
    <name>PersonsEditor</name>
    <message>
        <source> Личности</source>
        <translation> Persons</translation>
    </message>
    <message>
        <source>Данные личности</source>
        <translation>The person&apos;s details</translation>
    </message>
    <message>
        <source>Дата вашего рождения</source>
        <translation>Your birth date</translation>
    </message>
    <message>
        <source>Ваше Имя</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Имя</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Ок</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Личности</source>
        <translation>Persons</translation>
    </message>
    <message>
        <source>Кнопки списка</source>
        <translation>List buttons</translation>
    </message>
    <message>
        <source>Добавить личность </source>
        <translation>Add a person </translation>
    </message>
    <message>
        <source>Удалить личность из списка</source>
        <translation>Delete the person from the list</translation>
    </message>
    <message>
        <source>Изм</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Сделать изменение в данных</source>
        <translation>Change the person&apos;s details</translation>
    </message>
    <message>
        <source>выход</source>
        <translation>exit</translation>
    </message>
    <message>
        <source>введите имя</source>
        <translation>enter a name</translation>
    </message>
</context>
<context>
    <name>Potential</name>
    <message>
        <source>смех</source>
        <translation>laughter</translation>
    </message>
    <message>
        <source>улыбка</source>
        <translation>smile</translation>
    </message>
    <message>
        <source>спокойствие</source>
        <translation>calm</translation>
    </message>
    <message>
        <source>грусть</source>
        <translation>sadness</translation>
    </message>
    <message>
        <source>злость</source>
        <translation>anger</translation>
    </message>
</context>
<context>
    <name>PreviewWindow</name>
    <message>
        <source>Лист месяца</source>
        <translation>Month sheet</translation>
    </message>
    <message>
        <source>Копия листа месяца</source>
        <translation>Copy of the month sheet</translation>
    </message>
    <message>
        <source>Предпросмотр и Печать</source>
        <translation>Preview and Print</translation>
    </message>
    <message>
        <source>Предпросмотр</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Печать</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Год</source>
        <translation>Year</translation>
    </message>
    <message>
        <source>Месяц</source>
        <translation>Month</translation>
    </message>
    <message>
        <source>Год листа: любой от 1 до 9999</source>
        <translation>The sheet&apos;s year: any from 1 to 9999</translation>
    </message>
    <message>
        <source>Вид листа</source>
        <translation>Sheet view</translation>
    </message>
    <message>
        <source>Принтер</source>
        <translation>Printer</translation>
    </message>
    <message>
        <source>Просмотр листа</source>
        <translation>Sheet preview</translation>
    </message>
    <message>
        <source>Прокрутка листа по горизонтали</source>
        <translation>Scroll the sheet horizontally</translation>
    </message>
    <message>
        <source>Прокрутка листа по вертикали</source>
        <translation>Scroll the sheet vertically</translation>
    </message>
    <message>
        <source>принтеры</source>
        <translation>printers</translation>
    </message>
    <message>
        <source>Файл PDF…</source>
        <translation>PDF file…</translation>
    </message>
    <message>
        <source>Файл PNG…</source>
        <translation>PNG file…</translation>
    </message>
    <message>
        <source>Печать листа (%1)</source>
        <translation>Print the sheet (%1)</translation>
    </message>
    <message>
        <source>Построить лист месяца (Enter в поле месяца)</source>
        <translation>Build the month sheet (Enter in the month field)</translation>
    </message>
    <message>
        <source>Сохранить лист в файл %1</source>
        <translation>Save the sheet to a %1 file</translation>
    </message>
    <message>
        <source>Файлы %1 (*.%2)</source>
        <translation>%1 files (*.%2)</translation>
    </message>
</context>
<context>
    <name>Printer</name>
    <message>
        <source>Печать недоступна: не загружен модуль печати (%1)</source>
        <translation>Printing is unavailable: the printing module is not loaded (%1)</translation>
    </message>
</context>
<context>
    <name>PrintingModule</name>
    <message>
        <source>%1: нет файла</source>
        <translation>%1: no such file</translation>
    </message>
    <message>
        <source>%1: нет функции %2</source>
        <translation>%1: no function %2</translation>
    </message>
</context>
<context>
    <name>RatingReport</name>
    <message>
        <source>Имя: </source>
        <translation>Name: </translation>
    </message>
    <message>
        <source>Дата рождения: </source>
        <translation>Birth date: </translation>
    </message>
    <message>
        <source>Дата: </source>
        <translation>Date: </translation>
    </message>
    <message>
        <source>Алгоритм: </source>
        <translation>Algorithm: </translation>
    </message>
    <message>
        <source>более точный</source>
        <translation>more precise</translation>
    </message>
    <message>
        <source>стандартный</source>
        <translation>standard</translation>
    </message>
    <message>
        <source>Прожито дней: </source>
        <translation>Days lived: </translation>
    </message>
    <message>
        <source>Физический</source>
        <translation>Physical</translation>
    </message>
    <message>
        <source>Эмоциональный</source>
        <translation>Emotional</translation>
    </message>
    <message>
        <source>Интелектуальный</source>
        <translation>Intellectual</translation>
    </message>
    <message>
        <source>: фаза </source>
        <translation>: phase </translation>
    </message>
    <message>
        <source>, период </source>
        <translation>, period </translation>
    </message>
    <message>
        <source>нет оценки</source>
        <translation>no rating</translation>
    </message>
</context>
<context>
    <name>SafeFile</name>
    <message>
        <source>это не обычный файл</source>
        <translation>not a regular file</translation>
    </message>
    <message numerus="yes">
        <source>файл больше %n байт</source>
        <translation>
            <numerusform>the file is larger than %n byte</numerusform>
            <numerusform>the file is larger than %n bytes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SaveDialog</name>
    <message>
        <source>Папка:</source>
        <translation>Look in:</translation>
    </message>
    <message>
        <source>Имя файла:</source>
        <translation>File name:</translation>
    </message>
    <message>
        <source>Тип файла:</source>
        <translation>File type:</translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>SheetComposer</name>
    <message>
        <source>Биоритмы — команда «Биоритмы», biorhythms@example.org</source>
        <translation>Biorhythms — the Biorhythms team, biorhythms@example.org</translation>
    </message>
    <message>
        <source>Биоритмы</source>
        <translation>Biorhythms</translation>
    </message>
    <message>
        <source>Физический</source>
        <translation>Physical</translation>
    </message>
    <message>
        <source>Эмоциональный</source>
        <translation>Emotional</translation>
    </message>
    <message>
        <source>Интелектуальный</source>
        <translation>Intellectual</translation>
    </message>
    <message>
        <source>Месяц </source>
        <translation>Month </translation>
    </message>
</context>
<context>
    <name>SheetFile</name>
    <message>
        <source>Не удалось записать файл «%1»: %2</source>
        <translation>Could not write the file “%1”: %2</translation>
    </message>
    <message>
        <source>Не знаю, в каком виде записать «%1»: имя файла должно кончаться на .pdf или .png</source>
        <translation>Cannot tell how to write “%1”: the file name must end in .pdf or .png</translation>
    </message>
    <message>
        <source>Биоритмы</source>
        <translation>Biorhythms</translation>
    </message>
    <message>
        <source>это файл настроек «%1»</source>
        <translation>it is the settings file “%1”</translation>
    </message>
    <message>
        <source>Биоритмы </source>
        <translation>Biorhythms </translation>
    </message>
    <message>
        <source>Не удалось составить PDF</source>
        <translation>Could not compose the PDF</translation>
    </message>
</context>
<context>
    <name>SystemPrinter</name>
    <message>
        <source>Не выбран принтер по умолчанию</source>
        <translation>No default printer is chosen</translation>
    </message>
    <message>
        <source>Служба печати недоступна: нет связи с сервером печати (CUPS)</source>
        <translation>The print service is unavailable: no connection to the print server (CUPS)</translation>
    </message>
    <message>
        <source>Номер принтера вне списка (%1)</source>
        <translation>Printer number outside the list (%1)</translation>
    </message>
    <message>
        <source>Не удалось начать печать на принтере «%1»</source>
        <translation>Could not start printing on the printer “%1”</translation>
    </message>
    <message>
        <source>Печать не начата</source>
        <translation>Printing has not started</translation>
    </message>
    <message>
        <source>Принтер «%1» не принял документ</source>
        <translation>The printer “%1” did not accept the document</translation>
    </message>
</context>
</TS>
