// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#pragma once

#include "logbook/month_table.h"

#include <QString>

// A month's caption from the month table, as its buttons and the overview show it.
inline QString monthCaption(const logbook::Month &month)
{
    return QString::fromUtf8(month.caption.data(), static_cast<qsizetype>(month.caption.size()));
}
