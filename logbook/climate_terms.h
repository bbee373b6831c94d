// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#pragma once

#include "logbook/station_rules.h"

#include <array>
#include <optional>

namespace logbook {

// The hours of the Czech climatological terms by the clock: 7, 14 and 21
// o'clock of the local mean time, which in summer time the clock shows as 8,
// 15 and 22.
enum class TermSet { Winter, Summer };
inline constexpr std::array<int, 3> winterTermHours{7, 14, 21};
inline constexpr std::array<int, 3> summerTermHours{8, 15, 22};
inline const std::array<int, 3> &termHours(TermSet set)
{
    return set == TermSet::Winter ? winterTermHours : summerTermHours;
}

// A reading counts for a term within this many seconds of its hour.
inline constexpr int termReach = 30 * 60;

// Whether summer time is on the clock all of day `day` of month `month` of
// `year` from its first hour: from the last Sunday of March to the day before
// the last Sunday of October.
bool isSummerTimeDay(int year, int month, int day);

// The terms of a day with `nearWinter` readings within reach of 7, 14 or 21
// o'clock and `nearSummer` of 8, 15 or 22, at a station of `rules`: 7, 14
// and 21 every day where its clock keeps winter time all year. Else outside
// summer time they are 7, 14
// and 21; in summer time 8, 15 and 22 unless more readings lie at winter's
// hours (an observer who keeps winter time all year); a tie goes to
// summer's. Where the year is not known, summer time is taken to be from 25
// March to 31 October, the widest it can be: the weeks in which the clock may
// change then also take the set their readings fit.
TermSet termSetOf(const StationRules &rules, int month, int day, int nearWinter, int nearSummer);

} // namespace logbook
