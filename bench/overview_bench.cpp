// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

// Opening the overview on a year of twelve months of 50,000 lines, by clicking
// "Přehled" on a main window with fake services, until the chosen month's day
// table is painted with the year's figures in; against loading the twelve
// months alone. The longest the event loop waits meanwhile, against the
// longest it waits while one of those months opens on the entry screen.
#include "bench/opened_overview.h"
#include "bench/ratio_report.h"
#include "bench/shown_window.h"

#include "logbook/month_log.h"
#include "ui/unit4.h"

#include <QTableView>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>

using namespace Qt::StringLiterals;

namespace {

constexpr std::size_t linesPerMonth = 50'000;

// The longest gap between two turns of the event loop while it runs.
class TurnWatch {
public:
    TurnWatch()
    {
        m_tick.setInterval(0);
        QObject::connect(&m_tick, &QTimer::timeout, [this] {
            const auto now = SteadyClock::now();
            m_longest = std::max(m_longest, now - m_last);
            m_last = now;
        });
    }

    void start()
    {
        m_last = SteadyClock::now();
        m_longest = {};
        m_tick.start();
    }
    // The click itself is a turn: its handler runs before the loop turns again.
    SteadyClock::duration longest() const { return m_longest; }

private:
    QTimer m_tick;
    SteadyClock::time_point m_last;
    SteadyClock::duration m_longest{};
};

bool showsTheYear(const ShownWindow &window)
{
    const QAbstractItemModel *table = window.overview->findChild<QTableView *>(u"YearTable"_s)->model();
    return table->index(12, 0).data().toString() == QString::number(12 * linesPerMonth)
        && window.errorReport.messages.isEmpty();
}

void overviewOpening(benchmark::State &state)
{
    for (auto _ : state) {
        ShownWindow window;
        const auto start = SteadyClock::now();
        const bool opened = openOverview(window);
        state.SetIterationTime(seconds(SteadyClock::now() - start));
        if (!opened || !showsTheYear(window))
            state.SkipWithError("the overview does not show the year");
    }
}

// The twelve months loaded and kept, as the overview keeps them.
void loadYearFloor(benchmark::State &state)
{
    for (auto _ : state) {
        std::array<logbook::LineList, 12> months;
        for (int month = 1; month <= 12; ++month)
            months[static_cast<std::size_t>(month - 1)] = logbook::loadMonth(month);
        benchmark::DoNotOptimize(months[11].size());
    }
}

void longestTurnWhileOpening(benchmark::State &state)
{
    for (auto _ : state) {
        ShownWindow window;
        TurnWatch turns;
        turns.start();
        const bool opened = openOverview(window);
        state.SetIterationTime(seconds(turns.longest()));
        if (!opened || !showsTheYear(window))
            state.SkipWithError("the overview does not show the year");
    }
}

// The longest turn while a month button on the entry screen opens the month,
// from the click until the list showing it is painted.
void longestTurnOpeningAMonth(benchmark::State &state)
{
    for (auto _ : state) {
        ShownWindow window;
        TurnWatch turns;
        turns.start();
        window.click(u"Button4"_s);
        const bool painted = window.listPainted->wait();
        state.SetIterationTime(seconds(turns.longest()));
        if (!painted || window.list()->model()->rowCount() != static_cast<int>(linesPerMonth))
            state.SkipWithError("the list does not show the month's lines");
    }
}

// The argument is the lines of each month, as the ratio report pairs runs by it.
BENCHMARK(loadYearFloor)->Arg(linesPerMonth)->ComputeStatistics("min", fastest)->Unit(benchmark::kMillisecond);
BENCHMARK(overviewOpening)
    ->Arg(linesPerMonth)
    ->ComputeStatistics("min", fastest)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(longestTurnOpeningAMonth)
    ->Arg(linesPerMonth)
    ->ComputeStatistics("min", fastest)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(longestTurnWhileOpening)
    ->Arg(linesPerMonth)
    ->ComputeStatistics("min", fastest)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char *argv[])
{
    return runOnTypicalYear(
        argc, argv, linesPerMonth,
        {{"Overview: \"Přehled\" to the month's day table painted, twelve months of 50,000 lines, against loading "
          "them",
          "overviewOpening", "loadYearFloor", 1.5},
         {"Overview: the longest turn of the event loop while it opens, against the longest while a month of 50,000 "
          "lines opens on the entry screen",
          "longestTurnWhileOpening", "longestTurnOpeningAMonth", 1.0}});
}
