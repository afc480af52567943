// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The built program run as a command, the way a script runs it: no display,
// no platform chosen, its settings in a folder of the test's own.
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <functional>

namespace ProgramRun {

struct Result
{
    int code = -1;      // -1: it did not end, or ended by a signal
    QString out;
    QString err;
};

// The test's own environment without a display, with XDG_CONFIG_HOME at
// configHome, and `extra` on top.
inline QProcessEnvironment environment(const QString &configHome, const QProcessEnvironment &extra = {})
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("DISPLAY");
    env.remove("WAYLAND_DISPLAY");
    env.remove("QT_QPA_PLATFORM");
    env.insert("XDG_CONFIG_HOME", configHome);
    env.insert(extra);
    return env;
}

// setup: what else the process gets before it starts (its standard streams).
inline Result run(const QString &program, const QStringList &args, const QString &configHome,
                  const QString &workDir, const QProcessEnvironment &extra = {},
                  const std::function<void(QProcess &)> &setup = {})
{
    QProcess p;
    if (setup)
        setup(p);
    p.setProcessEnvironment(environment(configHome, extra));
    p.setWorkingDirectory(workDir);
    p.start(program, args);
    Result r;
    if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit)
        return r;
    r.code = p.exitCode();
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

} // namespace ProgramRun
