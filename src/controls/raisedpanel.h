// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QFrame>

// The preview window's panels: an ordinary raised panel with nothing added.
class RaisedPanel : public QFrame
{
    Q_OBJECT
public:
    explicit RaisedPanel(QWidget *parent = nullptr);
};
