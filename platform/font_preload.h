// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#pragma once

#include <thread>

namespace platform {

// Loads the system's font configuration on a thread of its own. Made just
// before the toolkit, it loads while the toolkit connects to the display,
// which is mostly waiting, instead of after it, when the first font is asked
// for. On Debian that load (fontconfig reading its configuration and caches)
// is a good part of a start. Windows has nothing of the kind to load ahead.
class FontConfigurationPreload {
public:
    FontConfigurationPreload();
    ~FontConfigurationPreload() { waitUntilLoaded(); }
    FontConfigurationPreload(const FontConfigurationPreload &) = delete;
    FontConfigurationPreload &operator=(const FontConfigurationPreload &) = delete;

    // Returns once the load is over; call it before the first font is asked for.
    void waitUntilLoaded()
    {
        if (m_load.joinable())
            m_load.join();
    }

private:
    std::thread m_load;
};

} // namespace platform
