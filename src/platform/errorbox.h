#pragma once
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

    // Runs a handler; any failure ends it and is shown in the error box.
    // Returns false when the handler failed.
    static bool guard(const std::function<void()> &handler);
};
