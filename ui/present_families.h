// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#pragma once

#include <QFont>

// The font with the families that the system lacks left out (unless it lacks
// them all). Qt comes to the first family that the system has either way, but
// a missing first one has it ask fontconfig to rank every font on the system
// as that family's stand-ins, at each font's first use.
QFont withFamiliesThatArePresent(QFont font);
