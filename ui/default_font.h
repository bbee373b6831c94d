// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#pragma once

#include <QFont>

// The font of every text the design leaves at the toolkit's default. The
// windows were laid out for a small dialog font of 11 px: at this one the
// invitation fits its two lines and every letter stands apart from the next.
// Each system has its own (posix/, windows/), chosen from the fonts every
// machine of that system has.
QFont defaultDialogFont();

// The default dialog font of the help and calendar windows, whose fixed
// widths were drawn for a narrow font: at this one each designed line of the
// help text fits the help window unwrapped, and the calendar's day names and
// month headings fit their cells.
QFont compactDialogFont();
