// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

// Opening a month on the entry screen and on the log screen, by clicking the
// real buttons of a main window with fake services, from the click until the
// list holds the month's lines, laid out; against logbook::loadMonth alone.
// Also a month whose line ends were lost, 8 MB in one line: opening it against
// the load of the same lines with their line ends, and a repaint of the list
// showing it against a repaint of a list of ordinary lines.
#include "bench/ratio_report.h"
#include "bench/shown_window.h"
#include "support/files/file_bytes.h"
#include "support/files/scratch_folder.h"
#include "support/files/typical_lines.h"

#include "logbook/month_log.h"
#include "logbook/month_table.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QTableView>
#include <benchmark/benchmark.h>

#include <chrono>
#include <stdexcept>
#include <string>

using namespace Qt::StringLiterals;

namespace {

// Each size is its own month: January and February.
constexpr int sizes[][2] = {{1, 10'000}, {2, 100'000}};
// March: the lines of a typical month of about 8 MB, with no line ends;
// April: the same lines with theirs.
constexpr int oneLineMonth = 3;
constexpr int sameLinesMonth = 4;
constexpr std::size_t oneLineBytes = 8 * 1024 * 1024;

int monthOfSize(long lines)
{
    for (const auto &[month, count] : sizes) {
        if (count == lines)
            return month;
    }
    throw std::invalid_argument("no month file of that size");
}

// Times one click that should bring `lines` lines into the list: the handler
// (load and hand-over to the list) plus the list's layout of the rows, which
// runs before the list can answer what is at its top. The repaint of the whole
// window that follows is a fixed cost of the screen, kept in `untilPainted`.
void timeOpening(benchmark::State &state, ShownWindow &window, const QString &button, long lines, double &untilPainted)
{
    using SteadyClock = std::chrono::steady_clock;
    const auto start = SteadyClock::now();
    window.click(button);
    const QModelIndex top = window.list()->indexAt({0, 0});
    const auto filled = SteadyClock::now();
    const bool painted = window.listPainted->wait();
    untilPainted += std::chrono::duration<double, std::milli>(SteadyClock::now() - start).count();
    state.SetIterationTime(std::chrono::duration<double>(filled - start).count());
    if (!painted || top.row() != 0 || window.list()->model()->rowCount() != lines
        || !window.errorReport.messages.isEmpty())
        state.SkipWithError("the list does not show the month's lines");
}

void countUntilPainted(benchmark::State &state, double untilPainted)
{
    state.counters["until_painted_ms"] = benchmark::Counter(untilPainted, benchmark::Counter::kAvgIterations);
}

QString menuMonthButton(int month) { return u"Button%1"_s.arg(3 + month); }
QString logMonthButton(int month) { return u"Button%1"_s.arg(16 + month); }

void entryScreen(benchmark::State &state)
{
    const int month = monthOfSize(state.range(0));
    double untilPainted = 0;
    for (auto _ : state) {
        ShownWindow window;
        timeOpening(state, window, menuMonthButton(month), state.range(0), untilPainted);
    }
    countUntilPainted(state, untilPainted);
}

void logScreen(benchmark::State &state)
{
    const int month = monthOfSize(state.range(0));
    double untilPainted = 0;
    for (auto _ : state) {
        ShownWindow window;
        window.click(u"Button16"_s);
        if (!window.listPainted->wait())
            state.SkipWithError("the log screen shows no list");
        timeOpening(state, window, logMonthButton(month), state.range(0), untilPainted);
    }
    countUntilPainted(state, untilPainted);
}

void loadFloor(benchmark::State &state)
{
    const int month = monthOfSize(state.range(0));
    for (auto _ : state) {
        logbook::LineList lines = logbook::loadMonth(month);
        benchmark::DoNotOptimize(lines.size());
    }
}

void oneLineFloor(benchmark::State &state)
{
    for (auto _ : state) {
        logbook::LineList lines = logbook::loadMonth(sameLinesMonth);
        benchmark::DoNotOptimize(lines.size());
    }
}

void oneLineEntryScreen(benchmark::State &state)
{
    double untilPainted = 0;
    for (auto _ : state) {
        ShownWindow window;
        timeOpening(state, window, menuMonthButton(oneLineMonth), 1, untilPainted);
    }
    countUntilPainted(state, untilPainted);
}

// Times repaints of the list while it shows `month` on the entry screen.
void timeRepaints(benchmark::State &state, int month)
{
    ShownWindow window;
    window.click(menuMonthButton(month));
    if (!window.listPainted->wait() || !window.errorReport.messages.isEmpty())
        state.SkipWithError("the list does not show the month");
    QWidget *rows = window.list()->viewport();
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        rows->repaint();
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}

void oneLineRepaint(benchmark::State &state) { timeRepaints(state, oneLineMonth); }

void ordinaryRepaint(benchmark::State &state) { timeRepaints(state, monthOfSize(100'000)); }

void lineCounts(benchmark::internal::Benchmark *benchmark)
{
    for (const auto &size : sizes)
        benchmark->Arg(size[1]);
}

BENCHMARK(loadFloor)->Apply(lineCounts)->ComputeStatistics("min", fastest)->Unit(benchmark::kMillisecond);
BENCHMARK(entryScreen)
    ->Apply(lineCounts)
    ->ComputeStatistics("min", fastest)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(logScreen)
    ->Apply(lineCounts)
    ->ComputeStatistics("min", fastest)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The one-line month's figures are filed under one line.
BENCHMARK(oneLineFloor)->Arg(1)->ComputeStatistics("min", fastest)->Unit(benchmark::kMillisecond);
BENCHMARK(oneLineEntryScreen)
    ->Arg(1)
    ->ComputeStatistics("min", fastest)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(oneLineRepaint)->Arg(1)->ComputeStatistics("min", fastest)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(ordinaryRepaint)->Arg(1)->ComputeStatistics("min", fastest)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    ScratchFolder folder;
    for (const auto &[month, count] : sizes)
        writeFile(logbook::monthFilePath(logbook::month(month).stem, logbook::FileKind::Primary),
                  typicalLines(static_cast<std::size_t>(count)).fileBytes());
    logbook::LineList sameLines;
    std::string oneLine;
    for (const logbook::LineList lines = typicalLines(oneLineBytes / 60); oneLine.size() < oneLineBytes;) {
        const std::string_view line = lines[sameLines.size()];
        sameLines.append(line);
        oneLine += line;
    }
    writeFile(logbook::monthFilePath(logbook::month(oneLineMonth).stem, logbook::FileKind::Primary), oneLine);
    writeFile(logbook::monthFilePath(logbook::month(sameLinesMonth).stem, logbook::FileKind::Primary),
              sameLines.fileBytes());
    // The goal is set for a month of 100,000 lines. At 10,000 lines the
    // screen switch itself, a fixed cost, is most of the time; that month shows
    // how the time grows with the lines.
    return runAgainstFloors(argc, argv,
                            {{"Entry screen: month button to filled list, against logbook::loadMonth", "entryScreen",
                              "loadFloor", 2.0, 100'000},
                             {"Log screen: log month button to filled list, against logbook::loadMonth", "logScreen",
                              "loadFloor", 2.0, 100'000},
                             {"Entry screen: a month of one 8 MB line, against logbook::loadMonth of its lines "
                              "with line ends",
                              "oneLineEntryScreen", "oneLineFloor", 2.0},
                             {"Repaint of the list showing the 8 MB line, against a page of ordinary lines",
                              "oneLineRepaint", "ordinaryRepaint", 2.0, 0, 16.0}});
}
