// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#pragma once

#include "logbook/file_access.h"
#include "logbook/kept_states.h"

#include <string>
#include <string_view>

namespace logbook {

// Keeps the state of `file` in `kept` and replaces the file with `content`,
// all under one hold of it; what was kept goes back where the replace fails.
// Returns the folder whose entry changed.
std::string replaceKeepingState(KeptStates &kept, const std::string &file, const file_access::ByteSource &content);

// Saves `bytes` to `file` alone as a month is saved: atomically, the state
// it replaces kept in zálohy/ under `stamp`, its folder synced.
void saveKeepingState(const std::string &file, std::string_view bytes, std::string_view stamp);

} // namespace logbook
