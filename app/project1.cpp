// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

// The program entry: the three windows and the event loop.
#include "app/application.h"
#include "app/program.h"

int main(int argc, char *argv[])
{
    Application application(argc, argv);
    Program program;
    program.mainWindow().show();
    return QApplication::exec();
}
