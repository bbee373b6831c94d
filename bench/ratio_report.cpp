// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#include "bench/ratio_report.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <sys/resource.h>
#include <utility>

namespace {

// How much faster than the floor's the time per line may grow from the smallest
// count to the largest and still count as linear. Judged against the floor,
// since on some machines memory itself costs more per byte in large amounts.
constexpr double linearLimit = 1.5;

// Keeps the seconds per iteration of every family and argument, preferring the
// fastest of the repetitions over any single one.
class RecordingReporter : public benchmark::ConsoleReporter {
public:
    // `fastest` marks a time taken from the "min" aggregate, which a single repetition may not
    // replace.
    struct Time {
        double seconds = 0;
        bool fastest = false;
    };
    // Keyed by family and line count. The map's order makes the counts of a family ascend, which
    // printComparison() needs to find the smallest and the largest.
    std::map<std::pair<std::string, long>, Time> times;

    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            // A failed run leaves no entry, so its line count drops out of the comparison. The
            // check also keeps the division below from dividing by zero.
            if (run.error_occurred || run.iterations == 0)
                continue;
            const bool fastest = run.run_type == Run::RT_Aggregate && run.aggregate_name == "min";
            // Other aggregates, such as mean or standard deviation, are not times to compare.
            if (run.run_type == Run::RT_Aggregate && !fastest)
                continue;
            // The argument text must be a number: std::stol throws on an empty one, so a family
            // registered without an argument cannot be recorded.
            Time &time = times[{run.run_name.function_name, std::stol(run.run_name.args)}];
            if (time.fastest && !fastest)
                continue;
            // The accumulated time covers all iterations: 2 s over 50 iterations is stored as 0.04
            // s.
            time = {run.real_accumulated_time / static_cast<double>(run.iterations), fastest};
        }
    }
};

// Prints one comparison and tells whether it is met. A judged count over the ratio or the budget,
// growth beyond the limit, or no figures at all makes it false.
bool printComparison(const FloorComparison &comparison, const RecordingReporter &reporter)
{
    const std::string judgedFrom =
        comparison.goalFromLines > 0 ? " from " + std::to_string(comparison.goalFromLines) + " lines" : "";
    const std::string budget =
        comparison.budgetMs > 0 ? ", within " + std::to_string(static_cast<int>(comparison.budgetMs)) + " ms" : "";
    std::printf("\n%s (goal: at most %.2fx the floor%s%s, linear growth)\n", comparison.title.c_str(), comparison.goal,
                budget.c_str(), judgedFrom.c_str());
    std::printf("  %10s %14s %14s %8s %13s %13s\n", "lines", "subject ms", "floor ms", "ratio", "subject ns/ln",
                "floor ns/ln");
    bool met = true;
    double firstPerLine = 0;
    double lastPerLine = 0;
    double firstFloorPerLine = 0;
    double lastFloorPerLine = 0;
    long firstLines = 0;
    long lastLines = 0;
    for (const auto &[key, time] : reporter.times) {
        if (key.first != comparison.subject)
            continue;
        const long lines = key.second;
        const auto floor = reporter.times.find({comparison.floor, lines});
        // A subject's count without a floor time is neither printed nor judged.
        if (floor == reporter.times.end())
            continue;
        const double ratio = time.seconds / floor->second.seconds;
        // Nanoseconds per line: 0.005 s for 100,000 lines is 50.
        const double perLine = time.seconds * 1e9 / static_cast<double>(lines);
        const double floorPerLine = floor->second.seconds * 1e9 / static_cast<double>(lines);
        // Counts below goalFromLines cannot miss the goal, but they still serve as the starting
        // point for the growth check.
        const bool judged = lines >= comparison.goalFromLines;
        const bool withinBudget = comparison.budgetMs <= 0 || time.seconds * 1e3 <= comparison.budgetMs;
        const bool goalMet = ratio <= comparison.goal && withinBudget;
        const char *verdict = !judged ? "  (growth only)" : goalMet ? "" : "  goal missed";
        std::printf("  %10ld %14.3f %14.3f %7.2fx %13.1f %13.1f%s\n", lines, time.seconds * 1e3,
                    floor->second.seconds * 1e3, ratio, perLine, floorPerLine, verdict);
        met = met && (!judged || goalMet);
        // Zero lines stands for "nothing compared yet", so only the first row sets the starting
        // figures; the last ones are overwritten by every row.
        if (firstLines == 0) {
            firstLines = lines;
            firstPerLine = perLine;
            firstFloorPerLine = floorPerLine;
        }
        lastLines = lines;
        lastPerLine = perLine;
        lastFloorPerLine = floorPerLine;
    }
    // Without this a filter that matches nothing would pass as a met goal.
    if (firstLines == 0) {
        std::printf("  no figures: the benchmarks did not run (see the filter and errors above)\n");
        return false;
    }
    // A single line count shows no growth to judge.
    if (lastLines != firstLines) {
        const double growth = lastPerLine / firstPerLine;
        const double floorGrowth = lastFloorPerLine / firstFloorPerLine;
        // A floor that grows 1.4x allows the subject 1.5 × 1.4 = 2.1x. A floor that gets cheaper
        // per line, say 0.8x, counts as 1, so the limit does not fall below 1.5x.
        const bool linear = growth <= linearLimit * std::max(1.0, floorGrowth);
        std::printf("  time per line from %ld to %ld lines: %.2fx, the floor's %.2fx; %s\n", firstLines, lastLines,
                    growth, floorGrowth, linear ? "linear" : "grows faster than linear");
        met = met && linear;
    }
    std::printf("  %s\n", met ? "goal met" : "GOAL MISSED");
    return met;
}

} // namespace

long minorPageFaults()
{
    struct rusage usage {};
    ::getrusage(RUSAGE_SELF, &usage);
    // The count runs from the start of the process, so only a difference of two calls says
    // something about a benchmark.
    return usage.ru_minflt;
}

void countPageFaults(benchmark::State &state, long before)
{
    // kAvgIterations has the library divide the total by the iterations run.
    state.counters["faults"] =
        benchmark::Counter(static_cast<double>(minorPageFaults() - before), benchmark::Counter::kAvgIterations);
}

double fastest(const std::vector<double> &times)
{
    return times.empty() ? 0 : *std::min_element(times.begin(), times.end());
}

int runAgainstFloors(int argc, char *argv[], const std::vector<FloorComparison> &comparisons)
{
    // Removes the options it knows from argv; what is left over is reported as an error and ends
    // with exit code 2, apart from the 1 of a missed goal.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;
    RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    bool met = true;
    // The call stands before `&& met`, so every comparison is printed even after one has missed
    // its goal.
    for (const FloorComparison &comparison : comparisons)
        met = printComparison(comparison, reporter) && met;
    return met ? 0 : 1;
}
