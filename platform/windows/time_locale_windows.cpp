// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#include "platform/time_locale.h"

#include "platform/windows/wide_string.h"

#include <windows.h>

namespace platform {

// Windows keeps one chosen locale for all formats, named as "cs-CZ".
std::string timeLocaleName()
{
    wchar_t name[LOCALE_NAME_MAX_LENGTH] = {};
    if (::GetUserDefaultLocaleName(name, LOCALE_NAME_MAX_LENGTH) <= 1)
        return "C";
    const std::string locale = narrow(name);
    return locale.empty() ? "C" : locale;
}

} // namespace platform
