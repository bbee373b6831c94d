// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

// Saving a month: logbook::saveMonth (the state it replaces kept in zálohy/,
// then three files, each replaced durably) against writing the same bytes to
// three files with one fsync each. Each save adds a line or takes it away
// again, as a user does, so that each has a state to keep.
#include "bench/ratio_report.h"
#include "support/files/file_bytes.h"
#include "support/files/scratch_folder.h"
#include "support/files/test_save.h"
#include "support/files/typical_lines.h"

#include "logbook/month_log.h"

#include <benchmark/benchmark.h>

#include <array>
#include <fcntl.h>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <unistd.h>

namespace {

constexpr std::array<long, 3> lineCounts{1'000, 100'000, 1'000'000};

// The month, and the month with one line more.
const std::array<logbook::LineList, 2> &versionsOf(long count)
{
    static std::map<long, std::array<logbook::LineList, 2>> made;
    auto found = made.find(count);
    if (found == made.end()) {
        logbook::LineList lines = typicalLines(static_cast<std::size_t>(count));
        logbook::LineList longer = lines;
        longer.append(lines[0]);
        found = made.emplace(count, std::array{std::move(lines), std::move(longer)}).first;
    }
    return found->second;
}

const logbook::LineList &linesOf(long count) { return versionsOf(count)[0]; }

void saveWithLogbook(benchmark::State &state)
{
    const std::array<logbook::LineList, 2> &versions = versionsOf(state.range(0));
    logbook::saveMonth(1, versions[1], testSave);
    const long faultsBefore = minorPageFaults();
    std::size_t next = 0;
    for (auto _ : state) {
        logbook::saveMonth(1, versions[next], testSave);
        next = 1 - next;
        // The kept states go again, or a minute's names would run out; their
        // folder stays, as it does for a user.
        state.PauseTiming();
        for (const std::filesystem::directory_entry &kept : std::filesystem::directory_iterator(utf8Path("zálohy")))
            std::filesystem::remove(kept.path());
        state.ResumeTiming();
    }
    countPageFaults(state, faultsBefore);
}

void writeAndSyncFloor(benchmark::State &state)
{
    const std::string bytes = linesOf(state.range(0)).fileBytes();
    const long faultsBefore = minorPageFaults();
    for (auto _ : state) {
        for (const char *path : {"log/floor.oblak", "log/floor.csv", "log/floor.txt"}) {
            const int fd = ::open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
            if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())
                || ::fsync(fd) != 0 || ::close(fd) != 0)
                throw std::runtime_error(std::string("cannot write ") + path);
        }
    }
    countPageFaults(state, faultsBefore);
}

void sizes(benchmark::internal::Benchmark *benchmark)
{
    for (long count : lineCounts)
        benchmark->Arg(count);
}

BENCHMARK(writeAndSyncFloor)->Apply(sizes)->ComputeStatistics("min", fastest)->Unit(benchmark::kMillisecond);
BENCHMARK(saveWithLogbook)->Apply(sizes)->ComputeStatistics("min", fastest)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char *argv[])
{
    ScratchFolder folder;
    return runAgainstFloors(argc, argv,
                            {{"Save: logbook::saveMonth against three writes with one fsync each", "saveWithLogbook",
                              "writeAndSyncFloor", 1.2}});
}
