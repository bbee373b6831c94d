// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#include "ui/browser_launch.h"

using namespace Qt::StringLiterals;

// A template without a placeholder, such as -new, becomes the address, a space and -new; an empty
// one, or one starting with a space, gets no extra space.
BrowserLaunch browserLaunch(const platform::BrowserCommand &browser, const QString &address)
{
    static const QString placeholder = u"%s"_s;
    BrowserLaunch launch;
    launch.program = QString::fromStdString(browser.program);
    launch.argumentText = QString::fromStdString(browser.parameterTemplate);
    // Negative when there is no placeholder; 0 is a real match at the start.
    const qsizetype holder = launch.argumentText.indexOf(placeholder);
    if (holder >= 0)
        launch.argumentText.replace(holder, placeholder.size(), address);
    else if (launch.argumentText.isEmpty() || launch.argumentText.front().isSpace())
        launch.argumentText.prepend(address);
    else
        launch.argumentText.prepend(address + u' ');
    launch.commandLine = launch.program + u' ' + launch.argumentText;
    return launch;
}
