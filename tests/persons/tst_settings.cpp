// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "testfiles.h"
#include "errors.h"
#include "inifile.h"
#include "settings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <pwd.h>
#include <unistd.h>

// Reading and writing MY11.INI.
class tst_Settings : public QObject
{
    Q_OBJECT

private:
    // The text is built on the first call and then shared by reference. Two tests use it, once as
    // expected output and once as input, so a changed key order or line ending here changes what
    // both the saver and the loader are held to.
    static const QString &exampleText()
    {
        static const QString text = QStringLiteral(
            "[Kol_Vo]\n"
            "count=2\n"
            "checked=1\n"
            "line=0\n"
            "[alg]\n"
            "algoritm_easy=1\n"
            "algoritm_hard=0\n"
            "[Fio]\n"
            "Birth1=15.06.1976\n"
            "FIO1=Иван\n"
            "Birth_year1=1976\n"
            "Birth2=27.08.2001\n"
            "FIO2=Ольга\n"
            "Birth_year2=2001\n");
        return text;
    }
    // The arguments run name, year, month, day, but the aggregate takes the birth date first and
    // the name second. An impossible date is not caught here; QDate just becomes invalid.
    static Settings::Person person(const QString &name, int year, int month, int day)
    {
        return Settings::Person{QDate(year, month, day), name};
    }
    // "name|dd.MM.yyyy" per person, so that a failure shows the whole list.
    static QStringList describe(const QList<Settings::Person> &persons)
    {
        // An invalid date formats as empty text, so such a person shows up as "name|" in a
        // comparison instead of passing unnoticed.
        QStringList out;
        for (const Settings::Person &p : persons)
            out << p.name + u'|' + p.birth.toString(QStringLiteral("dd.MM.yyyy"));
        return out;
    }
    static Settings::State loadText(const QString &text)
    {
        // The braces matter: with QString() in their place the line would declare a function named
        // ini instead of creating an object.
        IniFile ini(QString{});
        ini.setText(text);
        return Settings::load(ini);
    }
    static void writeBytes(const QString &path, const QByteArray &bytes) { TestFiles::writeBytes(path, bytes); }
    static QByteArray readBytes(const QString &path) { return TestFiles::readBytes(path); }

private slots:
    void cleanup();
    void defaultName();
    void exampleWrittenFromScratch();
    void exampleReadAndWrittenBack();
    void load_data();
    void load();
    void algorithmFlags_data();
    void algorithmFlags();
    void hugeCountInventsAtMostTheCap_data();
    void hugeCountInventsAtMostTheCap();
    void personsPastTheCapAreKept();
    void save_data();
    void save();
    void saveReadsBack();
    void criticalMarksHaveTheirOwnSection_data();
    void criticalMarksHaveTheirOwnSection();
    void failedSaveThrows();
    void untouchedPersonsKeepTheirBytes_data();
    void untouchedPersonsKeepTheirBytes();
    void filePath_data();
    void filePath();
};

// Qt Test runs this after each test function and after each data row, even when a check failed and
// returned early. The override set in filePath() therefore cannot leak into the next row, where an
// empty override has to mean none.
void tst_Settings::cleanup()
{
    Settings::setFilePathOverride(QString());
}

void tst_Settings::defaultName()
{
    const QString name = Settings::defaultName();
    QCOMPARE(name, QStringLiteral("Иван Петров"));
    // The default name has 11 characters, so it fits the limit of 20 that load() checks on loaded
    // names and is not cut.
    QVERIFY(name.size() <= 20);
}

void tst_Settings::exampleWrittenFromScratch()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("MY11.INI"));
    // Nothing exists at this path yet, so every section and key in the result comes from store(),
    // in the order in which it adds them.
    IniFile ini(path);
    Settings::State saved;
    saved.showBirth = true;
    saved.easy = true;
    saved.hard = false;
    saved.line = 0;
    saved.persons = {person(QStringLiteral("Иван"), 1976, 6, 15), person(QStringLiteral("Ольга"), 2001, 8, 27)};
    Settings::store(ini, saved);
    ini.updateFile();
    // The decoded text is compared first because its failure message is readable. The comparison
    // of raw bytes after it is stricter, since decoding turns different malformed bytes into the
    // same replacement character.
    QCOMPARE(QString::fromUtf8(readBytes(path)), exampleText());
    QCOMPARE(readBytes(path), exampleText().toUtf8());
}

void tst_Settings::exampleReadAndWrittenBack()
{
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("source.ini"));
    writeBytes(source, exampleText().toUtf8());
    // The temporary IniFile is gone once this statement ends, so the State has to own its names
    // and dates and must not refer back to the reader.
    const Settings::State state = Settings::load(IniFile(source));
    QCOMPARE(describe(state.persons), QStringList({QStringLiteral("Иван|15.06.1976"), QStringLiteral("Ольга|27.08.2001")}));
    QCOMPARE(state.easy, true);
    QCOMPARE(state.hard, false);
    QCOMPARE(state.showBirth, true);
    QCOMPARE(state.line, 0);

    // What was read, saved into an empty file, gives the same bytes.
    const QString copy = dir.filePath(QStringLiteral("copy.ini"));
    IniFile out(copy);
    Settings::store(out, state);
    out.updateFile();
    QCOMPARE(readBytes(copy), exampleText().toUtf8());

    // Saved over itself, the file does not change.
    IniFile same(source);
    Settings::store(same, state);
    same.updateFile();
    QCOMPARE(readBytes(source), exampleText().toUtf8());
}

void tst_Settings::load_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("persons");
    QTest::addColumn<bool>("showBirth");
    QTest::addColumn<int>("line");

    // This is the person the loader makes up when an entry has none of its keys. Below, it marks
    // each position that was filled with defaults.
    const QString ivan = QStringLiteral("Иван Петров|15.06.1976");
    QTest::newRow("no file")
        << "" << QStringList{ivan} << true << 0;
    // A count of 0 still loads entry 1 if the file has it, but goes no further: the name under
    // FIO2 is ignored. Without any entry the default person takes that place, as the next row
    // shows.
    QTest::newRow("count 0, entry 1 left in the file")
        << "[Kol_Vo]\ncount=0\n[Fio]\nBirth1=01.02.2003\nFIO1=Анна\nBirth_year1=2003\nFIO2=Пётр\n"
        << QStringList{QStringLiteral("Анна|01.02.2003")} << true << 0;
    QTest::newRow("count 0, no entries")
        << "[Kol_Vo]\ncount=0\n" << QStringList{ivan} << true << 0;
    // Unlike 0, a negative count gives an empty list, even though FIO1 is present.
    QTest::newRow("count -1")
        << "[Kol_Vo]\ncount=-1\nline=0\n[Fio]\nFIO1=Анна\n" << QStringList{} << true << 0;
    // Numbers may be written in hex: 0x2 gives two persons. Entry 1 has no keys and becomes the
    // default person, while entry 2 gets the default date only.
    QTest::newRow("count in hex")
        << "[Kol_Vo]\ncount=0x2\n[Fio]\nFIO2=Б\n" << QStringList{ivan, QStringLiteral("Б|15.06.1976")} << true << 0;
    // An unreadable count falls back to 1, so FIO1 is loaded and FIO2 is not.
    QTest::newRow("count not a number")
        << "[Kol_Vo]\ncount=two\n[Fio]\nFIO1=А\nFIO2=Б\n" << QStringList{QStringLiteral("А|15.06.1976")} << true << 0;
    // Gaps are filled and not closed up: entry 2 stays the second of three persons, with a default
    // person on either side.
    QTest::newRow("missing entries take defaults")
        << "[Kol_Vo]\ncount=3\n[Fio]\nBirth2=02.03.1990\nFIO2=Б\nBirth_year2=1990\n"
        << QStringList{ivan, QStringLiteral("Б|02.03.1990"), ivan} << true << 0;
    QTest::newRow("entries above count ignored")
        << "[Kol_Vo]\ncount=1\n[Fio]\nFIO1=А\nFIO2=Б\nFIO3=В\n" << QStringList{QStringLiteral("А|15.06.1976")} << true << 0;
    QTest::newRow("names in other case")
        << "[KOL_VO]\nCOUNT=1\nChecked=0\n[fio]\nfio1=А\nbirth1=03.04.2000\nBIRTH_YEAR1=2000\n"
        << QStringList{QStringLiteral("А|03.04.2000")} << false << 0;
    // A birth date comes from two keys: Birth gives day and month, Birth_year gives the year. Each
    // falls back separately, here to 15.06 while the year 2001 is kept.
    QTest::newRow("Birth missing, Birth_year 2001")
        << "[Fio]\nFIO1=А\nBirth_year1=2001\n" << QStringList{QStringLiteral("А|15.06.2001")} << true << 0;
    // When the two keys disagree, Birth_year wins: 31.12.2001 with 1976 becomes 31.12.1976.
    QTest::newRow("Birth 31.12.2001, Birth_year 1976")
        << "[Fio]\nFIO1=А\nBirth1=31.12.2001\nBirth_year1=1976\n" << QStringList{QStringLiteral("А|31.12.1976")} << true << 0;
    // The year inside Birth is not used as a fallback either. With Birth_year missing the year is
    // 1976, not 2001.
    QTest::newRow("Birth without Birth_year")
        << "[Fio]\nFIO1=А\nBirth1=31.12.2001\n" << QStringList{QStringLiteral("А|31.12.1976")} << true << 0;
    // Month 13 makes the whole of Birth unusable, so the day falls back together with the month,
    // giving 15.06 and not 31.06.
    QTest::newRow("Birth not a date")
        << "[Fio]\nFIO1=А\nBirth1=31.13.2001\nBirth_year1=1990\n" << QStringList{QStringLiteral("А|15.06.1990")} << true << 0;
    QTest::newRow("Birth empty")
        << "[Fio]\nFIO1=А\nBirth1=\nBirth_year1=1990\n" << QStringList{QStringLiteral("А|15.06.1990")} << true << 0;
    // Birth is checked against its own year before Birth_year replaces it. 29.02.2001 does not
    // exist and is dropped, although 2004 would have had that day.
    QTest::newRow("Birth 29.02 of a common year is no date")
        << "[Fio]\nFIO1=А\nBirth1=29.02.2001\nBirth_year1=2004\n" << QStringList{QStringLiteral("А|15.06.2004")} << true << 0;
    // Day and month may lack leading zeros. The short year 76 does no harm, because the year is
    // taken from Birth_year.
    QTest::newRow("Birth with one-digit day and two-digit year")
        << "[Fio]\nFIO1=А\nBirth1=5.7.76\nBirth_year1=1990\n" << QStringList{QStringLiteral("А|05.07.1990")} << true << 0;
    QTest::newRow("Birth_year not a number")
        << "[Fio]\nFIO1=А\nBirth1=01.02.2000\nBirth_year1=20x0\n" << QStringList{QStringLiteral("А|01.02.1976")} << true << 0;
    // Here Birth itself is valid, but the year put in its place has no 29 February. The day moves
    // back to 28.02 and does not roll over to 1 March.
    QTest::newRow("29.02 with year 2001")
        << "[Fio]\nFIO1=А\nBirth1=29.02.2000\nBirth_year1=2001\n" << QStringList{QStringLiteral("А|28.02.2001")} << true << 0;
    QTest::newRow("29.02 with year 2004")
        << "[Fio]\nFIO1=А\nBirth1=29.02.2000\nBirth_year1=2004\n" << QStringList{QStringLiteral("А|29.02.2004")} << true << 0;
    // 1900 divides by 100 but not by 400, so it is a common year and the day becomes 28.
    QTest::newRow("29.02 with year 1900")
        << "[Fio]\nFIO1=А\nBirth1=29.02.2000\nBirth_year1=1900\n" << QStringList{QStringLiteral("А|28.02.1900")} << true << 0;
    // Years outside 1 to 9999 count as missing and become 1976. This row and the next two lie
    // outside the range; the years 1 and 9999 further down are its accepted ends.
    QTest::newRow("year 0")
        << "[Fio]\nFIO1=А\nBirth1=10.03.1990\nBirth_year1=0\n" << QStringList{QStringLiteral("А|10.03.1976")} << true << 0;
    QTest::newRow("year -5")
        << "[Fio]\nFIO1=А\nBirth1=10.03.1990\nBirth_year1=-5\n" << QStringList{QStringLiteral("А|10.03.1976")} << true << 0;
    QTest::newRow("year 10000")
        << "[Fio]\nFIO1=А\nBirth1=10.03.1990\nBirth_year1=10000\n" << QStringList{QStringLiteral("А|10.03.1976")} << true << 0;
    QTest::newRow("year 1")
        << "[Fio]\nFIO1=А\nBirth1=10.03.1990\nBirth_year1=1\n" << QStringList{QStringLiteral("А|10.03.0001")} << true << 0;
    QTest::newRow("year 9999")
        << "[Fio]\nFIO1=А\nBirth1=10.03.1990\nBirth_year1=9999\n" << QStringList{QStringLiteral("А|10.03.9999")} << true << 0;
    // The order of steps shows here: year 0 is first replaced by 1976, and only then is the day
    // fitted to the year. 1976 is a leap year, so the 29th survives.
    QTest::newRow("29.02 with year 0 takes 1976, a leap year")
        << "[Fio]\nFIO1=А\nBirth1=29.02.2000\nBirth_year1=0\n" << QStringList{QStringLiteral("А|29.02.1976")} << true << 0;
    // The first 20 characters, up to the letter т, are kept and the rest is cut.
    QTest::newRow("FIO of 25 characters")
        << "[Fio]\nFIO1=Абвгдеёжзийклмнопрстуфхц\n"
        << QStringList{QStringLiteral("Абвгдеёжзийклмнопрст|15.06.1976")} << true << 0;
    // An empty name is a value of its own and stays empty; only a missing FIO key gives the
    // default name. An empty Birth, by contrast, counts as no date.
    QTest::newRow("FIO empty")
        << "[Fio]\nFIO1=\n" << QStringList{QStringLiteral("|15.06.1976")} << true << 0;
    QTest::newRow("FIO with blanks around")
        << "[Fio]\nFIO1=  Анна Ким  \n" << QStringList{QStringLiteral("Анна Ким|15.06.1976")} << true << 0;
    QTest::newRow("checked 0")
        << "[Kol_Vo]\nchecked=0\n" << QStringList{ivan} << false << 0;
    // Any number other than 0 means true, and text that is no number gives the default, which is
    // also true.
    QTest::newRow("checked 5")
        << "[Kol_Vo]\nchecked=5\n" << QStringList{ivan} << true << 0;
    QTest::newRow("checked junk")
        << "[Kol_Vo]\nchecked=no\n" << QStringList{ivan} << true << 0;
    // The line is passed on as read and is not fitted to the list: 7 stays 7 with three persons,
    // and -1 stays -1 in the next row. Code that uses it as an index has to check the range first.
    QTest::newRow("line 7 with three persons")
        << "[Kol_Vo]\ncount=3\nline=7\n" << QStringList{ivan, ivan, ivan} << true << 7;
    QTest::newRow("line -1")
        << "[Kol_Vo]\nline=-1\n" << QStringList{ivan} << true << -1;
    QTest::newRow("line junk")
        << "[Kol_Vo]\nline=x\n" << QStringList{ivan} << true << 0;
    // Keys count only inside their own section, so the count of 5 under [Other] has no effect, and
    // unknown keys between the known ones are skipped.
    QTest::newRow("unknown sections and keys")
        << "[Other]\ncount=5\n[Kol_Vo]\nsize=9\ncount=1\n[Fio]\nFIO1=А\nPhoto1=x\n"
        << QStringList{QStringLiteral("А|15.06.1976")} << true << 0;
}

void tst_Settings::load()
{
    QFETCH(QString, text);
    QFETCH(QStringList, persons);
    QFETCH(bool, showBirth);
    QFETCH(int, line);
    const Settings::State state = loadText(text);
    QCOMPARE(describe(state.persons), persons);
    QCOMPARE(state.showBirth, showBirth);
    QCOMPARE(state.line, line);
    for (const Settings::Person &p : state.persons)
        QVERIFY(p.name.size() <= 20);
}

// The two flags are read separately, with defaults 1 for easy and 0 for hard. The last column
// expects the standard algorithm only when easy is on and hard is off.
void tst_Settings::algorithmFlags_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("easy");
    QTest::addColumn<bool>("hard");
    QTest::addColumn<bool>("standard");
    QTest::newRow("1 0")         << "[alg]\nalgoritm_easy=1\nalgoritm_hard=0\n" << true << false << true;
    QTest::newRow("0 1")         << "[alg]\nalgoritm_easy=0\nalgoritm_hard=1\n" << false << true << false;
    QTest::newRow("1 1")         << "[alg]\nalgoritm_easy=1\nalgoritm_hard=1\n" << true << true << false;
    QTest::newRow("0 0")         << "[alg]\nalgoritm_easy=0\nalgoritm_hard=0\n" << false << false << false;
    QTest::newRow("missing")     << "" << true << false << true;
    QTest::newRow("junk")        << "[alg]\nalgoritm_easy=a\nalgoritm_hard=b\n" << true << false << true;
    QTest::newRow("2 and 0x0")   << "[alg]\nalgoritm_easy=2\nalgoritm_hard=0x0\n" << true << false << true;
    // The missing easy flag defaults to on, so setting hard alone turns both on, and that
    // combination is not the standard algorithm.
    QTest::newRow("only hard 1") << "[alg]\nalgoritm_hard=1\n" << true << true << false;
    QTest::newRow("only easy 0") << "[alg]\nalgoritm_easy=0\n" << false << false << false;
}

void tst_Settings::algorithmFlags()
{
    QFETCH(QString, text);
    QFETCH(bool, easy);
    QFETCH(bool, hard);
    QFETCH(bool, standard);
    const Settings::State state = loadText(text);
    QCOMPARE(state.easy, easy);
    QCOMPARE(state.hard, hard);
    QCOMPARE(Settings::standardAlgorithm(state), standard);
}

// A damaged count must not make the loader invent persons without end. Defaults fill the list up
// to Settings::MaxPersons, but an entry really present beyond that, and not above count, extends
// the list to its own number.
void tst_Settings::hugeCountInventsAtMostTheCap_data()
{
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("entries");
    QTest::addColumn<int>("loaded");
    QTest::addColumn<QString>("last");
    // Entries 2 and 3 have names only, so the list's end at the cap consists of default persons
    // and not of anything read from the file.
    const QString three = QStringLiteral("FIO1=Первый\nBirth1=01.01.2000\nBirth_year1=2000\nFIO2=Второй\nFIO3=Третий\n");
    // A single key is enough to make an entry present. Entry 10001 has only its year, so it loads
    // with the default name and day as 15.06.1999.
    const QString beyond = QStringLiteral("FIO1=Первый\nBirth1=01.01.2000\nBirth_year1=2000\nFIO10000=Последний\nBirth_year10001=1999\n");
    QTest::newRow("2000000000, three entries") << "2000000000" << three << Settings::MaxPersons << "Иван Петров|15.06.1976";
    // 0x7FFFFFFF is 2147483647, the largest 32-bit signed value, so adding one to such a count in
    // an int would overflow.
    QTest::newRow("int max in hex, three entries") << "0x7FFFFFFF" << three << Settings::MaxPersons << "Иван Петров|15.06.1976";
    QTest::newRow("2000000000, entry 10001 present") << "2000000000" << beyond << 10001 << "Иван Петров|15.06.1999";
    QTest::newRow("10001, entry 10001 present") << "10001" << beyond << 10001 << "Иван Петров|15.06.1999";
    // Entries above count stay ignored; a leading zero is not entry 10002.
    QTest::newRow("10001, entry 10002 present") << "10001" << beyond + QStringLiteral("FIO10002=Лишний\nFIO010003=x\n") << 10001 << "Иван Петров|15.06.1999";
}

void tst_Settings::hugeCountInventsAtMostTheCap()
{
    QFETCH(QString, count);
    QFETCH(QString, entries);
    QFETCH(int, loaded);
    QFETCH(QString, last);
    const Settings::State state = loadText(QStringLiteral("[Kol_Vo]\ncount=") + count + QStringLiteral("\n[Fio]\n") + entries);
    QCOMPARE(state.persons.size(), loaded);
    QCOMPARE(describe({state.persons.first()}), QStringList{QStringLiteral("Первый|01.01.2000")});
    // Index 4999 is entry 5000, which none of the rows defines. It checks that the gap between the
    // real entries is filled with default persons.
    QCOMPARE(describe({state.persons[4999]}), QStringList{QStringLiteral("Иван Петров|15.06.1976")});
    QCOMPARE(describe({state.persons.last()}), QStringList{last});
}

void tst_Settings::personsPastTheCapAreKept()
{
    // 100 000 persons saved, read, one added and saved again: none is lost.
    const int many = 100000;
    Settings::State saved;
    // The remainders keep each date valid: years 1900 to 1999, months 1 to 12, days 1 to 28, which
    // every month has. For i = 100000 this gives 13.05.1900. The longest name has 14 characters,
    // so none is cut on saving.
    for (int i = 1; i <= many; ++i)
        saved.persons.append(person(QStringLiteral("Человек %1").arg(i), 1900 + i % 100, 1 + i % 12, 1 + i % 28));
    saved.line = many - 1;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("MY11.INI"));
    {
        // The inner block ends this IniFile before the file is opened again, so the persons loaded
        // below come from disk and not from the object that wrote them.
        IniFile ini(path);
        Settings::store(ini, saved);
        ini.updateFile();
    }
    IniFile ini(path);
    Settings::State state = Settings::load(ini);
    QCOMPARE(state.persons.size(), many);
    QCOMPARE(describe({state.persons.last()}), describe({saved.persons.last()}));
    QCOMPARE(state.line, many - 1);

    saved.persons.append(person(QStringLiteral("Новый"), 2001, 2, 3));
    // This store goes into an object that already holds all the earlier entries, so it covers
    // adding entry 100001 to a large loaded file as well as writing one from nothing.
    Settings::store(ini, saved);
    ini.updateFile();
    // The file is opened afresh to see what was really written, not what ini holds in memory.
    state = Settings::load(IniFile(path));
    QCOMPARE(state.persons.size(), many + 1);
    QCOMPARE(describe({state.persons.last()}), QStringList{QStringLiteral("Новый|03.02.2001")});
    // A person from the middle is compared too, since a matching size and last entry alone would
    // not reveal shifted entries.
    QCOMPARE(describe({state.persons[many / 2]}), describe({saved.persons[many / 2]}));
}

// Each row gives the file before saving, the state to save and the complete file expected
// afterwards, so leftovers, key order and blank lines are checked along with the values.
void tst_Settings::save_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QStringList>("persons");   // "name|dd.MM.yyyy"
    QTest::addColumn<bool>("easy");
    QTest::addColumn<bool>("hard");
    QTest::addColumn<bool>("showBirth");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("after");

    // Persons are numbered anew by position, so the former third one is written as entry 2. The
    // old entry 3 is left alone and does no harm, because loading ignores entries above the count
    // of 2.
    QTest::newRow("second of three deleted: entry 3 stays")
        << "[Kol_Vo]\ncount=3\nchecked=1\nline=1\n[alg]\nalgoritm_easy=1\nalgoritm_hard=0\n[Fio]\n"
           "Birth1=01.01.2001\nFIO1=А\nBirth_year1=2001\n"
           "Birth2=02.02.2002\nFIO2=Б\nBirth_year2=2002\n"
           "Birth3=03.03.2003\nFIO3=В\nBirth_year3=2003\n"
        << QStringList{QStringLiteral("А|01.01.2001"), QStringLiteral("В|03.03.2003")} << true << false << true << 0
        << "[Kol_Vo]\ncount=2\nchecked=1\nline=0\n[alg]\nalgoritm_easy=1\nalgoritm_hard=0\n[Fio]\n"
           "Birth1=01.01.2001\nFIO1=А\nBirth_year1=2001\n"
           "Birth2=03.03.2003\nFIO2=В\nBirth_year2=2003\n"
           "Birth3=03.03.2003\nFIO3=В\nBirth_year3=2003\n";
    // With no persons to write, no [Fio] section is created at all.
    QTest::newRow("empty list: count 0, line -1")
        << "" << QStringList{} << true << false << true << -1
        << "[Kol_Vo]\ncount=0\nchecked=1\nline=-1\n[alg]\nalgoritm_easy=1\nalgoritm_hard=0\n";
    QTest::newRow("precise, birth hidden")
        << "" << QStringList{QStringLiteral("А|05.07.1990")} << false << true << false << 0
        << "[Kol_Vo]\ncount=1\nchecked=0\nline=0\n[alg]\nalgoritm_easy=0\nalgoritm_hard=1\n"
           "[Fio]\nBirth1=05.07.1990\nFIO1=А\nBirth_year1=1990\n";
    // The limit of 20 characters holds on saving as well, so a longer name set in memory does not
    // reach the file whole.
    QTest::newRow("name of 25 characters written as 20")
        << "" << QStringList{QStringLiteral("Абвгдеёжзийклмнопрстуфхц|05.07.1990")} << true << false << true << 0
        << "[Kol_Vo]\ncount=1\nchecked=1\nline=0\n[alg]\nalgoritm_easy=1\nalgoritm_hard=0\n"
           "[Fio]\nBirth1=05.07.1990\nFIO1=Абвгдеёжзийклмнопрст\nBirth_year1=1990\n";
    // The same year is written in two forms: padded to 0005 within Birth, but as the plain number
    // 5 in Birth_year.
    QTest::newRow("early year has four digits")
        << "" << QStringList{QStringLiteral("А|09.01.0005")} << true << false << true << 0
        << "[Kol_Vo]\ncount=1\nchecked=1\nline=0\n[alg]\nalgoritm_easy=1\nalgoritm_hard=0\n"
           "[Fio]\nBirth1=09.01.0005\nFIO1=А\nBirth_year1=5\n";
    // Existing keys are replaced where they stand, and new ones go to the end of their section,
    // before the blank line that separates it from the next. The missing [alg] section is added at
    // the end of the file.
    QTest::newRow("unknown sections, keys and comments kept")
        << "; my persons\n[Fio]\nPhoto1=a.png\nFIO1=Старое\n\n[Kol_Vo]\nwindow=3\ncount=1\n\n[Extra]\nx=1\n"
        << QStringList{QStringLiteral("Новое|01.02.2003")} << true << false << true << 0
        << "; my persons\n[Fio]\nPhoto1=a.png\nFIO1=Новое\nBirth1=01.02.2003\nBirth_year1=2003\n\n"
           "[Kol_Vo]\nwindow=3\ncount=1\nchecked=1\nline=0\n\n[Extra]\nx=1\n"
           "[alg]\nalgoritm_easy=1\nalgoritm_hard=0\n";
    // A replaced key keeps the spelling the file uses, so COUNT and LINE stay in capitals and no
    // second count or line appears beside them.
    QTest::newRow("keys in other case are replaced in place")
        << "[KOL_VO]\nCOUNT=5\nLINE=3\n"
        << QStringList{} << true << false << true << -1
        << "[KOL_VO]\nCOUNT=0\nLINE=-1\nchecked=1\n[alg]\nalgoritm_easy=1\nalgoritm_hard=0\n";
}

void tst_Settings::save()
{
    QFETCH(QString, before);
    QFETCH(QStringList, persons);
    QFETCH(bool, easy);
    QFETCH(bool, hard);
    QFETCH(bool, showBirth);
    QFETCH(int, line);
    QFETCH(QString, after);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("MY11.INI"));
    // An empty text means no file at all, so those rows also cover the first save into a new file.
    if (!before.isEmpty())
        writeBytes(path, before.toUtf8());
    Settings::State saved;
    saved.easy = easy;
    saved.hard = hard;
    saved.showBirth = showBirth;
    saved.line = line;
    for (const QString &entry : persons) {
        // The bar separates name and date, so a name in these rows must not contain one. The name
        // is passed on uncut, which leaves the shortening to store().
        const QStringList parts = entry.split(u'|');
        saved.persons.append({QDate::fromString(parts[1], QStringLiteral("dd.MM.yyyy")), parts[0]});
        // A mistyped date in a row stops here instead of appearing later as a puzzling difference
        // in the saved file.
        QVERIFY(saved.persons.last().birth.isValid());
    }
    IniFile ini(path);
    Settings::store(ini, saved);
    ini.updateFile();
    QCOMPARE(QString::fromUtf8(readBytes(path)), after);
}

void tst_Settings::saveReadsBack()
{
    // Whatever the saver writes, the loader reads back as it was.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("MY11.INI"));
    Settings::State saved;
    // All four settings differ from their defaults of true, true, false and 0, so a key that was
    // not written or not read back would show.
    saved.showBirth = false;
    saved.easy = false;
    saved.hard = true;
    saved.line = 2;
    // The list holds the awkward cases: a leap day, an empty name, a one-digit year, the last
    // allowed year, a person occurring twice, and a name with an equals sign and brackets that
    // must not be taken for INI syntax.
    saved.persons = {person(QStringLiteral("Анна"), 2000, 2, 29), person(QString(), 5, 1, 9),
                     person(QStringLiteral("Анна"), 2000, 2, 29), person(QStringLiteral("Zed = [x]"), 9999, 12, 31)};
    {
        IniFile ini(path);
        Settings::store(ini, saved);
        ini.updateFile();
    }
    const Settings::State state = Settings::load(IniFile(path));
    QCOMPARE(describe(state.persons), describe(saved.persons));
    QCOMPARE(state.showBirth, false);
    QCOMPARE(state.easy, false);
    QCOMPARE(state.hard, true);
    QCOMPARE(state.line, 2);
}

// Without the section the marks are off. Each row gives the file, the value expected from it, the
// value then saved and the file expected after that.
void tst_Settings::criticalMarksHaveTheirOwnSection_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<bool>("loaded");      // what the file says
    QTest::addColumn<bool>("marks");       // what is saved
    QTest::addColumn<QString>("after");
    const QString plain = QStringLiteral("[Kol_Vo]\ncount=1\nchecked=1\nline=0\n[alg]\nalgoritm_easy=1\nalgoritm_hard=0\n"
                                         "[Fio]\nBirth1=15.06.1976\nFIO1=Иван\nBirth_year1=1976\n");
    // A file that never had them on stays as an older copy writes it.
    QTest::newRow("never on") << plain << false << false << plain;
    // The section is written only when there is something to record, and a new one goes to the end
    // of the file.
    QTest::newRow("turned on") << plain << false << true << plain + QStringLiteral("[Critical]\nmarks=1\n");
    // Turning the marks off writes 0 and keeps the section; it is not removed again.
    QTest::newRow("turned off again") << plain + QStringLiteral("[Critical]\nmarks=1\n") << true << false
                                      << plain + QStringLiteral("[Critical]\nmarks=0\n");
    // An older copy keeps the unknown section where it is, its other keys too.
    QTest::newRow("kept where an older copy left it")
        << QStringLiteral("[Critical]\nmarks=1\nfuture=7\n") + plain << true << true
        << QStringLiteral("[Critical]\nmarks=1\nfuture=7\n") + plain;
}

void tst_Settings::criticalMarksHaveTheirOwnSection()
{
    QFETCH(QString, before);
    QFETCH(bool, loaded);
    QFETCH(bool, marks);
    QFETCH(QString, after);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("MY11.INI"));
    writeBytes(path, before.toUtf8());
    Settings::State state = Settings::load(IniFile(path));
    QCOMPARE(state.criticalDays, loaded);
    // Only this flag changes between loading and saving, so any other difference in the file would
    // come from the save itself.
    state.criticalDays = marks;
    IniFile ini(path);
    Settings::store(ini, state);
    ini.updateFile();
    QCOMPARE(QString::fromUtf8(readBytes(path)), after);
    QCOMPARE(Settings::load(IniFile(path)).criticalDays, marks);
}

void tst_Settings::failedSaveThrows()
{
    QTemporaryDir dir;
    // A plain file stands where the path needs a folder. That makes writing fail for any user,
    // whereas missing write permission would not stop root.
    writeBytes(dir.filePath(QStringLiteral("file")), "x");
    const QString path = dir.filePath(QStringLiteral("file/MY11.INI"));
    IniFile ini(path);
    Settings::State saved;
    saved.persons = {person(QStringLiteral("А"), 2000, 1, 1)};
    // If nothing is thrown, the message stays empty and the comparison below fails, so no separate
    // check for a missing exception is needed.
    QString message;
    try {
        Settings::store(ini, saved);
        ini.updateFile();
    } catch (const EIniFileException &e) {
        message = e.message();
    }
    QCOMPARE(message, QStringLiteral("Unable to write to %1: Not a directory").arg(path));
    // The failed save must not replace or empty the file that was in its way.
    QCOMPARE(readBytes(dir.filePath(QStringLiteral("file"))), QByteArray("x"));
}

// In each row the text in the file differs from what would be written from the loaded values, so
// saving those values without need would change the bytes.
void tst_Settings::untouchedPersonsKeepTheirBytes_data()
{
    QTest::addColumn<QByteArray>("entry");      // person 2's three lines as the file has them
    QTest::addColumn<QString>("name");          // as loaded
    QTest::addColumn<QDate>("birth");
    const QByteArray olga = QStringLiteral("Ольга Смирнова").toUtf8();
    // The byte FF cannot occur in UTF-8 and loads as U+FFFD. Written back from the loaded name it
    // would become the three bytes EF BF BD.
    QTest::newRow("a stray byte after a UTF-8 name")
        << "Birth2=27.08.2001\nFIO2=" + olga + "\xFF\nBirth_year2=2001\n" << QStringLiteral("Ольга Смирнова\uFFFD") << QDate(2001, 8, 27);
    // Five letters, a blank, thirteen letters and another blank make 20, so the cut falls right
    // after the second blank. That blank stays: trimming applies to the value in the file, not to
    // the shortened name.
    QTest::newRow("a name past 20 characters")
        << "Birth2=27.08.2001\nFIO2=" + QStringLiteral("Ольга Александровна Смирнова").toUtf8() + "\nBirth_year2=2001\n"
        << QStringLiteral("Ольга Александровна ") << QDate(2001, 8, 27);
    // These bytes are not UTF-8 and are expected to be read as Windows-1251. The X is the 21st
    // character, so the loaded name lacks it while the file has to keep it.
    QTest::newRow("a Windows-1251 name past 20 characters")
        << QByteArray("Birth2=27.08.2001\nFIO2=\xCE\xEB\xFC\xE3\xE0 \xC0\xEB\xE5\xEA\xF1\xE0\xED\xE4\xF0\xEE\xE2\xED\xE0 X\nBirth_year2=2001\n")
        << QStringLiteral("Ольга Александровна ") << QDate(2001, 8, 27);
    // Written anew, this date would be 05.06.2001, with leading zeros and the year from
    // Birth_year.
    QTest::newRow("a date without leading zeros, another year")
        << QByteArray("Birth2=5.6.1999\nFIO2=Olga\nBirth_year2=2001\n") << QStringLiteral("Olga") << QDate(2001, 6, 5);
}

void tst_Settings::untouchedPersonsKeepTheirBytes()
{
    // A plain open and close, the user changing nothing, or only another
    // person: the entry goes back to the file byte for byte.
    QFETCH(QByteArray, entry);
    QFETCH(QString, name);
    QFETCH(QDate, birth);
    const QByteArray head = "[Kol_Vo]\ncount=2\nchecked=1\nline=0\n[alg]\nalgoritm_easy=1\nalgoritm_hard=0\n"
                            "[Fio]\nBirth1=15.06.1976\nFIO1=Ivan\nBirth_year1=1976\n";
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("MY11.INI"));
    writeBytes(path, head + entry);
    IniFile ini(path);
    Settings::State state = Settings::load(ini);
    QCOMPARE(state.persons.size(), 2);
    QCOMPARE(state.persons[1].name, name);
    QCOMPARE(state.persons[1].birth, birth);
    Settings::store(ini, state);
    // Storing what was just loaded must not even mark the file as modified. An unchanged person
    // has to be recognised by comparing with what the entry loads as, since the raw text differs.
    QVERIFY(!ini.isModified());

    state.persons[0].name = QStringLiteral("Ivan P");
    Settings::store(ini, state);
    ini.updateFile();
    // The replacement works on a copy because QByteArray::replace changes the array it is called
    // on. Only the name of person 1 may differ; the bytes of person 2 follow unchanged.
    QCOMPARE(readBytes(path), QByteArray(head).replace("FIO1=Ivan", "FIO1=Ivan P") + entry);
}

// The rows fix the order of choice: the override, then XDG_CONFIG_HOME, then .config under HOME,
// and last the home folder from the password database.
void tst_Settings::filePath_data()
{
    QTest::addColumn<bool>("setXdg");
    QTest::addColumn<QString>("xdg");          // relative to a temporary folder; "@" taken as it is
    QTest::addColumn<QString>("override");     // relative to it too; empty: none
    QTest::addColumn<QString>("home");         // relative to it too; "@unset": HOME unset
    QTest::addColumn<QString>("expected");     // "@passwd": the home the password database names
    QTest::newRow("XDG_CONFIG_HOME set")   << true << "cfg" << "" << "home" << "cfg/biorhythms/MY11.INI";
    // An empty variable counts as unset, so this row and the next expect the same path.
    QTest::newRow("XDG_CONFIG_HOME empty") << true << "" << "" << "home" << "home/.config/biorhythms/MY11.INI";
    QTest::newRow("XDG_CONFIG_HOME unset") << false << "" << "" << "home" << "home/.config/biorhythms/MY11.INI";
    // The leading @ keeps the test from putting the temporary folder in front, so the variable
    // really holds a relative path. Such a value is ignored in favour of HOME.
    QTest::newRow("XDG_CONFIG_HOME relative") << true << "@relative" << "" << "home" << "home/.config/biorhythms/MY11.INI";
    // The override is the complete file path; no folder or file name is added to it, and it wins
    // although XDG_CONFIG_HOME is set.
    QTest::newRow("override")              << true << "cfg" << "tests/x/MY11.INI" << "home" << "tests/x/MY11.INI";
    QTest::newRow("HOME unset")            << false << "" << "" << "@unset" << "@passwd/.config/biorhythms/MY11.INI";
    QTest::newRow("HOME empty")            << false << "" << "" << "" << "@passwd/.config/biorhythms/MY11.INI";
}

void tst_Settings::filePath()
{
    QFETCH(bool, setXdg);
    QFETCH(QString, xdg);
    QFETCH(QString, override);
    QFETCH(QString, home);
    QFETCH(QString, expected);

    QTemporaryDir dir;
    const QString root = dir.path() + u'/';
    const QByteArray oldHome = qgetenv("HOME");
    const QByteArray oldXdg = qgetenv("XDG_CONFIG_HOME");
    // qgetenv() returns an empty array both for an unset and for an empty variable, so a separate
    // flag is needed to restore the right one of the two.
    const bool hadXdg = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
    // Only the home folder itself is created. If the settings folder exists at the end, asking for
    // the path must have made it.
    QVERIFY(QDir().mkpath(root + QStringLiteral("home")));
    const bool hadHome = qEnvironmentVariableIsSet("HOME");
    if (home == u"@unset")
        qunsetenv("HOME");
    else
        qputenv("HOME", home.isEmpty() ? QByteArray() : (root + home).toLocal8Bit());
    if (setXdg)
        qputenv("XDG_CONFIG_HOME", xdg.isEmpty()        ? QByteArray()
                                   : xdg.startsWith(u'@') ? xdg.mid(1).toLocal8Bit()
                                                          : (root + xdg).toLocal8Bit());
    else
        qunsetenv("XDG_CONFIG_HOME");
    if (!override.isEmpty())
        Settings::setFilePathOverride(root + override);

    // The result is kept and the environment restored before anything is checked, because a
    // failing check returns at once and would leave the changed variables to later tests.
    const QString path = Settings::filePath();

    if (hadHome)
        qputenv("HOME", oldHome);
    else
        qunsetenv("HOME");
    if (hadXdg)
        qputenv("XDG_CONFIG_HOME", oldXdg);
    else
        qunsetenv("XDG_CONFIG_HOME");

    if (expected.startsWith(u"@passwd")) {
        const passwd *entry = ::getpwuid(::getuid());
        // getpwuid() returns null when the user has no entry, so this has to come before the
        // pointer is used.
        QVERIFY(entry);
        // mid(7) drops the seven characters of "@passwd" and leaves the part from the slash on.
        // The folder name arrives as raw bytes and is decoded as a file name.
        QCOMPARE(path, QFile::decodeName(entry->pw_dir) + expected.mid(7));
        // This path lies in the user's real home, where the settings may already exist, so the
        // checks below that nothing is there do not apply.
        return;
    }
    QCOMPARE(path, root + expected);
    // Asking for the path creates nothing; the first save makes the folder.
    QVERIFY(!QFileInfo(path).absoluteDir().exists());
    QVERIFY(!QFile::exists(path));
}

// This main creates a QCoreApplication, so the tests run without a display. The moc output is
// included below it because the class is defined in a .cpp file, and that output needs the full
// definition first.
QTEST_GUILESS_MAIN(tst_Settings)
#include "tst_settings.moc"
