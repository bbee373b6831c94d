// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#pragma once

#include "bench/shown_window.h"

#include <functional>

class QTableView;

// Runs the event loop, as the program's own does, until `done` holds after
// a turn; false if it does not within a minute.
bool runUntil(const std::function<bool()> &done);

// The overview's table of the chosen month's days.
QTableView *dayTable(const ShownWindow &window);

// Clicks "Přehled" and runs the loop until the overview has read the year and
// painted the month's day table; false if it never does.
bool openOverview(ShownWindow &window);
