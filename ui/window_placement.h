// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#pragma once

class QWidget;

class QSize;

// Places a top-level window in the centre of its screen.
void centreOnScreen(QWidget *window);

// Sizes a shown top-level window to `preferred`, or to as much of it as the
// available area of `anchor`'s screen holds with the window's frame, and
// places it beside `anchor` where that screen has room for it, otherwise over
// `anchor`: its whole frame on the screen.
void placeBeside(QWidget *window, const QSize &preferred, const QWidget *anchor);
