// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "standardstreams.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

// The reason in the system's words, or errno's number when it has none.
std::optional<QString> writeAll(int fd, const QByteArray &bytes)
{
    const char *data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, data, size_t(left));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return QString::fromLocal8Bit(std::strerror(errno));
        }
        data += n;
        left -= n;
    }
    return std::nullopt;
}

} // namespace

namespace StandardStreams {

void holdClosedDescriptors()
{
    for (int fd = 0; fd <= 2; ++fd) {
        if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF)
            continue;
        const int null = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
        if (null < 0)
            continue;
        if (null != fd) {
            // dup2 clears close-on-exec: the copy stays for programs started later.
            ::dup2(null, fd);
            ::close(null);
        } else {
            ::fcntl(fd, F_SETFD, 0);
        }
    }
}

std::optional<QString> writeOut(const QString &text)
{
    return writeAll(STDOUT_FILENO, text.toUtf8());
}

std::optional<QString> writeOut(const QByteArray &bytes)
{
    return writeAll(STDOUT_FILENO, bytes);
}

void writeErr(const QString &text)
{
    writeAll(STDERR_FILENO, text.toUtf8());
}

} // namespace StandardStreams
