// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#include "platform/time_locale.h"

#include <cstdlib>

namespace platform {

// The order in which the C library picks the locale of LC_TIME; a variable
// that is set but empty counts as not set.
std::string timeLocaleName()
{
    for (const char *variable : {"LC_ALL", "LC_TIME", "LANG"}) {
        const char *value = std::getenv(variable);
        if (value && *value)
            return value;
    }
    return "C";
}

} // namespace platform
