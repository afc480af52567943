// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "windowframe.h"

#include <QGuiApplication>
#include <QWidget>
#include <cstdlib>
#include <memory>
#include <optional>

#include <xcb/xcb.h>

namespace {

// Works out where a top-level window and its frame sit on the screen by asking the X server over
// Qt's own connection. Each question sends a request and waits for its reply, which the caller
// must free, hence this deleter. The helpers return an empty optional on failure, and the public
// functions then use Qt's figures, the caller's fallback or no frame. Server values are device
// pixels and are divided by the window's pixel ratio before a public function returns them.
struct FreeReply
{
    void operator()(void *reply) const { std::free(reply); }
};
template<typename T>
using Reply = std::unique_ptr<T, FreeReply>;

xcb_connection_t *x11Connection()
{
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

// The X window of a shown top-level widget; none for a widget that has no
// native window yet (asking winId() would create one).
std::optional<xcb_window_t> x11Window(const QWidget *window)
{
    if (!window || !window->isWindow() || !window->testAttribute(Qt::WA_WState_Created) || !x11Connection())
        return std::nullopt;
    return xcb_window_t(window->internalWinId());
}

std::optional<QMargins> publishedExtents(xcb_connection_t *c, xcb_window_t w)
{
    static const char name[] = "_NET_FRAME_EXTENTS";
    // The 1 asks for the atom only if it already exists; if nobody has named it, no window can
    // carry the property. With a null error pointer xcb drops the error, so a failure shows only
    // as a null reply.
    Reply<xcb_intern_atom_reply_t> atom(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, sizeof name - 1, name), nullptr));
    if (!atom || atom->atom == XCB_ATOM_NONE)
        return std::nullopt;
    Reply<xcb_get_property_reply_t> prop(
        xcb_get_property_reply(c, xcb_get_property(c, 0, w, atom->atom, XCB_ATOM_CARDINAL, 0, 4), nullptr));
    // The request's 4 counts 32-bit units, so a complete value is 16 bytes; a shorter one would be
    // read past its end below.
    if (!prop || prop->type != XCB_ATOM_CARDINAL || prop->format != 32 || xcb_get_property_value_length(prop.get()) != 16)
        return std::nullopt;
    const auto *v = static_cast<const quint32 *>(xcb_get_property_value(prop.get()));
    // Published as left, right, top, bottom.
    return QMargins(int(v[0]), int(v[2]), int(v[1]), int(v[3]));
}

} // namespace

namespace WindowFrame {

namespace {

// The client area's box on the screen as the X server has it.
std::optional<QRect> clientOnScreen(const QWidget *window)
{
    const auto w = x11Window(window);
    if (!w || !window->isVisible())
        return std::nullopt;
    xcb_connection_t *c = x11Connection();
    Reply<xcb_get_geometry_reply_t> geometry(xcb_get_geometry_reply(c, xcb_get_geometry(c, *w), nullptr));
    if (!geometry)
        return std::nullopt;
    // The geometry's own x and y are relative to the parent, often the window manager's frame, so
    // the window's corner (0, 0) is translated to the root window instead.
    Reply<xcb_translate_coordinates_reply_t> origin(
        xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, *w, geometry->root, 0, 0), nullptr));
    if (!origin)
        return std::nullopt;
    // Qt works in device-independent pixels, the X server in device pixels.
    const qreal ratio = window->devicePixelRatioF();
    // Fractions are cut off: 101 device pixels at a ratio of 1.5 become 67.
    return QRect(QPoint(int(origin->dst_x / ratio), int(origin->dst_y / ratio)),
                 QSize(int(geometry->width / ratio), int(geometry->height / ratio)));
}

} // namespace

QRect outerBounds(const QWidget *window)
{
    if (!window)
        return {};
    const auto client = clientOnScreen(window);
    if (!client)
        return window->frameGeometry();
    // The second x11Window() has a value here, since clientOnScreen() has just succeeded with the
    // same window.
    const auto frame = publishedExtents(x11Connection(), *x11Window(window));
    return client->marginsAdded(frame.value_or(QMargins()) / window->devicePixelRatioF());
}

QPoint clientOrigin(const QWidget *window)
{
    if (!window)
        return {};
    const auto client = clientOnScreen(window);
    return client ? client->topLeft() : window->mapToGlobal(QPoint(0, 0));
}

QMargins extents(const QWidget *window, const QMargins &fallback)
{
    const auto w = x11Window(window);
    if (!w)
        return fallback;
    const auto frame = publishedExtents(x11Connection(), *w);
    return frame ? *frame / window->devicePixelRatioF() : fallback;
}

QPoint centredTopLeft(const QSize &outer, const QRect &desktop, const QRect &available)
{
    // On a desktop 1920 wide starting at 0, a window 2000 wide gets 959 - 1000 = -41, which the
    // next line raises to the available left edge.
    const QPoint centred = desktop.center() - QPoint(outer.width() / 2, outer.height() / 2);
    return QPoint(qMax(centred.x(), available.left()), qMax(centred.y(), available.top()));
}

} // namespace WindowFrame
