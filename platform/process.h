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

// The same with `argumentText`, the text that follows the program on its
// command line, read by the system's own rule. On Windows the command line is
// the quoted program, one space and `argumentText` just as written, for the
// program to read by its own rule, as Windows starts a registered command. On
// POSIX, where a program is given a list of arguments rather than a command
// line, `argumentText` is its one argument: the browser's template there is the
// address alone.
int startDetachedWithArgumentText(const std::string &program, const std::string &argumentText);

} // namespace platform
