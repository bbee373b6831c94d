// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

// The program's start-up exactly as app/project1.cpp does it (the same
// Application and Program classes), ending at the main window's first paint.
#include "bench/quit_on_first_paint.h"

#include "app/application.h"
#include "app/program.h"

int main(int argc, char *argv[])
{
    Application application(argc, argv);
    Program program;
    QuitOnFirstPaint quit(program.mainWindow());
    program.mainWindow().show();
    return QApplication::exec();
}
