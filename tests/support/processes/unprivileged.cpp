// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#include "support/processes/unprivileged.h"

#include "support/processes/child_process.h"

#include <filesystem>
#include <grp.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr uid_t nobody = 65534;
constexpr gid_t nogroup = 65534;

void giveFolderToNobody()
{
    ::lchown(".", nobody, nogroup);
    for (const fs::directory_entry &entry : fs::recursive_directory_iterator("."))
        ::lchown(entry.path().c_str(), nobody, nogroup);
}

} // namespace

std::string runUnprivileged(const std::function<std::string()> &body)
{
    if (::geteuid() != 0)
        return runInChild(body);
    giveFolderToNobody();
    return runInChild([&body]() -> std::string {
        if (::setgroups(0, nullptr) != 0 || ::setgid(nogroup) != 0 || ::setuid(nobody) != 0 || ::geteuid() != nobody)
            return "could not become nobody";
        return body();
    });
}
