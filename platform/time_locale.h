// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#pragma once

#include <string>

namespace platform {

// The name of the locale whose time and date formats the user chose, such as
// "de_DE.UTF-8"; "C" where none is chosen.
std::string timeLocaleName();

} // namespace platform
