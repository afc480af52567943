// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QObject>
#include <QRegion>
#include <QTimer>

// Keeps track of where the application's transient popups (menus, drop-down
// lists, the calendar of a date control, tooltips) have been on the screen.
// Closing one of them uncovers the window beneath, but that is no repaint of
// it: the platform restores what a transient popup covered. A window that
// is told its surface was exposed asks here whether a popup explains it.
class TransientPopups : public QObject
{
    Q_OBJECT
public:
    // The one watcher of the application, made on first use.
    static TransientPopups &instance();

    // Whether the exposed part of the screen (global coordinates) is only
    // what transient popups covered and gave back. That part counts once:
    // an exposure of the same place later is a real one.
    bool restores(const QRegion &exposedOnScreen);

    // How long after the last popup closed its place still counts; the
    // window system reports the exposure long before.
    static constexpr int ForgetAfterMs = 2000;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit TransientPopups(QObject *parent);
    void cover(const QRect &onScreen);

    QRegion m_covered;
    QTimer m_forget;
};
