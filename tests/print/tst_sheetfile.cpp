// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The sheet as a file: the format by the name, the proposed name, and writes
// that either leave the whole file or, failing, no file and the old one.
#include "sheetfile.h"
#include "testfiles.h"
#include "tinydisk.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>
#include <unistd.h>

namespace {

// White with a red diagonal from (0, 0) to (552, 552), so a shifted, cropped or blank copy differs
// from it. The picture is the same on each call, which lets a test compare a file read back with a
// fresh sample.
QImage sampleSheet()
{
    QImage sheet(553, 757, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    for (int x = 0; x < 553; ++x)
        sheet.setPixel(x, x % 757, qRgb(255, 0, 0));
    return sheet;
}

} // namespace

class tst_SheetFile : public QObject
{
    Q_OBJECT
private slots:
    void formatByName_data();
    void formatByName();
    void proposedName_data();
    void proposedName();
    void proposedNameFitsTheFileSystem_data();
    void proposedNameFitsTheFileSystem();
    void wouldReplace_data();
    void wouldReplace();
    void neverWritesOverTheSettings();
    void writesTheWholeFile_data();
    void writesTheWholeFile();
    void failureLeavesNoFile();
    void pngKeepsEveryPixel_data();
    void pngKeepsEveryPixel();
    void fullDiskKeepsTheOldFile_data();
    void fullDiskKeepsTheOldFile();
};

void tst_SheetFile::formatByName_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("format");        // -1: refused
    QTest::newRow("pdf") << "a/лист.pdf" << int(SheetFile::Format::Pdf);
    QTest::newRow("PNG in capitals") << "лист.PNG" << int(SheetFile::Format::Png);
    QTest::newRow("jpg") << "лист.jpg" << -1;
    QTest::newRow("no extension") << "pdf" << -1;
    // Only the last component counts: the folder's suffix must not choose the format for "x".
    QTest::newRow("pdf in the folder only") << "лист.pdf/x" << -1;
}

void tst_SheetFile::formatByName()
{
    QFETCH(QString, path);
    QFETCH(int, format);
    try {
        // A row to be refused must throw here: if a format comes back instead, it is compared with
        // -1 and fails. A good row that throws fails in the handler in the same way.
        QCOMPARE(int(SheetFile::formatOf(path)), format);
    } catch (const ESheetFileError &e) {
        QCOMPARE(format, -1);
        QVERIFY(e.message().contains("«" + path + "»"));
    }
}

// One file-name component whatever the name holds.
void tst_SheetFile::proposedName_data()
{
    QTest::addColumn<QString>("person");
    QTest::addColumn<QString>("expected");
    QTest::newRow("a plain name") << "Иван Петров" << "Биоритмы Иван Петров Декабрь 2026.pdf";
    // A slash in a name must not make a folder of it.
    QTest::newRow("a slash") << "А/Б" << "Биоритмы А-Б Декабрь 2026.pdf";
    // The length 7 is given because the NUL would otherwise end the string after "A". It becomes a
    // blank, and the person's own ".png" stays as part of the name before the real suffix.
    QTest::newRow("a NUL") << QString::fromUtf8("A\0B.png", 7) << "Биоритмы A B.png Декабрь 2026.pdf";
    // The line break turns into a blank, while the escape at the end leaves none behind.
    QTest::newRow("a line break and an escape") << "Ива\nн\x1b" << "Биоритмы Ива н Декабрь 2026.pdf";
    QTest::newRow("C1 control and line separator") << "А\u0085Б\u2028В" << "Биоритмы А Б В Декабрь 2026.pdf";
    QTest::newRow("bidirectional overrides") << "Ян\u202Egnp.exe\u2066" << "Биоритмы Ян gnp.exe Декабрь 2026.pdf";
    // The dots can stay, since inside a longer component they do not mean the parent folder.
    QTest::newRow("dot dot") << ".." << "Биоритмы .. Декабрь 2026.pdf";
    // With the name gone its separating blank goes too, leaving one blank and not two.
    QTest::newRow("nothing left") << "\t" << "Биоритмы Декабрь 2026.pdf";
}

void tst_SheetFile::proposedName()
{
    QFETCH(QString, person);
    QFETCH(QString, expected);
    QCOMPARE(SheetFile::proposedName(person, "Декабрь", 2026, SheetFile::Format::Pdf), expected);
}

// At most 255 bytes, the longest name the file systems take, cut between the
// characters a reader sees; and a file of that name can be written.
void tst_SheetFile::proposedNameFitsTheFileSystem_data()
{
    QTest::addColumn<QString>("person");
    QTest::addColumn<QString>("kept");
    // "Биоритмы", " Декабрь 2026.pdf" and a blank leave 214 bytes for the name;
    // an accented letter takes 4 of them, and is never cut from its accent.
    QTest::newRow("two-byte letters") << QString(200, u'Ж') << QString(107, u'Ж');
    // 53 pairs take 212 of the 214 bytes. The 2 left would hold a bare letter, but that would part
    // it from its accent.
    QTest::newRow("letters with accents") << QString("е\u0301").repeated(100) << QString("е\u0301").repeated(53);
    // 106 letters take 212 bytes and the blank one more; the next letter would end at 215, so the
    // cut falls after the blank, which is then dropped rather than doubled before the month.
    QTest::newRow("a blank where it is cut") << QString(106, u'Ж') + " " + QString(50, u'Ж') << QString(106, u'Ж');
}

void tst_SheetFile::proposedNameFitsTheFileSystem()
{
    QFETCH(QString, person);
    QFETCH(QString, kept);
    const QString name = SheetFile::proposedName(person, "Декабрь", 2026, SheetFile::Format::Pdf);
    QCOMPARE(name, "Биоритмы " + kept + " Декабрь 2026.pdf");
    QVERIFY(name.toUtf8().size() <= 255);
    QTemporaryDir dir;
    SheetFile::write(dir.filePath(name), sampleSheet(), SheetFile::Format::Pdf);
    // Reading the folder back shows that the file system took the name unshortened.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{name});
}

// Writing the first path would replace the second, the settings file: the
// same name once links are followed, or the same file under another name.
void tst_SheetFile::wouldReplace_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("replaces");
    QTest::newRow("the file itself") << "itself" << true;
    QTest::newRow("through a/../") << "dotdot" << true;
    QTest::newRow("a link to it") << "link" << true;
    QTest::newRow("a relative link") << "relative" << true;
    QTest::newRow("a chain of links") << "chain" << true;
    QTest::newRow("a hard link") << "hard" << true;
    QTest::newRow("a link to it before it exists") << "dangling" << true;
    QTest::newRow("through a linked folder") << "folder" << true;
    QTest::newRow("another file") << "other" << false;
    QTest::newRow("a link to another file") << "other link" << false;
    QTest::newRow("a copy") << "copy" << false;
}

void tst_SheetFile::wouldReplace()
{
    QFETCH(QString, how);
    QFETCH(bool, replaces);
    QTemporaryDir dir;
    // "config/sub" must exist for the paths through "sub/.." to resolve.
    QVERIFY(QDir(dir.path()).mkpath("config/sub"));
    const QString settings = dir.filePath("config/MY11.INI");
    // For "dangling" the settings file is missing, so the answer has to come from the link's
    // target name, with no file there to identify.
    if (how != "dangling")
        TestFiles::writeBytes(settings, "[Kol_Vo]\n");
    // The system call stores the target's text as given, so a relative target stays relative and
    // is resolved from the link's own folder.
    const auto symlink = [](const QString &target, const QString &link) {
        return ::symlink(QFile::encodeName(target).constData(), QFile::encodeName(link).constData()) == 0;
    };
    QString path = dir.filePath("out.png");
    if (how == "itself") {
        path = settings;
    } else if (how == "dotdot") {
        path = dir.filePath("config/sub/../MY11.INI");
    } else if (how == "link" || how == "dangling") {
        QVERIFY(symlink(settings, path));
    } else if (how == "relative") {
        QVERIFY(symlink("config/sub/../MY11.INI", path));
    } else if (how == "chain") {
        QVERIFY(symlink("config/MY11.INI", dir.filePath("a")));
        QVERIFY(symlink("a", path));
    } else if (how == "hard") {
        // A hard link has no target to follow: the names differ to the end, and only the file's
        // identity on the disk shows they are one.
        QVERIFY(::link(QFile::encodeName(settings).constData(), QFile::encodeName(path).constData()) == 0);
    } else if (how == "folder") {
        // Here the link is in the folder part; the last component is an ordinary file.
        QVERIFY(symlink("config", dir.filePath("linked")));
        path = dir.filePath("linked/MY11.INI");
    } else if (how == "other") {
        // The same bytes as in the settings file, so a comparison by contents would wrongly answer
        // yes.
        TestFiles::writeBytes(path, "[Kol_Vo]\n");
    } else if (how == "other link") {
        TestFiles::writeBytes(dir.filePath("config/other.ini"), "[Kol_Vo]\n");
        QVERIFY(symlink("config/other.ini", path));
    } else if (how == "copy") {
        QVERIFY(QFile::copy(settings, path));
    }
    QCOMPARE(SheetFile::wouldReplace(path, settings), replaces);
}

// The settings file named to the sheet file is refused with a reason, and
// left as it was; other files are written as ever.
void tst_SheetFile::neverWritesOverTheSettings()
{
    QTemporaryDir dir;
    const QString settings = dir.filePath("MY11.INI");
    TestFiles::writeBytes(settings, "[Kol_Vo]\ncount=1\n");
    const QString link = dir.filePath("ini.png");
    QVERIFY(QFile::link(settings, link));
    SheetFile::setSettingsFile(settings);
    // A failed check returns from the function at once, so the guard is what keeps this path from
    // reaching the tests that run later.
    const auto reset = qScopeGuard([] { SheetFile::setSettingsFile({}); });
    try {
        SheetFile::write(link, sampleSheet(), SheetFile::Format::Png);
        QFAIL("a sheet was written over the settings");
    } catch (const ESheetFileError &e) {
        // The message shows the link as the caller named it, not the file it leads to.
        QCOMPARE(e.message(), "Не удалось записать файл «" + link + "»: это файл настроек «" + settings + "»");
    }
    QCOMPARE(TestFiles::readBytes(settings), QByteArray("[Kol_Vo]\ncount=1\n"));
    // Putting a new file in the link's place would spare the settings but still destroy the link.
    QVERIFY(QFileInfo(link).isSymLink());
    // The settings path is still set at this point, so this shows that the refusal is limited to
    // that file.
    SheetFile::write(dir.filePath("лист.png"), sampleSheet(), SheetFile::Format::Png);
    QVERIFY(QFileInfo(dir.filePath("лист.png")).isFile());
}

void tst_SheetFile::writesTheWholeFile_data()
{
    QTest::addColumn<int>("format");
    QTest::newRow("PDF") << int(SheetFile::Format::Pdf);
    QTest::newRow("PNG") << int(SheetFile::Format::Png);
}

void tst_SheetFile::writesTheWholeFile()
{
    QFETCH(int, format);
    QTemporaryDir dir;
    // The name has no suffix: write() goes by the format it is given, not by the name.
    const QString path = dir.filePath("лист");
    TestFiles::writeBytes(path, "old");
    SheetFile::write(path, sampleSheet(), SheetFile::Format(format));
    const QByteArray bytes = TestFiles::readBytes(path);
    if (SheetFile::Format(format) == SheetFile::Format::Pdf) {
        QCOMPARE(bytes.left(5), QByteArray("%PDF-"));
        // The end marker comes last in a PDF, so a file cut short fails here even with a good
        // header.
        QVERIFY(bytes.trimmed().endsWith("%%EOF"));
    } else {
        // PNG is lossless, so the pixels must match exactly; the decoder may choose another pixel
        // format, and QImage's comparison takes the format into account.
        QCOMPARE(QImage::fromData(bytes, "PNG").convertToFormat(QImage::Format_RGB32), sampleSheet());
    }
    // Hidden files are listed too, so that a temporary file with a leading dot would be noticed.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"лист"});
}

void tst_SheetFile::pngKeepsEveryPixel_data()
{
    QTest::addColumn<int>("colours");
    QTest::addColumn<bool>("palette");   // written with a palette of its colours
    QTest::newRow("one colour") << 1 << true;
    QTest::newRow("a sheet's few") << 7 << true;
    QTest::newRow("256, a palette's most") << 256 << true;
    QTest::newRow("257, too many for a palette") << 257 << false;
}

// A PNG takes a palette of the picture's own colours when they are few
// enough, and is the same pixels either way, resolution included.
void tst_SheetFile::pngKeepsEveryPixel()
{
    QFETCH(int, colours);
    QFETCH(bool, palette);
    // `colours` colours, the first of them black, then black to the end.
    QImage picture(40, 30, QImage::Format_RGB32);
    for (int i = 0; i < picture.width() * picture.height(); ++i)
        picture.setPixel(i % picture.width(), i / picture.width(),
                         i < colours ? qRgb(i % 7 * 40, i / 7 % 7 * 40, i / 49 * 40) : qRgb(0, 0, 0));
    picture.setDotsPerMeterX(3780);
    picture.setDotsPerMeterY(3780);
    QCOMPARE(SheetFile::withPalette(picture).has_value(), palette);
    QImage read;
    QVERIFY(read.loadFromData(SheetFile::encode(picture, SheetFile::Format::Png), "PNG"));
    QCOMPARE(read.convertToFormat(QImage::Format_RGB32), picture);
    QCOMPARE(read.dotsPerMeterX(), 3780);
}

void tst_SheetFile::failureLeavesNoFile()
{
    QTemporaryDir dir;
    const QString blocker = dir.filePath("файл");
    TestFiles::writeBytes(blocker, "old");
    // A regular file stands where the folder should be, which fails for root as well, unlike a
    // folder without write permission.
    const QString path = blocker + "/лист.pdf";
    try {
        SheetFile::write(path, sampleSheet(), SheetFile::Format::Pdf);
        QFAIL("a file under a file was written");
    } catch (const ESheetFileError &e) {
        // Only the beginning is compared; the reason after the colon is left open.
        QVERIFY2(e.message().startsWith("Не удалось записать файл «" + path + "»: "), qPrintable(e.message()));
    }
    QCOMPARE(TestFiles::readBytes(blocker), QByteArray("old"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{"файл"});
}

void tst_SheetFile::fullDiskKeepsTheOldFile_data()
{
    QTest::addColumn<int>("format");
    QTest::newRow("PDF") << int(SheetFile::Format::Pdf);
    QTest::newRow("PNG") << int(SheetFile::Format::Png);
}

void tst_SheetFile::fullDiskKeepsTheOldFile()
{
    // For real: a buffered save would be reported as written although the
    // disk took none of it.
    QFETCH(int, format);
    const TinyDisk disk(64);
    if (!disk.mounted())
        QSKIP(qPrintable(disk.error()));
    const QString path = disk.path() + "/лист." + SheetFile::suffix(SheetFile::Format(format));
    // The old file has to be written before fill(), while there is still room for it.
    TestFiles::writeBytes(path, "old");
    disk.fill();
    try {
        SheetFile::write(path, sampleSheet(), SheetFile::Format(format));
        QFAIL("a sheet was reported written to a full disk");
    } catch (const ESheetFileError &e) {
        QCOMPARE(e.message(), "Не удалось записать файл «" + path + "»: No space left on device");
    }
    QCOMPARE(TestFiles::readBytes(path), QByteArray("old"));
    // The old sheet is one of the two; a leftover from the failed write would make three.
    QCOMPARE(QDir(disk.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);   // no temporary file left
}

QTEST_MAIN(tst_SheetFile)
#include "tst_sheetfile.moc"
