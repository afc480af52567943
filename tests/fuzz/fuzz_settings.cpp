// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// libFuzzer target: any bytes as the settings file, in memory. The reader
// must neither crash, hang nor grow without bound; decoded line by line, every
// line it does not change is written back byte for byte; what it reads must
// survive being written and read again (the state loaded, saved into the same
// INI and loaded back, is the same state, and written bytes are stable); and
// a FIFO or a device at the settings path is refused without blocking.
#include "inifile.h"
#include "settings.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <cstdint>
#include <cstdio>
#include <QStringDecoder>
#include <QStringEncoder>
#include <cstdlib>
#include <utility>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString g_fifo;

[[noreturn]] void mismatch(const char *what)
{
    std::fprintf(stderr, "round trip changed %s\n", what);
    std::abort();
}

// The reader trims the blanks around a value (a name cut to 20 characters
// may end in one); otherwise names come back as they were.
QString asWritten(const QString &name)
{
    return name.trimmed();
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

// What an unchanged file is written as: without its leading byte-order mark,
// every line ended by LF (a CR LF or a lone CR read as a line end); a UTF-16
// file so too, in UTF-16 again behind its mark.
QByteArray normalized(QByteArrayView data)
{
    for (const auto &[mark, le] : {std::pair{QByteArrayView("\xFF\xFE"), true}, std::pair{QByteArrayView("\xFE\xFF"), false}}) {
        if (!data.startsWith(mark))
            continue;
        QStringDecoder decoder(le ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE, QStringDecoder::Flag::Stateless);
        // A lone surrogate is no character: it reads, and so is written, as U+FFFD.
        QString text = QString::fromUtf8(QString(decoder(data.sliced(2))).toUtf8());
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
        if (!text.isEmpty() && !text.endsWith(u'\n'))
            text += u'\n';
        QStringEncoder encoder(le ? QStringEncoder::Utf16LE : QStringEncoder::Utf16BE, QStringEncoder::Flag::WriteBom);
        return encoder(text);
    }
    if (data.startsWith("\xEF\xBB\xBF"))
        data = data.sliced(3);
    QByteArray out;
    out.reserve(data.size() + 1);
    // Copied in runs between CRs rather than byte by byte: this runs on every input.
    while (!data.isEmpty()) {
        const qsizetype cr = data.indexOf('\r');
        if (cr < 0) {
            out += data;
            break;
        }
        out += data.first(cr);
        out += '\n';
        data = data.sliced(cr + 1);
        if (data.startsWith('\n'))
            data = data.sliced(1);
    }
    if (!out.isEmpty() && !out.endsWith('\n'))
        out += '\n';
    // A second mark is text, kept behind a first; so are the bytes of a UTF-16 mark.
    if (out.startsWith("\xEF\xBB\xBF") || out.startsWith("\xFF\xFE") || out.startsWith("\xFE\xFF"))
        out.prepend("\xEF\xBB\xBF");
    return out;
}

void expectRefused(const QString &path)
{
    IniFile ini(path);
    if (!ini.readFailed() || ini.readError() != QStringLiteral("это не обычный файл"))
        mismatch("the refusal of a file that is not regular");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // Qt's warnings would only slow the run.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    g_fifo = QDir::tempPath() + QStringLiteral("/fuzz_settings_%1.fifo").arg(::getpid());
    QFile::remove(g_fifo);
    if (::mkfifo(QFile::encodeName(g_fifo).constData(), 0600) != 0)
        std::abort();
    std::atexit([] { QFile::remove(g_fifo); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));

    // A FIFO or a device where the file should be: refused, never opened
    // (opening the FIFO would wait for a writer for ever).
    if (size > 0 && data[0] % 8 == 0)
        expectRefused(data[0] % 16 ? QStringLiteral("/dev/null") : g_fifo);

    IniFile ini(QString{});
    ini.setBytes(bytes);
    if (ini.bytes() != normalized(bytes))
        mismatch("the bytes of an unchanged file");

    // A count far beyond the entries invents up to 10 000 default persons;
    // that is for the unit tests, here it would only slow the run.
    if (ini.readInteger(QStringLiteral("Kol_Vo"), QStringLiteral("count"), 1) > 16)
        ini.writeInteger(QStringLiteral("Kol_Vo"), QStringLiteral("count"), 16);
    const Settings::State state = Settings::load(ini);

    // Reads of keys the file itself names, in other case.
    const QList<QByteArray> words = bytes.left(256).split('=');
    if (words.size() >= 2) {
        const QString name = QString::fromUtf8(words[0]).toUpper();
        ini.readString(name, name, QString());
        ini.readInteger(QStringLiteral("Kol_Vo"), name, 0);
        ini.readBool(QStringLiteral("alg"), name, true);
    }

    // Written once, the bytes are stable: read back and written again they
    // stay the same, and so does the state read from them. Bytes that are
    // already as written would only be parsed the same way again, so that
    // pass is left to the inputs it can tell something about.
    const QByteArray written = ini.bytes();
    if (written != bytes) {
        IniFile again(QString{});
        again.setBytes(written);
        if (again.bytes() != written)
            mismatch("the bytes written a second time");
        const Settings::State reread = Settings::load(again);
        if (reread.easy != state.easy || reread.hard != state.hard || reread.showBirth != state.showBirth
            || reread.line != state.line || !samePersons(reread.persons, state.persons, false))
            mismatch("the state read from the written bytes");
    }

    // Saving what was loaded and loading it again gives the same persons.
    IniFile target = ini;       // shares the lines until written to
    Settings::store(target, state);
    IniFile back(QString{});
    back.setBytes(target.bytes());
    const Settings::State loaded = Settings::load(back);
    if (loaded.easy != state.easy || loaded.hard != state.hard || loaded.showBirth != state.showBirth
        || loaded.line != state.line)
        mismatch("the flags after a save");
    // An empty list is saved as count 0, which reads as one person.
    if (state.persons.isEmpty() ? loaded.persons.size() != 1 : !samePersons(loaded.persons, state.persons, true))
        mismatch("the persons after a save");
    return 0;
}
