// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// One program run as a child to its end, its process time (user and system
// CPU) and wall time taken from the kernel; two commands run in turn, side by
// side, and the medians of their series. For the benchmarks that set a
// command beside its yardstick.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace ChildTimes {

struct Times
{
    double cpuMs = 0;
    double wallMs = 0;
};

// Runs args[0] with its arguments, its output thrown away (a path on standard
// output, Qt's notes on standard error: not ours to show); exits the
// benchmark when the child fails.
inline Times runOnce(const std::vector<std::string> &args)
{
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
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

inline double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// The medians of a command's runs, and of the per-round ratios to its yardstick.
struct SideBySide
{
    Times command;
    Times yardstick;
    double cpuRatio = 0;    // median over the rounds of command / yardstick
    double wallRatio = 0;
};

// One run of each first (the page cache and the font cache warm up), then
// `rounds` rounds of the command and its yardstick in turn, so that both
// meet the same load on the machine.
inline SideBySide sideBySide(const std::vector<std::string> &command, const std::vector<std::string> &yardstick,
                             int rounds)
{
    runOnce(command);
    runOnce(yardstick);
    std::vector<double> cCpu, cWall, yCpu, yWall, cpuRatios, wallRatios;
    for (int i = 0; i < rounds; ++i) {
        const Times c = runOnce(command);
        const Times y = runOnce(yardstick);
        cCpu.push_back(c.cpuMs);
        cWall.push_back(c.wallMs);
        yCpu.push_back(y.cpuMs);
        yWall.push_back(y.wallMs);
        cpuRatios.push_back(c.cpuMs / y.cpuMs);
        wallRatios.push_back(c.wallMs / y.wallMs);
    }
    return {{median(cCpu), median(cWall)}, {median(yCpu), median(yWall)}, median(cpuRatios), median(wallRatios)};
}

// The children's world: `ini` as the settings file under `configHome`, the
// off-screen platform, no display.
inline void useSettings(const std::string &configHome, const char *ini)
{
    const std::string folder = configHome + "/biorhythms";
    mkdir(configHome.c_str(), 0700);
    mkdir(folder.c_str(), 0700);
    FILE *file = std::fopen((folder + "/MY11.INI").c_str(), "w");
    if (!file || std::fputs(ini, file) < 0 || std::fclose(file) != 0) {
        std::fprintf(stderr, "cannot write the settings under %s\n", configHome.c_str());
        std::exit(1);
    }
    setenv("XDG_CONFIG_HOME", configHome.c_str(), 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
}

// One person, Иван Петров, born 15.06.1976, the simple algorithm.
inline constexpr const char *OnePerson =
    "[Kol_Vo]\ncount=1\nchecked=1\nline=0\n[alg]\nalgoritm_easy=1\nalgoritm_hard=0\n"
    "[Fio]\nBirth1=15.06.1976\nFIO1=Иван Петров\nBirth_year1=1976\n";

} // namespace ChildTimes
