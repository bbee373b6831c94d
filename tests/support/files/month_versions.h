// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#pragma once

#include "logbook/line_list.h"

#include <string>
#include <string_view>

// Two whole contents of January's files, 'A' with 2,000 record lines and 'B'
// with 3,000, so that a torn, mixed or half-written file matches neither.
const logbook::LineList &monthVersion(char name);
const std::string &versionBytes(char name);

// 'A' or 'B' when `bytes` is exactly that version's file, else '?'.
char versionOf(std::string_view bytes);

// The versions of January's three files on disk, the primary first: "BAA"
// when only the primary holds 'B'.
std::string januaryVersions();
