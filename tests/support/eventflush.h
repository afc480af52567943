// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Before checking that something did not happen: run what is already queued
// instead of sleeping, which passes whenever the event has not come yet.
#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QObject>

namespace EventFlush {

// Delivers the posted events (the repaints widgets asked for, queued calls)
// and what the window system has handed over, then what those posted.
inline void flush()
{
    // A handler may post an event whose handler posts one more.
    for (int round = 0; round < 3; ++round) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
}

// Counts the events of one type that reach an object, so that a test can
// wait for the one that would make the difference.
class EventCounter : public QObject
{
public:
    EventCounter(QObject *watched, QEvent::Type type) : m_type(type) { watched->installEventFilter(this); }
    int count() const { return m_count; }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == m_type)
            ++m_count;
        return false;
    }

private:
    QEvent::Type m_type;
    int m_count = 0;
};

} // namespace EventFlush
