// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "safefile.h"

#include <QFile>
#include <QSaveFile>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace SafeFile {

QString systemError(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}

QString notRegularFile()
{
    return QStringLiteral("not a regular file");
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
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return reason;
    }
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
