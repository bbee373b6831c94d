// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#include "logbook/record_columns.h"

#include "logbook/month_table.h"

namespace logbook {

std::string unreadMonthLinesText(int month)
{
    return std::string(logbook::month(month).caption) + ": soubor měsíce se nepodařilo přečíst, jeho řádky tu nejsou";
}

} // namespace logbook
