// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#pragma once

#include <string>
#include <string_view>

// Loads `bytes` as a month file and checks the lines against the reference
// splitter, then the save encoding and its round trip. Returns an empty string
// when everything agrees, else what went wrong.
std::string splitMismatch(std::string_view bytes);
