// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#pragma once

#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

// Root may read and write any file, so a refused read or write only shows as
// an ordinary user: these take the tests to the user "nobody" when they run
// as root. When the tests do not run as root they already are an ordinary
// user, and nothing changes.

// Gives the working folder and everything in it to "nobody".
void giveWorkingFolderToNobody();

// Runs `body` in a child process as "nobody", who is given the working folder
// first.
std::string runUnprivileged(const std::function<std::string()> &body);

// While it lives, this process meets files as "nobody" does: its effective
// user and group are nobody's, with no further groups. A window test opens
// files as the user's program would.
class ActingAsNobody {
public:
    ActingAsNobody();
    ActingAsNobody(const ActingAsNobody &) = delete;
    ActingAsNobody &operator=(const ActingAsNobody &) = delete;
    ~ActingAsNobody();

    // Whether the process acts as an ordinary user now.
    bool acting() const { return m_acting; }

private:
    bool m_wasRoot = false;
    bool m_acting = false;
    std::vector<gid_t> m_groups;
};
