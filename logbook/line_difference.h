// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#pragma once

#include "logbook/line_list.h"

namespace logbook {

// The lines of `from` that `other` lacks, in `from`'s order, each line counted
// as often as it stands: one that `from` has twice and `other` once is listed
// once, at its later place. Lines are compared byte for byte.
LineList linesLacking(const LineList &from, const LineList &other);

} // namespace logbook
