// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#pragma once

#include <string>
#include <vector>

namespace platform {

// Starts `program` (a path, never split at spaces and never run through a
// shell) with `arguments`, in the current working directory, without waiting
// for it and without leaving it behind as a zombie when it ends. Returns 0, or
// the system's error number when it could not be started.
int startDetached(const std::string &program, const std::vector<std::string> &arguments);

} // namespace platform
