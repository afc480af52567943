// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QByteArray>
#include <QString>
#include <optional>

// Standard output and error of the commands, written straight to their file
// descriptors so that every error is seen: a full disk, a closed pipe or a
// closed descriptor makes the command fail instead of ending as if done.
namespace StandardStreams {

// A descriptor 0, 1 or 2 the caller closed (">&-") would be taken by the
// next file the program opens, and what is meant for standard output would
// land in that file. Each closed one is held by /dev/null, opened for reading
// only, so that output to it fails as output to a closed one does. Call it
// first, before anything opens a file.
void holdClosedDescriptors();

// Writes all of the text to standard output; the system's reason when it
// could not.
std::optional<QString> writeOut(const QString &text);
std::optional<QString> writeOut(const QByteArray &bytes);

// Writes to standard error; nothing is left to report a failure to.
void writeErr(const QString &text);

} // namespace StandardStreams
