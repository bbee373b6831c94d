// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

// The month's and the year's figures of a small diary, computed by hand.
#include "logbook/diary_figures.h"
#include "logbook/record_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using logbook::Figures;

namespace {

logbook::LineList monthOf(int month, const std::vector<logbook::RecordFields> &records,
                          const std::vector<std::string> &otherLines = {})
{
    logbook::LineList lines;
    for (const logbook::RecordFields &fields : records)
        lines.append(logbook::recordLine(fields, month));
    for (const std::string &line : otherLines)
        lines.append(line);
    return lines;
}

// Day 1: readings at 7, 14 and 21 o'clock, all below zero, 0 + 0,05 + 0,05 mm.
// Day 2: two readings at other hours, 12 mm and a precipitation of "stopy".
// Day 3: a record with no readings. Day 5: 31 °C and a temperature of "?".
logbook::LineList january()
{
    return monthOf(1,
                   {
                       {"1", "7:00", "-6", "0", "jasno", ""},
                       {"1", "14:00", "\u22122", "0,05", "", ""},
                       {"1", "21:00", "-3", "0.05", "", ""},
                       {"2", "8:00", "2", "12", "déšť", ""},
                       {"2", "18:00", "-1", "stopy", "", ""},
                       {"3", "ráno", "", "", "jasno", ""},
                       {"5", "14:00", "31", "", "", ""},
                       {"5", "15:00", "?", "", "", ""},
                   },
                   {"poznámka psaná rukou", "32.1.     7:00         1°C       0mm              "});
}

// The figures of month `month` added up alone.
Figures monthFigures(int month, const logbook::LineList &lines)
{
    logbook::YearTally tally;
    tally.addMonth(month, lines);
    return tally.figures().months[static_cast<std::size_t>(month - 1)];
}

void expectFigure(const std::optional<logbook::DayValue> &figure, double value, int month, int day, const char *name)
{
    ASSERT_TRUE(figure) << name;
    EXPECT_DOUBLE_EQ(figure->value, value) << name;
    EXPECT_EQ(figure->month, month) << name;
    EXPECT_EQ(figure->day, day) << name;
}

} // namespace

TEST(DiaryFigures, AMonthAddsUpAsByHand)
{
    const Figures figures = monthFigures(1, january());

    EXPECT_EQ(figures.records, 8);
    EXPECT_EQ(figures.daysWithRecord, 4);
    EXPECT_EQ(figures.unreadableLines, 2);
    EXPECT_EQ(figures.notANumber, 2);
    expectFigure(figures.lowestTemperature, -6, 1, 1, "lowest");
    expectFigure(figures.highestTemperature, 31, 1, 5, "highest");
    // Day 1: (-6 + -2 + 2 * -3) / 4 = -3,5; day 2: (2 + -1) / 2; day 5: 31.
    ASSERT_TRUE(figures.meanTemperature);
    EXPECT_DOUBLE_EQ(*figures.meanTemperature, (-3.5 + 0.5 + 31) / 3);
    ASSERT_TRUE(figures.precipitationTotal);
    EXPECT_NEAR(*figures.precipitationTotal, 12.1, 1e-9);
    expectFigure(figures.wettestDay, 12, 1, 2, "wettest");
    EXPECT_EQ(figures.daysWithPrecipitationAtLeast01, 2);
    EXPECT_EQ(figures.daysWithPrecipitationAtLeast1, 1);
    EXPECT_EQ(figures.daysWithPrecipitationAtLeast10, 1);
    EXPECT_EQ(figures.frostDays, 2);
    EXPECT_EQ(figures.iceDays, 1);
    EXPECT_EQ(figures.summerDays, 1);
    EXPECT_EQ(figures.tropicalDays, 1);
}

TEST(DiaryFigures, AMonthWithNoReadingsHasNoExtremesNorMeans)
{
    const Figures figures = monthFigures(3, monthOf(3, {{"4", "7:00", "", "", "zataženo", ""}}));

    EXPECT_EQ(figures.records, 1);
    EXPECT_EQ(figures.daysWithRecord, 1);
    EXPECT_FALSE(figures.lowestTemperature);
    EXPECT_FALSE(figures.highestTemperature);
    EXPECT_FALSE(figures.meanTemperature);
    EXPECT_FALSE(figures.precipitationTotal);
    EXPECT_FALSE(figures.wettestDay);
    EXPECT_EQ(figures.iceDays, 0);
}

TEST(DiaryFigures, CountedDaysAtTheirBounds)
{
    const Figures figures = monthFigures(4,
                                         monthOf(4,
                                                 {
                                                     {"1", "7:00", "0", "", "", ""},
                                                     {"1", "14:00", "-1", "", "", ""},
                                                     {"2", "7:00", "0", "", "", ""},
                                                     {"3", "14:00", "25", "", "", ""},
                                                     {"4", "14:00", "24,9", "", "", ""},
                                                     {"5", "14:00", "30", "", "", ""},
                                                     {"6", "7:00", "", "0,09", "", ""},
                                                     {"7", "7:00", "", "0,95", "", ""},
                                                     {"7", "21:00", "", "0,05", "", ""},
                                                     {"8", "7:00", "", "9,9", "", ""},
                                                 }));

    // Frost below 0 °C, ice all day below 0 °C: 0 °C is neither.
    EXPECT_EQ(figures.frostDays, 1);
    EXPECT_EQ(figures.iceDays, 0);
    EXPECT_EQ(figures.summerDays, 2);
    EXPECT_EQ(figures.tropicalDays, 1);
    EXPECT_EQ(figures.daysWithPrecipitationAtLeast01, 2);
    EXPECT_EQ(figures.daysWithPrecipitationAtLeast1, 2);
    EXPECT_EQ(figures.daysWithPrecipitationAtLeast10, 0);
    expectFigure(figures.wettestDay, 9.9, 4, 8, "wettest");
}

TEST(DiaryFigures, TheWettestDayIsTheFirstOfEqualDaysAndNeverADayWithout)
{
    const Figures equal = monthFigures(
        5,
        monthOf(
            5,
            {{"1", "7:00", "", "0,3", "", ""}, {"2", "7:00", "", "0,1", "", ""}, {"2", "14:00", "", "0,2", "", ""}}));
    expectFigure(equal.wettestDay, 0.3, 5, 1, "equal");
    const Figures dry = monthFigures(5, monthOf(5, {{"1", "7:00", "", "0", "", ""}}));
    EXPECT_FALSE(dry.wettestDay);
    ASSERT_TRUE(dry.precipitationTotal);
    EXPECT_DOUBLE_EQ(*dry.precipitationTotal, 0);
}

TEST(DiaryFigures, TheYearTakesEveryDayOfEveryMonth)
{
    std::array<logbook::LineList, 12> months;
    months[0] = january();
    // The same day number in another month is another day.
    months[1] = monthOf(2, {{"1", "7:00", "-10", "1", "", ""}});

    const logbook::YearFigures figures = logbook::yearFigures(months);

    EXPECT_EQ(figures.months[0].records, 8);
    EXPECT_EQ(figures.months[1].records, 1);
    EXPECT_EQ(figures.months[2].records, 0);
    EXPECT_FALSE(figures.months[2].meanTemperature);
    const Figures &year = figures.year;
    EXPECT_EQ(year.records, 9);
    EXPECT_EQ(year.daysWithRecord, 5);
    EXPECT_EQ(year.unreadableLines, 2);
    EXPECT_EQ(year.notANumber, 2);
    expectFigure(year.lowestTemperature, -10, 2, 1, "lowest");
    expectFigure(year.highestTemperature, 31, 1, 5, "highest");
    ASSERT_TRUE(year.meanTemperature);
    EXPECT_DOUBLE_EQ(*year.meanTemperature, (-3.5 + 0.5 + 31 - 10) / 4);
    ASSERT_TRUE(year.precipitationTotal);
    EXPECT_NEAR(*year.precipitationTotal, 13.1, 1e-9);
    expectFigure(year.wettestDay, 12, 1, 2, "wettest");
    EXPECT_EQ(year.daysWithPrecipitationAtLeast01, 3);
    EXPECT_EQ(year.daysWithPrecipitationAtLeast1, 2);
    EXPECT_EQ(year.daysWithPrecipitationAtLeast10, 1);
    EXPECT_EQ(year.frostDays, 3);
    EXPECT_EQ(year.iceDays, 2);
    EXPECT_EQ(year.summerDays, 1);
    EXPECT_EQ(year.tropicalDays, 1);
    ASSERT_EQ(figures.unreadable.size(), 2u);
    EXPECT_EQ(figures.unreadable[0].month, 1);
    EXPECT_EQ(figures.unreadable[0].line, "poznámka psaná rukou");
    EXPECT_EQ(figures.unreadable[1].line, "32.1.     7:00         1°C       0mm              ");
}

TEST(DiaryFigures, MonthsAddedInPartsAddUpAsAddedAtOnce)
{
    const logbook::LineList lines[] = {january(), monthOf(2, {{"1", "7:00", "-10", "1", "", ""}}, {"?"})};
    logbook::YearTally atOnce;
    atOnce.addMonth(2, lines[1]);
    atOnce.addMonth(1, lines[0]);

    // January's ten lines in parts of 1, 2, none, 4 and 3, the last part
    // asking for more lines than are left, with February's between them.
    logbook::YearTally inParts;
    inParts.addLines(1, lines[0], 0, 1);
    inParts.addLines(2, lines[1], 0, 1);
    inParts.addLines(1, lines[0], 1, 3);
    inParts.addLines(1, lines[0], 3, 3);
    inParts.addLines(2, lines[1], 1, 2);
    inParts.addLines(1, lines[0], 3, 7);
    inParts.addLines(1, lines[0], 7, 20);

    const logbook::YearFigures expected = atOnce.figures();
    const logbook::YearFigures figures = inParts.figures();
    for (std::size_t month = 0; month < 12; ++month)
        EXPECT_EQ(figures.months[month], expected.months[month]) << "month " << month + 1;
    EXPECT_EQ(figures.year, expected.year);
    EXPECT_EQ(figures.unreadable, expected.unreadable);
    EXPECT_EQ(figures.year.records, 9);
    for (int month : {1, 2})
        EXPECT_EQ(inParts.series(month), atOnce.series(month)) << "month " << month;
    EXPECT_EQ(inParts.series(2).temperatures.size(), 1u);
}

TEST(DiaryFigures, AMonthsSeriesHasEachReadingAtItsHourAndEachDaysPrecipitation)
{
    logbook::YearTally tally;
    tally.addMonth(1, january());
    const logbook::MonthSeries &series = tally.series(1);

    EXPECT_EQ(series.days, 31);
    ASSERT_EQ(series.temperatures.size(), 6u);
    EXPECT_EQ(series.temperatures[0].day, 1);
    EXPECT_DOUBLE_EQ(series.temperatures[0].hour, 7);
    EXPECT_DOUBLE_EQ(series.temperatures[0].value, -6);
    EXPECT_EQ(series.temperatures[5].day, 5);
    EXPECT_DOUBLE_EQ(series.temperatures[5].hour, 14);
    ASSERT_TRUE(series.precipitation[0]);
    EXPECT_NEAR(*series.precipitation[0], 0.1, 1e-9);
    EXPECT_DOUBLE_EQ(series.precipitation[1].value_or(-1), 12);
    EXPECT_FALSE(series.precipitation[2]);
    EXPECT_EQ(tally.series(2).days, 29);
}
