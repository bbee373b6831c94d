// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

// What of a record about to be added no station measures or no calendar has.
#include "logbook/reading_ranges.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One row of the table: a month, the three fields as typed for it, and the sentences expected
// back, where an empty list means nothing is doubted.
struct DoubtCase {
    const char *name;
    int month;
    const char *day;
    const char *temperature;
    const char *precipitation;
    // The order counts, as the lists are compared whole: the date's sentence comes first, then the
    // temperature's, then the precipitation's.
    std::vector<std::string> doubts;
};

} // namespace

TEST(ReadingRanges, AReadingOrADayBeyondWhatIsPossibleIsDoubted)
{
    // The bounds count as possible: -45, 45, 0 and 300 pass, while 45,1 below zero and 301 are
    // doubted. No year is passed in, so 29 February has to be let through. A sentence repeats the
    // number as read, not as typed: "-0,5" comes back with a true minus sign and "301 kroupy" as
    // 301 alone. An empty day raises no doubt, yet a filled one that is no whole number does.
    const std::vector<DoubtCase> cases{
        {"as observed", 7, "12", "24,5", "3,8", {}},
        {"the bounds themselves", 1, "31", "-45", "300", {}},
        {"the other bounds", 7, "1", "45", "0", {}},
        {"29 February, in a leap year", 2, "29", "", "", {}},
        {"no number is no reading to doubt", 7, "", "?", "stopy", {}},
        {"a day that is no whole number", 7, "patnáctého", "", "", {"Datum patnáctého.7. v kalendáři není."}},
        {"a day with a fraction", 7, "1,5", "", "", {"Datum 1,5.7. v kalendáři není."}},
        {"a line break, a space in the line",
         7,
         "1\n",
         "150\r\n",
         "",
         {"Teplota 150\u00A0°C je mimo rozsah, který stanice v Česku naměří (\u221245 až 45\u00A0°C)."}},
        {"150 °C",
         7,
         "12",
         "150",
         "",
         {"Teplota 150\u00A0°C je mimo rozsah, který stanice v Česku naměří (\u221245 až 45\u00A0°C)."}},
        {"just below",
         1,
         "12",
         "\u221245,1",
         "",
         {"Teplota \u221245,1\u00A0°C je mimo rozsah, který stanice v Česku naměří (\u221245 až 45\u00A0°C)."}},
        {"less than nothing",
         7,
         "12",
         "",
         "-0,5",
         {"Srážky \u22120,5\u00A0mm jsou mimo rozsah, který stanice v Česku naměří (0 až 300\u00A0mm)."}},
        {"with words after it",
         7,
         "12",
         "",
         "301 kroupy",
         {"Srážky 301\u00A0mm jsou mimo rozsah, který stanice v Česku naměří (0 až 300\u00A0mm)."}},
        {"31 November", 11, "31", "", "", {"Datum 31.11. v kalendáři není."}},
        {"30 February", 2, " 30 ", "", "", {"Datum 30.2. v kalendáři není."}},
        {"day 0", 4, "0", "", "", {"Datum 0.4. v kalendáři není."}},
        {"all at once",
         11,
         "31",
         "999999999",
         "400",
         {"Datum 31.11. v kalendáři není.",
          "Teplota 999999999\u00A0°C je mimo rozsah, který stanice v Česku naměří (\u221245 až 45\u00A0°C).",
          "Srážky 400\u00A0mm jsou mimo rozsah, který stanice v Česku naměří (0 až 300\u00A0mm)."}},
    };
    for (const DoubtCase &c : cases) {
        std::vector<std::string> sentences;
        for (const logbook::Doubt &doubt : logbook::doubtsAboutRecord(c.day, c.temperature, c.precipitation, c.month))
            sentences.push_back(doubt.sentence);
        // Comparing whole lists makes a missing, extra or misplaced sentence fail alike, and the
        // row's name says where.
        EXPECT_EQ(sentences, c.doubts) << c.name;
    }
}
