// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#include "ui/window_placement.h"

#include <QScreen>
#include <QWidget>

// Centres a window, frame and title bar included, in the screen area that taskbars leave free.
void centreOnScreen(QWidget *window)
{
    const QRect available = window->screen()->availableGeometry();
    QRect frame = window->frameGeometry();
    frame.moveCenter(available.center());
    window->move(frame.topLeft());
}
