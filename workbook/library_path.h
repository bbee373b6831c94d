// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace workbook {

// The path of file `name` (plain ASCII) in `folder` as libxlsxwriter opens
// it. Each system has its own (posix/, windows/). Throws std::runtime_error
// where the library cannot be given the folder.
std::string libraryPath(const std::filesystem::path &folder, std::string_view name);

} // namespace workbook
