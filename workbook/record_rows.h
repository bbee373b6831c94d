// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#pragma once

#include "logbook/line_list.h"
#include "workbook/workbook_file.h"

#include <cstddef>
#include <string_view>

namespace workbook {

// A sheet `name` of the year's record lines: month, day, time, temperature,
// precipitation, weather, notes. Returns the sheet's number.
int addRecordSheet(WorkbookFile &file, std::string_view name);

// Writes lines `from` to `to` (not included) of month `month` (1 to 12) as
// rows: the month and day as numbers, the time as a time of day where it is
// one ("7:30", "14:00:05"), the readings as numbers where they are numbers,
// and every other field as the text typed. A line that is no record goes in
// whole, in the last cell, with its month.
void writeRecordRows(WorkbookFile &file, int sheet, int month, const logbook::LineList &lines, std::size_t from,
                     std::size_t to);

// A row saying that month `month`'s file could not be read and its lines are missing.
void writeUnreadMonthRow(WorkbookFile &file, int sheet, int month);

} // namespace workbook
