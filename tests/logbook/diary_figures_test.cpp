// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

// The month's and the year's figures of a small diary, computed by hand.
#include "logbook/counted_days.h"
#include "logbook/diary_figures.h"
#include "logbook/record_line.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

using logbook::Figures;

namespace {

// Turns the records into text lines first and appends otherLines after them, so the line of record
// i is lines[i] and the free lines follow. WhatCannotBeReadOrNoStationMeasuresIsListedWithWhy
// relies on that order when it looks up the lines it expects in the lists. The figures are thus
// computed from text as a diary holds it, not from the fields given here.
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
// Day 2: two readings at other hours, 12 mm and a trace ("stopy").
// Day 3: a record with no readings. Day 5: 31 °C and a temperature of "?".
logbook::LineList january()
{
    // Ten lines in all: eight that count as records and two that do not, the first having no
    // record layout and the second having the layout but a day 32. The numbers are written in
    // several ways on purpose, with a hyphen or U+2212 as the minus and a comma or a point for the
    // decimals. MonthsAddedInPartsAddUpAsAddedAtOnce cuts these ten lines by index, so adding or
    // removing one means changing its ranges too.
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

// The count of the counted days named `heading`.
std::optional<int> counted(const Figures &figures, std::string_view heading)
{
    // Finds the count by its heading, so that the tests do not depend on the order of
    // countedDayRules. The rules and figures.countedDays share one index.
    for (std::size_t kind = 0; kind < logbook::countedDayKinds; ++kind) {
        if (logbook::countedDayRules[kind].heading == heading)
            return figures.countedDays[kind];
    }
    // An unknown heading gives none, just as a count that was not made does. The failure added
    // here tells the two apart, so a misspelt heading cannot pass as a missing count. ASSERT
    // macros cannot be used, as they need a function that returns void.
    ADD_FAILURE() << "no counted days " << heading;
    return std::nullopt;
}

// The figures of month `month` added up alone.
Figures monthFigures(int month, const logbook::LineList &lines)
{
    // A fresh tally for each call, so no other month adds to the figures. The month runs from 1 to
    // 12, its place in months from 0 to 11.
    logbook::YearTally tally;
    tally.addMonth(month, lines);
    return tally.figures().months[static_cast<std::size_t>(month - 1)];
}

// Checks a value together with the date it belongs to. The value is in tenths, so -60 stands for
// -6,0 °C and 121 for 12,1 mm.
void expectFigure(const std::optional<logbook::DayValue> &figure, logbook::Tenths value, int month, int day,
                  const char *name)
{
    // Must come first, as the lines below look into the optional. When it is empty the assertion
    // leaves this helper but not the test that called it, which goes on with its other checks.
    ASSERT_TRUE(figure) << name;
    EXPECT_EQ(figure->value, value) << name;
    EXPECT_EQ(figure->month, month) << name;
    EXPECT_EQ(figure->day, day) << name;
}

} // namespace

TEST(DiaryFigures, AMonthAddsUpAsByHand)
{
    // The two lines that are no records stay out of the record count but are counted as
    // unreadable, hence 8 and 2. Days 1, 2, 3 and 5 have a record. Day 3 has neither a temperature
    // nor precipitation, and day 5 keeps its 31 °C although its second reading cannot be read, so
    // three days have a temperature and two have precipitation.
    const Figures figures = monthFigures(1, january());

    EXPECT_EQ(figures.records, 8);
    EXPECT_EQ(figures.days, 31);
    EXPECT_EQ(figures.daysWithRecord, 4);
    EXPECT_EQ(figures.daysWithTemperature, 3);
    EXPECT_EQ(figures.daysWithPrecipitation, 2);
    EXPECT_EQ(figures.unreadableLines, 2);
    EXPECT_EQ(figures.unreadableFields, 1); // "?"; "stopy" is a trace
    expectFigure(figures.lowestTemperature, -60, 1, 1, "lowest");
    expectFigure(figures.highestTemperature, 310, 1, 5, "highest");
    // Day 1: (-6 + -2 + 2 * -3) / 4 = -3,5; day 2: (2 + -1) / 2 = 0,5, as
    // 8 and 18 o'clock are no terms in January; day 5: 31. (-35 + 5 + 310) / 3.
    EXPECT_EQ(figures.meanTemperature, 93);
    // A mean is still given when too many days lack one, with this flag beside it: here 28 of
    // January's 31 days have no temperature.
    EXPECT_TRUE(figures.meanIncomplete);
    // 0 + 0,05 + 0,05 + 12 = 12,1 mm; the trace adds nothing.
    EXPECT_EQ(figures.precipitationTotal, 121);
    expectFigure(figures.wettestDay, 120, 1, 2, "wettest");
    // Day 1 gets there by its sum, 0,05 + 0,05 = 0,1 mm. Neither of the two readings would do so
    // alone.
    EXPECT_EQ(figures.daysWithPrecipitationAtLeast01, 2);
    EXPECT_EQ(figures.daysWithPrecipitationAtLeast1, 1);
    EXPECT_EQ(figures.daysWithPrecipitationAtLeast10, 1);
    // Day 2's trace came with 12 mm.
    EXPECT_EQ(figures.daysWithTrace, 0);
    // Frost goes by a day's lowest reading and ice by its highest. Day 1 (-6 to -2) is both, while
    // day 2 (-1 to 2) is a frost day but no ice day, which gives 2 and 1.
    EXPECT_EQ(counted(figures, "Mrazové dny"), 2);
    EXPECT_EQ(counted(figures, "Ledové dny"), 1);
    EXPECT_EQ(counted(figures, "Letní dny"), 1);
    EXPECT_EQ(counted(figures, "Tropické dny"), 1);
    // Day 5 counts as a tropical night because its lowest reading is 31 °C. The rule looks at the
    // day's lowest value, not at the hour it was read.
    EXPECT_EQ(counted(figures, "Tropické noci"), 1);
    // Zero and not none: temperatures were read this month, and no day was cold enough.
    // WhatWasNotReadIsNoneNeverZero has the other case.
    EXPECT_EQ(counted(figures, "Arktické dny"), 0);
}

TEST(DiaryFigures, WhatWasNotReadIsNoneNeverZero)
{
    // A day of weather only: no temperature, no precipitation.
    const Figures weatherOnly = monthFigures(3, monthOf(3, {{"4", "7:00", "", "-", "zataženo", ""}}));
    // The record itself counts, with its day, but each figure that needs a temperature or
    // precipitation must be empty. A zero here would claim a measurement, such as a dry month,
    // that nobody made.
    EXPECT_EQ(weatherOnly.records, 1);
    EXPECT_EQ(weatherOnly.daysWithRecord, 1);
    EXPECT_EQ(weatherOnly.daysWithTemperature, 0);
    EXPECT_FALSE(weatherOnly.lowestTemperature);
    EXPECT_FALSE(weatherOnly.meanTemperature);
    EXPECT_FALSE(weatherOnly.precipitationTotal);
    EXPECT_FALSE(weatherOnly.wettestDay);
    EXPECT_FALSE(weatherOnly.daysWithPrecipitationAtLeast01);
    EXPECT_FALSE(weatherOnly.daysWithTrace);
    for (const std::optional<int> &count : weatherOnly.countedDays)
        EXPECT_FALSE(count);
    EXPECT_EQ(weatherOnly.unreadableFields, 0); // "-" is not read, not unreadable

    // A month without lines has nothing but its days.
    const logbook::YearFigures year = logbook::yearFigures({});
    // Place 10 is November. Comparing the whole struct with a fresh Figures that has nothing but
    // days set also covers the fields this test does not name, so a field that becomes 0 instead
    // of none is noticed.
    const Figures &november = year.months[10];
    Figures onlyItsDays;
    onlyItsDays.days = 30;
    EXPECT_EQ(november, onlyItsDays);
    EXPECT_EQ(year.missingMonths(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    EXPECT_FALSE(year.year.meanTemperature);
    // No year is given and February has no line for a 29th, so it is taken with 28 days.
    EXPECT_EQ(year.year.days, 365);
}

TEST(DiaryFigures, CountedDaysAtTheirBounds)
{
    // Each day sits on a bound or just beside it, and some cross it only by rounding. The counts
    // must agree with the tenths shown in the day's row, so a day is rounded once, after its
    // readings are added up, and then compared with the bound.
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
                                                     {"9", "7:00", "", "0,049", "", ""},
                                                     {"9", "21:00", "", "0,001", "", ""},
                                                     {"10", "7:00", "", "0,04", "", ""},
                                                     {"11", "7:00", "-0,04", "", "", ""},
                                                     {"12", "7:00", "24,96", "", "", ""},
                                                 }));

    // Frost below 0 °C, ice all day below 0 °C: 0 °C is neither, nor is
    // -0,04 °C, which the day's row shows as 0,0.
    EXPECT_EQ(counted(figures, "Mrazové dny"), 1);
    // Day 1 has frost at -1 °C, but its highest reading is 0 °C, which is not below zero.
    EXPECT_EQ(counted(figures, "Ledové dny"), 0);
    // 24,96 °C is 25,0 in its row.
    EXPECT_EQ(counted(figures, "Letní dny"), 3);
    // Only day 5, at exactly 30 °C, so the bound itself belongs to the count. The same holds for
    // the 25 °C of day 3 among the summer days, while the 24,9 °C of day 4 falls short.
    EXPECT_EQ(counted(figures, "Tropické dny"), 1);
    // By the days' rows: 0,09 mm is 0,1, and 0,049 + 0,001 is 0,05, 0,1;
    // 0,04 mm is 0,0.
    EXPECT_EQ(figures.daysWithPrecipitationAtLeast01, 4);
    // Day 7 with 0,95 + 0,05 = 1,00 mm, and day 8 with 9,9 mm.
    EXPECT_EQ(figures.daysWithPrecipitationAtLeast1, 2);
    // Zero, as 9,9 mm on day 8 stays under the bound; since precipitation was read, the count is
    // there and is not none.
    EXPECT_EQ(figures.daysWithPrecipitationAtLeast10, 0);
    expectFigure(figures.wettestDay, 99, 4, 8, "wettest");
}

TEST(DiaryFigures, TheWettestDayIsTheFirstOfEqualDaysAndNeverADayWithout)
{
    // Day 2 adds up to 0,1 + 0,2 = 0,3 mm, the same as day 1. In binary floating point that sum
    // comes out slightly above 0,3, so comparing the sums before rounding would wrongly name day
    // 2. In tenths both are 3, and the earlier day keeps its place.
    const Figures equal = monthFigures(
        5,
        monthOf(
            5,
            {{"1", "7:00", "", "0,3", "", ""}, {"2", "7:00", "", "0,1", "", ""}, {"2", "14:00", "", "0,2", "", ""}}));
    expectFigure(equal.wettestDay, 3, 5, 1, "equal");
    const Figures dry = monthFigures(5, monthOf(5, {{"1", "7:00", "", "0", "", ""}}));
    // A measured 0 mm makes a total but no wettest day. The total below is compared with 0 as an
    // optional, which holds only when it has a value, so none would fail there.
    EXPECT_FALSE(dry.wettestDay);
    EXPECT_EQ(dry.precipitationTotal, 0);
}

TEST(DiaryFigures, TracesAndNumbersWithWordsAsObserversWriteThem)
{
    // The two spellings of a trace differ in form and in case, and "3,8 sníh" is read by its
    // number with the word left aside. None of these count as unreadable fields.
    const Figures figures = monthFigures(1,
                                         monthOf(1,
                                                 {
                                                     {"1", "7:00", "", "st.", "", ""},
                                                     {"2", "7:00", "", "0", "", ""},
                                                     {"3", "7:00", "", "STOPY", "", ""},
                                                     {"3", "14:00", "", "0", "", ""},
                                                     {"4", "7:00", "", "35,3", "", ""},
                                                     {"5", "7:00", "", "3,8 sníh", "", ""},
                                                     {"6", "7:00", "", "", "", ""},
                                                 }));
    // Traces count 0 mm, and days of their own; a measured 0 is no trace.
    EXPECT_EQ(figures.daysWithPrecipitation, 5);
    // Days 1 and 3. Day 3 also has a measured 0, which does not take its trace away; in the
    // January diary above, 12 mm on the same day did.
    EXPECT_EQ(figures.daysWithTrace, 2);
    // 35,3 + 3,8 = 39,1 mm, with the traces and the measured 0 adding nothing.
    EXPECT_EQ(figures.precipitationTotal, 391);
    EXPECT_EQ(figures.daysWithPrecipitationAtLeast01, 2);
    EXPECT_EQ(figures.unreadableFields, 0);

    // The lambda is called at once, so the tally can be filled inside it and days can still be
    // const. The rows must keep three cases apart: a trace with 0 mm, a measured 0 mm without a
    // trace, and a day without any precipitation at all.
    const logbook::MonthDays days = [] {
        logbook::YearTally tally;
        tally.addMonth(1, monthOf(1, {{"1", "7:00", "", "st.", "", ""}, {"2", "7:00", "", "0", "", ""}}));
        return tally.monthDays(1);
    }();
    EXPECT_TRUE(days.rows[0].trace);
    EXPECT_EQ(days.rows[0].precipitation, 0);
    EXPECT_FALSE(days.rows[1].trace);
    EXPECT_EQ(days.rows[1].precipitation, 0);
    EXPECT_FALSE(days.rows[2].precipitation);
}

TEST(DiaryFigures, WhatCannotBeReadOrNoStationMeasuresIsListedWithWhy)
{
    const std::string noLayout = "poznámka psaná rukou";
    // In a record's layout, but November has 30 days. This line and the one above are rejected for
    // different reasons, and the list must say which.
    const std::string noDay = "31.11.     7:00         1°C       0mm       jasno       ";
    std::array<logbook::LineList, 12> months;
    months[10] = monthOf(11,
                         {
                             {"1", "7:00", "abc", "hodně", "", ""},
                             {"2", "7:00", "3 až 5", "-3", "", ""},
                             {"3", "21:30", "150", "400", "", ""},
                             {"4", "7:00", "st.", "", "", ""},
                         },
                         {noLayout, noDay});
    // Goes through yearFigures because it returns the two lists beside the figures of the months.
    const logbook::YearFigures figures = logbook::yearFigures(months);
    const logbook::LineList &lines = months[10];

    using logbook::ListedLine;
    // The entries follow the order of the lines and, within a line, the temperature comes before
    // the precipitation. The first line has two faults and is listed twice, each time whole, so
    // that the observer can find it in the diary.
    EXPECT_EQ(figures.unreadable,
              (std::vector<ListedLine>{
                  {11, "teplota „abc“ není číslo", std::string(lines[0])},
                  {11, "srážky „hodně“ nejsou číslo ani stopy", std::string(lines[0])},
                  {11, "teplota „3 až 5“ není číslo", std::string(lines[1])},
                  {11, "teplota „st.“ není číslo", std::string(lines[3])},
                  {11, "řádek nemá tvar záznamu", noLayout},
                  {11, "den řádku v tomto měsíci není", noDay},
              }));
    // A number that can be read but is out of range goes here and not among the unreadable ones.
    // The second record appears in both lists, with "3 až 5" as its temperature and -3 mm as its
    // precipitation. The reason for -3 mm also says that it is left out of the figures, which the
    // other two are not.
    EXPECT_EQ(figures.outOfRange,
              (std::vector<ListedLine>{
                  {11,
                   "srážky \u22123\u00A0mm jsou mimo rozsah, který stanice v Česku naměří (0 až 300\u00A0mm); v "
                   "údajích nejsou",
                   std::string(lines[1])},
                  {11, "teplota 150\u00A0°C je mimo rozsah, který stanice v Česku naměří (\u221245 až 45\u00A0°C)",
                   std::string(lines[2])},
                  {11, "srážky 400\u00A0mm jsou mimo rozsah, který stanice v Česku naměří (0 až 300\u00A0mm)",
                   std::string(lines[2])},
              }));
    const Figures &november = figures.months[10];
    EXPECT_EQ(november.unreadableLines, 2);
    // "abc", "hodně", "3 až 5" and "st.", which is a trace for precipitation but not a number for
    // a temperature. The values out of range are not among the four.
    EXPECT_EQ(november.unreadableFields, 4);
    // What a station cannot measure but the observer wrote counts, save
    // precipitation of less than nothing, which would take from the month's.
    expectFigure(november.highestTemperature, 1500, 11, 3, "highest");
    // The 400 mm of day 3 alone. Had the -3 mm been taken in, this would be 3970.
    EXPECT_EQ(november.precipitationTotal, 4000);
}

TEST(DiaryFigures, ADayNamingAPhenomenonCountsOnceWhicheverOfItsLinesNamesIt)
{
    // Day 1 names a storm in three fields of two lines and counts once. The other days try the
    // ways a name can turn up: in the notes, in another form of the word ("sněžení", "krupobití"),
    // two in one field, and with a capital letter. Day 6 must add to nothing.
    const Figures figures = monthFigures(7,
                                         monthOf(7,
                                                 {
                                                     {"1", "7:00", "", "", "bouřka", "Bouřky odpoledne"},
                                                     {"1", "14:00", "", "", "bouřka", ""},
                                                     {"2", "7:00", "", "", "zataženo", "mlha ráno"},
                                                     {"3", "7:00", "", "", "sněžení", ""},
                                                     {"4", "7:00", "", "", "", "krupobití"},
                                                     {"5", "7:00", "", "", "rosa; jinovatka", ""},
                                                     {"6", "7:00", "", "", "prosakuje", "bezbouřkový den"},
                                                     {"7", "7:00", "", "", "Náledí", ""},
                                                 }));
    // Keyed by name, so that the order of the kinds does not matter. The comparison takes the
    // whole map, so a kind added to phenomena fails here until this table has it too.
    std::map<std::string_view, std::optional<int>> days;
    for (std::size_t kind = 0; kind < logbook::phenomenonKinds; ++kind)
        days[logbook::phenomena[kind].name] = figures.phenomenonDays[kind];
    // Only at the start of a word: "prosakuje" names no dew, nor "bezbouřkový" a storm.
    EXPECT_EQ(
        days,
        (std::map<std::string_view, std::optional<int>>{
            {"bouřka", 1}, {"mlha", 1}, {"sníh", 1}, {"kroupy", 1}, {"rosa", 1}, {"jinovatka", 1}, {"náledí", 1}}));
    // A month without lines has no days to count.
    EXPECT_FALSE(monthFigures(8, {}).phenomenonDays[0]);
}

TEST(DiaryFigures, TheYearTakesEveryDayOfEveryMonth)
{
    // Place 0 is January and place 1 February; the other ten lists stay empty and must not pull
    // any figure of the year towards zero.
    std::array<logbook::LineList, 12> months;
    months[0] = january();
    // The same day number in another month is another day.
    months[1] = monthOf(2, {{"1", "7:00", "-10", "1", "", ""}});

    // Counts and sums are those of the two months together, such as 8 + 1 records and 12,1 + 1 =
    // 13,1 mm. Both months have a 1st day, so a year that told days apart by number alone would
    // find 4 days with a record instead of 5.
    const logbook::YearFigures figures = logbook::yearFigures(months);

    EXPECT_EQ(figures.months[0].records, 8);
    EXPECT_EQ(figures.months[1].records, 1);
    EXPECT_EQ(figures.months[2].records, 0);
    EXPECT_FALSE(figures.months[2].meanTemperature);
    const Figures &year = figures.year;
    EXPECT_EQ(year.records, 9);
    EXPECT_EQ(year.days, 365);
    EXPECT_EQ(year.daysWithRecord, 5);
    EXPECT_EQ(year.daysWithTemperature, 4);
    EXPECT_EQ(year.unreadableLines, 2);
    EXPECT_EQ(year.unreadableFields, 1);
    // The date goes with the value: February's -10 °C replaces January's -6 °C, and the month has
    // to change with it.
    expectFigure(year.lowestTemperature, -100, 2, 1, "lowest");
    expectFigure(year.highestTemperature, 310, 1, 5, "highest");
    // The mean of the months' means as shown: (9,3 - 10) / 2 = -0,35, away from zero.
    EXPECT_EQ(year.meanTemperature, -4);
    // Ten of the twelve months have no mean.
    EXPECT_TRUE(year.meanIncomplete);
    EXPECT_EQ(year.precipitationTotal, 131);
    expectFigure(year.wettestDay, 120, 1, 2, "wettest");
    EXPECT_EQ(year.daysWithPrecipitationAtLeast01, 3);
    EXPECT_EQ(year.daysWithPrecipitationAtLeast1, 2);
    EXPECT_EQ(year.daysWithPrecipitationAtLeast10, 1);
    EXPECT_EQ(counted(year, "Mrazové dny"), 3);
    EXPECT_EQ(counted(year, "Ledové dny"), 2);
    EXPECT_EQ(counted(year, "Letní dny"), 1);
    EXPECT_EQ(counted(year, "Tropické dny"), 1);
    // From February, where -10 °C is exactly on the bound and is counted. January alone has 0, and
    // a month that has no count leaves the year's as it is.
    EXPECT_EQ(counted(year, "Arktické dny"), 1);
    // Stops the test before the list is indexed below. The first entry is the temperature "?" on
    // day 5, and the two lines that are no records follow it, as they do in the diary.
    ASSERT_EQ(figures.unreadable.size(), 3u);
    EXPECT_EQ(figures.unreadable[0].month, 1);
    EXPECT_EQ(figures.unreadable[1].line, "poznámka psaná rukou");
    EXPECT_EQ(figures.unreadable[2].line, "32.1.     7:00         1°C       0mm              ");
    // January and February have lines, so they are not among the missing months.
    EXPECT_EQ(figures.missingMonths(), (std::vector<int>{3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
}

TEST(DiaryFigures, MonthsAddedInPartsAddUpAsAddedAtOnce)
{
    // February has one ordinary record, one with a temperature out of range and one line that is
    // no record, so the parts must also carry the lists and the unreadable counts across their
    // borders.
    const logbook::LineList lines[] = {
        january(), monthOf(2, {{"1", "7:00", "-10", "1", "", ""}, {"2", "7:00", "150", "", "", ""}}, {"?"})};
    // February goes in before January here, and below the two are mixed, so the equal results also
    // show that the order in which months arrive does not matter.
    logbook::YearTally atOnce;
    atOnce.addMonth(2, lines[1]);
    atOnce.addMonth(1, lines[0]);

    // January's ten lines in parts of 1, 2, none, 4 and 3, the last part
    // asking for more lines than are left, with February's between them.
    logbook::YearTally inParts;
    // The last two arguments are the first line to add and the one after the last, counted from 0
    // in the whole list, which is passed each time. Parts of a month must join without a gap or an
    // overlap: 0-1, 1-3, 3-3, 3-7 and 7-20 take each of January's lines once. The range 3-3 adds
    // nothing, and an end past the last line stops at the last line.
    inParts.addLines(1, lines[0], 0, 1);
    inParts.addLines(2, lines[1], 0, 1);
    inParts.addLines(1, lines[0], 1, 3);
    inParts.addLines(1, lines[0], 3, 3);
    inParts.addLines(2, lines[1], 1, 3);
    inParts.addLines(1, lines[0], 3, 7);
    inParts.addLines(1, lines[0], 7, 20);

    const logbook::YearFigures expected = atOnce.figures();
    const logbook::YearFigures figures = inParts.figures();
    for (std::size_t month = 0; month < 12; ++month)
        EXPECT_EQ(figures.months[month], expected.months[month]) << "month " << month + 1;
    EXPECT_EQ(figures.year, expected.year);
    EXPECT_EQ(figures.unreadable, expected.unreadable);
    EXPECT_EQ(figures.outOfRange, expected.outOfRange);
    // February's 150 °C. Without this the comparison above would also hold for two empty lists.
    EXPECT_EQ(figures.outOfRange.size(), 1u);
    // Eight from January and two from February; the line "?" is no record.
    EXPECT_EQ(figures.year.records, 10);
    for (int month : {1, 2})
        EXPECT_EQ(inParts.series(month), atOnce.series(month)) << "month " << month;
    // The reading of 150 °C is in the series as well, as being out of range does not remove it.
    EXPECT_EQ(inParts.series(2).temperatures.size(), 2u);
}

TEST(DiaryFigures, AMonthsSeriesHasEachReadingAtItsHourAndEachDaysPrecipitation)
{
    logbook::YearTally tally;
    tally.addMonth(1, january());
    const logbook::MonthSeries &series = tally.series(1);

    EXPECT_EQ(series.days, 31);
    // Six of the eight records give a temperature: "?" on day 5 cannot be read and day 3 has none.
    // The assertion guards the places 0 and 5 used below.
    ASSERT_EQ(series.temperatures.size(), 6u);
    EXPECT_EQ(series.temperatures[0].day, 1);
    EXPECT_EQ(series.temperatures[0].hour, 7);
    EXPECT_DOUBLE_EQ(series.temperatures[0].value, -6);
    EXPECT_EQ(series.temperatures[5].day, 5);
    EXPECT_EQ(series.temperatures[5].hour, 14);
    ASSERT_TRUE(series.precipitation[0]);
    // The day's sum of 0,05 + 0,05 in floating point, not rounded to tenths as in the rows, so it
    // is compared with a tolerance.
    EXPECT_NEAR(*series.precipitation[0], 0.1, 1e-9);
    // With none here, -1 would be compared and fail, instead of an empty optional being read.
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
    // The note "  vítr  " has spaces around it, which the day's row must not show.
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

// As monthFigures, but with the rows of the days. It returns by value, so the result outlives the
// tally.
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

    // The rows are found by day - 1 below, so a month of the wrong length must stop the test here.
    ASSERT_EQ(days.rows.size(), 31u);
    struct Expected {
        int day;
        bool summerTime;
        std::array<std::optional<logbook::Tenths>, 3> atTerms;
        std::optional<logbook::Tenths> mean;
        bool plainMean;
        std::optional<logbook::Tenths> lowest, highest, precipitation;
        bool trace;
        const char *weather;
        const char *notes;
    };
    // A day read at all three terms has the mean (7 + 14 + 2 * 21) / 4, as on day 2: (16 + 28 + 2
    // * 20) / 4 = 21. When a term is missing, the mean is the plain one of the readings, as on day
    // 3: (14 + 22) / 2 = 18, and plainMean says so. Equal texts of a day appear once, and a text
    // that holds the separator itself stays whole.
    const Expected expected[] = {
        // (15 + 25 + 2 * 17) / 4: an observer who keeps winter time in July.
        {1, false, {150, 250, 170}, 185, false, 150, 250, 0, false, "jasno", "vítr"},
        {2, true, {160, 280, 200}, 210, false, 160, 280, 45, false, "bouřka", ""},
        {3, false, {140, 220, std::nullopt}, 180, true, 140, 220, std::nullopt, false, "", ""},
        {4, false, {}, std::nullopt, false, std::nullopt, std::nullopt, std::nullopt, false, "", ""},
        // The 21 o'clock term is the reading at 21:00, not the mean with 21:30's.
        {5, false, {210, 310, 240}, 250, false, 210, 310, std::nullopt, false, "", ""},
        // No reading at 7, 14 nor 21 o'clock: July's terms.
        {6,
         true,
         {},
         std::nullopt,
         false,
         std::nullopt,
         std::nullopt,
         0,
         true,
         "bouřka; déšť",
         "kroupy; mlha…; vítr; mlha"},
    };
    for (const Expected &e : expected) {
        SCOPED_TRACE("day " + std::to_string(e.day));
        const logbook::DayRow &row = days.rows[static_cast<std::size_t>(e.day - 1)];
        EXPECT_EQ(row.day, e.day);
        // Day 4 has no line, but it still has a row, which is empty.
        EXPECT_EQ(row.recorded, e.day != 4);
        EXPECT_EQ(row.summerTime, e.summerTime);
        EXPECT_EQ(row.atTerms, e.atTerms);
        EXPECT_EQ(row.mean, e.mean);
        EXPECT_EQ(row.plainMean, e.plainMean);
        EXPECT_EQ(row.lowest, e.lowest);
        EXPECT_EQ(row.highest, e.highest);
        EXPECT_EQ(row.precipitation, e.precipitation);
        EXPECT_EQ(row.trace, e.trace);
        EXPECT_EQ(row.weather, e.weather);
        EXPECT_EQ(row.notes, e.notes);
    }
    EXPECT_FALSE(days.rows[30].recorded);

    // Under the days: the terms' means, the extremes' means, and the counts;
    // (17 + 20 + 24) / 3 = 20,33.
    EXPECT_EQ(days.termMeans, (std::array<std::optional<logbook::Tenths>, 3>{165, 265, 203}));
    // Days 1, 2, 3 and 5 have the first two terms, and day 3 lacks the last. Each term's mean is
    // divided by its own number of days: (15 + 16 + 14 + 21) / 4 = 16,5, but 61 / 3 for the
    // evening.
    EXPECT_EQ(days.daysAtTerm, (std::array<int, 3>{4, 4, 3}));
    EXPECT_EQ(days.meanLowest, 165);
    EXPECT_EQ(days.meanHighest, 265);
    // Days 1, 2 and 5, those whose mean is not a plain one.
    EXPECT_EQ(days.daysWithAllThree, 3);
    const Figures &figures = days.figures;
    EXPECT_EQ(figures.daysWithTemperature, 4);
    EXPECT_EQ(figures.daysWithRecord, 5);
    // By the highest readings: 25, 28 and 31 °C on days 1, 2 and 5. Day 5 is also the tropical day
    // and, with a lowest reading of 21 °C, the tropical night.
    EXPECT_EQ(counted(figures, "Letní dny"), 3);
    EXPECT_EQ(counted(figures, "Tropické dny"), 1);
    EXPECT_EQ(counted(figures, "Tropické noci"), 1);
    EXPECT_EQ(figures.daysWithTrace, 1);
    // The mean of the days' means as shown: (18,5 + 21 + 18 + 25) / 4 = 20,625.
    EXPECT_EQ(figures.meanTemperature, 206);
    // The figures that come with the rows must be the ones the tally gives for the month, so that
    // a table and its summary agree.
    EXPECT_EQ(figures, monthFigures(7, july()));
}

namespace {

// Both members point at text that is owned elsewhere and must live as long as the reading: string
// literals in the cases, and the static strings inside hourly.
struct Reading {
    const char *time;
    const char *temperature;
};

// A day's readings, and its terms and mean as a person finds them.
struct TermCase {
    // The first members after the name set the case up, and those after the readings are what the
    // day's row must hold.
    const char *name;
    // Without a year, the date of the clock change is not known. The change falls on a Sunday
    // between the 25th and the 31st of March or October, so on such days the hours of the readings
    // decide; with a year, the date does.
    std::optional<int> year;
    logbook::StationRules::Clock clock;
    int month;
    int day;
    std::vector<Reading> readings;
    // Tells which hours the terms were looked for at: 8, 15 and 22 o'clock when true, 7, 14 and 21
    // o'clock when false. It can be false in July, when the observer reads at winter's hours.
    bool summerTime;
    std::array<std::optional<logbook::Tenths>, 3> atTerms;
    std::optional<logbook::Tenths> mean;
    bool plainMean;
};

// One reading for each full hour from first to last, both included, with "10" where the map has no
// other value.
std::vector<Reading> hourly(int first, int last, const std::map<int, const char *> &readings)
{
    // Static because Reading keeps bare pointers into these strings. They are made once, on the
    // first call, and not changed afterwards, so the pointers stay good after the function
    // returns; strings local to a call would leave them dangling.
    static std::vector<std::string> times = [] {
        std::vector<std::string> made;
        for (int hour = 0; hour < 24; ++hour)
            made.push_back(std::to_string(hour) + ":00");
        return made;
    }();
    std::vector<Reading> made;
    for (int hour = first; hour <= last; ++hour) {
        const auto reading = readings.find(hour);
        made.push_back(
            {times[static_cast<std::size_t>(hour)].c_str(), reading == readings.end() ? "10" : reading->second});
    }
    return made;
}

} // namespace

TEST(MonthDays, TheTermsFollowTheDateAndTheReadingTakenAtThem)
{
    const std::optional<int> unknown;
    const auto summerTime = logbook::StationRules::Clock::SummerTime;
    const auto winterTime = logbook::StationRules::Clock::WinterTimeAllYear;
    // Most cases read 2, 6 and 1 °C, since these tell the two means apart: (2 + 6 + 2 * 1) / 4 =
    // 2,5 at the terms, but (2 + 6 + 1) / 3 = 3,0 without them. A reading serves a term up to 30
    // minutes away, so 8:00 is too far from 7 o'clock. In the hourly case both sets of hours are
    // read in full and summer's are taken; the fourteen readings of 10 °C must not enter the mean.
    const std::vector<TermCase> cases{
        {"July read at 8, 15 and 22 at a station on winter time all year: no terms",
         unknown,
         winterTime,
         7,
         2,
         {{"8:00", "2"}, {"15:00", "6"}, {"22:00", "1"}},
         false,
         {},
         30,
         true},
        {"July read at 7, 14 and 21 at a station on winter time all year",
         2026,
         winterTime,
         7,
         3,
         {{"7:00", "2"}, {"14:00", "6"}, {"21:00", "1"}},
         false,
         {20, 60, 10},
         25,
         false},
        {"January read at 8, 15 and 22: no terms in winter",
         unknown,
         summerTime,
         1,
         15,
         {{"8:00", "2"}, {"15:00", "6"}, {"22:00", "1"}},
         false,
         {},
         30,
         true},
        {"July with a term missed keeps the others",
         unknown,
         summerTime,
         7,
         10,
         {{"8:00", "16"}, {"15:00", "28"}},
         true,
         {160, 280, std::nullopt},
         220,
         true},
        {"July read every hour from 6 to 22: (15 + 30 + 2 * 20) / 4 = 21,25",
         unknown,
         summerTime,
         7,
         11,
         hourly(6, 22, {{8, "15"}, {15, "30"}, {22, "20"}}),
         true,
         {150, 300, 200},
         213,
         false},
        {"a reading at 21:30 is no part of the 21 o'clock term",
         unknown,
         summerTime,
         7,
         12,
         {{"7:00", "20"}, {"14:00", "30"}, {"21:00", "22"}, {"21:30", "150"}},
         false,
         {200, 300, 220},
         235,
         false},
        {"times typed 0700, 1400 and 21.00",
         unknown,
         summerTime,
         1,
         16,
         {{"0700", "-5"}, {"1400", "1"}, {"21.00", "-3"}},
         false,
         {-50, 10, -30},
         -25,
         false},
        {"an exact half, 24,35, away from zero",
         unknown,
         summerTime,
         7,
         13,
         {{"8:00", "18,4"}, {"15:00", "31,2"}, {"22:00", "23,9"}},
         true,
         {184, 312, 239},
         244,
         false},
        {"an exact half below zero",
         unknown,
         summerTime,
         1,
         17,
         {{"7:00", "-18,4"}, {"14:00", "-31,2"}, {"21:00", "-23,9"}},
         false,
         {-184, -312, -239},
         -244,
         false},
        {"a plain mean's half: (0,1 + 0,2) / 2 = 0,15",
         unknown,
         summerTime,
         1,
         18,
         {{"ráno", "0,1"}, {"večer", "0,2"}},
         false,
         {},
         2,
         true},
        {"half an hour from both sets: a tie goes to summer's",
         unknown,
         summerTime,
         7,
         14,
         {{"7:30", "10"}, {"14:30", "20"}, {"21:30", "15"}},
         true,
         {100, 200, 150},
         150,
         false},
        {"the earlier of two readings as near to a term",
         unknown,
         summerTime,
         7,
         15,
         {{"8:00", "10"}, {"15:10", "24"}, {"14:50", "20"}, {"22:00", "16"}},
         true,
         {100, 200, 160},
         155,
         false},
        {"just out of reach: 31 minutes",
         unknown,
         summerTime,
         7,
         16,
         {{"7:29", "10"}, {"15:00", "20"}, {"22:00", "16"}},
         true,
         {std::nullopt, 200, 160},
         153,
         true},
        {"24 March read at 8, 15 and 22 is still winter's",
         unknown,
         summerTime,
         3,
         24,
         {{"8:00", "2"}, {"15:00", "6"}, {"22:00", "1"}},
         false,
         {},
         30,
         true},
        {"28 March read at 7, 14 and 21",
         unknown,
         summerTime,
         3,
         28,
         {{"7:00", "2"}, {"14:00", "6"}, {"21:00", "1"}},
         false,
         {20, 60, 10},
         25,
         false},
        {"28 March read at 8, 15 and 22",
         unknown,
         summerTime,
         3,
         28,
         {{"8:00", "2"}, {"15:00", "6"}, {"22:00", "1"}},
         true,
         {20, 60, 10},
         25,
         false},
        {"31 October read at 8, 15 and 22",
         unknown,
         summerTime,
         10,
         31,
         {{"8:00", "2"}, {"15:00", "6"}, {"22:00", "1"}},
         true,
         {20, 60, 10},
         25,
         false},
        {"1 November read at 8, 15 and 22",
         unknown,
         summerTime,
         11,
         1,
         {{"8:00", "2"}, {"15:00", "6"}, {"22:00", "1"}},
         false,
         {},
         30,
         true},
        // In 2026 the clock goes forward on 29 March and back on 25 October.
        {"28 March 2026, summerTime, before the change",
         2026,
         summerTime,
         3,
         28,
         {{"8:00", "2"}, {"15:00", "6"}, {"22:00", "1"}},
         false,
         {},
         30,
         true},
        {"29 March 2026, summerTime, the day of the change",
         2026,
         summerTime,
         3,
         29,
         {{"8:00", "2"}, {"15:00", "6"}, {"22:00", "1"}},
         true,
         {20, 60, 10},
         25,
         false},
        {"24 October 2026",
         2026,
         summerTime,
         10,
         24,
         {{"8:00", "2"}, {"15:00", "6"}, {"22:00", "1"}},
         true,
         {20, 60, 10},
         25,
         false},
        {"25 October 2026, summerTime, the day the clock goes back",
         2026,
         summerTime,
         10,
         25,
         {{"8:00", "2"}, {"15:00", "6"}, {"22:00", "1"}},
         false,
         {},
         30,
         true},
        {"July 2026 of an observer on winter time",
         2026,
         summerTime,
         7,
         1,
         {{"7:00", "2"}, {"14:00", "6"}, {"21:00", "1"}},
         false,
         {20, 60, 10},
         25,
         false},
    };
    for (const TermCase &c : cases) {
        const std::string day = std::to_string(c.day);
        std::vector<logbook::RecordFields> records;
        // The readings keep the order of the case, which matters where 15:10 stands before 14:50:
        // the earlier one by the clock must win, not the one written first.
        for (const Reading &reading : c.readings)
            records.push_back({day, reading.time, reading.temperature, "", "", ""});
        // A tally of its own for each case, as the year and the clock of the station are given
        // when it is made.
        logbook::YearTally tally(logbook::StationRules{c.year, c.clock});
        tally.addMonth(c.month, monthOf(c.month, records));
        // Copied, so that the row does not depend on how long the result of monthDays lives.
        const logbook::DayRow row = tally.monthDays(c.month).rows[static_cast<std::size_t>(c.day - 1)];
        EXPECT_EQ(row.summerTime, c.summerTime) << c.name;
        EXPECT_EQ(row.atTerms, c.atTerms) << c.name;
        EXPECT_EQ(row.mean, c.mean) << c.name;
        EXPECT_EQ(row.plainMean, c.plainMean) << c.name;
    }
}

TEST(MonthDays, AMonthsMeanIsIncompleteByTheWmosRule)
{
    // Days of September (30) without a reading: more than 5, or more than 3 in a row.
    const std::vector<std::pair<std::vector<int>, bool>> cases{
        {{}, false},        {{2, 4, 6, 8, 10}, false}, {{2, 4, 6, 8, 10, 12}, true},
        {{1, 2, 3}, false}, {{27, 28, 29, 30}, true},  {{10, 11, 12, 20}, false},
    };
    // Five days missing are still allowed and six are not; three in a row are allowed, even with a
    // fourth elsewhere, and four in a row are not. The run from 27 to 30 ends with the month, so
    // it has to be noticed without a later day that closes it.
    for (const auto &[missing, incomplete] : cases) {
        std::vector<std::string> dayNumbers;
        for (int day = 1; day <= 30; ++day) {
            // The cases name the days that are missing, so records are made for the others.
            if (std::find(missing.begin(), missing.end(), day) == missing.end())
                dayNumbers.push_back(std::to_string(day));
        }
        std::vector<logbook::RecordFields> records;
        for (const std::string &day : dayNumbers)
            records.push_back({day, "7:00", "10", "", "", ""});
        std::array<logbook::LineList, 12> months;
        months[8] = monthOf(9, records);
        const logbook::YearFigures figures = logbook::yearFigures(months);
        EXPECT_EQ(figures.months[8].meanIncomplete, incomplete) << missing.size() << " days missing";
        // The mean is given whether or not it is complete, and a missing day does not count as 0
        // °C: each day that was read has 10 °C, so the mean stays 10,0.
        EXPECT_EQ(figures.months[8].meanTemperature, 100);
        // The year lacks eleven months' means.
        EXPECT_TRUE(figures.year.meanIncomplete);
    }
    // Days' means of 24,4 and 24,5: 24,45, away from zero.
    EXPECT_EQ(monthFigures(9, monthOf(9, {{"1", "ráno", "24,4", "", "", ""}, {"2", "ráno", "24,5", "", "", ""}}))
                  .meanTemperature,
              245);
    // The same half below zero must go to -24,5. Rounding halves upwards would give -24,4 here,
    // although it passes the case above.
    EXPECT_EQ(monthFigures(9, monthOf(9, {{"1", "ráno", "-24,4", "", "", ""}, {"2", "ráno", "-24,5", "", "", ""}}))
                  .meanTemperature,
              -245);
}

TEST(MonthDays, CountedDaysAtTheirBoundsAndFebruarysLastDay)
{
    // The -10 °C of day 1 is on the bound and counts as arctic, the -9,9 °C of day 2 does not. Day
    // 3 goes from -0,1 to 0 °C, so it has frost but is no ice day, which leaves two of those.
    const logbook::MonthDays january = daysOf(1,
                                              monthOf(1,
                                                      {
                                                          {"1", "7:00", "-10", "", "", ""},
                                                          {"2", "7:00", "-9,9", "", "", ""},
                                                          {"3", "7:00", "-0,1", "", "", ""},
                                                          {"3", "14:00", "0", "", "", ""},
                                                      }));
    EXPECT_EQ(counted(january.figures, "Arktické dny"), 1);
    EXPECT_EQ(counted(january.figures, "Ledové dny"), 2);
    EXPECT_EQ(counted(january.figures, "Mrazové dny"), 3);
    // Day 1 stays at 20 °C, just enough for a tropical night, and day 2 misses that by a tenth.
    // Day 2 reaches 30 °C and so counts as a summer day as well as a tropical one.
    const logbook::MonthDays august = daysOf(8,
                                             monthOf(8,
                                                     {
                                                         {"1", "7:00", "20", "", "", ""},
                                                         {"2", "7:00", "19,9", "", "", ""},
                                                         {"2", "14:00", "30", "", "", ""},
                                                     }));
    EXPECT_EQ(counted(august.figures, "Tropické noci"), 1);
    EXPECT_EQ(counted(august.figures, "Tropické dny"), 1);
    EXPECT_EQ(counted(august.figures, "Letní dny"), 1);

    // With no year given, the lines decide how long February is: a record on the 28th leaves it at
    // 28 rows, one on the 29th makes it 29 in the rows and in the figures alike.
    EXPECT_EQ(daysOf(2, monthOf(2, {{"28", "7:00", "1", "", "", ""}})).rows.size(), 28u);
    const logbook::MonthDays leap = daysOf(2, monthOf(2, {{"29", "7:00", "1", "", "", ""}}));
    EXPECT_EQ(leap.rows.size(), 29u);
    EXPECT_EQ(leap.figures.days, 29);
    // A month without lines still has a row for each of its days.
    EXPECT_EQ(daysOf(9, {}).rows.size(), 30u);
}

TEST(MonthDays, ADayOfThousandsOfLinesKeepsItsTextsShortAndWhole)
{
    // All 2000 notes differ, so leaving out repeated texts cannot shorten them and the limit on
    // the length has to. The weather is the same each time and must come down to one word, without
    // an ellipsis.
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
    // The size is in bytes, not characters: at most 160 bytes of text, then the ellipsis, which
    // takes 3 more in UTF-8.
    EXPECT_LE(row.notes.size(), 160u + std::string_view("…").size());
    // Cut between characters: what is left is valid UTF-8 up to the cut.
    const std::string kept = row.notes.substr(0, row.notes.size() - std::string_view("…").size());
    // In UTF-8 the first byte of a longer character has its two top bits set, later bytes have 10
    // there, and ASCII has 0 at the top. The letters beyond ASCII in these notes take two bytes
    // each, so a cut through one would leave its first byte at the end: for "č", C4 8D, that is
    // C4, and C4 & C0 = C0.
    EXPECT_NE(static_cast<unsigned char>(kept.back()) & 0xC0, 0xC0u);
}
