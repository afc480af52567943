/*
 * Turns exceptions thrown by a handler into one message, which goes to the recorder if one is set
 * and otherwise to a modal box.
 */
#include "errorbox.h"
#include "errors.h"

#include <QApplication>
#include <QMessageBox>

namespace {
ErrorBox::Recorder g_recorder;
}

void ErrorBox::show(const QString &message)
{
    if (g_recorder) {
        g_recorder(message);
        return;
    }
    QMessageBox box(QMessageBox::Critical, QApplication::applicationDisplayName(), message,
                    QMessageBox::Ok, QApplication::activeWindow());
    // Blocks until the user closes the box, so guard() returns false only after that.
    box.exec();
}

void ErrorBox::setRecorder(Recorder recorder)
{
    g_recorder = std::move(recorder);
}

bool ErrorBox::guard(const std::function<void()> &handler)
{
    try {
        handler();
        return true;
    } catch (const Exception &e) {
        show(e.message());
    } catch (const std::exception &e) {
        show(QString::fromUtf8(e.what()));
    }
    return false;
}
