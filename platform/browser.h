// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#pragma once

#include <string>

namespace platform {

// How the user's default web browser is started: its program and a parameter
// template in which "%s" marks where the address goes. The program is empty
// when no browser was found.
struct BrowserCommand {
    std::string program;
    std::string parameterTemplate;
};

BrowserCommand defaultBrowser();

} // namespace platform
