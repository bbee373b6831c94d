// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#include "platform/font_preload.h"

namespace platform {

// Windows' fonts are the system's own, with no configuration to load.
FontConfigurationPreload::FontConfigurationPreload() = default;

} // namespace platform
