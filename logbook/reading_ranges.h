// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#pragma once

#include "logbook/record_reading.h"

#include <string>
#include <string_view>
#include <vector>

namespace logbook {

// What a station in Czechia can measure of a quantity: a reading outside is
// asked about before it is added and listed in the overview, never refused.
struct ReadingRange {
    std::string_view name; // "teplota"
    std::string_view verb; // "je" or "jsou", as the name takes
    std::string_view unit;
    int lowest;
    int highest;
    bool holds(double value) const { return value >= lowest && value <= highest; }
};

inline constexpr ReadingRange temperatureRange{"teplota", "je", "°C", -45, 45};
inline constexpr ReadingRange precipitationRange{"srážky", "jsou", "mm", 0, 300};

// "teplota 150 °C je mimo rozsah, který stanice v Česku naměří (−45 až 45 °C)"
// for a number `reading` outside `range`.
std::string outsideRangePhrase(const ReadingRange &range, const ReadNumber &reading);
// The same as a sentence: "Teplota 150 °C je mimo rozsah, … (−45 až 45 °C)."
std::string outsideRangeSentence(const ReadingRange &range, const ReadNumber &reading);

// What of the fields of a record about to be added to month `month` no
// station measures or no calendar has, a sentence each: a day its month
// never has or that is no whole number (29. 2. is in a leap year; an empty
// day is no doubt), a temperature or precipitation outside its range.
// Empty where nothing is in doubt; a reading that is no number at all is no
// reading to doubt.
struct Doubt {
    enum class Field { Day, Temperature, Precipitation } field; // the one to correct
    std::string sentence;
    bool operator==(const Doubt &) const = default;
};
std::vector<Doubt> doubtsAboutRecord(std::string_view day, std::string_view temperature, std::string_view precipitation,
                                     int month);

} // namespace logbook
