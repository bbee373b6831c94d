// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#pragma once

#include "workbook/c_numbers.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct lxw_format;
struct lxw_workbook;
struct lxw_worksheet;

namespace workbook {

// How a cell is shown. Every number stays a number, every text a text.
enum class Look : std::uint8_t {
    General,        // a number as typed, a text as typed
    Heading,        // bold, on grey, wrapped at its line ends
    Count,          // a whole number
    Reading,        // one decimal: 2,5
    PlainMean,      // one decimal and a mark: 2,5 *
    IncompleteMean, // one decimal and a word: 2,5 (neúplný)
    Time,           // a time of day: 7:30
    TimeWithSeconds,
    Remark, // a note under a table, in italics
};
inline constexpr std::size_t lookCount = static_cast<std::size_t>(Look::Remark) + 1;

// One cell: nothing, a number (a time of day is the part of a day it is,
// shown as a time), or a text, never a formula, whatever it begins with.
struct Cell {
    enum class Kind { Empty, Number, Text };
    Kind kind = Kind::Empty;
    double number = 0;
    std::string_view text;
    Look look = Look::General;

    static Cell empty() { return {}; }
    static Cell of(double number, Look look = Look::General) { return {Kind::Number, number, {}, look}; }
    static Cell of(std::string_view text, Look look = Look::General) { return {Kind::Text, 0, text, look}; }
};

// The most rows a sheet has in Excel, its heading row among them.
inline constexpr std::uint32_t sheetRows = 1'048'576;

// A sheet's column: its heading and its width in characters.
struct Column {
    std::string heading;
    double width = 10;
};

// A workbook being written into a scratch file of its own, each sheet's rows
// in order and never held in memory (libxlsxwriter's constant-memory mode),
// then read back whole. Every failure throws std::runtime_error with the
// library's words. The scratch files go when it does.
class WorkbookFile {
public:
    // The scratch file is made in `scratchFolder`.
    explicit WorkbookFile(const std::filesystem::path &scratchFolder);
    ~WorkbookFile();
    WorkbookFile(const WorkbookFile &) = delete;
    WorkbookFile &operator=(const WorkbookFile &) = delete;

    // Adds a sheet with its heading row, which stays in view as the rows
    // scroll. Returns its number for writeRow().
    int addSheet(std::string_view name, std::span<const Column> columns);
    // The next row of sheet `sheet`, its first cell in the first column.
    void writeRow(int sheet, std::span<const Cell> cells);
    // Rows written so far to sheet `sheet`, its heading row among them.
    std::uint32_t rows(int sheet) const;
    // Throws where the sheets' rows could not all be written to their scratch
    // files (a full disk, say), which the library itself does not tell.
    void checkScratch();
    // Closes the workbook and returns its bytes; nothing can be written after.
    std::string finish();

private:
    struct Sheet {
        lxw_worksheet *sheet = nullptr;
        std::uint32_t rows = 0;
    };
    lxw_format *format(Look look) const;
    void writeCell(Sheet &sheet, std::uint16_t column, const Cell &cell);

    CNumbers m_numbers;
    std::filesystem::path m_scratch;
    lxw_workbook *m_workbook = nullptr;
    std::string m_libraryFolder;                     // the scratch folder as the library opens it
    std::array<lxw_format *, lookCount> m_formats{}; // by Look
    std::vector<Sheet> m_sheets;
    std::string m_text; // a cell's text as written, kept to spare an allocation a cell
};

} // namespace workbook
