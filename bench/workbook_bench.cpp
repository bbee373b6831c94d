// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

// The workbook of a year of twelve months of 50,000 lines, as the overview
// writes it (2,000 lines at a turn, the bytes read back), against libxlsxwriter writing the same cells in a bare loop,
// in the same constant-memory mode: the cells made before the clock starts. Then the longest of the workbook's turns,
// and its last step, which closes the workbook in one piece, against loading a month.
#include "bench/opened_overview.h"
#include "bench/ratio_report.h"
#include "support/files/typical_lines.h"

#include "logbook/diary_figures.h"
#include "logbook/month_log.h"
#include "logbook/record_reading.h"
#include "ui/unit4.h"
#include "ui/year_workbook.h"
#include "workbook/record_rows.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <xlsxwriter.h>

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr std::size_t linesPerMonth = 50'000;

WorkbookContents *year = nullptr;

// A record's cells as the bare loop writes them.
struct BareRow {
    int month = 0;
    int day = 0;
    double time = 0;
    bool hasTemperature = false;
    double temperature = 0;
    bool hasPrecipitation = false;
    double precipitation = 0;
    std::string weather;
    std::string notes;
};
std::vector<BareRow> *bareRows = nullptr;

// A year of `lines` typical lines a month, with its figures, as the overview has it.
WorkbookContents typicalYear(std::size_t lines)
{
    WorkbookContents made;
    logbook::YearTally tally;
    auto months = std::make_shared<logbook::YearLines>();
    for (int month = 1; month <= 12; ++month) {
        logbook::LineList &monthLines = (*months)[static_cast<std::size_t>(month - 1)];
        monthLines = typicalLines(lines, month);
        tally.addMonth(month, monthLines);
    }
    made.months = months;
    made.figures = tally.figures();
    made.days = tally.yearDays();
    made.note = u"Údaje jsou z uložených měsíců."_s;
    return made;
}

// The cells of the records' sheet, as the bare loop writes them.
std::vector<BareRow> bareRowsOf(const logbook::YearLines &months)
{
    std::vector<BareRow> rows;
    for (int month = 1; month <= 12; ++month) {
        const logbook::LineList &lines = months[static_cast<std::size_t>(month - 1)];
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const std::optional<logbook::ReadRecord> record = logbook::readRecordLine(lines[i], month);
            BareRow row;
            row.month = month;
            row.day = record->day;
            row.time = logbook::timeOfDay(record->time).value_or(logbook::TimeOfDay{}).dayFraction;
            row.hasTemperature = record->temperature.kind == logbook::ReadNumber::Kind::Number;
            row.temperature = record->temperature.value;
            row.hasPrecipitation = record->precipitation.kind == logbook::ReadNumber::Kind::Number;
            row.precipitation = record->precipitation.value;
            row.weather = record->weather;
            row.notes = record->notes;
            rows.push_back(std::move(row));
        }
    }
    return rows;
}

void workbookOfTheYear(benchmark::State &state)
{
    for (auto _ : state) {
        YearWorkbook workbook(*year, QDir::tempPath());
        while (workbook.writeLines(TForm4::workbookLinesPerTurn)) {}
        benchmark::DoNotOptimize(workbook.finish().size());
    }
}

void bareLibraryLoop(benchmark::State &state)
{
    const QTemporaryDir folder;
    const std::string path = folder.filePath(u"sešit.xlsx"_s).toStdString();
    for (auto _ : state) {
        lxw_workbook_options options{};
        options.constant_memory = LXW_TRUE;
        lxw_workbook *file = workbook_new_opt(path.c_str(), &options);
        lxw_worksheet *sheet = workbook_add_worksheet(file, "Záznamy");
        lxw_format *time = workbook_add_format(file);
        format_set_num_format(time, "h:mm");
        const char *headings[] = {"Měsíc", "Den", "Čas", "Teplota (°C)", "Srážky (mm)", "Počasí", "Poznámky"};
        for (lxw_col_t column = 0; column < std::size(headings); ++column)
            worksheet_write_string(sheet, 0, column, headings[column], nullptr);
        lxw_row_t row = 1;
        for (const BareRow &cells : *bareRows) {
            worksheet_write_number(sheet, row, 0, cells.month, nullptr);
            worksheet_write_number(sheet, row, 1, cells.day, nullptr);
            worksheet_write_number(sheet, row, 2, cells.time, time);
            if (cells.hasTemperature)
                worksheet_write_number(sheet, row, 3, cells.temperature, nullptr);
            if (cells.hasPrecipitation)
                worksheet_write_number(sheet, row, 4, cells.precipitation, nullptr);
            worksheet_write_string(sheet, row, 5, cells.weather.c_str(), nullptr);
            worksheet_write_string(sheet, row, 6, cells.notes.c_str(), nullptr);
            ++row;
        }
        benchmark::DoNotOptimize(workbook_close(file));
    }
}

BENCHMARK(bareLibraryLoop)->Arg(linesPerMonth)->ComputeStatistics("min", fastest)->Unit(benchmark::kMillisecond);
BENCHMARK(workbookOfTheYear)->Arg(linesPerMonth)->ComputeStatistics("min", fastest)->Unit(benchmark::kMillisecond);

// The longest turn of writing the workbook of a year of `lines` lines a
// month and its last step, against the longest load of one of its months.
void printTurns(std::size_t lines)
{
    const WorkbookContents made = typicalYear(lines);
    const QTemporaryDir diary;
    const QString before = QDir::currentPath();
    QDir::setCurrent(diary.path());
    QDir().mkdir(u"log"_s);
    writeTypicalYear(lines);
    double longestLoad = 0;
    for (int month = 1; month <= 12; ++month) {
        const SteadyClock::time_point start = SteadyClock::now();
        benchmark::DoNotOptimize(logbook::loadMonth(month).size());
        longestLoad = std::max(longestLoad, seconds(SteadyClock::now() - start));
    }
    QDir::setCurrent(before);
    SteadyClock::time_point start = SteadyClock::now();
    YearWorkbook workbook(made, QDir::tempPath());
    const double figures = seconds(SteadyClock::now() - start);
    double longestTurn = 0;
    for (bool more = true; more;) {
        start = SteadyClock::now();
        more = workbook.writeLines(TForm4::workbookLinesPerTurn);
        longestTurn = std::max(longestTurn, seconds(SteadyClock::now() - start));
    }
    start = SteadyClock::now();
    const std::size_t size = workbook.finish().size();
    const double close = seconds(SteadyClock::now() - start);
    std::printf("%zu lines a month: the workbook has %.2f MB. The click: the sheets of figures %.1f ms; the "
                "longest turn of up to %zu lines: %.1f ms; closing the workbook: %.1f ms; the longest load of a "
                "month: %.2f ms.\n",
                lines, static_cast<double>(size) / 1e6, figures * 1e3, TForm4::workbookLinesPerTurn, longestTurn * 1e3,
                close * 1e3, longestLoad * 1e3);
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // Three readings a day, as an observer keeps them, and the big year.
    printTurns(93);
    printTurns(linesPerMonth);
    WorkbookContents made = typicalYear(linesPerMonth);
    std::vector<BareRow> rows = bareRowsOf(*made.months);
    year = &made;
    bareRows = &rows;
    return runAgainstFloors(argc, argv,
                            {{"Workbook: twelve months of 50,000 lines, against libxlsxwriter writing the same cells "
                              "in a bare loop",
                              "workbookOfTheYear", "bareLibraryLoop", 1.3}});
}
