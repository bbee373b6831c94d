// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#include "platform/font_preload.h"

#include <fontconfig/fontconfig.h>

#include <clocale>
#include <system_error>

#include <locale.h>

namespace platform {

namespace {

// The toolkit sets the program's locale while this runs, and fontconfig reads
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
    try {
        m_load = std::thread(loadFontConfiguration);
    } catch (const std::system_error &) {
        // Without a thread, the toolkit loads the configuration itself when
        // the first font is asked for.
    }
}

} // namespace platform
