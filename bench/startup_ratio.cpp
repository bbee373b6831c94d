// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

// Times two start-up executables as whole processes, alternating them run by
// run so both see the same load on a shared machine, and prints the medians
// of wall time and peak resident memory with their ratios (the goals are on
// the medians; the fastest runs are shown beside them).
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

constexpr double wallGoal = 1.25;
constexpr double memoryGoal = 1.15;
constexpr int warmUpRuns = 3;

struct Sample {
    double wallMs;
    double peakRssMb;
};

// Runs `program` once, its output silenced, and measures it as /usr/bin/time does.
Sample runOnce(const char *program)
{
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = ::fork();
    if (child < 0)
        throw std::runtime_error("fork failed");
    if (child == 0) {
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, STDOUT_FILENO);
        ::dup2(null, STDERR_FILENO);
        ::execl(program, program, static_cast<char *>(nullptr));
        ::_exit(127);
    }
    int status = 0;
    struct rusage usage {};
    if (::wait4(child, &status, 0, &usage) != child)
        throw std::runtime_error("wait4 failed");
    const std::chrono::duration<double, std::milli> wall = std::chrono::steady_clock::now() - start;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error(std::string(program) + " did not end normally; run it by hand to see why");
    return {wall.count(), static_cast<double>(usage.ru_maxrss) / 1024.0};
}

struct Summary {
    double median;
    double fastest;
};

Summary summary(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return {values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2, values.front()};
}

Summary summary(const std::vector<Sample> &samples, double Sample::*figure)
{
    std::vector<double> values;
    for (const Sample &sample : samples)
        values.push_back(sample.*figure);
    return summary(std::move(values));
}

bool printRatio(const char *what, const char *unit, Summary subject, Summary floor, double goal)
{
    const double ratio = subject.median / floor.median;
    std::printf("  %-9s window %7.2f %s, floor %7.2f %s, ratio %.2fx (goal at most %.2fx: %s);"
                " fastest runs %.2f / %.2f = %.2fx\n",
                what, subject.median, unit, floor.median, unit, ratio, goal, ratio <= goal ? "met" : "MISSED",
                subject.fastest, floor.fastest, subject.fastest / floor.fastest);
    return ratio <= goal;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s RUNS WINDOW_EXECUTABLE FLOOR_EXECUTABLE\n", argv[0]);
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    const char *window = argv[2];
    const char *floor = argv[3];
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    try {
        for (int i = 0; i < warmUpRuns; ++i) {
            runOnce(window);
            runOnce(floor);
        }
        std::vector<Sample> windowSamples;
        std::vector<Sample> floorSamples;
        for (int i = 0; i < runs; ++i) {
            // Alternate which goes first, so neither always follows the other.
            if (i % 2) {
                windowSamples.push_back(runOnce(window));
                floorSamples.push_back(runOnce(floor));
            } else {
                floorSamples.push_back(runOnce(floor));
                windowSamples.push_back(runOnce(window));
            }
        }
        std::printf("\nStart-up to the first paint, median of %d runs each\n", runs);
        const bool wallMet = printRatio("wall", "ms", summary(windowSamples, &Sample::wallMs),
                                        summary(floorSamples, &Sample::wallMs), wallGoal);
        const bool memoryMet = printRatio("peak RSS", "MB", summary(windowSamples, &Sample::peakRssMb),
                                          summary(floorSamples, &Sample::peakRssMb), memoryGoal);
        return wallMet && memoryMet ? 0 : 1;
    } catch (const std::exception &failure) {
        std::fprintf(stderr, "%s\n", failure.what());
        return 2;
    }
}
