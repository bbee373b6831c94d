// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#pragma once

#include "logbook/line_list.h"

namespace logbook {

// The lines of month `month`'s primary file, in file order. Throws
// LogbookError before giving anything back when the file cannot be read.
LineList loadMonth(int month);

// Writes `lines` to month `month`'s primary file, then its .csv and .txt copies.
// Throws LogbookError at the first file that fails; the files after it are not
// written, and each file holds either its old content or all of the lines.
void saveMonth(int month, const LineList &lines);

} // namespace logbook
