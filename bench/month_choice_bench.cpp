// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

// Choosing another month in the opened overview on a year of twelve months of
// 50,000 lines, until its day table is painted; against loading one month, as
// choosing it on the entry screen does. A program of its own, as the memory the
// opening's benchmark leaves warm would speed up that benchmark's floor.
#include "bench/opened_overview.h"
#include "bench/ratio_report.h"
#include "bench/shown_window.h"

#include "logbook/month_log.h"
#include "ui/unit4.h"

#include <QComboBox>
#include <QTableView>
#include <QTest>
#include <benchmark/benchmark.h>

#include <chrono>

using namespace Qt::StringLiterals;

namespace {

constexpr std::size_t linesPerMonth = 50'000;

// From the keyboard's choice of the next month until that month's day table
// is painted.
void monthChoice(benchmark::State &state)
{
    ShownWindow window;
    if (!openOverview(window))
        state.SkipWithError("the overview does not open");
    auto *month = window.overview->findChild<QComboBox *>(u"Month"_s);
    for (auto _ : state) {
        PaintWaiter daysPainted(dayTable(window)->viewport());
        const auto start = SteadyClock::now();
        QTest::keyClick(month, month->currentIndex() == 11 ? Qt::Key_Home : Qt::Key_Down);
        const bool painted = daysPainted.wait();
        state.SetIterationTime(seconds(SteadyClock::now() - start));
        if (!painted || dayTable(window)->model()->rowCount() < 28)
            state.SkipWithError("the month's days are not shown");
    }
}

void loadMonthFloor(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(logbook::loadMonth(7).size());
}

// The argument is the lines of each month, as the ratio report pairs runs by it.
BENCHMARK(loadMonthFloor)->Arg(linesPerMonth)->ComputeStatistics("min", fastest)->Unit(benchmark::kMillisecond);
BENCHMARK(monthChoice)
    ->Arg(linesPerMonth)
    ->ComputeStatistics("min", fastest)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char *argv[])
{
    return runOnTypicalYear(
        argc, argv, linesPerMonth,
        {{"Overview: another month chosen until its day table is painted, against loading one month of 50,000 lines",
          "monthChoice", "loadMonthFloor", 1.0}});
}
