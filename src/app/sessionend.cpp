// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sessionend.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QSessionManager>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Termination signals travel as bytes through this pipe to a socket notifier, which calls
// signalArrived to save and quit. A handler gets no object pointer, so the pipe is global and one
// SessionEnd may live at a time; -1 means no pipe. The application object must exist first, or the
// session request is not connected.
int g_pipe[2] = {-1, -1};

void onSignal(int number)
{
    // write may change errno, which the interrupted code may be about to read.
    const int saved = errno;
    const char byte = char(number);
    // Non-blocking: a pipe full of signals already says enough.
    [[maybe_unused]] const ssize_t written = ::write(g_pipe[1], &byte, 1);
    errno = saved;
}

constexpr int endingSignals[] = {SIGTERM, SIGHUP};

} // namespace

SessionEnd::SessionEnd(std::function<void()> save, QObject *parent)
    : QObject(parent)
    , m_save(std::move(save))
{
    if (auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        connect(app, &QGuiApplication::commitDataRequest, this, [this](QSessionManager &) { m_save(); });

    if (::pipe2(g_pipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        g_pipe[0] = g_pipe[1] = -1;
        // The signals keep their previous handling.
        return;
    }
    m_notifier = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &SessionEnd::signalArrived);
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int number : endingSignals)
        ::sigaction(number, &action, nullptr);
}

SessionEnd::~SessionEnd()
{
    if (g_pipe[0] < 0)
        return;
    // Reset before the pipe closes, so a late signal cannot write to a closed or reused
    // descriptor.
    for (const int number : endingSignals)
        ::signal(number, SIG_DFL);
    delete m_notifier;
    ::close(g_pipe[0]);
    ::close(g_pipe[1]);
    g_pipe[0] = g_pipe[1] = -1;
}

void SessionEnd::signalArrived()
{
    char bytes[64];
    // The empty non-blocking pipe returns -1 and ends the loop; signals queued together cause one
    // save.
    while (::read(g_pipe[0], bytes, sizeof bytes) > 0) {
    }
    m_save();
    QCoreApplication::exit(0);
}
