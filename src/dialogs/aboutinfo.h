// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QString>
#include <QCoreApplication>

// What the about box says and where its link leads: the one place to change
// them. Each line must stay inside the ellipse; the tests check that it does.
struct AboutInfo
{
    // A place-and-year line, an empty line, the programmers' credit (broken
    // in two to fit the ellipse).
    static QString creditText()
    {
        return QCoreApplication::translate("AboutBox", "Москва, 2026\n\nПрограммирование:\nкоманда «Биоритмы»");
    }
    // Shown in the red contact line and used for the mail link.
    static QString contactAddress() { return QStringLiteral("biorhythms@example.org"); }
    // The messenger service and the account.
    static QString messengerLine() { return QStringLiteral("Matrix: @bio:example.org"); }
};
