// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#pragma once

#include <string>
#include <string_view>
#include <vector>

// A second, deliberately plain splitter to hold the real one against: one byte
// at a time, no searching, no shared buffer.
std::vector<std::string> referenceSplit(std::string_view bytes);
