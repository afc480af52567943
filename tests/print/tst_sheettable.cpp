// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Month sheets pinned byte for byte: several persons, both algorithms, the
// month shapes that move the grid (a 28-day February, a 1st on a Sunday, six
// rows, four rows), a person born in the month and one born after it. The
// reference pictures in sheets/ were written by `biorhythms --sheet`; the
// command must keep writing exactly these files.
#include "pixels.h"
#include "testfiles.h"

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Lines 1 .. 4 of the settings file, for --person.
const QByteArray Persons =
    "[Kol_Vo]\ncount=4\nchecked=1\nline=0\n"
    "[Fio]\nBirth1=15.06.1976\nFIO1=Иван Петров\nBirth_year1=1976\n"
    "Birth2=27.08.2001\nFIO2=Ольга\nBirth_year2=2001\n"
    "Birth3=14.10.2023\nFIO3=Мария\nBirth_year3=2023\n"
    "Birth4=05.03.2030\nFIO4=Пётр\nBirth_year4=2030\n";

// Appends the algorithm section to the shared persons, so two rows for one person and month differ
// in nothing but these flags. Exactly one flag is 1 either way.
QByteArray settings(bool precise)
{
    // The parentheses are needed: + binds tighter than ?:, so without them the sum would become
    // the condition.
    return Persons + (precise ? "[alg]\nalgoritm_easy=0\nalgoritm_hard=1\n"
                              : "[alg]\nalgoritm_easy=1\nalgoritm_hard=0\n");
}

// Takes the bare name from the table's reference column; the folder comes from the SHEETS_DIR
// macro, which must be a string literal to join with "/".
QString referencePath(const QString &name)
{
    return QStringLiteral(SHEETS_DIR "/") + name + QStringLiteral(".png");
}

} // namespace

// Holds no state between rows: each one starts the program anew with its own settings file and
// output.
class tst_SheetTable : public QObject
{
    Q_OBJECT
private slots:
    void commandWritesThePinnedSheet_data();
    void commandWritesThePinnedSheet();
};

// Qt Test pairs this with the test by the _data suffix, so rename both together. The column names
// and types must match the QFETCH lines.
void tst_SheetTable::commandWritesThePinnedSheet_data()
{
    QTest::addColumn<int>("person");       // line of the settings file
    QTest::addColumn<bool>("precise");
    QTest::addColumn<QString>("month");
    QTest::addColumn<QString>("reference");
    QTest::newRow("28-day February, standard") << 1 << false << "2023-02" << "ivan-2023-02-standard";
    QTest::newRow("28-day February, precise") << 1 << true << "2023-02" << "ivan-2023-02-precise";
    QTest::newRow("leap February from Thursday") << 2 << false << "2024-02" << "olga-2024-02-standard";
    // 1 October 2023 is alone in its Monday-first week; the other 30 days need five more rows,
    // hence six.
    QTest::newRow("1st a Sunday, six rows, standard") << 2 << false << "2023-10" << "olga-2023-10-standard";
    QTest::newRow("1st a Sunday, six rows, precise") << 2 << true << "2023-10" << "olga-2023-10-precise";
    QTest::newRow("30 days from Sunday, six rows") << 1 << true << "2024-09" << "ivan-2024-09-precise";
    // 28 days starting on a Monday fill exactly four weeks.
    QTest::newRow("28 days from Monday, four rows") << 1 << false << "2021-02" << "ivan-2021-02-standard";
    // Birth on 14.10.2023 leaves days on both sides of it within the sheet.
    QTest::newRow("born in the month, standard") << 3 << false << "2023-10" << "maria-2023-10-standard";
    QTest::newRow("born in the month, precise") << 3 << true << "2023-10" << "maria-2023-10-precise";
    QTest::newRow("born after the month, standard") << 4 << false << "2029-09" << "petr-2029-09-standard";
    QTest::newRow("born after the month, precise") << 4 << true << "2029-09" << "petr-2029-09-precise";
    QTest::newRow("the last month there is") << 2 << false << "9999-12" << "olga-9999-12-standard";
}

void tst_SheetTable::commandWritesThePinnedSheet()
{
    QFETCH(int, person);
    QFETCH(bool, precise);
    QFETCH(QString, month);
    QFETCH(QString, reference);

    // Removed with all its contents when the row ends, however it ends, so no settings or sheet
    // reach the next row.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QDir().mkpath(dir.filePath("config/biorhythms")));
    TestFiles::writeBytes(dir.filePath("config/biorhythms/MY11.INI"), settings(precise));
    QProcess p;
    // setProcessEnvironment replaces the whole environment, so start from the inherited one and
    // change only the config folder, which keeps the user's own settings out of the run.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_CONFIG_HOME", dir.filePath("config"));
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(dir.path());
    const QString output = dir.filePath("sheet.png");
    p.start(QStringLiteral(BIORHYTHMS_PROGRAM),
            {"--sheet", month, "--person", QString::number(person), "--output", output});
    // False on a failed start as well as after two minutes.
    QVERIFY(p.waitForFinished(120000));
    // Any message, even a mere warning, fails the row. Checked before the exit code so that the
    // failure shows the program's own words.
    QCOMPARE(QString::fromUtf8(p.readAllStandardError()), QString());
    QCOMPARE(p.exitCode(), 0);

    const QByteArray written = TestFiles::readBytes(output);
    const QByteArray expected = TestFiles::readBytes(referencePath(reference));
    // Without this, an empty reference would match an empty output and the row would pass.
    QVERIFY2(!expected.isEmpty(), qPrintable(referencePath(reference)));
    // The bytes decide; decoding only explains. Equal pixels packed differently still fail,
    // reported as "in its bytes".
    if (written != expected) {
        const QString diff = firstDifference(QImage::fromData(written), QImage::fromData(expected));
        QFAIL(qPrintable(QStringLiteral("%1.png differs: %2").arg(reference, diff.isEmpty() ? "in its bytes" : diff)));
    }
}

QTEST_MAIN(tst_SheetTable)
#include "tst_sheettable.moc"
