// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#pragma once

#include "logbook/line_list.h"

#include <cstddef>

// A month of `count` record lines as an observer types them, about 70 bytes
// each, some with Czech letters: of every month in turn, or all of month
// `month` (on its days 1 to 28).
logbook::LineList typicalLines(std::size_t count, int month = 0);

// Writes each month's primary file of the working folder's diary with
// `linesPerMonth` typical lines of that month.
void writeTypicalYear(std::size_t linesPerMonth);
