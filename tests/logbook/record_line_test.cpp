// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#include "logbook/record_line.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

using logbook::RecordFields;

// The degree sign U+00B0, spelled as its UTF-8 bytes so the test does not
// depend on how this file is read.
#define DEG "\xC2\xB0"

// Pins the text that recordLine builds from six typed fields and a month number, comparing whole
// lines so that one lost or added space shows. Both table tests loop over local cases, and
// SCOPED_TRACE puts the name of the case into a failure. Fields go in as typed, with their own
// units, runs of spaces and invalid UTF-8, except that line breaks turn into spaces. A month
// outside 1 to 12 throws instead of giving a line.
TEST(RecordLine, FieldsAreJoinedWithTheFixedSeparators)
{
    struct Case {
        const char *name;
        RecordFields fields;
        int month;
        // The whole line. An empty field leaves its separators standing: with no weather, the 7
        // spaces before it and the 7 after it meet as 14.
        std::string line;
    };
    // DEG and the C after it are separate literals because a hex escape takes in every hex digit
    // that follows, and C is one. In the case of a time of spaces only, 5 spaces before the time,
    // 3 typed and 9 after it give 17 in a row.
    const Case cases[] = {
        {"all fields",
         {"15", "8:00", "-3,5", "2,1", "zataženo", "mlha ráno"},
         1,
         "15.1.     8:00         -3,5" DEG "C       2,1mm       zataženo       mlha ráno"},
        {"all but the notes",
         {"15", "8:00", "-3,5", "2,1", "zataženo", ""},
         1,
         "15.1.     8:00         -3,5" DEG "C       2,1mm       zataženo       "},
        {"only time", {"", "7:30", "", "", "", ""}, 1, ".1.     7:30         " DEG "C       mm              "},
        {"time of spaces only",
         {"", "   ", "", "", "", ""},
         2,
         ".2.        "
         "         " DEG "C       mm              "},
        {"month 10",
         {"1", "6:00", "4", "0", "jasno", "x"},
         10,
         "1.10.     6:00         4" DEG "C       0mm       jasno       x"},
        {"month 12",
         {"31", "23:59", "-12", "5", "sněží", "Silvestr"},
         12,
         "31.12.     23:59         -12" DEG "C       5mm       sněží       Silvestr"},
        {"long runs of spaces",
         {"  3  ", "        ", "   1   ", "", "a          b", "          "},
         3,
         "  3  .3.             "
         "         "
         "   1   " DEG "C       mm       a          b       "
         "          "},
        {"fields holding °C and mm",
         {"4", "5", DEG "C", "mm", DEG "C", "°C"},
         4,
         "4.4.     5         " DEG "C" DEG "C       mmmm       " DEG "C       " DEG "C"},
        {"invalid UTF-8 goes in as typed",
         {"\xFF", "\xC3", "", "", "", "\x80"},
         5,
         "\xFF.5.     \xC3         " DEG "C       mm       "
         "       \x80"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(logbook::recordLine(c.fields, c.month), c.line);
    }
}

TEST(RecordLine, EveryLineBreakInAFieldBecomesOneSpace)
{
    // A line end kept in a record would split it into two on the next load.
    struct Case {
        const char *name;
        RecordFields fields;
        std::string line;
    };
    const Case cases[] = {
        {"LF in the notes",
         {"1", "8:00", "", "", "", "a\nb"},
         "1.1.     8:00         " DEG "C       mm              a b"},
        {"CR in the weather",
         {"1", "8:00", "", "", "a\rb", ""},
         "1.1.     8:00         " DEG "C       mm       a b       "},
        {"CR LF in the time: each byte one space",
         {"1", "8\r\n00", "", "", "", ""},
         "1.1.     8  00         " DEG "C       mm              "},
        {"line ends in every field",
         {"\n", "\r", "\r\n", "\n\r", "\n\n", "x\r"},
         " .1.      "
         "         "
         "  " DEG "C       "
         "  mm       "
         "  "
         "       "
         "x "},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const std::string line = logbook::recordLine(c.fields, 1);
        EXPECT_EQ(line, c.line);
        // Checked apart from the expected text, so a line break written into a case by mistake
        // fails as well.
        EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos);
    }
}

TEST(RecordLine, MonthsOutsideTheYearAreRejected)
{
    // 0 and 13 are the nearest values on either side of the valid months. The commas in the braces
    // lie inside the call's parentheses, so the macro still sees the call as one argument.
    EXPECT_THROW(logbook::recordLine({"1", "1", "", "", "", ""}, 0), std::out_of_range);
    EXPECT_THROW(logbook::recordLine({"1", "1", "", "", "", ""}, 13), std::out_of_range);
}
