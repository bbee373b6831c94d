// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#include "logbook/spreadsheet_export.h"

#include "logbook/diary_figures.h"
#include "logbook/record_columns.h"
#include "logbook/record_reading.h"

#include <string_view>

namespace logbook {

namespace {

// With a byte order mark, which tells a spreadsheet the file is UTF-8.
std::string header()
{
    std::string bytes = "\xEF\xBB\xBF";
    for (std::string_view heading : recordColumnHeadings) {
        // Three bytes are the byte order mark alone, so the first heading gets no semicolon before
        // it and each later one does.
        if (bytes.size() > 3)
            bytes += ';';
        bytes += heading;
    }
    return bytes + "\r\n";
}

// Quotes only where the text needs it, doubling quotes inside: a;b becomes "a;b" and a"b becomes
// "a""b". The semicolons between cells are left to the caller.
void appendCell(std::string &row, std::string_view cell)
{
    if (cell.find_first_of(";\"\r\n") == std::string_view::npos) {
        row += cell;
        return;
    }
    row += '"';
    for (char c : cell) {
        if (c == '"')
            row += '"';
        row += c;
    }
    row += '"';
}

// A spreadsheet runs a cell that begins so as a formula.
void appendText(std::string &row, std::string_view text)
{
    // Spaces before it too, which a spreadsheet may trim away first.
    const std::size_t first = text.find_first_not_of(' ');
    // The npos test comes first, since an empty or all-space text has no character to look up.
    if (first == std::string_view::npos || std::string_view("=+-@\t\r").find(text[first]) == std::string_view::npos) {
        appendCell(row, text);
        return;
    }
    std::string quoted(1, '\'');
    quoted += text;
    appendCell(row, quoted);
}

// A plain number goes around appendText(), which would put an apostrophe before the minus of "-3"
// and make it text. "-3 sníh" does take that way and gets one.
void appendNumber(std::string &row, const ReadNumber &number)
{
    // A number with words after it, or a trace, goes as typed.
    if (number.plainNumber())
        row += decimalText(number);
    else if (number.kind != ReadNumber::Kind::Missing)
        appendText(row, number.typed);
}

} // namespace

std::string spreadsheetBytes(const std::array<LineList, 12> &months, const std::vector<int> &unreadMonths)
{
    std::string bytes = header();
    for (int month = 1; month <= 12; ++month) {
        if (isUnreadMonth(unreadMonths, month)) {
            bytes += std::to_string(month);
            // Six semicolons after the month leave the five cells from day to weather empty and
            // put the text in the seventh, under the notes.
            bytes += ";;;;;;";
            appendText(bytes, unreadMonthLinesText(month));
            bytes += "\r\n";
            continue;
        }
        const LineList &lines = months[static_cast<std::size_t>(month - 1)];
        for (std::size_t i = 0; i < lines.size(); ++i) {
            bytes += std::to_string(month);
            const std::optional<ReadRecord> record = readRecordLine(lines[i], month);
            // The month decides which days count, so a line for day 30 in February lands here and
            // is exported whole rather than dropped.
            if (!record) {
                bytes += ";;;;;;";
                appendText(bytes, lines[i]);
                bytes += "\r\n";
                continue;
            }
            bytes += ';';
            bytes += std::to_string(record->day);
            bytes += ';';
            // The time goes out as typed, not as record->second, so one that could not be
            // understood is still there.
            appendText(bytes, record->time);
            bytes += ';';
            appendNumber(bytes, record->temperature);
            bytes += ';';
            appendNumber(bytes, record->precipitation);
            bytes += ';';
            appendText(bytes, record->weather);
            bytes += ';';
            appendText(bytes, record->notes);
            bytes += "\r\n";
        }
    }
    return bytes;
}

} // namespace logbook
