// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QObject>
#include <functional>

class QSocketNotifier;

// The end of the desktop session. SIGTERM and SIGHUP (what a session sends
// at logout) run the save given, without any dialog, and end the program
// with status 0; Qt's session-management request (commitDataRequest) runs
// the same save and leaves the ending to the session. The signal handler only
// writes to a pipe; the save runs in the event loop.
class SessionEnd : public QObject
{
    Q_OBJECT
public:
    explicit SessionEnd(std::function<void()> save, QObject *parent = nullptr);
    ~SessionEnd() override;

private:
    void signalArrived();

    std::function<void()> m_save;
    QSocketNotifier *m_notifier = nullptr;
};
