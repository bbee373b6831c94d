// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

// What one state of a month has that another lacks, line for line.
#include "logbook/line_difference.h"
#include "support/files/file_bytes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Lines = std::vector<std::string>;

// The order of lines plays no part, only how often each one stands in either list. With "x" twice
// in from and once in other, one "x" is lacking; two empty lines against one leave one empty line.
TEST(LinesLacking, CountsEachLineAsOftenAsItStands)
{
    struct Case {
        const char *name;
        Lines from;
        // Lines found only here never show up in the result, so swapping the two lists asks a
        // different question.
        Lines other;
        Lines lacking;
    };
    const Case cases[] = {
        {"the same lines lack nothing", {"a", "b"}, {"b", "a"}, {}},
        {"a deleted line", {"a", "b", "c"}, {"a", "c"}, {"b"}},
        {"an added line is not lacking", {"a"}, {"a", "b"}, {}},
        {"a line typed twice and kept once is lacking once, at its later place",
         {"a", "x", "b", "x"},
         {"x", "a", "b"},
         {"x"}},
        {"an empty line counts as a line", {"a", "", ""}, {"", "a"}, {""}},
        {"lines differing in a space are other lines", {"a  b"}, {"a b"}, {"a  b"}},
        {"bytes that are not UTF-8 are compared as they are", {"\xFF\xFE", "\xC3\x28"}, {"\xC3\x28"}, {"\xFF\xFE"}},
        {"nothing from nothing", {}, {"a"}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Compares the whole list, so a line reported once too often fails as well.
        EXPECT_EQ(linesOf(logbook::linesLacking(lineListOf(c.from), lineListOf(c.other))), c.lacking);
    }
}
