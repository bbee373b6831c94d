// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

// Loading a month: logbook::loadMonth against reading the same bytes into a
// fresh buffer and counting the line ends with memchr.
#include "bench/ratio_report.h"
#include "support/files/file_bytes.h"
#include "support/files/scratch_folder.h"
#include "support/files/typical_lines.h"

#include "logbook/month_log.h"
#include "logbook/month_table.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <fcntl.h>
#include <memory>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Each size is its own month, written once before the benchmarks start.
constexpr int sizes[][2] = {{1, 1'000}, {2, 100'000}, {3, 1'000'000}};

// Turns a benchmark's argument back into the month file written for it: 100,000 lines gives month
// 2. A count missing from `sizes` throws, so lineCounts() and main() both take their counts from
// that table.
int monthOfSize(long lines)
{
    for (const auto &[month, count] : sizes) {
        if (count == lines)
            return month;
    }
    throw std::invalid_argument("no month file of that size");
}

std::string primaryPath(int month)
{
    return logbook::monthFilePath(logbook::month(month).stem, logbook::FileKind::Primary);
}

void loadWithLogbook(benchmark::State &state)
{
    const int month = monthOfSize(state.range(0));
    // Taken outside the loop, since countPageFaults() spreads the difference over the iterations.
    const long faultsBefore = minorPageFaults();
    for (auto _ : state) {
        logbook::LineList lines = logbook::loadMonth(month);
        benchmark::DoNotOptimize(lines.size());
    }
    countPageFaults(state, faultsBefore);
}

void readAndCountFloor(benchmark::State &state)
{
    const std::string path = primaryPath(monthOfSize(state.range(0)));
    const long faultsBefore = minorPageFaults();
    for (auto _ : state) {
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        struct stat info {};
        if (fd < 0 || ::fstat(fd, &info) != 0)
            throw std::runtime_error("cannot open " + path);
        const auto size = static_cast<std::size_t>(info.st_size);
        // Plain new[] leaves the bytes unset. std::make_unique would zero them first and add a
        // second pass over the memory to the floor.
        std::unique_ptr<char[]> buffer(new char[size]);
        std::size_t got = 0;
        // read() may hand over less than asked, so it goes on from `got`. A result of 0 before
        // `size` is reached means the file ended early and throws too, as the loop would otherwise
        // never end.
        while (got < size) {
            const ssize_t n = ::read(fd, buffer.get() + got, size - got);
            if (n <= 0)
                throw std::runtime_error("cannot read " + path);
            got += static_cast<std::size_t>(n);
        }
        ::close(fd);
        std::size_t lineEnds = 0;
        // Each search starts one past the last match. For "a\nb\n" the matches are at 1 and 3; the
        // next search has length 0, gives null and ends the loop with two line ends.
        for (const char *at = buffer.get(), *end = at + size;
             (at = static_cast<const char *>(std::memchr(at, '\n', static_cast<std::size_t>(end - at)))); ++at)
            ++lineEnds;
        benchmark::DoNotOptimize(lineEnds);
    }
    countPageFaults(state, faultsBefore);
}

// Gives both families the same counts, as the report compares a subject only with a floor run of
// equal count.
void lineCounts(benchmark::internal::Benchmark *benchmark)
{
    for (const auto &size : sizes)
        benchmark->Arg(size[1]);
}

// The name "min" is the one RecordingReporter looks for among the aggregates.
BENCHMARK(readAndCountFloor)->Apply(lineCounts)->ComputeStatistics("min", fastest)->Unit(benchmark::kMillisecond);
BENCHMARK(loadWithLogbook)->Apply(lineCounts)->ComputeStatistics("min", fastest)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char *argv[])
{
    ScratchFolder folder;
    for (const auto &[month, count] : sizes)
        writeFile(primaryPath(month), typicalLines(static_cast<std::size_t>(count)).fileBytes());
    // With no goalFromLines given, the 1.3 limit is judged at all three sizes.
    return runAgainstFloors(
        argc, argv,
        {{"Load: logbook::loadMonth against read + memchr line count", "loadWithLogbook", "readAndCountFloor", 1.3}});
}
