// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#include "support/processes/unprivileged.h"

#include "support/processes/child_process.h"

#include <cstdlib>
#include <filesystem>
#include <grp.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Gives up root's rights in two ways: runUnprivileged for good, in a child process, and
// ActingAsNobody in this process for as long as the object lives. Both look at the effective uid
// first and change no ids when it is not root. runUnprivileged hands over the working folder
// itself; ActingAsNobody does not.
constexpr uid_t nobody = 65534;
constexpr gid_t nogroup = 65534;

} // namespace

void giveWorkingFolderToNobody()
{
    if (::geteuid() != 0)
        return;
    ::lchown(".", nobody, nogroup);
    for (const fs::directory_entry &entry : fs::recursive_directory_iterator("."))
        ::lchown(entry.path().c_str(), nobody, nogroup);
}

std::string runUnprivileged(const std::function<std::string()> &body)
{
    if (::geteuid() != 0)
        return runInChild(body);
    giveWorkingFolderToNobody();
    return runInChild([&body]() -> std::string {
        // The order matters: once setuid has given up root, groups and gid can no longer be
        // changed.
        if (::setgroups(0, nullptr) != 0 || ::setgid(nogroup) != 0 || ::setuid(nobody) != 0 || ::geteuid() != nobody)
            return "could not become nobody";
        return body();
    });
}

ActingAsNobody::ActingAsNobody() : m_wasRoot(::geteuid() == 0)
{
    if (!m_wasRoot) {
        m_acting = true;
        return;
    }
    // Only the effective ids change, so that root can come back.
    const int count = ::getgroups(0, nullptr);
    m_groups.resize(static_cast<std::size_t>(count > 0 ? count : 0));
    if (count > 0 && ::getgroups(count, m_groups.data()) != count)
        m_groups.clear();
    // The uid goes last here too, and the destructor takes it back first, to regain the right to
    // restore the gid and groups.
    m_acting = ::setgroups(0, nullptr) == 0 && ::setegid(nogroup) == 0 && ::seteuid(nobody) == 0;
}

ActingAsNobody::~ActingAsNobody()
{
    if (!m_wasRoot)
        return;
    // The tests after this one must not go on as nobody unawares.
    if (::seteuid(0) != 0 || ::setegid(0) != 0 || ::setgroups(m_groups.size(), m_groups.data()) != 0)
        std::abort();
}
