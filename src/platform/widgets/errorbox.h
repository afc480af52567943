// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QList>
#include <QString>
#include <functional>

class QWidget;

// The application's standard error box. Handlers never show messages
// themselves: they throw, and guard() hands the message here. Tests install a
// recorder instead of the modal box.
class ErrorBox
{
public:
    using Recorder = std::function<void(const QString &message)>;

    static void show(const QString &message);
    static void setRecorder(Recorder recorder);   // empty function: the real box again

    // The error box with buttons to choose from (first offered: the default,
    // Enter), for a failure the user decides how to go on from. Stay: the
    // box was closed without a choice. With a recorder installed the message
    // is recorded and the next of setAnswers() is returned (Stay when none).
    enum class Choice { Retry, Overwrite, CloseWithoutSaving, Stay };
    static Choice ask(const QString &message, const QList<Choice> &offered);
    static void setAnswers(const QList<Choice> &answers);
    static QString buttonText(Choice choice);

    // Like guard(), but hands the failure's message to the caller instead
    // of showing it.
    static bool attempt(const std::function<void()> &handler, QString *message);

    // Runs a handler; any failure ends it and is shown in the error box.
    // Returns false when the handler failed.
    static bool guard(const std::function<void()> &handler);
};
