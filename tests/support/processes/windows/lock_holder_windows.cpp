// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#include "support/processes/lock_holder.h"

#include <string>

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

// Windows keeps others out of a file by the share mode of each open handle and
// by byte-range locks, whichever process they belong to, so a handle of the
// test's own is held as another program's would be. Shared is a reader that
// lets others only read too; exclusive is another save: it may be written and
// renamed over, but holds the lock a save takes, and its write access keeps
// readers out.
struct LockHolder::Held {
    HANDLE handle = INVALID_HANDLE_VALUE;
    bool holding = false;
};

LockHolder::LockHolder(const std::string &path, LockMode mode) : m_held(std::make_unique<Held>())
{
    std::wstring wide(path.size() + 1, L'\0');
    const int length = ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, path.c_str(), -1, wide.data(),
                                             static_cast<int>(wide.size()));
    if (length <= 0)
        return;
    if (mode == LockMode::Shared) {
        m_held->handle = ::CreateFileW(wide.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                       FILE_ATTRIBUTE_NORMAL, nullptr);
        m_held->holding = m_held->handle != INVALID_HANDLE_VALUE;
        return;
    }
    m_held->handle = ::CreateFileW(wide.c_str(), GENERIC_READ | GENERIC_WRITE,
                                   FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                   FILE_ATTRIBUTE_NORMAL, nullptr);
    OVERLAPPED whole{};
    m_held->holding = m_held->handle != INVALID_HANDLE_VALUE
        && ::LockFileEx(m_held->handle, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, MAXDWORD, MAXDWORD,
                        &whole);
}

LockHolder::~LockHolder()
{
    if (m_held->handle != INVALID_HANDLE_VALUE)
        ::CloseHandle(m_held->handle);
}

bool LockHolder::holding() const { return m_held->holding; }
