// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#pragma once

#include <string>
#include <string_view>

namespace logbook {

// Writes an export (a spreadsheet, a report) to `path`, which the user chose,
// as a month is written: the file holds its old content or all of `bytes`,
// never part of them. Fails as a month's save does, naming the file.
void saveExport(const std::string &path, std::string_view bytes);

} // namespace logbook
