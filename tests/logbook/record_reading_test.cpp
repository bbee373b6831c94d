// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

// Record lines read back along their layout, and number fields and times of
// day read as an observer types them.
#include "logbook/record_line.h"
#include "logbook/record_reading.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using logbook::readNumber;
using logbook::readRecordLine;
using Kind = logbook::ReadNumber::Kind;

namespace {

// What readNumber must make of one typed text. Rows for a text without a number leave exact and
// words at their defaults, so those are checked to stay 0 and empty too.
struct NumberCase {
    const char *typed;
    Kind kind;
    double value;
    // The number written back in one form: a decimal comma, a plain hyphen for minus, no needless
    // zeros. "007,50" gives "7,5"; without a number it is empty.
    const char *decimalText;
    std::int64_t exact = 0; // in billionths
    const char *words = "";
};

// A record's fields, the month whose layout they are written in, and what reading the line gives
// back. Expected texts may differ from the typed ones where spaces fall between two columns.
struct LineCase {
    const char *name;
    int month;
    logbook::RecordFields fields;
    // -1 for a line that must not be read back at all; the members after it are then not looked
    // at.
    int day;
    const char *time;
    int hour; // -1 for none
    const char *temperature;
    const char *precipitation;
    const char *weather;
    const char *notes;
};

} // namespace

TEST(ReadNumber, TakesWhatAnObserverTypesAndNothingElse)
{
    // Nine digits are taken on either side of the comma and ten refused, which keeps the
    // billionths within 64 bits: the largest is just under 10 to the 18th. Words may follow a
    // number after a space if no digit is among them, so "3,8 sníh" is 3,8 but "1 2", "3 až 5" and
    // "3°" are no numbers. A lone minus sign means missing, not a bad number.
    const std::vector<NumberCase> cases{
        {"-3", Kind::Number, -3, "-3", -3000000000},
        {"\u22123", Kind::Number, -3, "-3", -3000000000},
        {"+2", Kind::Number, 2, "2", 2000000000},
        {"3,5", Kind::Number, 3.5, "3,5", 3500000000},
        {"3.5", Kind::Number, 3.5, "3,5", 3500000000},
        {"\u22120,4", Kind::Number, -0.4, "-0,4", -400000000},
        {"  12  ", Kind::Number, 12, "12", 12000000000},
        {"0", Kind::Number, 0, "0", 0},
        {"-0", Kind::Number, 0, "0", 0},
        {"007,50", Kind::Number, 7.5, "7,5", 7500000000},
        {",5", Kind::Number, 0.5, "0,5", 500000000},
        // Every digit kept, however fine.
        {"0,0005", Kind::Number, 0.0005, "0,0005", 500000},
        {"-3,2449", Kind::Number, -3.2449, "-3,2449", -3244900000},
        {"0,00049", Kind::Number, 0.00049, "0,00049", 490000},
        {"", Kind::Missing, 0, ""},
        {"   ", Kind::Missing, 0, ""},
        {"-", Kind::Missing, 0, ""},
        {" \u2212 ", Kind::Missing, 0, ""},
        {"stopy", Kind::Trace, 0, ""},
        {"St.", Kind::Trace, 0, ""},
        {" ST ", Kind::Trace, 0, ""},
        {"stopa", Kind::Trace, 0, ""},
        // Words after a number; the number counts.
        {"3,8 sníh", Kind::Number, 3.8, "3,8", 3800000000, "sníh"},
        {"-2  odhad ", Kind::Number, -2, "-2", -2000000000, "odhad"},
        {"1 2", Kind::NotANumber, 0, ""},
        {"3 až 5", Kind::NotANumber, 0, ""},
        {"sníh 3,8", Kind::NotANumber, 0, ""},
        {"?", Kind::NotANumber, 0, ""},
        {"st..", Kind::NotANumber, 0, ""},
        {"1,2,3", Kind::NotANumber, 0, ""},
        {"3°", Kind::NotANumber, 0, ""},
        {"1234567890", Kind::NotANumber, 0, ""},
        {"0,1234567891", Kind::NotANumber, 0, ""},
        {"123456789,5", Kind::Number, 123456789.5, "123456789,5", 123456789500000000},
        // More digits than a double holds exactly: still the nearest double.
        {"123456789,1234567", Kind::Number, 123456789.1234567, "123456789,1234567", 123456789123456700},
        {"-12345678,123456789", Kind::Number, -12345678.123456789, "-12345678,123456789", -12345678123456789},
    };
    for (const NumberCase &c : cases) {
        const logbook::ReadNumber number = readNumber(c.typed);
        EXPECT_EQ(number.kind, c.kind) << '"' << c.typed << '"';
        // Allows four units in the last place and takes -0 as equal to 0, so a sign wrongly left
        // on "-0" would show only in the text compared next.
        EXPECT_DOUBLE_EQ(number.value, c.value) << '"' << c.typed << '"';
        EXPECT_EQ(logbook::decimalText(number), c.decimalText) << '"' << c.typed << '"';
        EXPECT_EQ(number.typed, c.typed) << '"' << c.typed << '"';
        EXPECT_EQ(number.exact, c.exact) << '"' << c.typed << '"';
        EXPECT_EQ(number.words, c.words) << '"' << c.typed << '"';
    }
}

TEST(ReadRecordLine, GivesBackTheFieldsALineWasWrittenFrom)
{
    // The time keeps its text even when no hour comes of it, as with "ráno" and "24:00". In the
    // December row the two spaces typed after the time come back in front of the temperature: the
    // line has nothing but spaces there to show where one field ended. The row without a day gives
    // no record, though its time is filled in.
    const std::vector<LineCase> cases{
        {"all fields",
         1,
         {"15", "8:00", "-3", "2", "jasno", "poznámka"},
         15,
         "8:00",
         8,
         "-3",
         "2",
         "jasno",
         "poznámka"},
        {"only the time", 1, {"", "7:00", "", "", "", ""}, -1, "", -1, "", "", "", ""},
        {"a time and a weather with spaces",
         2,
         {"3", "21 : 00", "1", "0,2", "déšť se sněhem", "vítr"},
         3,
         "21 : 00",
         21,
         "1",
         "0,2",
         "déšť se sněhem",
         "vítr"},
        {"spaces around the numbers",
         3,
         {" 4 ", "14:30", "  5 ", " 1 ", "", "  ráno"},
         4,
         "14:30",
         14,
         "  5 ",
         " 1 ",
         "",
         "  ráno"},
        {"October", 10, {"31", "7:00", "−0,4", "stopy", "mlha", ""}, 31, "7:00", 7, "−0,4", "stopy", "mlha", ""},
        {"a time without a colon", 10, {"5", "1400", "1", "", "", ""}, 5, "1400", 14, "1", "", "", ""},
        {"November", 11, {"30", "ráno", "?", "", "", ""}, 30, "ráno", -1, "?", "", "", ""},
        {"December, units typed into the fields",
         12,
         {"1", "  7 : 00  ", "°C   5", "mm", "a      b", "x °C"},
         1,
         "  7 : 00",
         7,
         "  °C   5",
         "mm",
         "a      b",
         "x °C"},
        {"29 February", 2, {"29", "24:00", "0", "10", "", ""}, 29, "24:00", -1, "0", "10", "", ""},
    };
    for (const LineCase &c : cases) {
        // Written and read with the same month, since the reader refuses a date of another month.
        const std::string line = logbook::recordLine(c.fields, c.month);
        const std::optional<logbook::ReadRecord> record = readRecordLine(line, c.month);
        if (c.day < 0) {
            EXPECT_FALSE(record) << c.name;
            continue;
        }
        ASSERT_TRUE(record) << c.name;
        EXPECT_EQ(record->day, c.day) << c.name;
        EXPECT_EQ(record->time, c.time) << c.name;
        // No hour becomes the table's -1, which no real hour can equal.
        EXPECT_EQ(record->hour().value_or(-1), c.hour) << c.name;
        EXPECT_EQ(record->temperature.typed, c.temperature) << c.name;
        EXPECT_EQ(record->precipitation.typed, c.precipitation) << c.name;
        EXPECT_EQ(record->weather, c.weather) << c.name;
        EXPECT_EQ(record->notes, c.notes) << c.name;
    }
}

TEST(ReadRecordLine, WhatCouldBeReadTwoWaysIsNoNumberAndATraceIsOfPrecipitationOnly)
{
    // Nine spaces inside the temperature: "1" may be the time's or the temperature's.
    const std::string twoWays = logbook::recordLine({"3", "7:00", "1         2", "", "", ""}, 1);
    // The doubt spoils one field and not the line: the record is still read, with its temperature
    // marked as no number.
    const auto split = readRecordLine(twoWays, 1);
    ASSERT_TRUE(split);
    EXPECT_EQ(split->temperature.kind, Kind::NotANumber);
    // The same text goes into both fields. readNumber alone takes "St." for a trace, so turning it
    // down for a temperature is up to the reading of the line.
    const std::string traces = logbook::recordLine({"3", "7:00", "st.", "st.", "", ""}, 1);
    const auto trace = readRecordLine(traces, 1);
    ASSERT_TRUE(trace);
    EXPECT_EQ(trace->temperature.kind, Kind::NotANumber);
    EXPECT_EQ(trace->precipitation.kind, Kind::Trace);
}

TEST(SecondOfDay, ReadsTheTimesObserversType)
{
    // Digits without a separator are split by their count: "730" is 7 h 30 min, or 27000 seconds,
    // "1400" is 14 h, and "21" a whole hour. After a separator the minutes need two digits, so
    // "14,30" is read but "7,5" and "7.5" are not.
    const std::pair<const char *, std::optional<int>> cases[] = {
        {"7:30", 7 * 3600 + 30 * 60},
        {"07.30", 7 * 3600 + 30 * 60},
        {"7:30:15", 7 * 3600 + 30 * 60 + 15},
        {"14.00", 14 * 3600},
        {"1400", 14 * 3600},
        {"0730", 7 * 3600 + 30 * 60},
        {"730", 7 * 3600 + 30 * 60},
        {"21", 21 * 3600},
        {" 14 h", 14 * 3600},
        {"7.00 ráno", 7 * 3600},
        {"21 : 00", 21 * 3600},
        {"21 : 30", 21 * 3600 + 30 * 60},
        {"14,30", 14 * 3600 + 30 * 60},
        {"14h", 14 * 3600},
        {"7:30xyz", 7 * 3600 + 30 * 60},
        {"7 30", std::nullopt},
        {"7h30", std::nullopt},
        {"7,5", std::nullopt},
        {"0:00", 0},
        {"23:59:59", 86399},
        {"24:00", std::nullopt},
        {"2400", std::nullopt},
        {"7:60", std::nullopt},
        {"7.5", std::nullopt},
        {"7:300", std::nullopt},
        {"12345", std::nullopt},
        {"ráno", std::nullopt},
        {"", std::nullopt},
    };
    // Optionals are compared, so midnight, which is 0, stays apart from no time at all.
    for (const auto &[typed, second] : cases)
        EXPECT_EQ(logbook::secondOfDay(typed), second) << '"' << typed << '"';
}

TEST(ReadRecordLine, ALineWithoutTheLayoutOrADayOfItsMonthIsUnreadable)
{
    const std::vector<std::pair<const char *, int>> lines{
        {"", 1},
        {"poznámka psaná rukou", 1},
        {"15.1. 8:00 -3°C 2mm jasno", 1},                           // spaces of another layout
        {"15.2.     8:00         -3°C       2mm       jasno  ", 1}, // another month's date
        {"32.1.     8:00         -3°C       2mm       jasno       ", 1},
        {"0.1.     8:00         -3°C       2mm       jasno       ", 1},
        {"30.2.     8:00         -3°C       2mm       jasno       ", 2},
        {"31.4.     8:00         -3°C       2mm       jasno       ", 4},
        {"x.1.     8:00         -3°C       2mm       jasno       ", 1},
        {"15.1.     8:00         -3°C       2mm", 1}, // cut short
    };
    for (const auto &[line, month] : lines)
        EXPECT_FALSE(readRecordLine(line, month)) << '"' << line << '"';
}

namespace {

struct TimeCase {
    const char *typed;
    std::optional<int> seconds; // of the day; none for no time of day
    bool withSeconds = false;
};

// Stricter than secondOfDay, which also takes dots, bare hours and words after the time. Here the
// parts are parted by colons, the minutes need two digits, and spaces around the time are let
// pass.
TEST(TimeOfDay, ReadsAClockTimeAndNothingElse)
{
    const TimeCase cases[] = {
        {"7:30", 7 * 3600 + 30 * 60},
        {" 14:00 ", 14 * 3600},
        {"07:05:30", 7 * 3600 + 5 * 60 + 30, true},
        {"0:00", 0},
        {"23:59:59", 86399, true},
        {"24:00", std::nullopt},
        {"7:60", std::nullopt},
        {"7:5", std::nullopt},
        {"14", std::nullopt},
        {"7.30", std::nullopt},
        {"7:30 h", std::nullopt},
        {"123:00", std::nullopt},
        {"", std::nullopt},
    };
    for (const TimeCase &c : cases) {
        const std::optional<logbook::TimeOfDay> time = logbook::timeOfDay(c.typed);
        // Stops the test on a mismatch, because past the check below both optionals are
        // dereferenced.
        ASSERT_EQ(time.has_value(), c.seconds.has_value()) << c.typed;
        if (!time)
            continue;
        // A whole day counts as 1, so 7:30 is 27000 / 86400 = 0.3125. The divisor is a double, as
        // whole-number division would make every time here 0.
        EXPECT_DOUBLE_EQ(time->dayFraction, *c.seconds / 86400.0) << c.typed;
        EXPECT_EQ(time->seconds, c.withSeconds) << c.typed;
    }
}

} // namespace
