// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#pragma once

#include "logbook/diary_figures.h"
#include "logbook/line_list.h"
#include "workbook/workbook_file.h"

#include <QString>

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

// What the year's workbook is made of, as the overview shows it.
struct WorkbookContents {
    std::shared_ptr<const logbook::YearLines> months; // read only here
    logbook::YearFigures figures;
    std::array<logbook::MonthDays, 12> days;
    QString note; // under the year table
};

// The year as a workbook for Excel: "Záznamy", every line of the year (and
// "Záznamy 2" and on where they are more than a sheet holds); "Přehled", the
// year table; "Dny", each month with records day by day. The figures are
// written at once; the lines a part at a time, so that no window waits longer
// than for a month's load.
class YearWorkbook {
public:
    // The workbook's scratch file goes to `scratchFolder`; a sheet has up to
    // `rowsPerSheet` rows, its heading among them.
    YearWorkbook(WorkbookContents contents, const QString &scratchFolder,
                 std::uint32_t rowsPerSheet = workbook::sheetRows);

    // Writes up to `lines` more lines; false once all are written.
    bool writeLines(std::size_t lines);
    // How much of the year's lines is written, 0 to 100.
    int percentWritten() const;
    // The workbook's bytes, once every line is written.
    std::string finish();

private:
    void writeYearSheet();
    void writeDaySheet();
    // The sheet of records the next row goes to.
    int recordSheetWithRoom();

    WorkbookContents m_contents;
    workbook::WorkbookFile m_file;
    std::uint32_t m_rowsPerSheet;
    std::vector<int> m_recordSheets; // the sheets' numbers
    std::size_t m_recordSheet = 0;   // the one being written
    int m_month = 1;                 // the month being written
    std::size_t m_nextLine = 0;
    std::size_t m_linesWritten = 0;
    std::size_t m_lines = 0; // in the year
};
