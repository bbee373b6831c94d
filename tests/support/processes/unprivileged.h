// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#pragma once

#include <functional>
#include <string>

// Runs `body` in a child process as the user "nobody", who is given the
// working folder first. Root may write a write-protected file, so a refused
// write only shows as an ordinary user. When the tests do not run as root
// they already are one, and `body` runs as is.
std::string runUnprivileged(const std::function<std::string()> &body);
