// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

// The program entry: the three windows and the event loop.
#include "app/application.h"
#include "app/program.h"
#include "platform/running_mark.h"
#include "ui/build_settings.h"
#include "ui/toolkit_translation.h"

int main(int argc, char *argv[])
{
    // Held to the end: the installer waits until no copy holds it.
    const platform::RunningMark runningMark(oblakan::runningMark);
    Application application(argc, argv);
    installToolkitTranslation(application);
    Program program;
    program.mainWindow().show();
    return QApplication::exec();
}
