// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#include "workbook/workbook_file.h"

#include "logbook/logbook_error.h"
#include "workbook/cell_text.h"
#include "workbook/library_path.h"

#include <xlsxwriter.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>
#include <system_error>

namespace workbook {

namespace {

// The library's words, without their full stop: the window's message has its own.
void check(lxw_error error)
{
    if (error == LXW_NO_ERROR)
        return;
    std::string words = lxw_strerror(error);
    if (words.ends_with('.'))
        words.pop_back();
    throw std::runtime_error(words);
}

std::string utf8(const std::filesystem::path &path)
{
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

// A name no other file in the folder has, in plain letters: the workbook is
// written there whole before anything reads it.
std::string scratchName(const std::filesystem::path &folder)
{
    std::random_device random;
    for (;;) {
        const std::string name = "oblakan-sesit-" + std::to_string(random()) + ".xlsx";
        std::error_code error;
        if (!std::filesystem::exists(folder / name, error) && !error)
            return name;
        if (error)
            throw std::runtime_error(error.message());
    }
}

// A look's format; none for the general one, which is the library's default.
lxw_format *newFormat(lxw_workbook *workbook, Look look)
{
    if (look == Look::General)
        return nullptr;
    lxw_format *format = workbook_add_format(workbook);
    switch (look) {
    case Look::General:
        break;
    case Look::Heading:
        format_set_bold(format);
        format_set_text_wrap(format);
        format_set_align(format, LXW_ALIGN_VERTICAL_TOP);
        format_set_bg_color(format, 0xE8E8E8);
        format_set_bottom(format, LXW_BORDER_THIN);
        break;
    case Look::Count:
        format_set_num_format(format, "0");
        break;
    case Look::Reading:
        format_set_num_format(format, "0.0");
        break;
    case Look::PlainMean:
        format_set_num_format(format, "0.0\" *\"");
        break;
    case Look::IncompleteMean:
        format_set_num_format(format, "0.0\" (neúplný)\"");
        break;
    case Look::Time:
        format_set_num_format(format, "h:mm");
        break;
    case Look::TimeWithSeconds:
        format_set_num_format(format, "h:mm:ss");
        break;
    case Look::Remark:
        format_set_italic(format);
        break;
    }
    return format;
}

} // namespace

WorkbookFile::WorkbookFile(const std::filesystem::path &scratchFolder)
{
    // Never beside the program's own files, where an empty folder would put it.
    constexpr std::string_view missing = "The system's folder for temporary files is missing";
    if (scratchFolder.empty())
        throw std::runtime_error(std::string(missing));
    std::error_code error;
    if (!std::filesystem::is_directory(scratchFolder, error))
        throw std::runtime_error(std::string(missing) + ": \"" + utf8(scratchFolder) + "\"");
    const std::string name = scratchName(scratchFolder);
    m_scratch = scratchFolder / name;
    // The library's own scratch files, one a sheet, go there too.
    m_libraryFolder = libraryFolder(scratchFolder);
    const std::string libraryName =
        m_libraryFolder + static_cast<char>(std::filesystem::path::preferred_separator) + name;
    lxw_workbook_options options{};
    options.constant_memory = LXW_TRUE;
    options.tmpdir = m_libraryFolder.data();
    // Over 4 GB of sheet data a big diary never reaches; Excel opens both.
    options.use_zip64 = LXW_FALSE;
    m_workbook = workbook_new_opt(libraryName.c_str(), &options);
    if (!m_workbook)
        throw std::runtime_error("Unable to create a workbook: out of memory");
    for (Look look : {Look::Heading, Look::Count, Look::Reading, Look::PlainMean, Look::IncompleteMean, Look::Time,
                      Look::TimeWithSeconds, Look::Remark})
        m_formats[static_cast<std::size_t>(look)] = newFormat(m_workbook, look);
}

WorkbookFile::~WorkbookFile()
{
    if (!m_workbook)
        return;
    // Not finished: the library frees a workbook without closing the sheets'
    // scratch files, which closing the workbook would first write out whole.
    for (Sheet &sheet : m_sheets)
        if (sheet.sheet->optimize_tmpfile)
            std::fclose(sheet.sheet->optimize_tmpfile);
    lxw_workbook_free(m_workbook);
}

int WorkbookFile::addSheet(std::string_view name, std::span<const Column> columns)
{
    const std::string sheetName(name);
    lxw_worksheet *sheet = workbook_add_worksheet(m_workbook, sheetName.c_str());
    if (!sheet)
        throw std::runtime_error("Unable to add the sheet " + sheetName);
    m_sheets.push_back({sheet, 0});
    std::vector<Cell> headings;
    headings.reserve(columns.size());
    // The heading row tall enough for the headings' lines, which the library cannot measure.
    std::size_t lines = 1;
    for (std::size_t column = 0; column < columns.size(); ++column) {
        const auto index = static_cast<lxw_col_t>(column);
        const std::string &heading = columns[column].heading;
        check(worksheet_set_column(sheet, index, index, columns[column].width, nullptr));
        headings.push_back(Cell::of(heading, Look::Heading));
        lines = std::max(lines, 1 + static_cast<std::size_t>(std::count(heading.begin(), heading.end(), '\n')));
    }
    if (lines > 1)
        check(worksheet_set_row(sheet, 0, 15.0 * static_cast<double>(lines), nullptr));
    worksheet_freeze_panes(sheet, 1, 0);
    // Printed, a sheet is as wide as the paper turned on its side, with its
    // heading row on every page.
    worksheet_set_landscape(sheet);
    worksheet_set_paper(sheet, 9); // A4
    worksheet_fit_to_pages(sheet, 1, 0);
    check(worksheet_repeat_rows(sheet, 0, 0));
    const int number = static_cast<int>(m_sheets.size()) - 1;
    writeRow(number, headings);
    return number;
}

void WorkbookFile::writeRow(int sheetNumber, std::span<const Cell> cells)
{
    Sheet &sheet = m_sheets.at(static_cast<std::size_t>(sheetNumber));
    for (std::size_t column = 0; column < cells.size(); ++column)
        writeCell(sheet, static_cast<std::uint16_t>(column), cells[column]);
    ++sheet.rows;
}

std::uint32_t WorkbookFile::rows(int sheet) const { return m_sheets.at(static_cast<std::size_t>(sheet)).rows; }

lxw_format *WorkbookFile::format(Look look) const { return m_formats[static_cast<std::size_t>(look)]; }

void WorkbookFile::checkScratch()
{
    for (const Sheet &sheet : m_sheets) {
        FILE *rows = sheet.sheet->optimize_tmpfile;
        if (rows && (std::fflush(rows) != 0 || std::ferror(rows)))
            throw std::runtime_error(logbook::streamWriteError);
    }
}

void WorkbookFile::writeCell(Sheet &sheet, std::uint16_t column, const Cell &cell)
{
    switch (cell.kind) {
    case Cell::Kind::Empty:
        return;
    case Cell::Kind::Number:
        check(worksheet_write_number(sheet.sheet, sheet.rows, column, cell.number, format(cell.look)));
        return;
    case Cell::Kind::Text:
        // Never as a formula: the library writes a string as it is.
        m_text = cellText(cell.text);
        check(worksheet_write_string(sheet.sheet, sheet.rows, column, m_text.c_str(), format(cell.look)));
        return;
    }
}

std::string WorkbookFile::finish()
{
    checkScratch();
    // Closing frees the workbook even where it fails, without closing the
    // sheets' scratch files it has not packed yet: the file it packs into is
    // made first, so that it does not fail for the want of that.
    {
        std::ofstream made(m_scratch, std::ios::binary);
        if (!made)
            throw std::runtime_error(logbook::unableToCreate(utf8(m_scratch)));
    }
    struct Removed {
        const std::filesystem::path &path;
        ~Removed()
        {
            std::error_code ignored;
            std::filesystem::remove(path, ignored);
        }
    } removed{m_scratch};
    lxw_workbook *workbook = m_workbook;
    m_workbook = nullptr;
    check(workbook_close(workbook));
    std::ifstream file(m_scratch, std::ios::binary);
    if (!file)
        throw std::runtime_error(logbook::unableToOpen(utf8(m_scratch)));
    std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    if (file.bad())
        throw std::runtime_error(logbook::unableToOpen(utf8(m_scratch)));
    return bytes;
}

} // namespace workbook
