// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The off-screen platform cannot shape windows and says so at every shape
// (the preview's opening animation shapes it a hundred times); tests that
// build the preview check the shapes on the widget's mask instead and keep
// that one warning quiet for as long as a QuietMasks lives.
#include <QLatin1String>
#include <QtGlobal>

class QuietMasks
{
public:
    QuietMasks() { previous() = qInstallMessageHandler(&QuietMasks::handle); }
    ~QuietMasks() { qInstallMessageHandler(previous()); }
    QuietMasks(const QuietMasks &) = delete;
    QuietMasks &operator=(const QuietMasks &) = delete;

private:
    static QtMessageHandler &previous()
    {
        static QtMessageHandler handler = nullptr;
        return handler;
    }
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        if (message.contains(QLatin1String("does not support setting window masks")))
            return;
        previous()(type, context, message);
    }
};
