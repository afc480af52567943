// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QByteArray>
#include <QString>
#include <optional>

// Files the user keeps are read within a bound and replaced whole or not at all. A buffered QSaveFile
// can report success after the disk filled up, so every write, the flush and
// the sync are checked before the new file takes the old one's name.
namespace SafeFile {

// What reading a path gives: its bytes, or why it could not be read.
struct Contents
{
    bool exists = false;
    QByteArray bytes;
    QString error;          // empty when read (or when it does not exist)
};

// Reads a regular file (or a link to one) of at most maxSize bytes. Never
// blocks: a FIFO, a device or a folder is refused before it is opened; a
// missing file is no error.
Contents read(const QString &path, qint64 maxSize);

// Writes bytes over path through a temporary file renamed into place. Only a regular file is ever replaced; through a
// link its target is. The file keeps its mode, its extended attributes and
// ACL (and, for root, its owner).
// Returns the system's reason when it failed; the old file is then untouched.
std::optional<QString> write(const QString &path, const QByteArray &bytes);

// The reasons in the words the program uses for them.
QString systemError(int code);
QString notRegularFile();
QString tooLarge(qint64 maxSize);

} // namespace SafeFile
