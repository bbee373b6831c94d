// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#include "platform/running_mark.h"

namespace platform {

RunningMark::RunningMark(std::string_view) {}

RunningMark::~RunningMark() = default;

} // namespace platform
