// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#include "support/processes/shim_environment.h"

// On Windows the shim is built into the month saver and acts only on its
// settings: nothing needs to be preloaded.
std::vector<std::string> shimEnvironment(const std::vector<std::string> &settings)
{
    std::vector<std::string> environment;
    for (const std::string &setting : settings) {
        if (!setting.empty())
            environment.push_back(setting);
    }
    return environment;
}
