// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#pragma once

#include <string>
#include <sys/types.h>

// A virtual X server (Xvfb) of the benchmark's own, on a free display number
// that it picks itself, so that nothing else draws on it; stopped again when
// this object goes.
class VirtualDisplay {
public:
    VirtualDisplay();
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay &) = delete;
    VirtualDisplay &operator=(const VirtualDisplay &) = delete;

    // The display's name as DISPLAY takes it: ":" and its number.
    const std::string &name() const { return m_name; }

private:
    pid_t m_server = -1;
    std::string m_name;
};
