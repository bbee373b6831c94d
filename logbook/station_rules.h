// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#pragma once

#include <optional>

namespace logbook {

// The rules of a station's practice that its figures follow.
struct StationRules {
    // The diary's year, which sets the days its clock changes on.
    std::optional<int> year;
    // Summer time on the clock, so that the terms are 8, 15 and 22 h in it;
    // or winter time all year, and 7, 14 and 21 h every day.
    enum class Clock { SummerTime, WinterTimeAllYear } clock = Clock::SummerTime;
    bool operator==(const StationRules &) const = default;
};

} // namespace logbook
