// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The memory the real program takes to read odd settings files just under
// the 16 MiB it reads: its peak resident size with each file, less its peak
// with a file of one person, as a ratio to the file's size. The program runs
// as a command (--rating), which reads the file as the window does.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr qsizetype FileSize = 16 * 1024 * 1024;

// One person, then a pattern repeated up to FileSize.
QByteArray settingsFile(const QByteArray &pattern)
{
    QByteArray out = "[Kol_Vo]\ncount=1\n[Fio]\nBirth1=15.06.1976\nFIO1=Ivan\nBirth_year1=1976\n";
    if (pattern.isEmpty())
        return out;
    out.reserve(FileSize);
    while (out.size() + pattern.size() <= FileSize)
        out += pattern;
    return out;
}

// The peak resident size of the program, in KiB, with this settings file.
long peakKiB(const QString &config, const QByteArray &file)
{
    QFile out(config + QStringLiteral("/biorhythms/MY11.INI"));
    if (!out.open(QIODevice::WriteOnly) || out.write(file) != file.size())
        std::exit(2);
    out.close();
    std::fflush(stdout);
    const pid_t child = ::fork();
    if (child == 0) {
        ::setenv("XDG_CONFIG_HOME", QFile::encodeName(config).constData(), 1);
        if (!std::freopen("/dev/null", "w", stdout) || !std::freopen("/dev/null", "w", stderr))
            ::_exit(126);
        ::execl(BIORHYTHMS_PROGRAM, BIORHYTHMS_PROGRAM, "--rating", "--date", "06.07.2001", static_cast<char *>(nullptr));
        ::_exit(127);
    }
    int status = 0;
    rusage usage {};
    if (child < 0 || ::wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) >= 126)
        std::exit(3);
    return usage.ru_maxrss;
}

} // namespace

int main()
{
    QTemporaryDir dir;
    if (!dir.isValid() || !QFile(dir.path()).exists() || !QDir().mkpath(dir.path() + QStringLiteral("/biorhythms")))
        return 1;
    const long base = peakKiB(dir.path(), settingsFile({}));
    std::printf("peak resident size with one person: %ld KiB\n", base);
    std::printf("%-36s %10s %12s %8s\n", "16 MiB settings file of", "KiB", "above base", "ratio");
    const struct
    {
        const char *name;
        QByteArray pattern;
    } files[] = {
        {"LF line ends", "\n"},
        {"lone CRs", "\r"},
        {"one-byte Windows-1251 lines", "\xC0\n"},
        {"repeated [a] sections", "[a]\n"},
        {"persons' entries", "Birth9=01.01.2000\nFIO9=Пётр Сидоров\nBirth_year9=2000\n"},
        {"a user's note of long lines", QByteArray(1000, 'n') + '\n'},
    };
    for (const auto &file : files) {
        const QByteArray bytes = settingsFile(file.pattern);
        const long peak = peakKiB(dir.path(), bytes);
        std::printf("%-36s %10ld %12ld %8.1f\n", file.name, peak, peak - base,
                    double(peak - base) * 1024.0 / double(bytes.size()));
    }
    return 0;
}
