// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#pragma once

#include "logbook/file_access.h"

#include <cstddef>
#include <functional>
#include <string>

namespace logbook::file_access {

// Reads into `buffer` at most `room` bytes of the open file; the count read, 0
// at the end of the file, or a negative number when the read failed.
using ReadSome = std::function<long long(char *buffer, std::size_t room)>;

// All bytes of the file at `path`, expected to hold `expectedSize`, read with
// `readSome` until its end; fails with "Unable to open file" when a read
// fails. One byte to spare lets the read that meets the end find room, so a
// file that has not grown meanwhile is read without reallocating.
FileBytes readWholeFile(const std::string &path, std::size_t expectedSize, const ReadSome &readSome);

} // namespace logbook::file_access
