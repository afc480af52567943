// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "filelock.h"
#include "safefile.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QThread>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <QCoreApplication>

FileLock::FileLock(const QString &path, int timeoutMs)
{
    const QByteArray name = QFile::encodeName(path + QStringLiteral(".lock"));
    // Read-only is enough for flock, so that another user's lock file (left
    // by root, say) still serves.
    m_fd = ::open(name.constData(), O_RDONLY | O_CREAT | O_CLOEXEC | O_NOCTTY | O_NOFOLLOW, 0644);
    if (m_fd < 0) {
        m_error = SafeFile::systemError(errno);
        return;
    }
    // Polled rather than blocking, so that a copy that hangs while holding
    // the lock cannot hang this one for ever.
    const QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        if (::flock(m_fd, LOCK_EX | LOCK_NB) == 0) {
            m_locked = true;
            return;
        }
        if (errno != EWOULDBLOCK && errno != EINTR) {
            m_error = SafeFile::systemError(errno);
            return;
        }
        if (deadline.hasExpired()) {
            m_error = QCoreApplication::translate("FileLock", "его блокировку держит другая копия программы");
            return;
        }
        QThread::msleep(10);
    }
}

FileLock::~FileLock()
{
    if (m_fd >= 0)
        ::close(m_fd);   // releases the lock
}
