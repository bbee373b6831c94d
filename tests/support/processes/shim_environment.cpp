// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#include "support/processes/shim_environment.h"

#include <cstdlib>

std::vector<std::string> shimEnvironment(const std::vector<std::string> &settings)
{
    // The shim is not built with sanitizers; the sanitized saver accepts it
    // before its own runtime only when told not to check the order.
    const char *asan = std::getenv("ASAN_OPTIONS");
    std::string asanOptions = asan ? std::string(asan) + ":" : std::string();
    asanOptions += "verify_asan_link_order=0";
    std::vector<std::string> environment{"LD_PRELOAD=" FULL_DISK_SHIM_PATH, "ASAN_OPTIONS=" + asanOptions};
    for (const std::string &setting : settings) {
        if (!setting.empty())
            environment.push_back(setting);
    }
    return environment;
}
