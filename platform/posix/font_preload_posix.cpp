// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#include "platform/font_preload.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <string_view>
#include <system_error>

#include <locale.h>
#include <unistd.h>

namespace platform {

namespace {

// While the toolkit starts, it takes variables out of the environment (the xcb
// plugin the launcher's startup notice, libwayland the socket the compositor
// handed over; the launcher's Wayland activation token may go the same way),
// as fontconfig reads the environment on the other thread. Taking a variable
// out moves every later one down a place, so a reading at that moment could
// pass over one of them. Put last beforehand, while the program has one
// thread, they have nothing after them to move.
bool isTakenAtStart(std::string_view entry)
{
    for (const std::string_view name : {"DESKTOP_STARTUP_ID=", "WAYLAND_SOCKET=", "XDG_ACTIVATION_TOKEN="})
        if (entry.starts_with(name))
            return true;
    return false;
}

void putVariablesTakenAtStartLast()
{
    if (environ == nullptr)
        return;
    char **end = environ;
    while (*end != nullptr)
        ++end;
    std::stable_partition(environ, end, [](const char *entry) { return !isTakenAtStart(entry); });
}

// The toolkit also sets the program's locale meanwhile, and fontconfig reads
// the numbers of its configuration through the locale's decimal point. In a
// locale of this thread's own, the toolkit's setlocale cannot change the
// decimal point in the middle of a number.
void loadFontConfiguration()
{
    const locale_t ownLocale = ::newlocale(LC_ALL_MASK, "C", locale_t{});
    if (ownLocale != locale_t{})
        ::uselocale(ownLocale);
    ::FcInit();
    if (ownLocale != locale_t{}) {
        ::uselocale(LC_GLOBAL_LOCALE);
        ::freelocale(ownLocale);
    }
}

} // namespace

FontConfigurationPreload::FontConfigurationPreload()
{
    putVariablesTakenAtStartLast();
    try {
        m_load = std::thread(loadFontConfiguration);
    } catch (const std::system_error &) {
        // Without a thread, the toolkit loads the configuration itself when
        // the first font is asked for.
    }
}

} // namespace platform
