// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

// Opening the overview on a year of twelve months of 50,000 lines, by clicking
// "Přehled" on a main window with fake services, until the chosen month's day
// table is painted with the year's figures in; against loading the twelve
// months alone. The longest the event loop waits meanwhile, against the
// longest it waits while one of those months opens on the entry screen. And
// choosing another month until its day table is painted, against loading one
// month.
#include "bench/ratio_report.h"
#include "bench/shown_window.h"
#include "support/files/file_bytes.h"
#include "support/files/scratch_folder.h"
#include "support/files/typical_lines.h"

#include "logbook/month_log.h"
#include "logbook/month_table.h"
#include "ui/unit4.h"

#include <QApplication>
#include <QComboBox>
#include <QEventLoop>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

constexpr std::size_t linesPerMonth = 50'000;

using SteadyClock = std::chrono::steady_clock;

double seconds(SteadyClock::duration duration) { return std::chrono::duration<double>(duration).count(); }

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

// Runs the event loop, as the program's own does, until `done` holds after
// a turn; false if it does not within a minute.
bool runUntil(const std::function<bool()> &done)
{
    QEventLoop loop;
    QTimer check;
    check.setInterval(0);
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, &loop, [&] { loop.exit(1); });
    check.start();
    deadline.start(std::chrono::minutes(1));
    return loop.exec() == 0;
}

QTableView *dayTable(const ShownWindow &window) { return window.overview->findChild<QTableView *>(u"DayTable"_s); }

// Clicks "Přehled" and runs the loop until the overview has read the year and
// painted the month's day table; false if it never does.
bool openOverview(ShownWindow &window)
{
    window.click(u"Label23"_s);
    if (!runUntil([&] { return !window.overview->reading(); }))
        return false;
    PaintWaiter daysPainted(dayTable(window)->viewport());
    return daysPainted.wait();
}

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

// From the keyboard's choice of the next month in the opened overview until
// that month's day table is painted.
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

// One month loaded, as choosing it on the entry screen loads it.
void loadMonthFloor(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(logbook::loadMonth(7).size());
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
BENCHMARK(loadMonthFloor)->Arg(linesPerMonth)->ComputeStatistics("min", fastest)->Unit(benchmark::kMillisecond);
BENCHMARK(monthChoice)
    ->Arg(linesPerMonth)
    ->ComputeStatistics("min", fastest)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    ScratchFolder folder;
    for (int month = 1; month <= 12; ++month) {
        writeFile(logbook::monthFilePath(logbook::month(month).stem, logbook::FileKind::Primary),
                  typicalLines(linesPerMonth, month).fileBytes());
    }
    return runAgainstFloors(
        argc, argv,
        {{"Overview: \"Přehled\" to the month's day table painted, twelve months of 50,000 lines, against loading "
          "them",
          "overviewOpening", "loadYearFloor", 1.5},
         {"Overview: another month chosen until its day table is painted, against loading one month of 50,000 lines",
          "monthChoice", "loadMonthFloor", 1.0},
         {"Overview: the longest turn of the event loop while it opens, against the longest while a month of 50,000 "
          "lines opens on the entry screen",
          "longestTurnWhileOpening", "longestTurnOpeningAMonth", 1.0}});
}
