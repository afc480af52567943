// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "windowsystem.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

namespace {

xcb_connection_t *x11Connection()
{
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

// Sets the class on each top-level window as it is shown: Qt has made the
// X window by then but maps it only after the show event.
class WindowClassSetter : public QObject
{
public:
    WindowClassSetter(const QByteArray &name, QObject *parent)
        : QObject(parent), m_value(name + '\0' + name + '\0')
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            const auto *widget = static_cast<QWidget *>(watched);
            xcb_connection_t *c = x11Connection();
            if (c && widget->isWindow() && widget->internalWinId())
                xcb_change_property(c, XCB_PROP_MODE_REPLACE, xcb_window_t(widget->internalWinId()),
                                    XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 8, uint32_t(m_value.size()),
                                    m_value.constData());
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QByteArray m_value;
};

} // namespace

namespace WindowSystem {

void flush()
{
    if (xcb_connection_t *connection = x11Connection())
        xcb_flush(connection);
}

void setWindowClass(const QByteArray &name)
{
    if (!qApp || !x11Connection())
        return;
    qApp->installEventFilter(new WindowClassSetter(name, qApp));
}

bool masksShapeWindows()
{
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

} // namespace WindowSystem
