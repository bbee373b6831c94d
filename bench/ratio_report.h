// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#pragma once

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

// A benchmark whose time is set against a floor measured in the same run. Both
// are benchmark families taking the number of lines as their one argument.
struct FloorComparison {
    std::string title;      // printed above the figures
    std::string subject;    // family name of the code measured
    std::string floor;      // family name of its floor
    double goal;            // largest subject / floor ratio allowed
    long goalFromLines = 0; // smaller line counts show only how the time grows
    double budgetMs = 0;    // where above 0: the subject's time must also stay within this
};

// The statistic compared when a benchmark runs with repetitions: the fastest
// repetition, since on a shared machine other work only ever adds time.
// Register it with ->ComputeStatistics("min", fastest).
double fastest(const std::vector<double> &times);

// Minor page faults of this process so far. On a virtual machine that hands
// freed memory back to its host, fresh memory can cost more than the work on it.
long minorPageFaults();

// Adds the page faults per iteration since `before` to the benchmark's output.
void countPageFaults(benchmark::State &state, long before);

// Runs the registered benchmarks (command line as Google Benchmark takes it),
// then prints, for each comparison and line count, the subject's time over the
// floor's, and how the time per line grows from the smallest count to the
// largest. Returns the exit code: 0 when every goal is met.
int runAgainstFloors(int argc, char *argv[], const std::vector<FloorComparison> &comparisons);
