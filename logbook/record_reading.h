// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace logbook {

// A number field of a record read back: empty or "-" is missing, never zero;
// what is no number is kept as typed and never guessed.
struct ReadNumber {
    // A trace is precipitation seen but too little to measure ("st.",
    // "stopy"): 0 mm, yet neither a measured 0 nor no measurement.
    enum class Kind { Missing, Number, Trace, NotANumber };
    Kind kind = Kind::Missing;
    double value = 0;       // for a number
    std::int64_t exact = 0; // the same exactly, in billionths (tenths.h)
    std::string_view typed; // the field as it stands in the line
    std::string_view words; // what a number is followed by: "sníh" in "3,8 sníh"
    // A number typed alone, which an export writes as a number.
    bool plainNumber() const { return kind == Kind::Number && words.empty(); }
};

// `text` without the spaces around it.
std::string_view trimmed(std::string_view text);

// Reads a number as an observer types it: "-3", "−3" (U+2212), "+2", "3,5",
// "3.5", with spaces around, and perhaps words after a space that hold no
// digit ("3,8 sníh"); a trace in any case: "st.", "st", "stopy", "stopa".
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

// The second of the day a time of a record stands for, as observers type
// it: "7:30", "07.30", "14,30", "21 : 30", "7:30:15", "1400", "730", "21",
// "14 h", "7.00 ráno"; nothing for a time that is none ("ráno"), could be
// read two ways ("7.5") or has other digits after it ("7 30", "7h30").
std::optional<int> secondOfDay(std::string_view time);

// The fields of a record line read back along the layout it was written in.
struct ReadRecord {
    int day = 0;
    std::string_view time;
    std::optional<int> second; // of the day, of the time typed
    std::optional<int> hour() const { return second ? std::optional<int>(*second / 3600) : std::nullopt; }
    ReadNumber temperature;
    // The time or the temperature held nine spaces, and which is which
    // cannot be told: the temperature is no number.
    bool timeRunsIntoTemperature = false;
    ReadNumber precipitation;
    std::string_view weather;
    std::string_view notes;
};

// The record in `line` of month `month`'s file, or nothing when the line does
// not have the record layout or its day is no day of the month (February
// has 29). The views point into `line`.
std::optional<ReadRecord> readRecordLine(std::string_view line, int month);

// Why a line readRecordLine() does not read is no record of month `month`.
enum class LineFault { Layout, Day };
LineFault lineFault(std::string_view line, int month);

} // namespace logbook
