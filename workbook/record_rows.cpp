// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#include "workbook/record_rows.h"

#include "logbook/record_columns.h"
#include "logbook/record_reading.h"

#include <array>
#include <optional>
#include <string>

namespace workbook {

namespace {

// Turns record lines into rows of a sheet, one row a line. addRecordSheet() comes first, since the
// number it returns is the `sheet` both writers need. Each line is parsed, spread over cells by
// fixed position and written at once below the rows already there, so the order of calls is the
// order of the months.
constexpr std::size_t recordColumnCount = logbook::recordColumnHeadings.size();
// In characters, as wide as a column's heading or its usual texts.
constexpr std::array<double, recordColumnCount> recordColumnWidths{7, 5, 8, 12, 12, 24, 40};

// A number typed alone is a number; a trace, a number with words after it
// and what is no number stay as typed.
Cell readingCell(const logbook::ReadNumber &reading)
{
    // An empty cell is not written at all, so a missing reading does not turn into 0.
    if (reading.kind == logbook::ReadNumber::Kind::Missing)
        return Cell::empty();
    return reading.plainNumber() ? Cell::of(reading.value) : Cell::of(reading.typed);
}

} // namespace

int addRecordSheet(WorkbookFile &file, std::string_view name)
{
    std::array<Column, recordColumnCount> columns;
    for (std::size_t i = 0; i < recordColumnCount; ++i)
        columns[i] = {std::string(logbook::recordColumnHeadings[i]), recordColumnWidths[i]};
    return file.addSheet(name, columns);
}

void writeRecordRows(WorkbookFile &file, int sheet, int month, const logbook::LineList &lines, std::size_t from,
                     std::size_t to)
{
    std::array<Cell, recordColumnCount> cells;
    for (std::size_t i = from; i < to; ++i) {
        // The array is reused: an empty time sets no cell 2, which would otherwise repeat the row
        // above.
        cells.fill(Cell::empty());
        cells[0] = Cell::of(month);
        // Text cells only view their text, so the row is written before `record` goes.
        const std::optional<logbook::ReadRecord> record = logbook::readRecordLine(lines[i], month);
        if (!record) {
            cells.back() = Cell::of(lines[i]);
            file.writeRow(sheet, cells);
            continue;
        }
        cells[1] = Cell::of(record->day);
        // 7:30 becomes 7.5 / 24 = 0.3125, shown as h:mm.
        if (const std::optional<logbook::TimeOfDay> time = logbook::timeOfDay(record->time))
            cells[2] = Cell::of(time->dayFraction, time->seconds ? Look::TimeWithSeconds : Look::Time);
        else if (!record->time.empty())
            cells[2] = Cell::of(record->time);
        cells[3] = readingCell(record->temperature);
        cells[4] = readingCell(record->precipitation);
        cells[5] = Cell::of(record->weather);
        cells[6] = Cell::of(record->notes);
        file.writeRow(sheet, cells);
    }
}

void writeUnreadMonthRow(WorkbookFile &file, int sheet, int month)
{
    // Named so that the text outlives the cell viewing it until writeRow() is done.
    const std::string said = logbook::unreadMonthLinesText(month);
    std::array<Cell, recordColumnCount> cells;
    cells[0] = Cell::of(month);
    cells.back() = Cell::of(said);
    file.writeRow(sheet, cells);
}

} // namespace workbook
