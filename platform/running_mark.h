// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#pragma once

#include <string_view>

namespace platform {

// Shows, for as long as it lives, that the program runs, where its installer
// and uninstaller look before they replace or remove its files. On Windows it
// is a named mutex in the user's session: there the files of a running
// program cannot be replaced, and an install would stop half done. Copies of
// the program may run side by side, each holding the mark. Elsewhere it marks
// nothing: a package manager replaces a running program's files safely.
class RunningMark {
public:
    explicit RunningMark(std::string_view name);
    ~RunningMark();
    RunningMark(const RunningMark &) = delete;
    RunningMark &operator=(const RunningMark &) = delete;

private:
    [[maybe_unused]] void *m_handle = nullptr;
};

} // namespace platform
