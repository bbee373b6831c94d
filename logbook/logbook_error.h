// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#pragma once

#include <stdexcept>
#include <string>

namespace logbook {

// A failure of a month log operation; what() is the message the user is shown.
class LogbookError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Messages take the path by insertion, never as a format string.
std::string unableToOpen(const std::string &path);
std::string unableToCreate(const std::string &path);
inline constexpr const char *streamWriteError = "Stream write error";

} // namespace logbook
