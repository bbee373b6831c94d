// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#pragma once

class MapWatch;

// One start of a program that ends at its first paint, timed from the fork.
struct StartupSample {
    double mapMs = 0; // until its first window was mapped (where watched)
    double endMs = 0; // until it ended, its first paint done
    double cpuMs = 0; // user and system time it took
    double peakRssMb = 0;
};

// Runs `program` once, without arguments and its output silenced, and measures
// it as /usr/bin/time does. With a watch, also when its first window was
// mapped on the watched display; a program that ends without one is a failure.
StartupSample runOnce(const char *program, MapWatch *watch);
