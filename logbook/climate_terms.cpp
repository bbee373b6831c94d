// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#include "logbook/climate_terms.h"

#include <chrono>

namespace logbook {

namespace {

// The day of month `month` of `year` that is its last Sunday.
unsigned lastSunday(int year, unsigned month)
{
    using namespace std::chrono;
    return static_cast<unsigned>(
        year_month_day(
            sys_days(year_month_weekday_last(std::chrono::year(year), std::chrono::month(month), weekday_last(Sunday))))
            .day());
}

// The first day that may be in summer time where the year is not known, and
// the last, as month * 100 + day.
constexpr int earliestSummerDay = 325;
constexpr int latestSummerDay = 1031;

} // namespace

bool isSummerTimeDay(int year, int month, int day)
{
    const int at = month * 100 + day;
    return at >= 300 + static_cast<int>(lastSunday(year, 3)) && at < 1000 + static_cast<int>(lastSunday(year, 10));
}

TermSet termSetOf(const StationRules &rules, int month, int day, int nearWinter, int nearSummer)
{
    if (rules.clock == StationRules::Clock::WinterTimeAllYear)
        return TermSet::Winter;
    const int at = month * 100 + day;
    const bool summerTime =
        rules.year ? isSummerTimeDay(*rules.year, month, day) : at >= earliestSummerDay && at <= latestSummerDay;
    if (!summerTime)
        return TermSet::Winter;
    return nearWinter > nearSummer ? TermSet::Winter : TermSet::Summer;
}

} // namespace logbook
