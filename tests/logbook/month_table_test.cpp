// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#include "logbook/month_table.h"

#include <gtest/gtest.h>

#include <stdexcept>

using logbook::FileKind;

// Pins the fixed table of months: number, Czech caption, file stem and date suffix for 1 to 12, an
// exception for numbers outside that range, and the file paths built from a stem and a file kind.
// Saved months are found by these stems, so changing one would leave existing files unread.
TEST(MonthTable, RowsAreTheTwelveMonthsInOrder)
{
    struct Row {
        const char *caption;
        const char *stem;
        const char *suffix;
    };
    const Row expected[] = {
        {"Leden", "leden", ".1."},       {"Únor", "unor", ".2."},          {"Březen", "brezen", ".3."},
        {"Duben", "duben", ".4."},       {"Květen", "kveten", ".5."},      {"Červen", "cerven", ".6."},
        {"Červenec", "cervenec", ".7."}, {"Srpen", "srpen", ".8."},        {"Září", "zari", ".9."},
        {"Říjen", "rijen", ".10."},      {"Listopad", "listopad", ".11."}, {"Prosinec", "prosinec", ".12."},
    };
    for (int number = 1; number <= 12; ++number) {
        const auto &row = logbook::month(number);
        // Months count from 1 and the array from 0, so month 2 is compared with expected[1], whose
        // stem is unor.
        const Row &want = expected[number - 1];
        SCOPED_TRACE(want.stem);
        EXPECT_EQ(row.number, number);
        EXPECT_EQ(row.caption, want.caption);
        EXPECT_EQ(row.stem, want.stem);
        EXPECT_EQ(row.suffix, want.suffix);
    }
}

TEST(MonthTable, NumbersOutsideTheYearAreRejected)
{
    // 0 and 13 are the nearest numbers on either side of the valid range.
    EXPECT_THROW(logbook::month(0), std::out_of_range);
    EXPECT_THROW(logbook::month(13), std::out_of_range);
}

TEST(MonthTable, PathsAreRelativeToTheLogFolder)
{
    EXPECT_EQ(logbook::monthFilePath("leden", FileKind::Primary), "log/leden.oblak");
    EXPECT_EQ(logbook::monthFilePath("leden", FileKind::Csv), "log/leden.csv");
    EXPECT_EQ(logbook::monthFilePath("prosinec", FileKind::Txt), "log/prosinec.txt");
}
