// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

// The floor for the start-up: a bare window of the main window's size with one
// button, ending at its first paint.
#include "bench/quit_on_first_paint.h"

#include <QApplication>
#include <QPushButton>

using namespace Qt::StringLiterals;

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.resize(486, 479);
    QPushButton button(u"OK"_s, &window);
    button.move(10, 10);
    QuitOnFirstPaint quit(window);
    window.show();
    return QApplication::exec();
}
