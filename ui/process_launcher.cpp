// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#include "ui/process_launcher.h"

#include "platform/process.h"
#include "ui/platform_path.h"

// Turns Qt strings into the byte strings the platform layer takes and returns its result
// unchanged: the program goes through platformPath as a file name, the arguments become UTF-8.
int SystemProcessLauncher::startDetached(const QString &program, const QStringList &arguments)
{
    std::vector<std::string> nativeArguments;
    nativeArguments.reserve(static_cast<std::size_t>(arguments.size()));
    for (const QString &argument : arguments)
        nativeArguments.push_back(argument.toStdString());
    return platform::startDetached(platformPath(program), nativeArguments);
}

// The text stays one string, neither split nor quoted here.
int SystemProcessLauncher::startDetachedWithArgumentText(const QString &program, const QString &argumentText)
{
    return platform::startDetachedWithArgumentText(platformPath(program), argumentText.toStdString());
}
