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

// The toolkit takes the launcher's startup notice out of the environment while
// it connects to the display, as fontconfig reads the environment on the other
// thread. Taking a variable out moves every later one down a place, so a
// reading at that moment could pass over one of them. Put last beforehand,
// while the program has one thread, the notice has nothing after it to move.
void putStartupNoticeLast()
{
    char **end = environ;
    while (*end != nullptr)
        ++end;
    std::stable_partition(
        environ, end, [](const char *entry) { return !std::string_view(entry).starts_with("DESKTOP_STARTUP_ID="); });
}

// The toolkit also sets the program's locale meanwhile, and fontconfig reads
// the numbers of its configuration through the locale's decimal point. So the
// load reads them in a locale of its own thread, which nothing changes;
// fontconfig reads numbers alike in every locale.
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
    putStartupNoticeLast();
    try {
        m_load = std::thread(loadFontConfiguration);
    } catch (const std::system_error &) {
        // Without a thread, the toolkit loads the configuration itself when
        // the first font is asked for.
    }
}

} // namespace platform
