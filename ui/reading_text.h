// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#pragma once

#include "logbook/tenths.h"

#include <QString>

#include <string_view>
#include <vector>

// A figure in tenths as the overview and its report write it: one decimal
// and a decimal comma ("0,0", "-3,5").
QString readingText(logbook::Tenths value);

// The same for a workbook's cell: the number as it is shown.
double readingValue(logbook::Tenths value);

// How many of a month's days a figure is from, where not from all of them:
// " (z 24 dnů z 31)", " (z 1 dne z 30)"; empty when from all.
QString fromDaysText(int count, int days);

// Months named in order, runs of three or more as a span: "Únor–Prosinec",
// "Březen, Květen".
QString monthsText(const std::vector<int> &months);

// Text of the core library, which is UTF-8.
QString fromUtf8(std::string_view text);
