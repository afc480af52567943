// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "syscolors.h"

#include <QGuiApplication>
#include <QPalette>

namespace SysColor {

static QColor role(QPalette::ColorRole r, QColor fallback)
{
    if (!qGuiApp)
        return fallback;
    return QGuiApplication::palette().color(QPalette::Active, r);
}

QColor infoBk() { return role(QPalette::ToolTipBase, QColor(255, 255, 225)); }
QColor btnFace() { return role(QPalette::Button, QColor(240, 240, 240)); }
QColor btnShadow() { return role(QPalette::Dark, QColor(160, 160, 160)); }
QColor windowText() { return role(QPalette::WindowText, QColor(0, 0, 0)); }

} // namespace SysColor
