// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#include "ui/year_workbook.h"

#include "ui/day_table_model.h"
#include "ui/year_table_model.h"
#include "workbook/record_rows.h"

#include <algorithm>
#include <deque>
#include <filesystem>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;
using namespace std::string_literals;

namespace {

using workbook::Cell;
using workbook::Look;

// A cell's text, kept until the row is written.
class RowTexts {
public:
    // The view given to Cell::of points into the string stored here, so it must outlive the call
    // to writeRow. Call clear() only after the row is written. A std::vector would not do for
    // `m_texts`: growing, it moves its strings, and a short string's bytes can lie inside the
    // string object itself.
    Cell text(const QString &text, Look look = Look::General)
    {
        m_texts.push_back(text.toStdString());
        return Cell::of(std::string_view(m_texts.back()), look);
    }
    void clear() { m_texts.clear(); }

private:
    std::deque<std::string> m_texts; // never moved as it grows
};

// A missing reading becomes an empty cell, never a 0, which would pass for a measured value.
Cell readingCell(const std::optional<double> &value, Look look = Look::Reading)
{
    return value ? Cell::of(*value, look) : Cell::empty();
}

} // namespace

// `months` must not be null. The body reads `m_contents`, since the parameter has been moved from
// by then. The number of record sheets is settled here, before any line is written, and they are
// added ahead of the year's and the days' sheets.
YearWorkbook::YearWorkbook(WorkbookContents contents, const QString &scratchFolder, std::uint32_t rowsPerSheet)
    : m_contents(std::move(contents)),
      m_file(std::filesystem::path(scratchFolder.toStdU16String())),
      m_rowsPerSheet(rowsPerSheet)
{
    for (const logbook::LineList &lines : *m_contents.months)
        m_lines += lines.size();
    // A row for each line and for each month that could not be read.
    const std::size_t rows = m_lines + m_contents.figures.unreadMonths.size();
    // One row of each sheet is its heading, so `rowsPerSheet` has to be at least 2 or the division
    // below would be by 0.
    const std::size_t perSheet = rowsPerSheet - 1;
    // Rounds up: with 11 rows a sheet, 10 of them for records, 25 rows need (25 + 9) / 10 = 3
    // sheets. A year with no rows still gets one.
    const std::size_t sheets = std::max<std::size_t>(1, (rows + perSheet - 1) / perSheet);
    for (std::size_t sheet = 1; sheet <= sheets; ++sheet)
        m_recordSheets.push_back(
            workbook::addRecordSheet(m_file, sheet == 1 ? "Záznamy"s : "Záznamy "s + std::to_string(sheet)));
    writeYearSheet();
    writeDaySheet();
}

// Call this only when a row is about to be written. It moves on from a full sheet without checking
// that there is another, relying on the constructor's count of the rows.
int YearWorkbook::recordSheetWithRoom()
{
    if (m_file.rows(m_recordSheets[m_recordSheet]) == m_rowsPerSheet)
        ++m_recordSheet;
    return m_recordSheets[m_recordSheet];
}

// The headings and the cells are built by two loops that must keep the same order: month, days,
// then each table column, followed at once by its day column if it has a day heading.
void YearWorkbook::writeYearSheet()
{
    const logbook::YearFigures &figures = m_contents.figures;
    // The days each month has, which its days of readings are from.
    std::vector<workbook::Column> columns{{"Měsíc", 12}, {"Dnů", 6}};
    // Where each of the table's columns goes, and its day beside it.
    const int tableColumns = YearTableModel::columns();
    for (int column = 0; column < tableColumns; ++column) {
        columns.push_back({YearTableModel::heading(column).toStdString(), 13});
        if (!YearTableModel::dayHeading(column).isEmpty())
            columns.push_back({YearTableModel::dayHeading(column).toStdString(), 10});
    }
    const int sheet = m_file.addSheet("Přehled", columns);
    RowTexts texts;
    std::vector<Cell> cells;
    for (int row = 0; row <= 12; ++row) {
        const bool year = row == 12;
        const logbook::Figures &months = year ? figures.year : figures.months[static_cast<std::size_t>(row)];
        const bool unread = !year && figures.isUnread(row + 1);
        cells.clear();
        texts.clear();
        cells.push_back(texts.text(YearTableModel::rowCaption(row, figures), year ? Look::Heading : Look::General));
        cells.push_back(unread ? Cell::empty() : Cell::of(months.days, Look::Count));
        for (int column = 0; column < tableColumns; ++column) {
            const bool dated = !YearTableModel::dayHeading(column).isEmpty();
            // A month that could not be read has no figures, not figures of 0.
            if (unread) {
                // Empty cells are still added, one for each heading, so that the row keeps its
                // columns.
                cells.push_back(Cell::empty());
                if (dated)
                    cells.push_back(Cell::empty());
                continue;
            }
            // isCount() comes first; of the readings left, an incomplete mean gets a look of its
            // own, as its cell holds a bare number without the table's "(neúplný)".
            const Look look = YearTableModel::isCount(column)      ? Look::Count
                : YearTableModel::isIncompleteMean(months, column) ? Look::IncompleteMean
                                                                   : Look::Reading;
            cells.push_back(readingCell(YearTableModel::number(months, column), look));
            if (dated) {
                const QString day = YearTableModel::day(months, column, year);
                cells.push_back(day.isEmpty() ? Cell::empty() : texts.text(day));
            }
        }
        m_file.writeRow(sheet, cells);
    }
    texts.clear();
    m_file.writeRow(sheet, {});
    for (const QString &remark : {m_contents.note, YearTableModel::incompleteMeanNote()}) {
        const std::array<Cell, 1> note{texts.text(remark, Look::Remark)};
        m_file.writeRow(sheet, note);
    }
}

void YearWorkbook::writeDaySheet()
{
    std::vector<workbook::Column> columns{{"Měsíc", 10}, {"Den", 5}};
    for (int column = 0; column < DayTableModel::columns(); ++column) {
        const bool number = DayTableModel::isNumber(column);
        columns.push_back({DayTableModel::heading(column).toStdString(), number ? 9.0 : column == 0 ? 12.0 : 32.0});
    }
    const int sheet = m_file.addSheet("Dny", columns);
    RowTexts texts;
    std::vector<Cell> cells;
    // Set once a plain mean has been marked, so that the note explaining the mark is written only
    // where there is one.
    bool plainMeans = false;
    for (int month = 1; month <= 12; ++month) {
        const QString caption = YearTableModel::rowHeading(month - 1);
        if (m_contents.figures.isUnread(month)) {
            texts.clear();
            const std::array<Cell, 3> row{texts.text(caption), Cell::empty(),
                                          texts.text(u"soubor měsíce se nepodařilo přečíst, jeho dny nejsou známy"_s)};
            m_file.writeRow(sheet, row);
            continue;
        }
        const logbook::MonthDays &days = m_contents.days[static_cast<std::size_t>(month - 1)];
        // A month that was read but has no records is left out altogether, unlike an unread one,
        // which gets a row saying so.
        if (days.figures.daysWithRecord == 0)
            continue;
        for (const logbook::DayRow &day : days.rows) {
            cells.clear();
            texts.clear();
            cells.push_back(texts.text(caption));
            cells.push_back(Cell::of(day.day));
            for (int column = 0; column < DayTableModel::columns(); ++column) {
                if (!DayTableModel::isNumber(column)) {
                    const QString text = DayTableModel::text(day, column);
                    cells.push_back(text.isEmpty() ? Cell::empty() : texts.text(text));
                    continue;
                }
                // A trace stands in a column of numbers but is written as its text, so it has to
                // be caught before number() is asked.
                if (DayTableModel::isTrace(day, column)) {
                    cells.push_back(texts.text(DayTableModel::text(day, column)));
                    continue;
                }
                const bool plainMean = DayTableModel::isMean(column) && day.plainMean;
                plainMeans = plainMeans || plainMean;
                cells.push_back(
                    readingCell(DayTableModel::number(day, column), plainMean ? Look::PlainMean : Look::Reading));
            }
            m_file.writeRow(sheet, cells);
        }
    }
    if (plainMeans) {
        texts.clear();
        m_file.writeRow(sheet, {});
        const std::array<Cell, 1> note{texts.text(DayTableModel::plainMeanNote(), Look::Remark)};
        m_file.writeRow(sheet, note);
    }
}

// Each turn of the loop deals with one month or a part of it, and `m_month` with `m_nextLine` keep
// the place between calls. Unread and empty months use up none of `lines`. With `lines` 0 nothing
// advances, so a caller looping until false has to pass more.
bool YearWorkbook::writeLines(std::size_t lines)
{
    while (lines > 0 && m_month <= 12) {
        // A month that could not be read has no lines, and a row that says so.
        if (m_contents.figures.isUnread(m_month)) {
            workbook::writeUnreadMonthRow(m_file, recordSheetWithRoom(), m_month);
            ++m_month;
            continue;
        }
        const logbook::LineList &month = (*m_contents.months)[static_cast<std::size_t>(m_month - 1)];
        // A month without lines has no rows: it asks for no room, which the
        // sheets may no longer have when the months before filled them.
        if (month.empty()) {
            ++m_month;
            continue;
        }
        const int sheet = recordSheetWithRoom();
        const std::size_t room = m_rowsPerSheet - m_file.rows(sheet);
        // Stops at the first of three limits: the month's end, the lines asked for, the sheet's
        // room. With 500 lines in the month, 200 asked for and room for 150, this turn writes 150
        // and the next one 50 on the following sheet.
        const std::size_t end = std::min({month.size(), m_nextLine + lines, m_nextLine + room});
        workbook::writeRecordRows(m_file, sheet, m_month, month, m_nextLine, end);
        lines -= end - m_nextLine;
        m_linesWritten += end - m_nextLine;
        m_nextLine = end;
        if (m_nextLine == month.size()) {
            ++m_month;
            m_nextLine = 0;
        }
    }
    m_file.checkScratch();
    return m_month <= 12;
}

int YearWorkbook::percentWritten() const
{
    // Multiplied before dividing, and rounded down: 999 lines of 1000 give 99. At 100 the row of
    // an unread month may still be due, so writeLines() returning false is what tells the end.
    return m_lines == 0 ? 100 : static_cast<int>(m_linesWritten * 100 / m_lines);
}

std::string YearWorkbook::finish() { return m_file.finish(); }
