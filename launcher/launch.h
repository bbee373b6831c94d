// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#pragma once

#include <filesystem>
#include <system_error>

// What the launcher asks of the system it runs on (posix/, windows/).
namespace oblakan::launch {

// The user's diary folder "Oblakan" in the documents folder.
std::filesystem::path diaryFolder();

// The installed templates: the folder holding log/ and "prázdné logy/".
std::filesystem::path templatesFolder();

// The installed program.
std::filesystem::path programPath();

// Whether a message box would be seen by anyone.
bool someoneCanSeeABox();

// Starts the installed program in the current folder, in the launcher's
// place where the system can do that. The error, when it could not be started.
std::error_code startProgram();

} // namespace oblakan::launch
