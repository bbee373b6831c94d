// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#pragma once

#include "logbook/line_list.h"

#include <cstddef>

// A month of `count` record lines as an observer types them, about 70 bytes
// each, some with Czech letters.
logbook::LineList typicalLines(std::size_t count);
