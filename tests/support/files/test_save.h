// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#pragma once

#include "logbook/month_log.h"

// A save on 18 December 2026 at 9:30 in Prague (8:30 UTC) of a month that loaded.
inline constexpr std::string_view testStamp = "2026-12-18-0830UTC";
inline constexpr logbook::SaveOccasion testSave{testStamp};
