// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "safefile.h"

#include <QFile>
#include <QSaveFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <QCoreApplication>

namespace {

// Carries the extended attributes of the file at name (its ACL among them,
// as system.posix_acl_access) over to the new file open at fd. Best effort:
// an attribute the system will not set (security.* without the right) is
// left out rather than the save refused.
void copyAttributes(const QByteArray &name, int fd)
{
    ssize_t size = ::listxattr(name.constData(), nullptr, 0);
    if (size <= 0)
        return;
    QByteArray names(size, Qt::Uninitialized);
    size = ::listxattr(name.constData(), names.data(), size_t(names.size()));
    if (size <= 0)
        return;
    names.truncate(size);
    for (const QByteArray &attribute : names.split('\0')) {
        if (attribute.isEmpty())
            continue;
        const ssize_t length = ::getxattr(name.constData(), attribute.constData(), nullptr, 0);
        if (length < 0)
            continue;
        QByteArray value(length, Qt::Uninitialized);
        const ssize_t got = ::getxattr(name.constData(), attribute.constData(), value.data(), size_t(value.size()));
        if (got < 0)
            continue;
        [[maybe_unused]] const int set = ::fsetxattr(fd, attribute.constData(), value.constData(), size_t(got), 0);
    }
}

} // namespace

namespace SafeFile {

QString systemError(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}

QString notRegularFile()
{
    return QCoreApplication::translate("SafeFile", "это не обычный файл");
}

QString tooLarge(qint64 maxSize)
{
    return QCoreApplication::translate("SafeFile", "файл больше %n байт", nullptr, int(maxSize));
}

Contents read(const QString &path, qint64 maxSize)
{
    Contents out;
    if (path.isEmpty())
        return out;
    const QByteArray name = QFile::encodeName(path);
    struct stat info {};
    if (::stat(name.constData(), &info) != 0) {
        // No file (a dangling link, a missing folder) is the first start.
        if (errno != ENOENT && errno != ENOTDIR) {
            out.exists = true;
            out.error = systemError(errno);
        }
        return out;
    }
    out.exists = true;
    // Checked before opening: opening a FIFO waits for a writer, and opening
    // a device may act on it.
    if (!S_ISREG(info.st_mode)) {
        out.error = notRegularFile();
        return out;
    }
    if (info.st_size > maxSize) {
        out.error = tooLarge(maxSize);
        return out;
    }
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        out.error = systemError(errno);
        return out;
    }
    // It may have been swapped for something else since the check.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        out.error = notRegularFile();
        return out;
    }
    // Read one byte more than allowed so that a file that grew meanwhile is caught too.
    QByteArray bytes(qsizetype(qMin<qint64>(info.st_size, maxSize)) + 1, Qt::Uninitialized);
    qsizetype got = 0;
    for (;;) {
        if (got == bytes.size()) {
            if (bytes.size() > maxSize)
                break;
            bytes.resize(qMin<qsizetype>(bytes.size() * 2, maxSize + 1));
        }
        const ssize_t n = ::read(fd, bytes.data() + got, size_t(bytes.size() - got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            out.error = systemError(errno);
            ::close(fd);
            return out;
        }
        if (n == 0)
            break;
        got += n;
    }
    ::close(fd);
    if (got > maxSize) {
        out.error = tooLarge(maxSize);
        return out;
    }
    bytes.truncate(got);
    out.bytes = bytes;
    return out;
}

std::optional<QString> write(const QString &path, const QByteArray &bytes)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat before {};
    const bool existed = ::stat(name.constData(), &before) == 0;
    if (existed && !S_ISREG(before.st_mode))
        return notRegularFile();
    QSaveFile file(path);
    // Unbuffered: a buffered device may lose the error of its last flush.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return file.errorString();
    // Written by hand: Qt reports a write that stopped part way (the disk
    // filled up after some blocks) as "Unknown error"; the system says why.
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(file.handle(), bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            const QString reason = systemError(n < 0 ? errno : ENOSPC);
            file.cancelWriting();
            return reason;
        }
        done += n;
    }
    if (existed)
        copyAttributes(name, file.handle());
    // The data must be on the disk before the new name points at it; an
    // error here is the last chance to keep the old file.
    if (::fsync(file.handle()) != 0 && errno != EINVAL) {
        const QString reason = systemError(errno);
        file.cancelWriting();
        return reason;
    }
    if (!file.commit())
        return file.errorString();
    if (existed) {
        struct stat after {};
        if (::stat(name.constData(), &after) == 0) {
            if ((after.st_mode & 07777) != (before.st_mode & 07777))
                ::chmod(name.constData(), before.st_mode & 07777);
            if (::geteuid() == 0 && (after.st_uid != before.st_uid || after.st_gid != before.st_gid))
                if (::chown(name.constData(), before.st_uid, before.st_gid) != 0) {
                    // The file is written; only its owner could not be kept.
                }
        }
    }
    return std::nullopt;
}

} // namespace SafeFile
