// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

// The print service (the CUPS scheduler) as the printing library finds it:
// the server named by CUPS_SERVER, else by ServerName in ~/.cups/client.conf
// or /etc/cups/client.conf, else the local scheduler's socket, else port 631
// of this machine. Tells "no printer" apart from "no print service to ask".
namespace PrintService {

// "host", "host:port" or the path of a local socket.
QString serverAddress();

// Whether a connection to the server can be opened (within two seconds).
bool reachable();

} // namespace PrintService
