// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace logbook {

// A number field of a record read back: empty is missing, never zero; what
// is no number is kept as typed and never guessed.
struct ReadNumber {
    enum class Kind { Missing, Number, NotANumber };
    Kind kind = Kind::Missing;
    double value = 0;       // for a number
    std::string_view typed; // the field as it stands in the line
};

// `text` without the spaces around it.
std::string_view trimmed(std::string_view text);

// Reads a number as an observer types it: "-3", "−3" (U+2212), "+2", "3,5",
// "3.5", with spaces around.
ReadNumber readNumber(std::string_view field);

// A number as the typed digits with a minus and a decimal comma: "-3", "0,5";
// empty for what is no number.
std::string decimalText(const ReadNumber &number);

// A time of day as typed, "7:30" or "07:30:15" with spaces around, as the
// part of a day it is; nothing for any other text.
struct TimeOfDay {
    double dayFraction = 0;
    bool seconds = false; // typed with them
};
std::optional<TimeOfDay> timeOfDay(std::string_view typed);

// The fields of a record line read back along the layout it was written in.
struct ReadRecord {
    int day = 0;
    std::string_view time;
    std::optional<int> hour; // the hour of the time typed, 0 to 23
    ReadNumber temperature;
    ReadNumber precipitation;
    std::string_view weather;
    std::string_view notes;
};

// The record in `line` of month `month`'s file, or nothing when the line does
// not have the record layout or its day is no day of the month (February
// has 29). The views point into `line`.
std::optional<ReadRecord> readRecordLine(std::string_view line, int month);

} // namespace logbook
