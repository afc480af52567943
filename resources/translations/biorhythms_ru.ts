<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="ru">
<context>
    <name>FormSettings</name>
    <message numerus="yes">
        <source>Личность не добавлена: файл настроек %1 стал бы больше %n байт, и программа не смогла бы его прочитать.</source>
        <translation>
            <numerusform>Личность не добавлена: файл настроек %1 стал бы больше %n байта, и программа не смогла бы его прочитать.</numerusform>
            <numerusform>Личность не добавлена: файл настроек %1 стал бы больше %n байт, и программа не смогла бы его прочитать.</numerusform>
            <numerusform>Личность не добавлена: файл настроек %1 стал бы больше %n байт, и программа не смогла бы его прочитать.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message numerus="yes">
        <source>файл стал бы больше %n байт, и программа не смогла бы прочитать его снова</source>
        <translation>
            <numerusform>файл стал бы больше %n байта, и программа не смогла бы прочитать его снова</numerusform>
            <numerusform>файл стал бы больше %n байт, и программа не смогла бы прочитать его снова</numerusform>
            <numerusform>файл стал бы больше %n байт, и программа не смогла бы прочитать его снова</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message numerus="yes">
        <source>Прошло %n дней</source>
        <translation>
            <numerusform>Прошёл %n день</numerusform>
            <numerusform>Прошло %n дня</numerusform>
            <numerusform>Прошло %n дней</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Прошло</source>
        <comment>above the days lived</comment>
        <translation>
            <numerusform>Прошёл</numerusform>
            <numerusform>Прошло</numerusform>
            <numerusform>Прошло</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Дней</source>
        <comment>below the days lived</comment>
        <translation>
            <numerusform>День</numerusform>
            <numerusform>Дня</numerusform>
            <numerusform>Дней</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SafeFile</name>
    <message numerus="yes">
        <source>файл больше %n байт</source>
        <translation>
            <numerusform>файл больше %n байта</numerusform>
            <numerusform>файл больше %n байт</numerusform>
            <numerusform>файл больше %n байт</numerusform>
        </translation>
    </message>
</context>
</TS>
