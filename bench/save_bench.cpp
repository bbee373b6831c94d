// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

// Saving a month: logbook::saveMonth (three files, each replaced durably)
// against writing the same bytes to three files with one fsync each.
#include "bench/ratio_report.h"
#include "support/files/file_bytes.h"
#include "support/files/scratch_folder.h"
#include "support/files/typical_lines.h"

#include "logbook/month_log.h"
#include "support/files/test_save.h"

#include <benchmark/benchmark.h>

#include <array>
#include <fcntl.h>
#include <map>
#include <stdexcept>
#include <unistd.h>

namespace {

constexpr std::array<long, 3> lineCounts{1'000, 100'000, 1'000'000};

const logbook::LineList &linesOf(long count)
{
    static std::map<long, logbook::LineList> made;
    auto found = made.find(count);
    if (found == made.end())
        found = made.emplace(count, typicalLines(static_cast<std::size_t>(count))).first;
    return found->second;
}

void saveWithLogbook(benchmark::State &state)
{
    const logbook::LineList &lines = linesOf(state.range(0));
    const long faultsBefore = minorPageFaults();
    for (auto _ : state)
        logbook::saveMonth(1, lines, testSave);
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
