// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "testfiles.h"
#include "tinydisk.h"
#include "errors.h"
#include "inifile.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QtTest>

#include <limits>
#include <cerrno>
#include <cstring>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/sysmacros.h>
#include <unistd.h>

// The settings file's INI reader and writer.
class tst_IniFile : public QObject
{
    Q_OBJECT

private:
    static void writeBytes(const QString &path, const QByteArray &bytes) { TestFiles::writeBytes(path, bytes); }
    static QByteArray readBytes(const QString &path) { return TestFiles::readBytes(path); }
    // True when this process can create files in a folder despite its mode (root).
    static bool canWriteInto(const QString &dir)
    {
        // Asks the system by really creating a file, since mode bits do not bind root. The probe
        // is deleted again, so the folder is left as it was found.
        QFile probe(dir + QStringLiteral("/probe"));
        const bool ok = probe.open(QIODevice::WriteOnly);
        if (ok)
            probe.remove();
        return ok;
    }
    static QString expectMessage(const QString &path, const QString &reason)
    {
        // The arg() call with two arguments fills both places in one pass, so a path that itself
        // contains %2 is not touched.
        return QStringLiteral("Unable to write to %1: %2").arg(path, reason);
    }
    static QString notReadMessage(const QString &path, const QString &reason)
    {
        // The message for a save refused because the earlier read had failed. It differs from
        // expectMessage(), so a test can tell that refusal from a write that was tried and failed.
        return QStringLiteral("%1 не сохранён: при запуске его не удалось прочитать (%2)").arg(path, reason);
    }

private slots:
    // Qt Test finds the tests by these slot names and runs them in the order declared. A slot
    // ending in _data fills the table for the slot of the same name without the ending, which then
    // runs once per row, so the two must be renamed together.
    void readInteger_data();
    void readInteger();
    void readBool_data();
    void readBool();
    void namesIgnoreCase();
    void firstDuplicateWins();
    void readString_data();
    void readString();
    void write_data();
    void write();
    void writeSameValueChangesNothing();
    void lineBreakInValueStaysOnOneLine();
    void crlfFile();
    void utf8WithByteOrderMark();
    void windows1251File();
    void writeThenReadBack();
    void unknownContentSurvivesUpdate();
    void missingFileIsEmptyAndCreatedWithFolder();
    void updateWithoutChangesWritesNothing();
    void parentIsAFileThrows();
    void readOnlyDirectoryThrows();
    void directoryAsPath();
    void unreadableFileIsLeftAlone();
    void oversizedFileIsNotParsed();
    void largeFileIsFast();
    void linesDecodeOneByOne_data();
    void linesDecodeOneByOne();
    void notRegularFilesAreRefused_data();
    void notRegularFilesAreRefused();
    void linkToARegularFileStaysALink();
    void utf16File_data();
    void utf16File();
    void textStartingLikeAUtf16MarkStaysUtf8();
    void nothingIsWrittenPastTheReadLimit();
    void runningOutOfMemoryIsAFailedRead();
    void oddFilesAreReadInTenTimesTheirSize_data();
    void oddFilesAreReadInTenTimesTheirSize();
    void attributesAndAclSurvive_data();
    void attributesAndAclSurvive();
    void fullDiskKeepsTheOldFile_data();
    void fullDiskKeepsTheOldFile();
    void readOnlyFileKeepsItsMode();
    void changedOnDisk();
};

void tst_IniFile::readInteger_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("expected");
    // The default must differ from each number a valid row expects, so that a row expecting it
    // proves the value was rejected. readInteger() passes the same 99 by hand, and the two have to
    // be kept equal.
    const int def = 99;
    QTest::newRow("decimal")          << "12" << 12;
    QTest::newRow("negative")         << "-1" << -1;
    QTest::newRow("plus sign")        << "+5" << 5;
    QTest::newRow("zero")             << "0" << 0;
    QTest::newRow("hex lower x")      << "0x1F" << 31;
    QTest::newRow("hex upper X")      << "0X10" << 16;
    QTest::newRow("hex lower digits") << "0xff" << 255;
    // Hex covers all 32 bits and is taken as their signed pattern, so eight F's are -1. The ninth
    // digit in the next row no longer fits, and the default comes back.
    QTest::newRow("hex all ones")     << "0xFFFFFFFF" << -1;
    QTest::newRow("hex too long")     << "0x100000000" << def;
    QTest::newRow("hex no digits")    << "0x" << def;
    QTest::newRow("hex bad digit")    << "0x1G" << def;
    QTest::newRow("empty")            << "" << def;
    QTest::newRow("letters")          << "abc" << def;
    QTest::newRow("trailing letters") << "12abc" << def;
    QTest::newRow("blanks around")    << " 7 " << 7;
    QTest::newRow("blank inside")     << "1 2" << def;
    QTest::newRow("sign only")        << "-" << def;
    QTest::newRow("decimal point")    << "1.5" << def;
    QTest::newRow("dollar hex")       << "$10" << def;
    QTest::newRow("int max")          << "2147483647" << std::numeric_limits<int>::max();
    QTest::newRow("int min")          << "-2147483648" << std::numeric_limits<int>::min();
    // One past the largest int falls back to the default. It is neither clamped to 2147483647 nor
    // wrapped round to a negative number.
    QTest::newRow("above int max")    << "2147483648" << def;
    QTest::newRow("below int min")    << "-2147483649" << def;
    QTest::newRow("huge")             << "99999999999999999999999" << def;
    // These characters are digits to Unicode, but a number in the file counts only with ASCII
    // digits.
    QTest::newRow("arabic digits")    << QString::fromUtf8("\u0661\u0662") << def;
}

void tst_IniFile::readInteger()
{
    QFETCH(QString, value);
    QFETCH(int, expected);
    // The braces matter: IniFile ini(QString()) would declare a function instead of an object.
    // With setText() in place of a file on disk, the parser is tested by itself.
    IniFile ini(QString{});
    ini.setText(QStringLiteral("[s]\nk=") + value + u'\n');
    QCOMPARE(ini.readInteger(QStringLiteral("s"), QStringLiteral("k"), 99), expected);
}

void tst_IniFile::readBool_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("def");
    QTest::addColumn<bool>("expected");
    QTest::newRow("1")               << "[s]\nk=1\n" << false << true;
    QTest::newRow("0")               << "[s]\nk=0\n" << true << false;
    // Any number but 0 counts as true, so 2 and -1 do as well as 1.
    QTest::newRow("2 is checked")    << "[s]\nk=2\n" << false << true;
    QTest::newRow("-1 is checked")   << "[s]\nk=-1\n" << false << true;
    // Text that is no number gives the caller's default, just as a missing key or section does.
    // Each case is tried with both defaults, since a single one could match a fixed answer by
    // chance.
    QTest::newRow("junk, def true")  << "[s]\nk=yes\n" << true << true;
    QTest::newRow("junk, def false") << "[s]\nk=yes\n" << false << false;
    QTest::newRow("missing, true")   << "[s]\n" << true << true;
    QTest::newRow("missing, false")  << "" << false << false;
}

void tst_IniFile::readBool()
{
    QFETCH(QString, text);
    QFETCH(bool, def);
    QFETCH(bool, expected);
    IniFile ini(QString{});
    ini.setText(text);
    QCOMPARE(ini.readBool(QStringLiteral("s"), QStringLiteral("k"), def), expected);
}

void tst_IniFile::namesIgnoreCase()
{
    IniFile ini(QString{});
    // The second section has Cyrillic names, because folding case for ASCII letters alone would
    // pass the first lookup and fail the next one.
    ini.setText(QStringLiteral("[Kol_Vo]\nCount=3\n[Раздел]\nИмя=x\n"));
    QCOMPARE(ini.readInteger(QStringLiteral("KOL_VO"), QStringLiteral("count"), 0), 3);
    QCOMPARE(ini.readString(QStringLiteral("раздел"), QStringLiteral("ИМЯ"), QString()), QStringLiteral("x"));

    // A write through other spelling changes the existing line and keeps its names.
    ini.writeInteger(QStringLiteral("kol_vo"), QStringLiteral("COUNT"), 4);
    QCOMPARE(ini.text(), QStringLiteral("[Kol_Vo]\nCount=4\n[Раздел]\nИмя=x\n"));
}

void tst_IniFile::firstDuplicateWins()
{
    IniFile ini(QString{});
    // The key k stands twice in [a] and once more in [A], which is the same section name in
    // another case.
    ini.setText(QStringLiteral("[a]\nk=first\nk=second\n[b]\nx=1\n[A]\nk=third\nonly=here\n"));
    QCOMPARE(ini.readString(QStringLiteral("a"), QStringLiteral("k"), QString()), QStringLiteral("first"));
    // Keys of a repeated section are not seen.
    QCOMPARE(ini.readString(QStringLiteral("a"), QStringLiteral("only"), QStringLiteral("def")), QStringLiteral("def"));

    // A write must change the line that a read finds. If it changed the last duplicate instead,
    // the new value would be saved but never read back.
    ini.writeString(QStringLiteral("a"), QStringLiteral("k"), QStringLiteral("new"));
    // The key exists in the later [A], but that section is not seen, so a new line is added after
    // the last key of the first [a].
    ini.writeString(QStringLiteral("a"), QStringLiteral("only"), QStringLiteral("v"));
    QCOMPARE(ini.text(), QStringLiteral("[a]\nk=new\nk=second\nonly=v\n[b]\nx=1\n[A]\nk=third\nonly=here\n"));
}

void tst_IniFile::readString_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");
    QTest::newRow("plain")              << "[s]\nk=v\n" << "s" << "k" << "v";
    // Blanks go at both ends of the section name, key and value, while the one inside "v w" stays.
    QTest::newRow("blanks trimmed")     << "[ s ]\n  k  =  v w  \n" << "s" << "k" << "v w";
    QTest::newRow("tabs trimmed")       << "[s]\n\tk\t=\tv\t\n" << "s" << "k" << "v";
    QTest::newRow("empty value")        << "[s]\nk=\n" << "s" << "k" << "";
    // The line is split at its first equals sign, so a value may contain more of them.
    QTest::newRow("second equals sign") << "[s]\nk=a=b\n" << "s" << "k" << "a=b";
    QTest::newRow("missing key")        << "[s]\nother=1\n" << "s" << "k" << "def";
    QTest::newRow("missing section")    << "[t]\nk=1\n" << "s" << "k" << "def";
    // Keys above the first header belong to no section, not to the one that follows.
    QTest::newRow("key before sections") << "k=1\n[s]\n" << "s" << "k" << "def";
    QTest::newRow("line without equals") << "[s]\nk\nk=v\n" << "s" << "k" << "v";
    QTest::newRow("comment is no key")  << "[s]\n;k=c\nk=v\n" << "s" << "k" << "v";
    // Without a closing bracket the line opens no section, so k on the next line still belongs to
    // [s].
    QTest::newRow("unclosed bracket")   << "[s]\n[t\nk=v\n" << "s" << "k" << "v";
    QTest::newRow("no final newline")   << "[s]\nk=v" << "s" << "k" << "v";
    QTest::newRow("later section")      << "[a]\nk=1\n\n[s]\nk=2\n" << "s" << "k" << "2";
    // Names asked for are folded too: short ASCII ones on a fast path of their own.
    QTest::newRow("name asked in other case") << "[Kol_Vo]\nCount=3\n" << "KOL_VO" << "cOUNT" << "3";
    QTest::newRow("name asked with blanks")   << "[s]\nk=v\n" << " s\t" << " K " << "v";
    QTest::newRow("ASCII and Cyrillic")       << "[Fio]\nИмяA=y\n" << "FIO" << "имЯa" << "y";
    // Eight times "Section_" is 64 characters, meant to be too long for the fast path, so the
    // general folding is compared with the same rules.
    const QString longName = QStringLiteral("Section_").repeated(8);
    QTest::newRow("long name in other case")
        << "[" + longName + "]\n" + longName + "=z\n" << longName.toUpper() << longName.toLower() << "z";
}

void tst_IniFile::readString()
{
    QFETCH(QString, text);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, expected);
    IniFile ini(QString{});
    ini.setText(text);
    QCOMPARE(ini.readString(section, key, QStringLiteral("def")), expected);
}

void tst_IniFile::write_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("after");
    QTest::newRow("replace value")
        << "[s]\na=1\nb=2\n" << "s" << "a" << "9" << "[s]\na=9\nb=2\n";
    // The changed line is written anew as key=value without indent or blanks, while the spelling
    // of the key stays as it was in the file.
    QTest::newRow("replace normalises blanks")
        << "[s]\n  a = 1 \n" << "s" << "a" << "2" << "[s]\na=2\n";
    // The new line goes after the section's last key, not at its end, so the blank lines keep
    // separating it from [t].
    QTest::newRow("new key after last key, before blanks")
        << "[s]\na=1\n\n\n[t]\nx=1\n" << "s" << "b" << "2" << "[s]\na=1\nb=2\n\n\n[t]\nx=1\n";
    QTest::newRow("new key before trailing comment")
        << "[s]\na=1\n; about t\n[t]\n" << "s" << "b" << "2" << "[s]\na=1\nb=2\n; about t\n[t]\n";
    // The place is counted from the last line that is a key: noise is skipped, and b follows c.
    QTest::newRow("new key after a line without equals")
        << "[s]\na=1\nnoise\nc=3\n" << "s" << "b" << "2" << "[s]\na=1\nnoise\nc=3\nb=2\n";
    QTest::newRow("new key in section without keys")
        << "[s]\n\n[t]\n" << "s" << "k" << "v" << "[s]\nk=v\n\n[t]\n";
    // A new section is appended as it is. The blank line already at the end is kept, and none is
    // added.
    QTest::newRow("new section at the end")
        << "[s]\na=1\n\n" << "new" << "k" << "v" << "[s]\na=1\n\n[new]\nk=v\n";
    QTest::newRow("into empty file")
        << "" << "s" << "k" << "v" << "[s]\nk=v\n";
    QTest::newRow("key before sections is not the key")
        << "k=1\n" << "s" << "k" << "2" << "k=1\n[s]\nk=2\n";
    // A section with no key gets the new one directly below its header, here above the
    // commented-out line, which stays.
    QTest::newRow("comment is not the key")
        << "[s]\n;k=1\n" << "s" << "k" << "2" << "[s]\nk=2\n;k=1\n";
    QTest::newRow("empty value")
        << "[s]\nk=1\n" << "s" << "k" << "" << "[s]\nk=\n";
}

void tst_IniFile::write()
{
    QFETCH(QString, before);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(QString, after);
    IniFile ini(QString{});
    ini.setText(before);
    // Loading text must not count as a change, or the check of isModified() after the write would
    // prove nothing.
    QVERIFY(!ini.isModified());
    ini.writeString(section, key, value);
    QCOMPARE(ini.text(), after);
    QVERIFY(ini.isModified());
    // Reading through the same object shows that its lookup knows the new or moved line, not just
    // that the text is right.
    QCOMPARE(ini.readString(section, key, QStringLiteral("def")), value);
}

void tst_IniFile::writeSameValueChangesNothing()
{
    IniFile ini(QString{});
    ini.setText(QStringLiteral("[s]\nk=5\n"));
    // The comparison is made on the value found under names of any case, so an equal value leaves
    // the file unmodified and a later updateFile() has nothing to write.
    ini.writeInteger(QStringLiteral("S"), QStringLiteral("K"), 5);
    QVERIFY(!ini.isModified());
    ini.writeInteger(QStringLiteral("s"), QStringLiteral("k"), 6);
    QVERIFY(ini.isModified());
}

void tst_IniFile::lineBreakInValueStaysOnOneLine()
{
    IniFile ini(QString{});
    // Written as it is, this value would end its own line and start a section [x], so the user's
    // text could change the structure of the file.
    ini.writeString(QStringLiteral("s"), QStringLiteral("k"), QStringLiteral("a\nb\r\n[x]"));
    // CR and LF each become one blank, hence the two blanks before [x], where the value had both.
    QCOMPARE(ini.text(), QStringLiteral("[s]\nk=a b  [x]\n"));
    QCOMPARE(ini.readString(QStringLiteral("x"), QStringLiteral("k"), QStringLiteral("none")), QStringLiteral("none"));
}

void tst_IniFile::crlfFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("crlf.ini"));
    // A CR left at the end of a line would become part of the value, and FIO1 would not equal
    // "Ivan".
    writeBytes(path, "[Kol_Vo]\r\ncount=2\r\n\r\n[Fio]\r\nFIO1=Ivan\r\n");
    IniFile ini(path);
    QVERIFY(!ini.readFailed());
    QCOMPARE(ini.readInteger(QStringLiteral("Kol_Vo"), QStringLiteral("count"), 0), 2);
    QCOMPARE(ini.readString(QStringLiteral("Fio"), QStringLiteral("FIO1"), QString()), QStringLiteral("Ivan"));

    ini.writeInteger(QStringLiteral("Kol_Vo"), QStringLiteral("line"), 0);
    ini.updateFile();
    // A save writes LF at the end of each line, including those that were not touched. The added
    // key goes above the blank line that closes its section.
    QCOMPARE(readBytes(path), QByteArray("[Kol_Vo]\ncount=2\nline=0\n\n[Fio]\nFIO1=Ivan\n"));
}

void tst_IniFile::utf8WithByteOrderMark()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bom.ini"));
    // The three bytes are the UTF-8 mark. Left in the text, they would stand before the first
    // bracket, and the line would no longer begin a section.
    writeBytes(path, "\xEF\xBB\xBF[Fio]\nFIO1=" + QStringLiteral("Иван").toUtf8() + "\n");
    IniFile ini(path);
    QCOMPARE(ini.readString(QStringLiteral("Fio"), QStringLiteral("FIO1"), QString()), QStringLiteral("Иван"));
    QCOMPARE(ini.text(), QStringLiteral("[Fio]\nFIO1=Иван\n"));
}

void tst_IniFile::windows1251File()
{
    const QString original = QStringLiteral("; Список\n[Fio]\nFIO1=Ольга Щукина\nFIO2=Ёж\n");
    QStringEncoder encoder("Windows-1251");
    // Windows-1251 is not built into Qt's converters, so the encoder may be missing where Qt lacks
    // the library for it. Then the test stops here instead of comparing empty bytes.
    QVERIFY(encoder.isValid());
    const QByteArray bytes = encoder(original);
    QVERIFY(bytes.size() == original.size());   // one byte per character: not UTF-8

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("cp1251.ini"));
    writeBytes(path, bytes);
    IniFile ini(path);
    QVERIFY(!ini.readFailed());
    QCOMPARE(ini.readString(QStringLiteral("fio"), QStringLiteral("fio1"), QString()), QStringLiteral("Ольга Щукина"));
    QCOMPARE(ini.readString(QStringLiteral("Fio"), QStringLiteral("FIO2"), QString()), QStringLiteral("Ёж"));

    // Written back, the lines read go back as they were; a new line is UTF-8.
    ini.writeString(QStringLiteral("Fio"), QStringLiteral("FIO3"), QStringLiteral("Пётр"));
    ini.updateFile();
    QCOMPARE(readBytes(path), bytes + QStringLiteral("FIO3=Пётр\n").toUtf8());
}

void tst_IniFile::writeThenReadBack()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("rt.ini"));
    {
        // The first object lives in a block of its own, so what follows can rest on the bytes on
        // disk alone.
        IniFile ini(path);
        ini.writeInteger(QStringLiteral("Kol_Vo"), QStringLiteral("count"), -7);
        ini.writeBool(QStringLiteral("alg"), QStringLiteral("algoritm_easy"), false);
        ini.writeBool(QStringLiteral("alg"), QStringLiteral("algoritm_hard"), true);
        ini.writeString(QStringLiteral("Fio"), QStringLiteral("FIO1"), QStringLiteral("Иван Петров"));
        ini.updateFile();
        QVERIFY(!ini.isModified());
    }
    // Sections and keys stand in the order they were first written, and a bool is stored as 0 or
    // 1.
    QCOMPARE(readBytes(path),
             QStringLiteral("[Kol_Vo]\ncount=-7\n[alg]\nalgoritm_easy=0\nalgoritm_hard=1\n[Fio]\nFIO1=Иван Петров\n").toUtf8());
    IniFile back(path);
    QCOMPARE(back.readInteger(QStringLiteral("Kol_Vo"), QStringLiteral("count"), 0), -7);
    // For both bools the default is the opposite of the stored value, so a key that was not found
    // cannot pass as read correctly.
    QCOMPARE(back.readBool(QStringLiteral("alg"), QStringLiteral("algoritm_easy"), true), false);
    QCOMPARE(back.readBool(QStringLiteral("alg"), QStringLiteral("algoritm_hard"), false), true);
    QCOMPARE(back.readString(QStringLiteral("Fio"), QStringLiteral("FIO1"), QString()), QStringLiteral("Иван Петров"));
}

void tst_IniFile::unknownContentSurvivesUpdate()
{
    // Holds what the program itself has no use for: a comment, a key above all sections, blanks
    // round an equals sign, a line without one, an unknown section and an unknown key.
    const QByteArray before =
        "; kept comment\n"
        "stray=1\n"
        "[Extra]\n"
        "Colour = blue\n"
        "no equals here\n"
        "\n"
        "[Kol_Vo]\n"
        "count=3\n"
        "Future=x\n"
        "\n"
        "[Other]\n"
        "a=b\n";
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("keep.ini"));
    writeBytes(path, before);
    IniFile ini(path);
    ini.writeInteger(QStringLiteral("Kol_Vo"), QStringLiteral("count"), 1);
    ini.writeInteger(QStringLiteral("Kol_Vo"), QStringLiteral("line"), 0);
    ini.updateFile();
    QByteArray after = before;
    // The expected bytes differ from the original in one place: count changes where it stands, and
    // line is added after Future, the last key of its section.
    after.replace("count=3\nFuture=x\n", "count=1\nFuture=x\nline=0\n");
    QCOMPARE(readBytes(path), after);
}

void tst_IniFile::missingFileIsEmptyAndCreatedWithFolder()
{
    QTemporaryDir dir;
    // Neither a nor b exists yet. A missing file is no failed read but an empty one, otherwise the
    // first start of the program could never save.
    const QString path = dir.filePath(QStringLiteral("a/b/MY11.INI"));
    IniFile ini(path);
    QVERIFY(!ini.readFailed());
    QCOMPARE(ini.readInteger(QStringLiteral("Kol_Vo"), QStringLiteral("count"), 1), 1);
    ini.writeInteger(QStringLiteral("Kol_Vo"), QStringLiteral("count"), 2);
    // The save creates both folders on the way to the file.
    ini.updateFile();
    QCOMPARE(readBytes(path), QByteArray("[Kol_Vo]\ncount=2\n"));
}

void tst_IniFile::updateWithoutChangesWritesNothing()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("none.ini"));
    IniFile ini(path);
    ini.updateFile();
    QVERIFY(!QFile::exists(path));

    // An unchanged file keeps its bytes, blanks and line ends included.
    writeBytes(path, "[s]\r\n k = 1 \r\n");
    IniFile same(path);
    // The value read is already 1, so nothing is marked as changed. A save would otherwise have
    // removed the blanks and turned CR LF into LF.
    same.writeInteger(QStringLiteral("s"), QStringLiteral("k"), 1);
    same.updateFile();
    QCOMPARE(readBytes(path), QByteArray("[s]\r\n k = 1 \r\n"));
}

void tst_IniFile::parentIsAFileThrows()
{
    QTemporaryDir dir;
    writeBytes(dir.filePath(QStringLiteral("plain")), "x");
    // A path through a plain file can hold nothing: creating the folder must fail, and the file in
    // its way must not be replaced by one.
    const QString path = dir.filePath(QStringLiteral("plain/MY11.INI"));
    IniFile ini(path);
    ini.writeInteger(QStringLiteral("s"), QStringLiteral("k"), 1);
    try {
        ini.updateFile();
        // If no exception comes, this ends the test as failed; without it a silent save would skip
        // the handler and pass.
        QFAIL("updateFile() did not throw");
    } catch (const EIniFileException &e) {
        QCOMPARE(e.message(), expectMessage(path, QStringLiteral("Not a directory")));
    }
    QCOMPARE(readBytes(dir.filePath(QStringLiteral("plain"))), QByteArray("x"));
}

void tst_IniFile::readOnlyDirectoryThrows()
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("ro"));
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/MY11.INI");
    writeBytes(path, "[s]\nk=1\n");
    // Without write permission on the folder no new file can be put into it, although the old one
    // can still be read.
    QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    const bool writable = canWriteInto(folder);
    if (writable) {
        // The permission is given back before the skip, because QTemporaryDir has to delete the
        // file in this folder when the test ends.
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QSKIP("this user can write into read-only folders");
    }
    IniFile ini(path);
    QVERIFY(!ini.readFailed());
    ini.writeInteger(QStringLiteral("s"), QStringLiteral("k"), 2);
    // The message is kept and checked after the permissions are restored. A failed check returns
    // from the function at once, and inside the handler it would leave the folder locked.
    QString message;
    try {
        ini.updateFile();
    } catch (const EIniFileException &e) {
        message = e.message();
    }
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // The exact reason is not fixed here, so the text up to the colon is compared; chopped(1)
    // takes off the blank after it.
    QVERIFY2(message.startsWith(expectMessage(path, QString()).chopped(1)), qPrintable(message));
    QVERIFY2(message.size() > expectMessage(path, QString()).size(), qPrintable(message));   // and the reason
    QCOMPARE(readBytes(path), QByteArray("[s]\nk=1\n"));
}

void tst_IniFile::directoryAsPath()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("MY11.INI"));
    // Makes a folder under the very name of the settings file.
    QVERIFY(QDir().mkpath(path));
    IniFile ini(path);
    QVERIFY(ini.readFailed());
    QCOMPARE(ini.readInteger(QStringLiteral("Kol_Vo"), QStringLiteral("count"), 1), 1);
    // Reads give defaults after the failure and writes are accepted in memory. It is updateFile()
    // that refuses, with the reason the read gave.
    ini.writeInteger(QStringLiteral("Kol_Vo"), QStringLiteral("count"), 2);
    try {
        ini.updateFile();
        QFAIL("updateFile() did not throw");
    } catch (const EIniFileException &e) {
        QCOMPARE(e.message(), notReadMessage(path, QStringLiteral("это не обычный файл")));
    }
    QVERIFY(QFileInfo(path).isDir());
}

void tst_IniFile::unreadableFileIsLeftAlone()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("MY11.INI"));
    writeBytes(path, "[s]\nk=1\n");
    QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
    {
        // Root reads the file whatever its mode, so the case cannot be set up for it. The block
        // closes the probe before the real reading starts.
        QFile probe(path);
        if (probe.open(QIODevice::ReadOnly)) {
            QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
            QSKIP("this user can read files without read permission");
        }
    }
    IniFile ini(path);
    QVERIFY(ini.readFailed());
    ini.writeInteger(QStringLiteral("s"), QStringLiteral("other"), 2);
    // Stays false both when nothing is thrown and when the message is another one. Like the mode,
    // it is settled before the first check that could leave the function.
    bool thrown = false;
    try {
        ini.updateFile();
    } catch (const EIniFileException &e) {
        thrown = e.message() == notReadMessage(path, QStringLiteral("Permission denied"));
    }
    // Read permission has to return before readBytes() below can see whether the old content
    // survived.
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QVERIFY(thrown);
    QCOMPARE(readBytes(path), QByteArray("[s]\nk=1\n"));
}

void tst_IniFile::oversizedFileIsNotParsed()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("big.ini"));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[s]\nk=1\n");
        // Stretching the file by resize() is quick and fills the rest with zero bytes. At one byte
        // over the limit the valid key at its start must not be read either.
        QVERIFY(file.resize(IniFile::MaxFileSize + 1));
    }
    IniFile ini(path);
    QVERIFY(ini.readFailed());
    // Refused for its size, and saying so.
    QCOMPARE(ini.readFailureMessage(), QStringLiteral("Не удалось прочитать %1: файл больше 16777216 байт").arg(path));
    QCOMPARE(ini.readInteger(QStringLiteral("s"), QStringLiteral("k"), 5), 5);
    ini.writeInteger(QStringLiteral("s"), QStringLiteral("k"), 2);
    try {
        ini.updateFile();
        QFAIL("updateFile() did not throw");
    } catch (const EIniFileException &e) {
        QCOMPARE(e.message(), notReadMessage(path, QStringLiteral("файл больше 16777216 байт")));
    }
    // The refused save must not have put a short new file in place of the large one.
    QCOMPARE(QFileInfo(path).size(), IniFile::MaxFileSize + 1);

    // Exactly at the limit the file is still read.
    {
        QFile file(path);
        QVERIFY(file.resize(IniFile::MaxFileSize));
    }
    // The zero bytes up to the limit come after the line end of k=1, so they form a line of their
    // own and do not spoil the value.
    IniFile atLimit(path);
    QVERIFY(!atLimit.readFailed());
    QCOMPARE(atLimit.readInteger(QStringLiteral("s"), QStringLiteral("k"), 5), 1);
}

void tst_IniFile::largeFileIsFast()
{
    // About 10 MB in one big section and many small ones; reading, replacing
    // and appending must stay roughly linear.
    QByteArray bytes;
    bytes.reserve(11 * 1024 * 1024);
    bytes += "[Fio]\n";
    const int keys = 350000;
    for (int i = 1; i <= keys; ++i)
        bytes += "FIO" + QByteArray::number(i) + "=name " + QByteArray::number(i) + "\n";
    for (int i = 0; i < 100000; ++i)
        bytes += "[s" + QByteArray::number(i) + "]\nk=" + QByteArray::number(i) + "\n\n";
    // Guards the test itself: the data must be big enough to show a slow step, yet below the
    // limit, beyond which the file would be refused and nothing measured.
    QVERIFY(bytes.size() > 8 * 1024 * 1024 && bytes.size() < IniFile::MaxFileSize);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("large.ini"));
    writeBytes(path, bytes);

    QElapsedTimer timer;
    // Started after the file is written, so the time covers reading, lookups, changes and the
    // save.
    timer.start();
    IniFile ini(path);
    QVERIFY(!ini.readFailed());
    QCOMPARE(ini.readString(QStringLiteral("fio"), QStringLiteral("fio349999"), QString()), QStringLiteral("name 349999"));
    QCOMPARE(ini.readInteger(QStringLiteral("S99999"), QStringLiteral("k"), -1), 99999);
    // Each round makes three kinds of change: a value replaced, a key appended to the big section,
    // and a key added to a small section in the middle of the file. Moving all later lines or
    // building the lookup anew for each of the 60000 writes would make the work quadratic.
    for (int i = 1; i <= 20000; ++i) {
        ini.writeString(QStringLiteral("Fio"), QStringLiteral("FIO%1").arg(i), QStringLiteral("x"));
        ini.writeString(QStringLiteral("Fio"), QStringLiteral("New%1").arg(i), QStringLiteral("y"));
        ini.writeString(QStringLiteral("s%1").arg(i), QStringLiteral("added"), QStringLiteral("z"));
    }
    ini.updateFile();
    const qint64 elapsed = timer.elapsed();

    IniFile back(path);
    QCOMPARE(back.readString(QStringLiteral("Fio"), QStringLiteral("FIO20000"), QString()), QStringLiteral("x"));
    QCOMPARE(back.readString(QStringLiteral("Fio"), QStringLiteral("New20000"), QString()), QStringLiteral("y"));
    QCOMPARE(back.readString(QStringLiteral("s20000"), QStringLiteral("added"), QString()), QStringLiteral("z"));
    // A quadratic step would take minutes here.
    QVERIFY2(elapsed < 20000, qPrintable(QStringLiteral("took %1 ms").arg(elapsed)));
}

void tst_IniFile::linesDecodeOneByOne_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("name");          // Fio/FIO1 as read
    QTest::addColumn<QString>("note");          // Fio/note as read
    QTest::addColumn<QByteArray>("written");    // after FIO2 is added
    const QByteArray ivan = QStringLiteral("Иван").toUtf8();
    const QByteArray olga1251 = "\xCE\xEB\xFC\xE3\xE0";    // "Ольга" in Windows-1251
    // E9 followed by a line end is not valid UTF-8, so this line alone is read as Windows-1251,
    // where E9 is й. The line above stays UTF-8. Guessing one encoding for the whole file would
    // garble one of the two.
    QTest::newRow("one Latin-1 byte in a UTF-8 file")
        << "[Fio]\nFIO1=" + ivan + "\nnote=caf\xE9\n" << QStringLiteral("Иван") << QStringLiteral("cafй")
        << "[Fio]\nFIO1=" + ivan + "\nnote=caf\xE9\nFIO2=x\n";
    // The same mixture the other way round. Both lines keep their own bytes in the saved file, and
    // only their ends change to LF.
    QTest::newRow("a UTF-8 line in a Windows-1251 file")
        << "[Fio]\r\nFIO1=" + olga1251 + "\r\nnote=" + ivan + "\r\n" << QStringLiteral("Ольга") << QStringLiteral("Иван")
        << "[Fio]\nFIO1=" + olga1251 + "\nnote=" + ivan + "\nFIO2=x\n";
    const QByteArray olgaUtf8 = QStringLiteral("Ольга Смирнова").toUtf8();
    // One bad byte must not turn a UTF-8 name into Windows-1251, where each Cyrillic letter would
    // become two characters. It reads as U+FFFD, yet goes back to the file as the byte FF.
    QTest::newRow("a stray byte after UTF-8 Cyrillic")
        << "[Fio]\nFIO1=" + olgaUtf8 + "\xFF\nnote=n\n" << QStringLiteral("Ольга Смирнова\uFFFD") << QStringLiteral("n")
        << "[Fio]\nFIO1=" + olgaUtf8 + "\xFF\nnote=n\nFIO2=x\n";
    // CB B8 happens to be a valid pair, but F8 and E0 after it are not, so one valid character is
    // too little to take the line for UTF-8. This file has no note, which therefore gives the
    // default.
    QTest::newRow("a Windows-1251 line that forms one UTF-8 character")   // "Лёша": Лё is U+02F8
        << QByteArray("[Fio]\nFIO1=\xCB\xB8\xF8\xE0\n") << QStringLiteral("Лёша") << QString()
        << QByteArray("[Fio]\nFIO1=\xCB\xB8\xF8\xE0\nFIO2=x\n");
    QTest::newRow("CR-only line ends")
        << "[Fio]\rFIO1=" + ivan + "\rnote=n\r" << QStringLiteral("Иван") << QStringLiteral("n")
        << "[Fio]\nFIO1=" + ivan + "\nnote=n\nFIO2=x\n";
    // Three kinds of line end in one file: CR LF is one break and not two, and the last line has
    // none. It must get one before FIO2 is added below it.
    QTest::newRow("CR LF, lone CR and LF mixed")
        << "[Fio]\r\nFIO1=" + ivan + "\rnote=n" << QStringLiteral("Иван") << QStringLiteral("n")
        << "[Fio]\nFIO1=" + ivan + "\nnote=n\nFIO2=x\n";
}

void tst_IniFile::linesDecodeOneByOne()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, name);
    QFETCH(QString, note);
    QFETCH(QByteArray, written);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("MY11.INI"));
    writeBytes(path, bytes);
    IniFile ini(path);
    QVERIFY(!ini.readFailed());
    QCOMPARE(ini.readString(QStringLiteral("Fio"), QStringLiteral("FIO1"), QString()), name);
    QCOMPARE(ini.readString(QStringLiteral("Fio"), QStringLiteral("note"), QString()), note);
    // If an equal value were written again, the stray-byte row would lose its FF: the U+FFFD it
    // was read as would be saved as the three bytes EF BF BD.
    ini.writeString(QStringLiteral("Fio"), QStringLiteral("FIO1"), name);   // same value: untouched
    ini.writeString(QStringLiteral("Fio"), QStringLiteral("FIO2"), QStringLiteral("x"));
    ini.updateFile();
    QCOMPARE(readBytes(path), written);
}

void tst_IniFile::notRegularFilesAreRefused_data()
{
    QTest::addColumn<QString>("kind");
    // The body works from these words: the ending "fifo" picks the node to create, and a beginning
    // "link" puts a symbolic link to it at the settings path.
    QTest::newRow("FIFO") << "fifo";
    QTest::newRow("link to a FIFO") << "link to fifo";
    QTest::newRow("character device") << "device";
    QTest::newRow("link to a character device") << "link to device";
}

void tst_IniFile::notRegularFilesAreRefused()
{
    // Read: refused without blocking (a FIFO would wait for a writer for
    // ever). Written: never replaced, also when it appeared after the read.
    QFETCH(QString, kind);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("MY11.INI"));
    const QString node = dir.filePath(QStringLiteral("node"));
    if (kind.endsWith(QStringLiteral("fifo"))) {
        QCOMPARE(::mkfifo(QFile::encodeName(node).constData(), 0600), 0);
    } else if (::mknod(QFile::encodeName(node).constData(), S_IFCHR | 0600, makedev(1, 3)) != 0) {
        QSKIP("creating a device node needs root");   // a copy of /dev/null, in our own folder
    }
    // The file under test is the link where there is one, otherwise the node itself.
    const QString target = kind.startsWith(QStringLiteral("link")) ? path : node;
    if (target == path)
        QVERIFY(QFile::link(node, path));

    // The first round finds the node when reading. In the second it is moved aside, so the object
    // reads a missing file without failure, and moved back before the save, which therefore has to
    // look at the path again. For a link, the link is moved and the node stays.
    for (bool appearsLater : {false, true}) {
        if (appearsLater)
            QFile::rename(target, target + QStringLiteral(".aside"));
        IniFile ini(target);
        if (appearsLater) {
            QVERIFY(!ini.readFailed());
            QFile::rename(target + QStringLiteral(".aside"), target);
        } else {
            QVERIFY(ini.readFailed());
            QCOMPARE(ini.readError(), QStringLiteral("это не обычный файл"));
            QCOMPARE(ini.readFailureMessage(), QStringLiteral("Не удалось прочитать %1: это не обычный файл").arg(target));
        }
        ini.writeInteger(QStringLiteral("s"), QStringLiteral("k"), 1);
        QVERIFY_THROWS_EXCEPTION(EIniFileException, ini.updateFile());
        // The word struct is needed because a function is called stat as well.
        struct stat info {};
        QCOMPARE(::stat(QFile::encodeName(node).constData(), &info), 0);
        // The node must still be a FIFO or a device after the refused save; a regular file here
        // would mean that it was replaced.
        QVERIFY(kind.endsWith(QStringLiteral("fifo")) ? S_ISFIFO(info.st_mode) : S_ISCHR(info.st_mode));
        QCOMPARE(QFileInfo(path).isSymLink(), target == path);
        // QDir::System makes the listing include FIFOs and devices. The folder holds the node,
        // plus the link where one was made, and nothing may have been added.
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System).size(), target == path ? 2 : 1);
    }
}

void tst_IniFile::linkToARegularFileStaysALink()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("MY11.INI"));
    const QString real = dir.filePath(QStringLiteral("real.ini"));
    writeBytes(real, "[s]\nk=1\n");
    QVERIFY(QFile::link(real, path));
    IniFile ini(path);
    QCOMPARE(ini.readInteger(QStringLiteral("s"), QStringLiteral("k"), 0), 1);
    ini.writeInteger(QStringLiteral("s"), QStringLiteral("k"), 2);
    // Saving must go through the link. Putting a new file in place of the link itself would leave
    // real.ini at k=1 and cut the tie between the two.
    ini.updateFile();
    QVERIFY(QFileInfo(path).isSymLink());
    QCOMPARE(readBytes(real), QByteArray("[s]\nk=2\n"));
}

void tst_IniFile::utf16File_data()
{
    QTest::addColumn<QString>("encoding");
    QTest::newRow("little-endian, as Notepad saves") << "UTF-16LE";
    QTest::newRow("big-endian") << "UTF-16BE";
}

void tst_IniFile::utf16File()
{
    QFETCH(QString, encoding);
    // WriteBom is asked for because the encoder leaves the mark out by default, and the mark is
    // what shows the byte order to the reader.
    QStringEncoder encoder(encoding.toLatin1().constData(), QStringEncoder::Flag::WriteBom);
    QVERIFY(encoder.isValid());
    const QByteArray bytes = encoder(QStringLiteral("[Kol_Vo]\r\ncount=1\r\n[Fio]\r\nFIO1=Ольга\r\n"));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("MY11.INI"));
    writeBytes(path, bytes);
    IniFile ini(path);
    QVERIFY(!ini.readFailed());
    QCOMPARE(ini.readInteger(QStringLiteral("Kol_Vo"), QStringLiteral("count"), 0), 1);
    QCOMPARE(ini.readString(QStringLiteral("Fio"), QStringLiteral("FIO1"), QString()), QStringLiteral("Ольга"));

    // Written back in the encoding it came in, its mark first.
    ini.writeString(QStringLiteral("Fio"), QStringLiteral("FIO2"), QStringLiteral("Пётр"));
    ini.updateFile();
    // A new encoder is needed: one that has already written its mark does not write it again, and
    // the expected bytes would lack it.
    QStringEncoder again(encoding.toLatin1().constData(), QStringEncoder::Flag::WriteBom);
    QCOMPARE(readBytes(path), QByteArray(again(QStringLiteral("[Kol_Vo]\ncount=1\n[Fio]\nFIO1=Ольга\nFIO2=Пётр\n"))));
    QCOMPARE(IniFile(path).readString(QStringLiteral("Fio"), QStringLiteral("FIO2"), QString()), QStringLiteral("Пётр"));
}

void tst_IniFile::textStartingLikeAUtf16MarkStaysUtf8()
{
    // A first line "яю" in Windows-1251 is the bytes of a UTF-16 mark: behind
    // the file's UTF-8 mark it is text, and stays so when written.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("MY11.INI"));
    // EF BB BF is the UTF-8 mark, and the FF FE behind it reads as яю in Windows-1251. The same
    // two bytes at the very start would announce little-endian UTF-16.
    writeBytes(path, "\xEF\xBB\xBF\xFF\xFE\n[Fio]\nFIO1=a\n");
    IniFile ini(path);
    QCOMPARE(ini.text(), QStringLiteral("яю\n[Fio]\nFIO1=a\n"));
    ini.writeString(QStringLiteral("Fio"), QStringLiteral("FIO1"), QStringLiteral("b"));
    ini.updateFile();
    // The UTF-8 mark must be written back. Without it the file would begin with FF FE, and the
    // next start would read the whole of it as UTF-16.
    QCOMPARE(readBytes(path), QByteArray("\xEF\xBB\xBF\xFF\xFE\n[Fio]\nFIO1=b\n"));
    QCOMPARE(IniFile(path).text(), QStringLiteral("яю\n[Fio]\nFIO1=b\n"));
}

void tst_IniFile::nothingIsWrittenPastTheReadLimit()
{
    // Whatever the program writes it can read back at the next start.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("MY11.INI"));
    const QByteArray old = "[Fio]\nFIO1=x\n";
    writeBytes(path, old);
    IniFile ini(path);
    // The value alone is as long as the limit, so with its key and the old lines the file is sure
    // to exceed it.
    ini.writeString(QStringLiteral("Fio"), QStringLiteral("big"), QString(int(IniFile::MaxFileSize), u'a'));
    QString message;
    try {
        ini.updateFile();
    } catch (const EIniFileException &e) {
        message = e.message();
    }
    QCOMPARE(message, expectMessage(path, QStringLiteral("файл стал бы больше 16777216 байт, и программа не смогла бы прочитать его снова")));
    QCOMPARE(readBytes(path), old);

    // The largest file it writes, it reads.
    ini.writeString(QStringLiteral("Fio"), QStringLiteral("big"), QString(int(IniFile::MaxFileSize - old.size() - 5), u'a'));
    ini.updateFile();
    // The old text has 13 bytes, and "big=" with its line end takes 5, so the value gets 16777216
    // - 13 - 5 = 16777198 letters and the file ends exactly on the limit. It also shows that a
    // refused save can be followed by a good one from the same object.
    QCOMPARE(QFileInfo(path).size(), IniFile::MaxFileSize);
    QVERIFY(!IniFile(path).readFailed());
}

namespace {

// What reading path gives in a child process whose address space may grow
// by extraMiB at most: "failed: <reason>", or "read: " and FIO1 of [Fio].
QByteArray readUnderLimit(const QString &path, qint64 extraMiB)
{
    // The child sends its answer back through this pipe. The limit has to be set in a process of
    // its own, as it would otherwise hold for the rest of the tests too.
    int pipe[2];
    if (::pipe(pipe) != 0)
        return "no pipe";
    const pid_t child = ::fork();
    if (child < 0)
        return "no fork";
    if (child == 0) {
        ::close(pipe[0]);
        // The current limits are fetched first, so that changing the soft one leaves the hard one
        // as it is.
        rlimit limit {};
        ::getrlimit(RLIMIT_AS, &limit);
        QFile status(QStringLiteral("/proc/self/status"));
        // The address space already in use, in KiB. A line such as "VmSize:   100000 kB" loses its
        // 7 leading characters and its blanks, and the part before the unit is the number.
        qint64 kib = 0;
        if (status.open(QIODevice::ReadOnly))
            for (const QByteArray &line : status.readAll().split('\n'))
                if (line.startsWith("VmSize:"))
                    kib = line.mid(7).trimmed().split(' ').first().toLongLong();
        // Sums in KiB and converts to bytes: with 100000 KiB in use and 32 MiB extra it is (100000
        // + 32768) * 1024 = 135954432.
        limit.rlim_cur = rlim_t((kib + extraMiB * 1024) * 1024);
        ::setrlimit(RLIMIT_AS, &limit);
        QByteArray result;
        // An exception must not leave this block, or the child would go on as a second copy of the
        // test program.
        try {
            const IniFile ini(path);
            result = ini.readFailed() ? "failed: " + ini.readError().toUtf8()
                                      : "read: " + ini.readString(QStringLiteral("Fio"), QStringLiteral("FIO1"), QString()).toUtf8();
        } catch (...) {
            result = "threw";
        }
        // The result of write() cannot be acted on here, and the attribute keeps the compiler
        // quiet about it. The child then leaves by _exit(), which runs no destructors, so its copy
        // of the caller's QTemporaryDir does not delete the folder.
        [[maybe_unused]] const ssize_t n = ::write(pipe[1], result.constData(), size_t(result.size()));
        ::_exit(0);
    }
    ::close(pipe[1]);
    QByteArray result;
    char buffer[256];
    // One read may bring just a part of the answer, so it is repeated until the end of the data.
    // That end comes because the parent has closed its own copy of the writing end above.
    for (ssize_t n; (n = ::read(pipe[0], buffer, sizeof buffer)) > 0;)
        result.append(buffer, n);
    ::close(pipe[0]);
    // Waiting removes the finished child from the process table. Its status is not looked at: a
    // child that died early has sent nothing, and the empty answer fails the caller's comparison.
    int status = 0;
    ::waitpid(child, &status, 0);
    return result;
}

} // namespace

void tst_IniFile::runningOutOfMemoryIsAFailedRead()
{
#if defined(__SANITIZE_ADDRESS__)
    QSKIP("AddressSanitizer reserves terabytes of address space: a limit on it measures that, not the reader");
#endif
    // For real, in a child process under a limit on its address space: a
    // file of 16 MiB of line ends cannot be read within 32 MiB more than the
    // process already has.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("MY11.INI"));
    // The four lines take 30 bytes, so the file ends 10 bytes below the limit. It must not be
    // refused for its size, as the test is about memory.
    writeBytes(path, "[Kol_Vo]\ncount=1\n[Fio]\nFIO1=x\n" + QByteArray(int(IniFile::MaxFileSize) - 40, '\n'));
    QCOMPARE(readUnderLimit(path, 32), QByteArray("failed: ") + QString::fromLocal8Bit(std::strerror(ENOMEM)).toUtf8());
}

void tst_IniFile::oddFilesAreReadInTenTimesTheirSize_data()
{
    QTest::addColumn<QByteArray>("pattern");
    // Each pattern gives as many tiny lines as possible, where the bookkeeping per line weighs far
    // more than the text.
    QTest::newRow("LF line ends") << QByteArray("\n");
    QTest::newRow("lone CRs") << QByteArray("\r");
    // The byte C0 never occurs in valid UTF-8, so each of these lines has to be decoded the other
    // way.
    QTest::newRow("one-byte Windows-1251 lines") << QByteArray("\xC0\n");
    QTest::newRow("repeated [a] sections") << QByteArray("[a]\n");
}

void tst_IniFile::oddFilesAreReadInTenTimesTheirSize()
{
#if defined(__SANITIZE_ADDRESS__)
    QSKIP("AddressSanitizer reserves terabytes of address space: a limit on it measures that, not the reader");
#endif
    // A person, then a pattern up to the largest file read; read in a child
    // whose address space may grow by ten times the file's size.
    QFETCH(QByteArray, pattern);
    QByteArray bytes = "[Fio]\nFIO1=x\n";
    bytes.reserve(IniFile::MaxFileSize);
    // Stops before the pattern that would pass the limit. For "[a]" with its line end, 13 +
    // 4194300 * 4 = 16777213 bytes, and one more section would be too many.
    while (bytes.size() + pattern.size() <= IniFile::MaxFileSize)
        bytes += pattern;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("MY11.INI"));
    writeBytes(path, bytes);
    bytes.clear();
    // Ten times 16 MiB is given as 160 MiB. The name must really be read, so a refusal for lack of
    // memory fails the test.
    QCOMPARE(readUnderLimit(path, 10 * IniFile::MaxFileSize / (1024 * 1024)), QByteArray("read: x"));
}

void tst_IniFile::attributesAndAclSurvive_data()
{
    QTest::addColumn<QStringList>("set");       // a command run on the file before the save
    QTest::addColumn<QStringList>("get");       // a command whose output must not change
    QTest::newRow("user attribute") << QStringList{"setfattr", "-n", "user.note", "-v", "mine"}
                                    << QStringList{"getfattr", "--absolute-names", "-d"};
    QTest::newRow("ACL") << QStringList{"setfacl", "-m", "u:nobody:rw"}
                         << QStringList{"getfacl", "--absolute-names"};
}

void tst_IniFile::attributesAndAclSurvive()
{
    QFETCH(QStringList, set);
    QFETCH(QStringList, get);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("MY11.INI"));
    writeBytes(path, "[Fio]\nFIO1=x\n");
    // Runs a command with the file's path as its last argument and returns its output. A tool that
    // is missing, hangs, crashes or exits with an error gives nullopt, which the callers treat as
    // no result. The list is passed by value, so takeFirst() does not change the row's data.
    const auto run = [&path](QStringList command) -> std::optional<QByteArray> {
        QProcess process;
        const QString program = command.takeFirst();
        process.start(program, command << path);
        if (!process.waitForFinished() || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
            return std::nullopt;
        return process.readAllStandardOutput();
    };
    if (!run(set))
        QSKIP(qPrintable(QStringLiteral("%1 failed: no such tool (packages attr, acl) or a file system without them")
                             .arg(set.first())));
    const auto before = run(get);
    // Empty output would equal empty output after the save and prove nothing, so the attribute
    // must be visible beforehand.
    QVERIFY(before && !before->isEmpty());
    IniFile ini(path);
    // The value has to differ from the old one, since an unchanged file is not written at all and
    // would keep its attributes anyway.
    ini.writeString(QStringLiteral("Fio"), QStringLiteral("FIO1"), QStringLiteral("y"));
    ini.updateFile();
    QCOMPARE(readBytes(path), QByteArray("[Fio]\nFIO1=y\n"));
    // A second run that fails gives "(failed)" instead of an empty result, so it cannot be
    // mistaken for unchanged output.
    QCOMPARE(run(get).value_or("(failed)"), *before);
}

void tst_IniFile::fullDiskKeepsTheOldFile_data()
{
    // How much of the full disk is released again before the save.
    QTest::addColumn<int>("freeBytes");
    QTest::newRow("full") << 0;
    // The new file's first page is written, the next write fails part way.
    QTest::newRow("one free page") << 4096;
}

void tst_IniFile::fullDiskKeepsTheOldFile()
{
    // For real: a tiny file system, filled up. The save must fail with the
    // system's reason and leave the old file byte for byte.
    QFETCH(int, freeBytes);
    const TinyDisk disk(16);
    if (!disk.mounted())
        QSKIP(qPrintable(disk.error()));
    const QString mountPoint = disk.path();

    const QString path = mountPoint + QStringLiteral("/MY11.INI");
    const QByteArray old = "[Kol_Vo]\ncount=1\n[Fio]\nFIO1=" + QStringLiteral("Ольга").toUtf8() + "\n";
    writeBytes(path, old);
    // The old file must be on the disk before it is filled, as there would be no room for it
    // afterwards.
    disk.fill();
    if (freeBytes > 0) {
        QFile filler(mountPoint + QStringLiteral("/filler"));
        // Shortening the filler frees exactly the bytes the row asks for: 4096 let the save begin
        // and then run out.
        QVERIFY(filler.resize(filler.size() - freeBytes));
    }
    IniFile ini(path);
    QVERIFY(!ini.readFailed());
    // The 398 names add about 14500 bytes, more than three pages of 4096, so the new text cannot
    // fit into the one that is free.
    for (int i = 2; i < 400; ++i)
        ini.writeString(QStringLiteral("Fio"), QStringLiteral("FIO%1").arg(i), QStringLiteral("Человек номер %1").arg(i));
    QString message;
    try {
        ini.updateFile();
    } catch (const EIniFileException &e) {
        message = e.message();
    }
    QCOMPARE(message, expectMessage(path, QStringLiteral("No space left on device")));
    QCOMPARE(readBytes(path), old);
    QCOMPARE(QDir(mountPoint).entryList(QDir::Files | QDir::Hidden).size(), 2);   // no temporary file left
    // The changes have not reached the disk, so they still count as unsaved and a later
    // updateFile() can try again.
    QVERIFY(ini.isModified());
}

void tst_IniFile::readOnlyFileKeepsItsMode()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("MY11.INI"));
    writeBytes(path, "[s]\nk=1\n");
    // Mode 0444, with no write permission even for the owner.
    QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    IniFile ini(path);
    ini.writeInteger(QStringLiteral("s"), QStringLiteral("k"), 2);
    try {
        ini.updateFile();
    } catch (const EIniFileException &) {
        QSKIP("this user cannot replace a read-only file (only root can)");
    }
    QCOMPARE(readBytes(path), QByteArray("[s]\nk=2\n"));
    struct stat info {};
    QCOMPARE(::stat(QFile::encodeName(path).constData(), &info), 0);
    // The mask drops the file type from st_mode and leaves the permission bits. A file newly made
    // by the save would otherwise show its own default mode.
    QCOMPARE(info.st_mode & 07777, mode_t(0444));
}

void tst_IniFile::changedOnDisk()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("MY11.INI"));
    // The object read a path with no file. As long as there is none, nothing has changed; one that
    // appears later counts as a change.
    IniFile absent(path);
    QVERIFY(!absent.changedOnDisk());
    writeBytes(path, "[s]\nk=1\n");
    QVERIFY(absent.changedOnDisk());              // created meanwhile

    IniFile ini(path);
    QVERIFY(!ini.changedOnDisk());
    // Writing the file again renews its time stamp, so the answer has to come from the content.
    writeBytes(path, "[s]\nk=1\n");
    QVERIFY(!ini.changedOnDisk());                // the same bytes again
    // The new text is as long as the old one, so comparing sizes would miss it.
    writeBytes(path, "[s]\nk=3\n");
    QVERIFY(ini.changedOnDisk());
    // The save goes through although the file was changed by another hand: changedOnDisk() informs
    // the caller, and updateFile() does not ask it for leave. What was written then becomes the
    // state to compare with.
    ini.writeInteger(QStringLiteral("s"), QStringLiteral("k"), 2);
    ini.updateFile();                             // overwritten: ours now
    QVERIFY(!ini.changedOnDisk());
    QVERIFY(QFile::remove(path));
    QVERIFY(ini.changedOnDisk());                 // deleted meanwhile
}

// The core application is enough here: the tests use files and child processes but no windows, so
// they also run without a display.
QTEST_GUILESS_MAIN(tst_IniFile)
#include "tst_inifile.moc"
