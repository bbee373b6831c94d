// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#pragma once

#include <string>
#include <vector>

// The environment for a month saver with the full disk shim in place (on
// POSIX preloaded, on Windows built in), with the shim's settings
// ("NAME=value"; empty ones are left out).
std::vector<std::string> shimEnvironment(const std::vector<std::string> &settings);
