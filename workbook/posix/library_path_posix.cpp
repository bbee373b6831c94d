// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#include "workbook/library_path.h"

namespace workbook {

// The file system's own bytes, which the library hands to fopen as they are.
std::string libraryFolder(const std::filesystem::path &folder) { return folder.native(); }

} // namespace workbook
