// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace workbook {

// The most characters a cell holds in Excel.
inline constexpr std::size_t cellCharacters = 32767;

// `text` as a workbook's cell can hold it and Excel shows it as typed: a byte
// that is not part of valid UTF-8, and a NUL, become U+FFFD (the diary's own
// files keep them); "_x" before four hexadecimal digits and "_", which Excel
// reads as an escaped character, gets its "_" escaped; past `cellCharacters`
// the text is cut between characters and ends in "…".
std::string cellText(std::string_view text);

} // namespace workbook
