// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "raisedpanel.h"
#include "syscolors.h"

RaisedPanel::RaisedPanel(QWidget *parent) : QFrame(parent)
{
    // A panel as the classic toolkit builds one: a one-pixel raised bevel.
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
    // Opaque in the button-face colour, whatever colour the window has.
    QPalette face = palette();
    face.setColor(QPalette::Window, SysColor::btnFace());
    face.setColor(QPalette::WindowText, SysColor::btnText());
    setPalette(face);
    setAutoFillBackground(true);
}
