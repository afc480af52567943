// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "errors.h"

// A command of the command line that cannot be done (a month or person that
// does not exist, settings that cannot be read, a file that cannot be
// written): exit status 1.
class ECommandError : public Exception
{
public:
    using Exception::Exception;
};

// A command line that asks for nothing sensible (an unknown option, a missing
// value, options that do not go together): exit status 2, with the usage.
class EUsageError : public Exception
{
public:
    using Exception::Exception;
};
