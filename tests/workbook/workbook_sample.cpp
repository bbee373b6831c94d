// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

// Writes the workbook of a small year with lines of every kind to the path it
// is given, as the overview writes it, a few lines at a turn, in the locale
// the environment names (as the toolkit sets it for the program), through a
// scratch folder "dočasné ☂" in the working folder: a name that Windows'
// ANSI code page of a Czech user cannot spell. Given a number of rows, its
// sheets have no more.
#include "logbook/diary_figures.h"
#include "logbook/record_line.h"
#include "ui/year_workbook.h"

#include <QDir>

#include <clocale>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>

using namespace Qt::StringLiterals;

int main(int argc, char *argv[])
{
    if (argc != 2 && argc != 3) {
        std::cerr << "usage: workbook_sample <file> [rows a sheet has]\n";
        return 2;
    }
    const auto rowsPerSheet = argc == 3 ? static_cast<std::uint32_t>(std::stoul(argv[2])) : workbook::sheetRows;
    std::setlocale(LC_ALL, "");
    auto months = std::make_shared<logbook::YearLines>();
    auto &january = (*months)[0];
    january.append(logbook::recordLine({"15", "7:30", "\u22123,5", "0,0", "jasno", "1.5."}, 1));
    january.append(logbook::recordLine({"15", "14:00", "+2", "stopy", "=1+1", "0001"}, 1));
    january.append(logbook::recordLine({"15", "21:00", "2,5", "1e3", "-mrholení", "2,5"}, 1));
    january.append(logbook::recordLine({"16", "14", " 31.25 ", "", "@večer", "14"}, 1));
    january.append("poznámka psaná rukou; bez data");
    january.append(logbook::recordLine({"17", "07:05:30", "-0,0", "12,5", "bez\xFFplatn\xC3", "_x0041_ a _x005F_"}, 1));
    (*months)[6].append(logbook::recordLine({"4", "8:00", "18", "0", "jasno", ""}, 7));
    (*months)[6].append(logbook::recordLine({"4", "15:00", "31", "", "", "bouřka"}, 7));
    (*months)[6].append(logbook::recordLine({"4", "22:00", "22", "", "", ""}, 7));
    logbook::YearTally tally;
    for (int month = 1; month <= 12; ++month)
        if (month != 3)
            tally.addMonth(month, (*months)[static_cast<std::size_t>(month - 1)]);
    tally.setUnread(3);
    WorkbookContents contents;
    contents.months = months;
    contents.figures = tally.figures();
    contents.days = tally.yearDays();
    contents.note = u"Údaje jsou z uložených měsíců."_s;
    const QString scratch = u"dočasné ☂"_s;
    if (!QDir().mkpath(scratch)) {
        std::cerr << "no scratch folder\n";
        return 1;
    }
    YearWorkbook workbook(std::move(contents), scratch, rowsPerSheet);
    while (workbook.writeLines(2)) {}
    const std::string bytes = workbook.finish();
    std::ofstream file(argv[1], std::ios::binary);
    file << bytes;
    file.close();
    return file ? 0 : 1;
}
