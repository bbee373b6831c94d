// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#pragma once

#include <array>
#include <string>
#include <string_view>

namespace logbook {

// The six entry fields as typed, in UTF-8: day, time, temperature,
// precipitation, weather, notes.
using RecordFields = std::array<std::string_view, 6>;

// What a record line puts after each field but the notes; after the day comes
// the month's date suffix and then `afterDate`. Reading a line back follows
// the same layout.
namespace record_layout {
inline constexpr std::string_view afterDate = "     ";
inline constexpr std::string_view afterTime = "         ";
inline constexpr std::string_view afterTemperature = "\u00B0C       ";
inline constexpr std::string_view afterPrecipitation = "mm       ";
inline constexpr std::string_view afterWeather = "       ";
} // namespace record_layout

// One record line for month `month` (1 to 12). Fields go in as typed; only a
// CR or LF inside a field becomes a space, since a line end there would split
// the record in two when the log is next loaded.
std::string recordLine(const RecordFields &fields, int month);

} // namespace logbook
