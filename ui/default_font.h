// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#pragma once

#include <QFont>

// The font of every text the design leaves at the toolkit's default. The
// windows were laid out for a small, narrow dialog font: at this one each line
// of the help text fits the help window's width, the invitation fits its two
// lines, and the calendar's day names fit their cells. Each system has its own
// (posix/, windows/), chosen from the fonts every machine of that system has.
QFont defaultDialogFont();
