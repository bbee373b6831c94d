// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#include "ui/browser_launch.h"

#include <algorithm>

using namespace Qt::StringLiterals;

BrowserLaunch browserLaunch(const platform::BrowserCommand &browser, const QString &address)
{
    static const QString placeholder = u"%s"_s;
    BrowserLaunch launch;
    launch.program = QString::fromStdString(browser.program);
    launch.arguments = QString::fromStdString(browser.parameterTemplate).split(u' ', Qt::SkipEmptyParts);
    const auto holder = std::find_if(launch.arguments.begin(), launch.arguments.end(),
                                     [](const QString &argument) { return argument.contains(placeholder); });
    if (holder == launch.arguments.end())
        launch.arguments.prepend(address);
    else
        holder->replace(holder->indexOf(placeholder), placeholder.size(), address);
    // The command line the user is told about names exactly what was started.
    launch.commandLine = launch.program + u' ' + launch.arguments.join(u' ');
    return launch;
}
