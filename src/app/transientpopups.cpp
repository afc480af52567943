// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "transientpopups.h"

#include <QApplication>
#include <QMoveEvent>
#include <QPointer>
#include <QResizeEvent>
#include <QWidget>

namespace {

// The application-wide filter also receives events of objects that are not widgets, so the type
// check must come before the cast.
bool isTransientPopup(const QObject *object)
{
    if (!object->isWidgetType())
        return false;
    const auto *w = static_cast<const QWidget *>(object);
    return w->isWindow() && (w->windowType() == Qt::Popup || w->windowType() == Qt::ToolTip);
}

bool anyPopupShown()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (const QWidget *w : windows)
        if (w->isVisible() && isTransientPopup(w))
            return true;
    return false;
}

} // namespace

TransientPopups &TransientPopups::instance()
{
    // The watcher is a child of the application object and dies with it. The QPointer then turns
    // null, and the next call makes a new watcher.
    static QPointer<TransientPopups> watcher;
    if (!watcher)
        watcher = new TransientPopups(QCoreApplication::instance());
    return *watcher;
}

TransientPopups::TransientPopups(QObject *parent) : QObject(parent)
{
    m_forget.setSingleShot(true);
    m_forget.setInterval(ForgetAfterMs);
    connect(&m_forget, &QTimer::timeout, this, [this] {
        // If another popup is still open, the region is kept; hiding that popup starts the timer
        // again.
        if (!anyPopupShown())
            m_covered = QRegion();
    });
    if (parent)
        parent->installEventFilter(this);
}

void TransientPopups::cover(const QRect &onScreen)
{
    m_covered += onScreen;
}

// The exposure must lie wholly within the covered region; one pixel outside makes it real and
// leaves the region as it was. After a popup covered columns 0 to 99, an exposure of 0 to 49
// returns true once, and 50 to 99 stay covered.
bool TransientPopups::restores(const QRegion &exposedOnScreen)
{
    if (exposedOnScreen.isEmpty() || m_covered.isEmpty())
        return false;
    if ((exposedOnScreen - m_covered).isEmpty()) {
        m_covered -= exposedOnScreen;
        return true;
    }
    return false;
}

// Returns false on every path, so the events it watches still reach their receivers.
bool TransientPopups::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Hide:
        break;
    default:
        return false;
    }
    if (!isTransientPopup(watched)) {
        // A window closing uncovers what lies beneath it for real, even
        // where a popup was before.
        if (event->type() == QEvent::Hide && watched->isWidgetType()
            && static_cast<QWidget *>(watched)->isWindow())
            m_covered -= static_cast<QWidget *>(watched)->frameGeometry();
        return false;
    }
    const auto *popup = static_cast<const QWidget *>(watched);
    cover(popup->geometry());
    // The popup already has its new geometry, so the place it left is rebuilt from the old
    // position or old size in the event.
    if (event->type() == QEvent::Move)
        cover(QRect(static_cast<QMoveEvent *>(event)->oldPos(), popup->size()));
    else if (event->type() == QEvent::Resize)
        cover(QRect(popup->pos(), static_cast<QResizeEvent *>(event)->oldSize()));
    // Starting a running timer restarts it, so the delay counts from the last popup hidden.
    if (event->type() == QEvent::Hide)
        m_forget.start();
    return false;
}
