// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

// Writes the spreadsheet file of a small year with lines of every kind to the
// path it is given, for a spreadsheet program to open.
#include "logbook/record_line.h"
#include "logbook/spreadsheet_export.h"

#include <array>
#include <fstream>
#include <iostream>

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::cerr << "usage: spreadsheet_sample <file>\n";
        return 2;
    }
    std::array<logbook::LineList, 12> months;
    months[0].append(logbook::recordLine({"15", "7:00", "\u22123,5", "0,4", "jasno", "ranní mráz"}, 1));
    months[0].append(logbook::recordLine({"15", "14:00", "+2", "", "=1+1", "-mrholení; \"slabé\""}, 1));
    months[0].append("poznámka psaná rukou; bez data");
    months[6].append(logbook::recordLine({"4", "21:00", " 31.2 ", "12.5", "+bouřka", "@večer"}, 7));
    months[6].append(logbook::recordLine({"5", "7:00", "?", "stopy", "", ""}, 7));
    months[11].append(logbook::recordLine({"24", "21:00", "-0,0", "10", "sníh", ""}, 12));
    std::ofstream file(argv[1], std::ios::binary);
    file << logbook::spreadsheetBytes(months);
    file.close();
    return file ? 0 : 1;
}
