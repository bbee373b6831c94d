// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

// Times start-up executables as whole processes against a floor, rotating
// their order run by run so all see the same load on a shared machine, and
// prints the medians of each figure with their ratios to the floor's (the
// goals are on the medians; the fastest runs are shown below them).
//
// Offscreen a start is timed to its first paint. On an X display, a virtual
// one of its own (--xvfb) or the one that Wine draws on (--wine), also to its
// first map: the moment the server maps its first window.
#include "bench/map_watch.h"
#include "bench/startup_run.h"
#include "bench/virtual_display.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr int warmUpRuns = 3;

// The largest ratio to the floor allowed for each figure; 0 for a figure only shown.
struct Goals {
    double map;
    double paint;
    double cpu;
    double memory;
};

struct Platform {
    const char *option;
    const char *title;
    bool mapped;
    Goals goals;
};

constexpr Platform offscreen{"", "offscreen", false, {0, 1.25, 0, 1.15}};
constexpr Platform xvfb{"--xvfb", "on a virtual X server of its own (Xvfb)", true, {1.25, 1.2, 0, 1.15}};
constexpr Platform wine{
    "--wine", "under Wine, in Win32 windows on the X display in DISPLAY", true, {1.1, 1.1, 0, 1.15}};

struct Figure {
    const char *name;
    const char *unit;
    double StartupSample::*value;
    double Goals::*goal;
};

constexpr Figure figures[] = {
    {"first map", "ms", &StartupSample::mapMs, &Goals::map},
    {"first paint", "ms", &StartupSample::endMs, &Goals::paint},
    {"CPU", "ms", &StartupSample::cpuMs, &Goals::cpu},
    {"peak RSS", "MB", &StartupSample::peakRssMb, &Goals::memory},
};

struct Summary {
    double median;
    double fastest;
};

Summary summary(const std::vector<StartupSample> &samples, double StartupSample::*value)
{
    std::vector<double> values;
    for (const StartupSample &sample : samples)
        values.push_back(sample.*value);
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return {values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2, values.front()};
}

struct Program {
    std::string label;
    const char *path;
    std::vector<StartupSample> samples;
};

bool shown(const Figure &figure, const Platform &platform)
{
    return platform.mapped || figure.value != &StartupSample::mapMs;
}

// One row per program: each figure and, but for the floor, its ratio to the floor's.
void printTable(const char *title, const std::vector<Program> &programs, const Platform &platform,
                double Summary::*statistic)
{
    std::printf("  %-10s", title);
    for (const Figure &figure : figures) {
        if (shown(figure, platform))
            std::printf(" %-20s", figure.name);
    }
    std::printf("\n");
    const Program &floor = programs.front();
    for (const Program &program : programs) {
        std::printf("  %-10s", program.label.c_str());
        for (const Figure &figure : figures) {
            if (!shown(figure, platform))
                continue;
            const double value = summary(program.samples, figure.value).*statistic;
            char cell[32];
            if (&program == &floor)
                std::snprintf(cell, sizeof cell, "%8.2f %s", value, figure.unit);
            else
                std::snprintf(cell, sizeof cell, "%8.2f %s %5.2fx", value, figure.unit,
                              value / (summary(floor.samples, figure.value).*statistic));
            std::printf(" %-20s", cell);
        }
        std::printf("\n");
    }
}

// Prints each goal of one program against the floor; true when all are met.
bool printGoals(const Program &program, const Program &floor, const Platform &platform)
{
    bool met = true;
    std::printf("  %s:", program.label.c_str());
    const char *separator = "";
    for (const Figure &figure : figures) {
        const double goal = platform.goals.*figure.goal;
        if (!shown(figure, platform) || goal == 0)
            continue;
        const double ratio =
            summary(program.samples, figure.value).median / summary(floor.samples, figure.value).median;
        std::printf("%s %s %.3fx (goal at most %.2fx: %s)", separator, figure.name, ratio, goal,
                    ratio <= goal ? "met" : "MISSED");
        met = met && ratio <= goal;
        separator = ",";
    }
    std::printf("\n");
    return met;
}

int usage(const char *self)
{
    std::fprintf(stderr,
                 "usage: %s [--xvfb | --wine] RUNS WINDOW FLOOR [WINDOW...]\n"
                 "  offscreen (the default), or on an Xvfb of its own, or Windows programs under Wine on DISPLAY;\n"
                 "  the goals are judged for each WINDOW, the exit status for the first\n",
                 self);
    return 2;
}

} // namespace

int main(int argc, char *argv[])
{
    int first = 1;
    const Platform *platform = &offscreen;
    for (const Platform *other : {&xvfb, &wine}) {
        if (argc > 1 && std::strcmp(argv[1], other->option) == 0) {
            platform = other;
            first = 2;
        }
    }
    if (argc - first < 3)
        return usage(argv[0]);
    const int runs = std::atoi(argv[first]);
    if (runs < 1)
        return usage(argv[0]);
    std::vector<Program> programs{{"floor", argv[first + 2], {}}, {"window", argv[first + 1], {}}};
    for (int i = first + 3; i < argc; ++i)
        programs.push_back({"window " + std::to_string(i - first - 1), argv[i], {}});

    try {
        std::unique_ptr<VirtualDisplay> display;
        std::unique_ptr<MapWatch> watch;
        if (platform == &offscreen) {
            ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
        } else if (platform == &xvfb) {
            display = std::make_unique<VirtualDisplay>();
            ::setenv("DISPLAY", display->name().c_str(), 1);
            ::setenv("QT_QPA_PLATFORM", "xcb", 1);
        }
        if (platform->mapped) {
            const char *name = std::getenv("DISPLAY");
            if (!name)
                throw std::runtime_error("DISPLAY is not set");
            watch = std::make_unique<MapWatch>(name);
        }
        for (int i = 0; i < warmUpRuns; ++i) {
            for (const Program &program : programs)
                runOnce(program.path, watch.get());
        }
        for (int i = 0; i < runs; ++i) {
            // Each run starts with another program, so none always follows the same one.
            for (std::size_t j = 0; j < programs.size(); ++j) {
                Program &program = programs[(j + static_cast<std::size_t>(i)) % programs.size()];
                program.samples.push_back(runOnce(program.path, watch.get()));
            }
        }
    } catch (const std::exception &failure) {
        std::fprintf(stderr, "%s\n", failure.what());
        return 2;
    }

    std::printf("\nStart-up %s, median of %d runs each (the first paint is the process' end)\n", platform->title, runs);
    for (const Program &program : programs)
        std::printf("  %-10s %s\n", program.label.c_str(), program.path);
    printTable("median", programs, *platform, &Summary::median);
    printTable("fastest", programs, *platform, &Summary::fastest);
    const bool met = printGoals(programs[1], programs.front(), *platform);
    for (std::size_t i = 2; i < programs.size(); ++i)
        printGoals(programs[i], programs.front(), *platform);
    return met ? 0 : 1;
}
