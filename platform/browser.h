// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#pragma once

#include <string>
#include <string_view>

namespace platform {

// How the user's default web browser is started: its program and a parameter
// template in which "%s" marks where the address goes. The program is empty
// when no browser was found. The filled template is the text that follows the
// program on its command line (startDetachedWithArgumentText).
struct BrowserCommand {
    std::string program;
    std::string parameterTemplate;
};

// The browser the user chose for addresses of `scheme`, such as "https".
BrowserCommand defaultBrowser(std::string_view scheme);

} // namespace platform
