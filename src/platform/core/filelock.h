// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QString>

// An exclusive lock for a file that several copies of the program share:
// an advisory lock (flock) on "<file>.lock" beside it, so that one copy's
// "read again, compare, write" is never interleaved with another's. The
// kernel releases it when the process ends, however it ends; the lock file
// itself stays, empty. Held while the object lives.
class FileLock
{
public:
    // Waits up to timeoutMs for a lock another copy holds. A lock file that
    // cannot be made (no folder, no right to write there) gives no lock and
    // no wait: writing the file itself will then say why it fails.
    explicit FileLock(const QString &path, int timeoutMs = 10000);
    ~FileLock();
    FileLock(const FileLock &) = delete;
    FileLock &operator=(const FileLock &) = delete;

    bool locked() const { return m_locked; }
    // True when the lock file is there but another copy kept the lock for
    // the whole wait.
    bool busy() const { return m_fd >= 0 && !m_locked; }
    // Why there is no lock; empty when locked.
    const QString &error() const { return m_error; }

private:
    int m_fd = -1;
    bool m_locked = false;
    QString m_error;
};
