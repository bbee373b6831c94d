// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#include "logbook/logbook_error.h"

namespace logbook {

std::string unableToOpen(const std::string &path) { return "Unable to open file \"" + path + "\""; }

std::string unableToCreate(const std::string &path) { return "Unable to create file \"" + path + "\""; }

} // namespace logbook
