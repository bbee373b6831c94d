// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#pragma once

#include "platform/browser.h"

#include <string_view>

// Finds the user's default web browser for addresses of a scheme; tests give
// their own.
class DefaultBrowser {
public:
    virtual ~DefaultBrowser() = default;
    virtual platform::BrowserCommand find(std::string_view scheme) const = 0;
};

// The browser the system names.
class SystemDefaultBrowser : public DefaultBrowser {
public:
    platform::BrowserCommand find(std::string_view scheme) const override { return platform::defaultBrowser(scheme); }
};
