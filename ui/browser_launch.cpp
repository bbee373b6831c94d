#include "browser_launch.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

const QString placeholder = u"%s"_s;

QString filled(const QString &text, const QString &address)
{
    const qsizetype at = text.indexOf(placeholder);
    if (at < 0)
        return address + text;
    return text.left(at) + address + text.mid(at + placeholder.size());
}

} // namespace

BrowserLaunch browserLaunch(const platform::BrowserCommand &browser, const QString &address)
{
    const QString parameterTemplate = QString::fromStdString(browser.parameterTemplate);
    BrowserLaunch launch;
    launch.program = QString::fromStdString(browser.program);
    launch.commandLine = launch.program + u' ' + filled(parameterTemplate, address);

    launch.arguments = parameterTemplate.split(u' ', Qt::SkipEmptyParts);
    const auto holder = std::find_if(launch.arguments.begin(), launch.arguments.end(),
                                     [](const QString &argument) { return argument.contains(placeholder); });
    if (holder == launch.arguments.end())
        launch.arguments.prepend(address);
    else
        *holder = filled(*holder, address);
    return launch;
}
