// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#pragma once

#include "bench/ratio_report.h"
#include "bench/shown_window.h"

#include <chrono>
#include <cstddef>
#include <functional>
#include <vector>

class QTableView;

using SteadyClock = std::chrono::steady_clock;

inline double seconds(SteadyClock::duration duration) { return std::chrono::duration<double>(duration).count(); }

// Runs the event loop, as the program's own does, until `done` holds after
// a turn; false if it does not within a minute.
bool runUntil(const std::function<bool()> &done);

// The overview's table of the chosen month's days.
QTableView *dayTable(const ShownWindow &window);

// Clicks "Přehled" and runs the loop until the overview has read the year and
// painted the month's day table; false if it never does.
bool openOverview(ShownWindow &window);

// The main of an overview benchmark: the toolkit offscreen, a scratch diary
// of twelve months of `linesPerMonth` typical lines, then the registered runs
// against their floors (runAgainstFloors).
int runOnTypicalYear(int argc, char *argv[], std::size_t linesPerMonth,
                     const std::vector<FloorComparison> &comparisons);
