// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

// The year's figures of a big diary: the twelve months loaded and added up,
// against loading the same twelve months alone.
#include "bench/ratio_report.h"
#include "support/files/scratch_folder.h"
#include "support/files/typical_lines.h"

#include "logbook/diary_figures.h"
#include "logbook/month_log.h"

#include <benchmark/benchmark.h>

#include <array>

namespace {

constexpr std::size_t linesPerMonth = 50'000;

std::array<logbook::LineList, 12> loadYear()
{
    std::array<logbook::LineList, 12> months;
    for (int month = 1; month <= 12; ++month)
        months[static_cast<std::size_t>(month - 1)] = logbook::loadMonth(month);
    return months;
}

void loadYearFloor(benchmark::State &state)
{
    const long faultsBefore = minorPageFaults();
    for (auto _ : state) {
        const std::array<logbook::LineList, 12> months = loadYear();
        benchmark::DoNotOptimize(months[11].size());
    }
    countPageFaults(state, faultsBefore);
}

void loadYearAndItsFigures(benchmark::State &state)
{
    const long faultsBefore = minorPageFaults();
    for (auto _ : state) {
        const logbook::YearFigures figures = logbook::yearFigures(loadYear());
        benchmark::DoNotOptimize(figures.year.records);
    }
    countPageFaults(state, faultsBefore);
}

// The argument is the lines of each month, as the ratio report pairs runs by it.
BENCHMARK(loadYearFloor)->Arg(linesPerMonth)->ComputeStatistics("min", fastest)->Unit(benchmark::kMillisecond);
BENCHMARK(loadYearAndItsFigures)->Arg(linesPerMonth)->ComputeStatistics("min", fastest)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char *argv[])
{
    ScratchFolder folder;
    writeTypicalYear(linesPerMonth);
    return runAgainstFloors(argc, argv,
                            {{"Figures: twelve months of 50,000 lines loaded and added up, against loaded alone",
                              "loadYearAndItsFigures", "loadYearFloor", 1.5}});
}
