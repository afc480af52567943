// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "commands.h"
#include "program.h"
#include "rounding.h"
#include "standardstreams.h"

int main(int argc, char **argv)
{
    // Before anything opens a file.
    StandardStreams::holdClosedDescriptors();
    useHalfToEvenRounding();
    // Without arguments the window; with them a command of the command line.
    if (argc > 1)
        return Commands::run(argc, argv);
    return Program::run(argc, argv);
}
