// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#include "logbook/counted_days.h"

namespace logbook {

// Tests a day's lowest or highest reading against a rule's threshold and words the same rule in
// Czech; a new comparison needs a branch in both functions.
bool isCountedDay(const CountedDayRule &rule, std::int64_t lowest, std::int64_t highest)
{
    const std::int64_t reading = rule.reading == CountedDayRule::Reading::Lowest ? lowest : highest;
    // Readings are in tenths, the rule in whole degrees: 25 becomes 250, so with AtLeast 249 fails
    // and 250 counts.
    const std::int64_t threshold = std::int64_t(rule.degrees) * 10;
    switch (rule.comparison) {
    case CountedDayRule::Comparison::Below:
        return reading < threshold;
    case CountedDayRule::Comparison::AtLeast:
        return reading >= threshold;
    case CountedDayRule::Comparison::AtMost:
        return reading <= threshold;
    }
    // Reached only when the comparison is none of the three enumerators.
    return false;
}

std::string countedDayRuleText(const CountedDayRule &rule)
{
    std::string text = rule.reading == CountedDayRule::Reading::Lowest ? "nejnižší odečet " : "nejvyšší odečet ";
    if (rule.comparison == CountedDayRule::Comparison::Below)
        text += "pod ";
    // A real minus sign, and the unit never apart from its number.
    text += rule.degrees < 0 ? "\u2212" + std::to_string(-rule.degrees) : std::to_string(rule.degrees);
    text += "\u00A0°C";
    // Below already put its word before the number, so it adds nothing here.
    if (rule.comparison == CountedDayRule::Comparison::AtLeast)
        text += " a víc";
    else if (rule.comparison == CountedDayRule::Comparison::AtMost)
        text += " a méně";
    return text;
}

} // namespace logbook
