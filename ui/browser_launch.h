// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#pragma once

#include "platform/browser.h"

#include <QString>

// How the browser is started with an address: the program, the filled
// template that follows it on its command line, and that command line as the
// user is told about it when the start fails.
struct BrowserLaunch {
    QString program;
    QString argumentText;
    QString commandLine;
};

// The address goes in place of the template's first "%s", or in front of a
// template without one. The template is read by the system's own rule only
// when the browser starts (platform::startDetachedWithArgumentText).
BrowserLaunch browserLaunch(const platform::BrowserCommand &browser, const QString &address);
