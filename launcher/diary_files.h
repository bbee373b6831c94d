// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#pragma once

#include <filesystem>

// The file system calls that set up a diary folder, one set for each system
// (posix/, windows/). Each throws std::filesystem::filesystem_error naming
// what could not be done.
namespace oblakan::diary_files {

// Makes `folder`; a folder that is there already, even behind a link, is fine.
void makeFolder(const std::filesystem::path &folder);

// Copies `source` into a new file `target`; a target that exists is left as
// it is. A copy cut short is taken away again, so a later start makes it whole.
void copyToNewFile(const std::filesystem::path &source, const std::filesystem::path &target);

// Whether anything at all is at `path`, a broken link included.
bool somethingIsAt(const std::filesystem::path &path);

// A new folder of a name nobody else uses in `parent`, with the rights any
// new folder there gets.
std::filesystem::path makeScratchFolder(const std::filesystem::path &parent);

// Renames the folder `from` to `to` unless something is at `to` by then; false
// when something was.
bool renameUnlessTaken(const std::filesystem::path &from, const std::filesystem::path &to);

} // namespace oblakan::diary_files
