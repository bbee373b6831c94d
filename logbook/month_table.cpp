// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#include "logbook/month_table.h"

#include <stdexcept>

namespace logbook {

// Finds a month's row by its number and builds file names from a stem and a kind, the path being
// that name under log/.
const Month &month(int number)
{
    if (number < 1 || number > static_cast<int>(monthTable.size()))
        throw std::out_of_range("month number out of range");
    // Rows stand in month order from index 0, so month 12 is at 11.
    return monthTable[static_cast<std::size_t>(number - 1)];
}

std::string monthFileName(std::string_view stem, FileKind kind)
{
    // Stays empty for a value outside the enumerators, which leaves the bare stem.
    std::string_view extension;
    switch (kind) {
    case FileKind::Primary:
        extension = ".oblak";
        break;
    case FileKind::Csv:
        extension = ".csv";
        break;
    case FileKind::Txt:
        extension = ".txt";
        break;
    }
    std::string name(stem);
    name += extension;
    return name;
}

std::string monthFilePath(std::string_view stem, FileKind kind) { return "log/" + monthFileName(stem, kind); }

} // namespace logbook
