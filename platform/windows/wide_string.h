// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#pragma once

#include <string>

namespace platform {

// Windows takes text as UTF-16, the rest of the program keeps it as UTF-8.
// Both give an empty string for what is not valid in its encoding.
std::wstring widen(const std::string &utf8);
std::string narrow(const std::wstring &utf16);

} // namespace platform
