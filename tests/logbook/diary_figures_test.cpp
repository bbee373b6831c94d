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
    EXPECT_EQ(figures.notANumber, 1); // "?"; "stopy" is a trace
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
    EXPECT_EQ(year.notANumber, 1);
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
    EXPECT_EQ(series.temperatures[0].hour, 7);
    EXPECT_DOUBLE_EQ(series.temperatures[0].value, -6);
    EXPECT_EQ(series.temperatures[5].day, 5);
    EXPECT_EQ(series.temperatures[5].hour, 14);
    ASSERT_TRUE(series.precipitation[0]);
    EXPECT_NEAR(*series.precipitation[0], 0.1, 1e-9);
    EXPECT_DOUBLE_EQ(series.precipitation[1].value_or(-1), 12);
    EXPECT_FALSE(series.precipitation[2]);
    // February's chart has its 29th day only with a line for it.
    EXPECT_EQ(tally.series(2).days, 28);
    tally.addMonth(2, monthOf(2, {{"29", "7:00", "1", "", "", ""}}));
    EXPECT_EQ(tally.series(2).days, 29);
}

namespace {

// July as an observer keeps it: the 1st read at 7, 14 and 21 o'clock, the
// 2nd at 8, 15 and 22 o'clock (summer time on the clock), the 3rd twice,
// the 4th not at all, the 5th at 7, 14 and twice at 21, the 6th with no
// temperature, only its weather, twice the same, a trace of rain, a note
// ending in an ellipsis, and twice a note that holds the texts' separator.
logbook::LineList july()
{
    return monthOf(7,
                   {
                       {"1", "7:00", "15", "0", "jasno", ""},
                       {"1", "14:00", "25", "", "jasno", "  vítr  "},
                       {"1", "21:00", "17", "", "", ""},
                       {"2", "8:00", "16", "", "", ""},
                       {"2", "15:00", "28", "3,5", "bouřka", ""},
                       {"2", "22:00", "20", "1", "", ""},
                       {"3", "7:00", "14", "", "", ""},
                       {"3", "14:00", "22", "", "", ""},
                       {"5", "7:00", "21", "", "", ""},
                       {"5", "14:00", "31", "", "", ""},
                       {"5", "21:00", "24", "", "", ""},
                       {"5", "21:30", "22", "", "", ""},
                       {"6", "7:00", "", "stopy", "bouřka", "kroupy"},
                       {"6", "14:00", "", "", "bouřka", ""},
                       {"6", "19:00", "", "", "déšť", ""},
                       {"6", "19:30", "", "", "", "mlha…"},
                       {"6", "20:00", "", "", "", "vítr; mlha"},
                       {"6", "21:00", "", "", "", "vítr; mlha"},
                   });
}

logbook::MonthDays daysOf(int month, const logbook::LineList &lines)
{
    logbook::YearTally tally;
    tally.addMonth(month, lines);
    return tally.monthDays(month);
}

} // namespace

TEST(MonthDays, EachDayAsAPersonComputesIt)
{
    const logbook::MonthDays days = daysOf(7, july());

    ASSERT_EQ(days.rows.size(), 31u);
    struct Expected {
        int day;
        bool summerTime;
        std::array<std::optional<double>, 3> atHours;
        std::optional<double> mean;
        bool plainMean;
        std::optional<double> lowest, highest, precipitation;
        const char *weather;
        const char *notes;
    };
    const Expected expected[] = {
        {1, false, {15, 25, 17}, (15 + 25 + 2 * 17) / 4.0, false, 15, 25, 0, "jasno", "vítr"},
        {2, true, {16, 28, 20}, (16 + 28 + 2 * 20) / 4.0, false, 16, 28, 4.5, "bouřka", ""},
        {3, false, {14, 22, std::nullopt}, 18, true, 14, 22, std::nullopt, "", ""},
        {4, false, {}, std::nullopt, false, std::nullopt, std::nullopt, std::nullopt, "", ""},
        {5, false, {21, 31, 23}, (21 + 31 + 2 * 23) / 4.0, false, 21, 31, std::nullopt, "", ""},
        {6,
         false,
         {},
         std::nullopt,
         false,
         std::nullopt,
         std::nullopt,
         std::nullopt,
         "bouřka; déšť",
         "kroupy; mlha…; vítr; mlha"},
    };
    for (const Expected &e : expected) {
        SCOPED_TRACE("day " + std::to_string(e.day));
        const logbook::DayRow &row = days.rows[static_cast<std::size_t>(e.day - 1)];
        EXPECT_EQ(row.day, e.day);
        EXPECT_EQ(row.recorded, e.day != 4);
        EXPECT_EQ(row.summerTime, e.summerTime);
        EXPECT_EQ(row.atClimateHours, e.atHours);
        EXPECT_EQ(row.mean, e.mean);
        EXPECT_EQ(row.plainMean, e.plainMean);
        EXPECT_EQ(row.lowest, e.lowest);
        EXPECT_EQ(row.highest, e.highest);
        EXPECT_EQ(row.precipitation.has_value(), e.precipitation.has_value());
        EXPECT_NEAR(row.precipitation.value_or(-1), e.precipitation.value_or(-1), 1e-9);
        EXPECT_EQ(row.weather, e.weather);
        EXPECT_EQ(row.notes, e.notes);
    }
    EXPECT_FALSE(days.rows[30].recorded);

    // Under the days: the hours' means, the extremes' means, and the counts.
    EXPECT_EQ(days.hourMeans[0], (15 + 16 + 14 + 21) / 4.0);
    EXPECT_EQ(days.hourMeans[1], (25 + 28 + 22 + 31) / 4.0);
    EXPECT_EQ(days.hourMeans[2], (17 + 20 + 23) / 3.0);
    EXPECT_EQ(days.daysAtHour, (std::array<int, 3>{4, 4, 3}));
    EXPECT_EQ(days.meanLowest, (15 + 16 + 14 + 21) / 4.0);
    EXPECT_EQ(days.meanHighest, (25 + 28 + 22 + 31) / 4.0);
    EXPECT_EQ(days.daysWithTemperature, 4);
    EXPECT_EQ(days.daysWithAllThree, 3);
    EXPECT_EQ(days.daysWithRecord, 5);
    EXPECT_EQ(days.summerDays, 3);
    EXPECT_EQ(days.tropicalDays, 1);
    EXPECT_EQ(days.tropicalNights, 1);

    // The year's mean takes the summer-time day's climatological mean too.
    logbook::YearTally tally;
    tally.addMonth(7, july());
    EXPECT_EQ(tally.figures().months[6].meanTemperature, (18.5 + 21 + 18 + 24.5) / 4);
}

// Summer time's hours only where the day has readings at all three of them
// and not at all three of 7, 14 and 21 o'clock.
TEST(MonthDays, SummerHoursOnlyWithAReadingAtEachOfThem)
{
    const logbook::MonthDays days = daysOf(1,
                                           monthOf(1,
                                                   {
                                                       {"1", "8:00", "2", "", "", ""},
                                                       {"2", "7:00", "0", "", "", ""},
                                                       {"2", "15:00", "4", "", "", ""},
                                                       {"2", "22:00", "2", "", "", ""},
                                                       {"3", "7:00", "1", "", "", ""},
                                                       {"3", "14:00", "3", "", "", ""},
                                                       {"3", "21:00", "2", "", "", ""},
                                                       {"3", "8:00", "9", "", "", ""},
                                                       {"3", "15:00", "9", "", "", ""},
                                                       {"3", "22:00", "9", "", "", ""},
                                                   }));
    using Hours = std::array<std::optional<double>, 3>;
    EXPECT_FALSE(days.rows[0].summerTime);
    EXPECT_EQ(days.rows[0].atClimateHours, (Hours{}));
    EXPECT_FALSE(days.rows[1].summerTime);
    EXPECT_EQ(days.rows[1].atClimateHours, (Hours{0, std::nullopt, std::nullopt}));
    EXPECT_FALSE(days.rows[2].summerTime);
    EXPECT_EQ(days.rows[2].atClimateHours, (Hours{1, 3, 2}));
    EXPECT_EQ(days.rows[2].mean, (1 + 3 + 2 * 2) / 4.0);
    // The month's first hour has the 2nd's and the 3rd's readings at 7.
    EXPECT_EQ(days.hourMeans[0], 0.5);
    EXPECT_EQ(days.daysAtHour[0], 2);
}

TEST(MonthDays, CountedDaysAtTheirBoundsAndFebruarysLastDay)
{
    const logbook::MonthDays january = daysOf(1,
                                              monthOf(1,
                                                      {
                                                          {"1", "7:00", "-10", "", "", ""},
                                                          {"2", "7:00", "-9,9", "", "", ""},
                                                          {"3", "7:00", "-0,1", "", "", ""},
                                                          {"3", "14:00", "0", "", "", ""},
                                                      }));
    EXPECT_EQ(january.arcticDays, 1);
    EXPECT_EQ(january.iceDays, 2);
    EXPECT_EQ(january.frostDays, 3);
    const logbook::MonthDays august = daysOf(8,
                                             monthOf(8,
                                                     {
                                                         {"1", "7:00", "20", "", "", ""},
                                                         {"2", "7:00", "19,9", "", "", ""},
                                                         {"2", "14:00", "30", "", "", ""},
                                                     }));
    EXPECT_EQ(august.tropicalNights, 1);
    EXPECT_EQ(august.tropicalDays, 1);
    EXPECT_EQ(august.summerDays, 1);

    EXPECT_EQ(daysOf(2, monthOf(2, {{"28", "7:00", "1", "", "", ""}})).rows.size(), 28u);
    EXPECT_EQ(daysOf(2, monthOf(2, {{"29", "7:00", "1", "", "", ""}})).rows.size(), 29u);
    EXPECT_EQ(daysOf(9, {}).rows.size(), 30u);
}

TEST(MonthDays, ADayOfThousandsOfLinesKeepsItsTextsShortAndWhole)
{
    std::vector<logbook::RecordFields> records;
    std::vector<std::string> notes;
    for (int i = 0; i < 2000; ++i)
        notes.push_back("poznámka č. " + std::to_string(i));
    for (const std::string &note : notes)
        records.push_back({"1", "7:00", "1", "", "jasno", note});
    const logbook::DayRow row = daysOf(1, monthOf(1, records)).rows[0];

    EXPECT_EQ(row.weather, "jasno");
    EXPECT_TRUE(row.notes.starts_with("poznámka č. 0; poznámka č. 1; "));
    EXPECT_TRUE(row.notes.ends_with("…"));
    EXPECT_LE(row.notes.size(), 160u + std::string_view("…").size());
    // Cut between characters: what is left is valid UTF-8 up to the cut.
    const std::string kept = row.notes.substr(0, row.notes.size() - std::string_view("…").size());
    EXPECT_NE(static_cast<unsigned char>(kept.back()) & 0xC0, 0xC0u);
}
