// libFuzzer target: any bytes as the settings file. The reader must neither
// crash, hang nor grow without bound, and what it reads must survive being
// written and read again: the state loaded from the file, saved into the same
// INI and loaded back, is the same state, and written text is stable.
#include "inifile.h"
#include "settings.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace {

QString scratchPath()
{
    static const QString path = QDir::tempPath()
        + QStringLiteral("/fuzz_settings_%1.ini").arg(::getpid());
    return path;
}

[[noreturn]] void mismatch(const char *what)
{
    std::fprintf(stderr, "round trip changed %s\n", what);
    std::abort();
}

// The writer puts a blank for a line break inside a value (a name read from
// a file may hold a lone carriage return), and the reader trims the blanks
// around a value (a name cut to 20 characters may end in one); otherwise
// names come back as they were.
QString asWritten(QString name)
{
    return name.replace(u'\r', u' ').replace(u'\n', u' ').trimmed();
}

bool samePersons(const QList<Settings::Person> &a, const QList<Settings::Person> &b, bool saved)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (a[i].birth != b[i].birth || (saved ? asWritten(a[i].name) != asWritten(b[i].name) : a[i].name != b[i].name))
            return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // Qt's warnings (a save with no file behind it) would only slow the run.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // Through a real file, so that decoding (UTF-8, byte-order mark,
    // Windows-1251) and the size limit are part of it.
    {
        QFile file(scratchPath());
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        file.write(reinterpret_cast<const char *>(data), qint64(size));
    }
    IniFile ini(scratchPath());
    const Settings::State state = Settings::load(ini);

    // Reads of keys the file itself names, in other case.
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QList<QByteArray> words = bytes.left(256).split('=');
    if (words.size() >= 2) {
        const QString name = QString::fromUtf8(words[0]).toUpper();
        ini.readString(name, name, QString());
        ini.readInteger(QStringLiteral("Kol_Vo"), name, 0);
        ini.readBool(QStringLiteral("alg"), name, true);
    }

    // Written once, the text is stable: read back and written again it stays
    // the same. (The first write may still drop one carriage return that
    // ends the file's last line.)
    const QString text = ini.text();
    IniFile again(QString{});
    again.setText(text);
    const QString text2 = again.text();
    IniFile third(QString{});
    third.setText(text2);
    if (third.text() != text2)
        mismatch("the text written a second time");
    const Settings::State reread = Settings::load(again);
    if (reread.easy != state.easy || reread.hard != state.hard || reread.showBirth != state.showBirth
        || reread.line != state.line || !samePersons(reread.persons, state.persons, false))
        mismatch("the state read from the written text");

    // Saving what was loaded and loading it again gives the same persons.
    Settings::Saved saved;
    saved.showBirth = state.showBirth;
    saved.easy = state.easy;
    saved.hard = state.hard;
    saved.line = state.line;
    saved.persons = state.persons;
    IniFile target(QString{});
    target.setText(text);
    try {
        // No file behind it: the write itself may fail; the keys are set first.
        Settings::save(target, saved);
    } catch (...) {
    }
    IniFile written(QString{});
    written.setText(target.text());
    const Settings::State back = Settings::load(written);
    if (back.easy != state.easy || back.hard != state.hard || back.showBirth != state.showBirth
        || back.line != state.line)
        mismatch("the flags after a save");
    // An empty list is saved as count 0, which reads as one person.
    if (state.persons.isEmpty() ? back.persons.size() != 1 : !samePersons(back.persons, state.persons, true))
        mismatch("the persons after a save");
    return 0;
}
