// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#pragma once

#include <QString>

// A reading as the overview and its report write it: one decimal, a decimal
// comma, and no minus before a value that rounds to zero ("0,0", "-3,5").
QString readingText(double value);

// How many of a month's days a figure is from, where not from all of them:
// " (z 24 dnů z 31)", " (z 1 dne z 30)"; empty when from all.
QString fromDaysText(int count, int days);
