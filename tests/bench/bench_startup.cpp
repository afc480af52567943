// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Start-up and idle benchmark on a virtual X server: the time from starting
// the program to its first painted main window and its resident memory then,
// against the same for the smallest Qt window (bench_startup_hello) started
// just before it, in rounds; and the processor time the program uses over 10
// idle seconds.
//
// Targets: start within 1.2 times and memory within 1.25 times the minimal
// window's, as medians of the rounds' ratios; idle below 1 % of one core.
// For reading the figures, each round also starts the minimal window with one
// label in the program's typeface (bench_startup_label): what showing any
// text costs, whoever shows it. It has no target.
// Needs Xvfb, openbox and dbus-daemon (scripts/setup.sh installs them).
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <csignal>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

struct Rgb
{
    int r, g, b;
    bool operator==(const Rgb &o) const { return r == o.r && g == o.g && b == o.b; }
};

struct Probe
{
    int x, y;
    Rgb colour;
};

pid_t spawn(const std::vector<std::string> &args, const std::vector<std::string> &env, int keepFd = -1)
{
    const pid_t pid = fork();
    if (pid < 0) {
        std::perror("fork");
        std::exit(1);
    }
    if (pid == 0) {
        for (const std::string &e : env)
            putenv(strdup(e.c_str()));
        const int null = open("/dev/null", O_RDWR);
        dup2(null, 0);
        dup2(null, 1);
        dup2(null, 2);
        for (int fd = 3; fd < 256; ++fd)
            if (fd != keepFd)
                close(fd);
        std::vector<char *> argv;
        for (const std::string &a : args)
            argv.push_back(const_cast<char *>(a.c_str()));
        argv.push_back(nullptr);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    return pid;
}

void stop(pid_t pid)
{
    if (pid <= 0)
        return;
    kill(pid, SIGTERM);
    for (int i = 0; i < 50; ++i) {
        if (waitpid(pid, nullptr, WNOHANG) == pid)
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

long windowPid(Display *dpy, Window w)
{
    static const Atom pidAtom = XInternAtom(dpy, "_NET_WM_PID", False);
    Atom type;
    int format;
    unsigned long n, after;
    unsigned char *data = nullptr;
    long pid = -1;
    if (XGetWindowProperty(dpy, w, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &n, &after, &data) == Success
        && data && n == 1)
        pid = *reinterpret_cast<long *>(data);
    if (data)
        XFree(data);
    return pid;
}

// The program's viewable top-level window: a child of the root or of a
// window manager's frame whose _NET_WM_PID is the program's. (Walking the
// tree rather than the manager's client list also finds a window mapped
// before the manager took charge.)
std::optional<Window> findWindow(Display *dpy, pid_t pid, Window parent = 0, int depth = 0)
{
    if (!parent)
        parent = DefaultRootWindow(dpy);
    Window root, up, *children = nullptr;
    unsigned int n = 0;
    if (!XQueryTree(dpy, parent, &root, &up, &children, &n))
        return std::nullopt;
    std::optional<Window> found;
    for (unsigned int i = 0; i < n && !found; ++i) {
        if (windowPid(dpy, children[i]) == pid) {
            XWindowAttributes attr;
            if (XGetWindowAttributes(dpy, children[i], &attr) && attr.map_state == IsViewable)
                found = children[i];
        } else if (depth < 2) {
            found = findWindow(dpy, pid, children[i], depth + 1);
        }
    }
    if (children)
        XFree(children);
    return found;
}

bool probesHold(Display *dpy, Window w, const std::vector<Probe> &probes)
{
    for (const Probe &p : probes) {
        XImage *image = XGetImage(dpy, w, p.x, p.y, 1, 1, AllPlanes, ZPixmap);
        if (!image)
            return false;
        const unsigned long v = XGetPixel(image, 0, 0);
        XDestroyImage(image);
        const Rgb got{int((v >> 16) & 0xff), int((v >> 8) & 0xff), int(v & 0xff)};
        if (!(got == p.colour))
            return false;
    }
    return true;
}

int ignoreXErrors(Display *, XErrorEvent *)
{
    return 0;   // a window may go away between listing and probing it
}

struct Started
{
    pid_t pid;
    double seconds;
};

// Resident memory of a process in MiB (VmRSS), or -1 when it cannot be read.
double residentMiB(pid_t pid)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stod(line.substr(6)) / 1024.0;   // given in kB
    return -1;
}

// Starts a program and waits until its window shows the probe colours.
std::optional<Started> startAndWait(Display *dpy, const std::string &program, const std::vector<std::string> &env,
                                    const std::vector<Probe> &probes)
{
    const auto t0 = Clock::now();
    const pid_t pid = spawn({program}, env);
    const auto deadline = t0 + std::chrono::seconds(30);
    while (Clock::now() < deadline) {
        if (waitpid(pid, nullptr, WNOHANG) == pid) {
            std::fprintf(stderr, "%s ended before its window showed\n", program.c_str());
            return std::nullopt;
        }
        if (const auto w = findWindow(dpy, pid); w && probesHold(dpy, *w, probes))
            return Started{pid, std::chrono::duration<double>(Clock::now() - t0).count()};
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    std::fprintf(stderr, "%s showed no painted window within 30 s", program.c_str());
    if (const auto w = findWindow(dpy, pid)) {
        for (const Probe &p : probes) {
            XImage *image = XGetImage(dpy, *w, p.x, p.y, 1, 1, AllPlanes, ZPixmap);
            if (image) {
                std::fprintf(stderr, "; (%d, %d) is #%06lx", p.x, p.y, XGetPixel(image, 0, 0) & 0xffffff);
                XDestroyImage(image);
            }
        }
    } else {
        std::fprintf(stderr, "; no viewable window of it was listed");
    }
    std::fprintf(stderr, "\n");
    stop(pid);
    return std::nullopt;
}

double cpuSeconds(pid_t pid)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    std::getline(in, line);
    // Fields after the command name, which is in parentheses and may hold blanks.
    std::istringstream rest(line.substr(line.rfind(')') + 2));
    std::string field;
    unsigned long long utime = 0, stime = 0;
    for (int i = 3; i <= 15 && rest >> field; ++i) {
        if (i == 14)
            utime = std::stoull(field);
        if (i == 15)
            stime = std::stoull(field);
    }
    return double(utime + stime) / double(sysconf(_SC_CLK_TCK));
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

// One line from a pipe the other end of which a child writes; the pipe is
// closed afterwards.
std::string readLine(int fd)
{
    std::string line;
    char c;
    while (read(fd, &c, 1) == 1 && c != '\n')
        line += c;
    close(fd);
    return line;
}

std::string makeTempDir()
{
    char pattern[] = "/tmp/bench_startup.XXXXXX";
    const char *dir = mkdtemp(pattern);
    if (!dir) {
        std::perror("mkdtemp");
        std::exit(1);
    }
    return dir;
}

} // namespace

int main(int argc, char **argv)
{
    const std::string program = argc > 1 ? argv[1] : BIORHYTHMS_PROGRAM;
    const std::string hello = argc > 2 ? argv[2] : HELLO_PROGRAM;
    const std::string label = argc > 3 ? argv[3] : LABEL_PROGRAM;
    constexpr int Rounds = 11;
    constexpr int IdleSeconds = 10;
    // Memory is read this long after the window shows, once the start has settled.
    constexpr auto SettleForMemory = std::chrono::milliseconds(500);

    // The X server picks a free display and writes its number to the pipe.
    int fds[2];
    if (pipe(fds) != 0) {
        std::perror("pipe");
        return 1;
    }
    const pid_t xvfb = spawn({"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", "1280x1024x24", "-dpi",
                              "96", "-nolisten", "tcp"}, {}, fds[1]);
    close(fds[1]);
    const std::string number = readLine(fds[0]);
    if (number.empty()) {
        std::fprintf(stderr, "Xvfb did not start (is it installed? scripts/setup.sh)\n");
        stop(xvfb);
        return 1;
    }
    const std::string display = ":" + number;
    Display *dpy = XOpenDisplay(display.c_str());
    if (!dpy) {
        std::fprintf(stderr, "cannot open display %s\n", display.c_str());
        stop(xvfb);
        return 1;
    }
    XSetErrorHandler(ignoreXErrors);
    // Openbox names itself on the root window before it has finished
    // starting, and a window mapped in between was now and then never shown;
    // it runs the --startup command once it is ready.
    const std::string config = makeTempDir();
    const std::string ready = config + "/openbox.ready";
    const pid_t wm = spawn({"openbox", "--sm-disable", "--startup", "touch '" + ready + "'"}, {"DISPLAY=" + display});
    {
        const auto deadline = Clock::now() + std::chrono::seconds(10);
        while (access(ready.c_str(), F_OK) != 0) {
            if (Clock::now() > deadline) {
                std::fprintf(stderr, "openbox did not start\n");
                stop(wm);
                stop(xvfb);
                return 1;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }

    // A session bus, as a desktop has one: without it every Qt program runs
    // dbus-launch to look for one, which made the starts vary by tens of
    // milliseconds.
    int busFds[2];
    if (pipe(busFds) != 0) {
        std::perror("pipe");
        return 1;
    }
    const pid_t bus = spawn({"dbus-daemon", "--session", "--nofork", "--nopidfile",
                             "--print-address=" + std::to_string(busFds[1])}, {}, busFds[1]);
    close(busFds[1]);
    const std::string busAddress = readLine(busFds[0]);
    if (busAddress.empty()) {
        std::fprintf(stderr, "dbus-daemon did not start (scripts/setup.sh installs it)\n");
        stop(bus);
        stop(wm);
        stop(xvfb);
        return 1;
    }

    const std::vector<std::string> env = {"DISPLAY=" + display, "QT_QPA_PLATFORM=xcb", "LC_ALL=C.UTF-8",
                                          "XDG_CONFIG_HOME=" + config, "DBUS_SESSION_BUS_ADDRESS=" + busAddress};
    // The hello window paints itself in tooltip yellow; the main window is
    // painted once its chart shows the centre line and a red tick on it (the
    // label window paints those two pixels too).
    const std::vector<Probe> helloProbes = {{10, 10, {255, 255, 225}}, {340, 270, {255, 255, 225}}};
    const std::vector<Probe> mainProbes = {{175, 26, {0, 0, 0}}, {173, 21, {255, 0, 0}}};

    // Each program's starts; the ratios are to the minimal window's start in
    // the same round.
    struct Series
    {
        std::vector<double> times, memory, timeRatios, memoryRatios;
    };
    Series hellos, labels, mains;
    // Starts one program, waits for its window and reads its memory once the
    // start has settled; false when it showed no painted window.
    const auto measure = [&](const std::string &which, const std::vector<Probe> &probes, Series &series) {
        const auto s = startAndWait(dpy, which, env, probes);
        if (!s)
            return false;
        series.times.push_back(s->seconds);
        std::this_thread::sleep_for(SettleForMemory);
        series.memory.push_back(residentMiB(s->pid));
        stop(s->pid);
        series.timeRatios.push_back(series.times.back() / hellos.times.back());
        series.memoryRatios.push_back(series.memory.back() / hellos.memory.back());
        return true;
    };
    bool ok = true;
    // In turn, so that a slow moment of the machine hits all three alike.
    for (int round = 0; round < Rounds && ok; ++round)
        ok = measure(hello, helloProbes, hellos) && measure(label, mainProbes, labels)
             && measure(program, mainProbes, mains);

    double idlePercent = -1;
    double startCpu = -1;
    if (ok) {
        if (auto s = startAndWait(dpy, program, env, mainProbes)) {
            std::this_thread::sleep_for(std::chrono::seconds(1));   // let the start settle
            const double before = cpuSeconds(s->pid);
            startCpu = before;
            const auto t0 = Clock::now();
            std::this_thread::sleep_for(std::chrono::seconds(IdleSeconds));
            const double after = cpuSeconds(s->pid);
            const double wall = std::chrono::duration<double>(Clock::now() - t0).count();
            idlePercent = (after - before) / wall * 100.0;
            stop(s->pid);
        } else {
            ok = false;
        }
    }

    XCloseDisplay(dpy);
    stop(bus);
    stop(wm);
    stop(xvfb);
    std::string cleanup = "rm -rf '" + config + "'";
    if (std::system(cleanup.c_str()) != 0)
        std::fprintf(stderr, "could not remove %s\n", config.c_str());
    if (!ok)
        return 1;

    const double timeRatio = median(mains.timeRatios), memoryRatio = median(mains.memoryRatios);
    std::printf("start to first painted window, median of %d rounds:\n", Rounds);
    std::printf("  minimal Qt window  %7.1f ms\n", median(hellos.times) * 1000);
    std::printf("  with one label     %7.1f ms   (%.2f x the minimal window; no target)\n",
                median(labels.times) * 1000, median(labels.timeRatios));
    std::printf("  biorhythms         %7.1f ms   (%.2f x the minimal window in the same round; target <= 1.20: %s)\n",
                median(mains.times) * 1000, timeRatio, timeRatio <= 1.2 ? "met" : "MISSED");
    std::printf("resident memory %.1f s after the first painted window, median of %d rounds:\n",
                std::chrono::duration<double>(SettleForMemory).count(), Rounds);
    std::printf("  minimal Qt window  %7.1f MiB\n", median(hellos.memory));
    std::printf("  with one label     %7.1f MiB   (%.2f x the minimal window; no target)\n", median(labels.memory),
                median(labels.memoryRatios));
    std::printf("  biorhythms         %7.1f MiB   (%.2f x the minimal window in the same round; target <= 1.25: %s)\n",
                median(mains.memory), memoryRatio, memoryRatio <= 1.25 ? "met" : "MISSED");
    std::printf("processor time of the start and its first second: %.2f s\n", startCpu);
    std::printf("idle processor use over %d s: %.2f %% of one core (target < 1 %%: %s)\n", IdleSeconds, idlePercent,
                idlePercent < 1.0 ? "met" : "MISSED");
    return 0;
}
