// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace logbook {

// A kind of day counted by its lowest or highest reading against a threshold,
// as Czech climatology names them.
struct CountedDayRule {
    std::string_view heading;  // "Mrazové dny"
    std::string_view singular; // "mrazový den"
    enum class Reading { Lowest, Highest } reading;
    enum class Comparison { Below, AtLeast, AtMost } comparison;
    int degrees;
};

inline constexpr std::array<CountedDayRule, 6> countedDayRules{{
    {"Mrazové dny", "mrazový den", CountedDayRule::Reading::Lowest, CountedDayRule::Comparison::Below, 0},
    {"Ledové dny", "ledový den", CountedDayRule::Reading::Highest, CountedDayRule::Comparison::Below, 0},
    {"Letní dny", "letní den", CountedDayRule::Reading::Highest, CountedDayRule::Comparison::AtLeast, 25},
    {"Tropické dny", "tropický den", CountedDayRule::Reading::Highest, CountedDayRule::Comparison::AtLeast, 30},
    {"Tropické noci", "tropická noc", CountedDayRule::Reading::Lowest, CountedDayRule::Comparison::AtLeast, 20},
    {"Arktické dny", "arktický den", CountedDayRule::Reading::Highest, CountedDayRule::Comparison::AtMost, -10},
}};
inline constexpr std::size_t countedDayKinds = countedDayRules.size();

// Whether a day whose lowest and highest readings are shown as `lowest` and
// `highest` (in tenths of a degree) is a day of `rule`: as a person counts
// the days in their table.
bool isCountedDay(const CountedDayRule &rule, std::int64_t lowest, std::int64_t highest);

// The rule in words: "nejnižší odečet pod 0 °C", "nejvyšší odečet −10 °C a méně".
std::string countedDayRuleText(const CountedDayRule &rule);

} // namespace logbook
