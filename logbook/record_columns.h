// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#pragma once

#include <array>
#include <string>
#include <string_view>

namespace logbook {

// The columns of the year's record lines in every export: a line's month,
// then its fields.
inline constexpr std::array<std::string_view, 7> recordColumnHeadings{
    "Měsíc", "Den", "Čas", "Teplota (°C)", "Srážky (mm)", "Počasí", "Poznámky",
};

// What an export says in place of the lines of month `month` (1 to 12),
// whose file could not be read.
std::string unreadMonthLinesText(int month);

} // namespace logbook
