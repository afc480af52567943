// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The sheet from the command line (PNG) against the yardstick, a Qt program
// that draws one line of text into a picture of the sheet's size and saves it:
// both on the off-screen platform, run in turn, the process time (user and
// system CPU) and the wall time of each run taken from the kernel. Reports the
// medians and their ratio. An argument names another build of the program to
// measure instead.
#include <QDir>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

struct Times
{
    double cpuMs = 0;
    double wallMs = 0;
};

// Runs the program to its end; the times of that one child.
Times runOnce(const std::vector<std::string> &args)
{
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        // The sheet's path on standard output, Qt's notes on standard error: not ours to show.
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
        std::vector<char *> argv;
        for (const std::string &a : args)
            argv.push_back(const_cast<char *>(a.c_str()));
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    const auto end = std::chrono::steady_clock::now();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s failed (status %d)\n", args[0].c_str(), status);
        std::exit(1);
    }
    const auto ms = [](const timeval &t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
    return {ms(usage.ru_utime) + ms(usage.ru_stime),
            std::chrono::duration<double, std::milli>(end - start).count()};
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir dir;
    QDir().mkpath(dir.filePath("config/biorhythms"));
    FILE *ini = std::fopen(dir.filePath("config/biorhythms/MY11.INI").toLocal8Bit().constData(), "w");
    std::fputs("[Kol_Vo]\ncount=1\nline=0\n[Fio]\nBirth1=15.06.1976\nFIO1=Иван Петров\nBirth_year1=1976\n", ini);
    std::fclose(ini);
    setenv("XDG_CONFIG_HOME", dir.filePath("config").toLocal8Bit().constData(), 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");

    const std::string sheet = dir.filePath("sheet.png").toStdString();
    const std::string line = dir.filePath("line.png").toStdString();
    const std::string built = argc > 1 ? argv[1] : BIORHYTHMS_PROGRAM;
    const std::vector<std::string> program{built, "--sheet", "2026-12", "--output", sheet};
    const std::vector<std::string> yardstick{YARDSTICK_PROGRAM, line};

    // One run each first: the page cache and the font cache warm up.
    runOnce(program);
    runOnce(yardstick);
    constexpr int Runs = 15;
    std::vector<double> programCpu, programWall, yardCpu, yardWall;
    for (int i = 0; i < Runs; ++i) {
        const Times p = runOnce(program);
        const Times y = runOnce(yardstick);
        programCpu.push_back(p.cpuMs);
        programWall.push_back(p.wallMs);
        yardCpu.push_back(y.cpuMs);
        yardWall.push_back(y.wallMs);
    }
    const double pc = median(programCpu), yc = median(yardCpu);
    const double pw = median(programWall), yw = median(yardWall);
    std::printf("sheet from the command line (PNG): process time %.1f ms, wall %.1f ms (median of %d)\n", pc, pw, Runs);
    std::printf("one line of text saved as PNG:     process time %.1f ms, wall %.1f ms\n", yc, yw);
    std::printf("ratio: process time %.2f x (goal <= 1.30), wall %.2f x\n", pc / yc, pw / yw);
    return 0;
}
