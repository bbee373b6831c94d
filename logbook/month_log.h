// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#pragma once

#include "logbook/line_list.h"

#include <string_view>

namespace logbook {

// The lines of month `month`'s primary file, in file order. Throws
// LogbookError before giving anything back when the file cannot be read.
// A kept state that is a second name of the primary file is given a file of
// its own (see separateKeptStates).
LineList loadMonth(int month);

// What a save needs to know beside the lines.
struct SaveOccasion {
    // The minute of the save, keptStateStamp(), in the names of the states it keeps.
    std::string_view stamp;
    // The month's files failed to load, so none of what is there was ever
    // read: whatever stands in the way of the save is kept aside first.
    bool monthUnread = false;
};

// Writes `lines` to month `month`'s primary file, then its .csv and .txt
// copies, each held from before the state it replaces is kept in zálohy/
// (see KeptStates) until it is replaced. Throws LogbookError at the first file
// that fails: what was kept of it goes back, and neither it nor the files
// after it are written. Each file holds either its old content or all of the
// lines.
void saveMonth(int month, const LineList &lines, const SaveOccasion &occasion);

} // namespace logbook
