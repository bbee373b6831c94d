// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#pragma once

#include "logbook/logbook_error.h"

#include <string>

// The message of the LogbookError that `action` throws, or "(no error)".
template<typename Action>
std::string logbookErrorOf(Action &&action)
{
    try {
        action();
    } catch (const logbook::LogbookError &error) {
        return error.what();
    }
    return "(no error)";
}
