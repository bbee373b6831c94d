// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#pragma once

#include <filesystem>
#include <string>

namespace oblakan {

// The diary folder "Oblakan" in the user's documents folder, or in the home
// folder where there is no documents folder of its own. A diary that exists
// only in the home folder stays in use after a documents folder appears.
// documentsAnswer is what `xdg-user-dir DOCUMENTS` printed, without the
// newline; it may be empty.
std::filesystem::path chooseDiaryFolder(const std::filesystem::path &home, const std::string &documentsAnswer);

// Makes what is missing of the diary folder from the installed templates
// folder, which holds log/ and "prázdné logy/" with the empty month files:
// the diary folder itself, log/ with every month when there is no log/ at all,
// and each month file missing from "prázdné logy/". Nothing that exists is
// replaced or changed, and a log/ that exists is left as it is.
// Throws std::filesystem::filesystem_error naming what could not be made or read.
void prepareDiaryFolder(const std::filesystem::path &diary, const std::filesystem::path &templates);

} // namespace oblakan
