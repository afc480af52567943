// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A real, tiny file system that a test can fill up: a tmpfs mounted in a
// temporary folder (needs root, as in CI) and unmounted when the test ends.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <sys/mount.h>

class TinyDisk
{
public:
    explicit TinyDisk(int kib)
    {
        m_path = m_dir.filePath(QStringLiteral("tiny"));
        QDir().mkpath(m_path);
        const QByteArray options = "size=" + QByteArray::number(kib) + 'k';
        if (::mount("tmpfs", QFile::encodeName(m_path).constData(), "tmpfs", 0, options.constData()) == 0)
            m_mounted = true;
        else
            m_error = QStringLiteral("cannot mount a tmpfs here (%1); the full-disk test needs root")
                          .arg(QString::fromLocal8Bit(std::strerror(errno)));
    }
    ~TinyDisk()
    {
        if (m_mounted)
            ::umount2(QFile::encodeName(m_path).constData(), MNT_DETACH);
    }
    TinyDisk(const TinyDisk &) = delete;
    TinyDisk &operator=(const TinyDisk &) = delete;

    bool mounted() const { return m_mounted; }
    const QString &error() const { return m_error; }   // why it is not mounted
    const QString &path() const { return m_path; }

    // Fills what is left with a file of its own, so that the next write fails.
    void fill() const
    {
        QFile filler(m_path + QStringLiteral("/filler"));
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return;
        const QByteArray block(1024, 'x');
        while (filler.write(block) == block.size()) {
        }
    }

private:
    QTemporaryDir m_dir;
    QString m_path;
    QString m_error;
    bool m_mounted = false;
};
