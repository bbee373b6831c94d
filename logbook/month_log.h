// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#pragma once

#include "logbook/line_list.h"

#include <string_view>

namespace logbook {

// The lines of month `month`'s primary file, in file order. Throws
// LogbookError before giving anything back when the file cannot be read.
LineList loadMonth(int month);

// What a save needs to know beside the lines.
struct SaveOccasion {
    // The minute of the save, "2026-12-18-0930", in the names of the states it keeps.
    std::string_view stamp;
    // The month's files failed to load, so none of what is there was ever
    // read: whatever stands in the way of the save is kept aside first.
    bool monthUnread = false;
};

// Writes `lines` to month `month`'s primary file, then its .csv and .txt
// copies, after keeping in zálohy/ each state of them that the save replaces
// (see KeptStates). Throws LogbookError when a state cannot be kept, and
// then changes nothing, or at the first file that fails, whose files after it
// are not written; each file holds either its old content or all of the lines.
void saveMonth(int month, const LineList &lines, const SaveOccasion &occasion);

} // namespace logbook
