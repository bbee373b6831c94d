// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

// The year as one spreadsheet file, byte for byte.
#include "logbook/record_line.h"
#include "logbook/spreadsheet_export.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Compares the bytes of the exported year with rows written out by hand after this header.
// spreadsheetBytes gets twelve line lists, January at index 0, and gives a row for each line. The
// literals are split where a letter such as c or a follows a hex escape, which would otherwise
// take it in as another digit.
const std::string header = "\xEF\xBB\xBF"
                           "M\xC4\x9Bs\xC3\xAD"
                           "c;Den;\xC4\x8C"
                           "as;Teplota (\xC2\xB0"
                           "C);Sr\xC3\xA1\xC5\xBEky (mm);Po\xC4\x8D"
                           "as\xC3\xAD;Pozn\xC3\xA1mky\r\n";

} // namespace

TEST(SpreadsheetExport, AnEmptyYearIsTheHeaderAlone) { EXPECT_EQ(logbook::spreadsheetBytes({}), header); }

TEST(SpreadsheetExport, EveryLineIsARowOfItsMonthInFileOrder)
{
    std::array<logbook::LineList, 12> months;
    // The minus sign U+2212 and the decimal point come out as "-" and ",", so the cells are "-3"
    // and "0,5".
    months[0].append(logbook::recordLine({"15", "8:00", "\u22123", "0.5", "jasno", "ranní mráz"}, 1));
    // A line without the layout is not dropped: it goes whole into the last column, with only the
    // month filled in.
    months[0].append("poznámka psaná rukou");
    months[0].append(logbook::recordLine({"16", "7:00", "", "stopy", "", ""}, 1));
    months[11].append(logbook::recordLine({"24", "21:00", "+2", "10,0", "sníh", ""}, 12));
    // Added after December on purpose: the rows follow the month's index, not the order of these
    // calls.
    months[1].append(logbook::recordLine({"1", "7:00", "1", "0", "", ""}, 2));

    EXPECT_EQ(logbook::spreadsheetBytes(months),
              header
                  + "1;15;8:00;-3;0,5;jasno;ranní mráz\r\n"
                    "1;;;;;;poznámka psaná rukou\r\n"
                    "1;16;7:00;;stopy;;\r\n"
                    "2;1;7:00;1;0;;\r\n"
                    "12;24;21:00;2;10;sníh;\r\n");
}

TEST(SpreadsheetExport, NoCellRunsAsAFormulaOrSplitsARow)
{
    std::array<logbook::LineList, 12> months;
    // Text that starts with =, +, - or @ gets an apostrophe, but the temperature "-1" is a number
    // and stays bare. A semicolon or quote puts the cell in quotes, with the apostrophe inside
    // them.
    months[2].append(logbook::recordLine({"3", "=1+1", "-1", "@x", "+déšť", "-mrholení; \"slabé\""}, 3));
    months[2].append(logbook::recordLine({"4", "\t7", "?", "", "a;b", "=HYPERLINK(\"x\")"}, 3));
    months[2].append("=SUM(A1:A2); ručně");
    // Spaces in front do not hide the sign: " =1" gets its apostrophe before the space.
    months[2].append(logbook::recordLine({"5", " =1", " @x", "", "  +déšť", ""}, 3));

    EXPECT_EQ(logbook::spreadsheetBytes(months),
              header
                  + "3;3;'=1+1;-1;'@x;'+déšť;\"'-mrholení; \"\"slabé\"\"\"\r\n"
                    "3;4;'\t7;?;;\"a;b\";\"'=HYPERLINK(\"\"x\"\")\"\r\n"
                    "3;;;;;;\"'=SUM(A1:A2); ručně\"\r\n"
                    "3;5;' =1;' @x;;'  +déšť;\r\n");
}
