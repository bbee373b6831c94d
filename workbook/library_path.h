// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#pragma once

#include <filesystem>
#include <string>

namespace workbook {

// `folder` as libxlsxwriter opens the files in it, which have names in plain
// letters. Each system has its own (posix/, windows/). Throws
// std::runtime_error where the library cannot be given the folder.
std::string libraryFolder(const std::filesystem::path &folder);

} // namespace workbook
