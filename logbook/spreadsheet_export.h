// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#pragma once

#include "logbook/line_list.h"

#include <array>
#include <string>
#include <vector>

namespace logbook {

// The year's record lines as one file that Czech Excel and LibreOffice open
// alike: UTF-8 with a byte order mark, ";" between cells, CR LF after every
// row, the header "Měsíc;Den;Čas;Teplota (°C);Srážky (mm);Počasí;Poznámky",
// then a row for each line, January first, in file order. Temperature and
// precipitation go in as numbers with a decimal comma, empty when missing, as
// typed when they are no number. A line that is no record is a row with only
// its month and the whole line in the last cell. A text that begins as a
// formula would, after spaces too, gets an apostrophe before it; a cell with
// ";", a quote or a line end is quoted. Each of `unreadMonths`, whose file
// could not be read, is a row with its number and, in the last cell, that its
// lines are missing.
std::string spreadsheetBytes(const std::array<LineList, 12> &months, const std::vector<int> &unreadMonths = {});

} // namespace logbook
