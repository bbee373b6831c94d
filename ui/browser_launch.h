// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#pragma once

#include "platform/browser.h"

#include <QString>
#include <QStringList>

// How the browser is started with an address: the program, its arguments and
// the command line the user is told about when the start fails.
struct BrowserLaunch {
    QString program;
    QStringList arguments;
    QString commandLine;
};

// The address goes in place of the template's first "%s", or in front of a
// template without one. The template is split into arguments before the
// address goes in, so the address is always exactly one argument or part of one.
BrowserLaunch browserLaunch(const platform::BrowserCommand &browser, const QString &address);
