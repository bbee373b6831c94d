// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#pragma once

class QWidget;

// Places a top-level window in the centre of its screen.
void centreOnScreen(QWidget *window);
