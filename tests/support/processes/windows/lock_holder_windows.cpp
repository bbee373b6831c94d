// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#include "support/processes/lock_holder.h"

#include "platform/windows/wide_string.h"

#include <string>

#include <windows.h>

// Windows keeps others out of a file by the share mode of each open handle,
// whichever process it belongs to, so a handle of the test's own is held as
// another program's would be: shared is a reader that lets others only read
// too, exclusive a writer, as another save is, that lets others only read,
// alone a writer that lets nobody else in.
struct LockHolder::Held {
    HANDLE handle = INVALID_HANDLE_VALUE;
};

LockHolder::LockHolder(const std::string &path, LockMode mode) : m_held(std::make_unique<Held>())
{
    const std::wstring wide = platform::widen(path);
    if (wide.empty())
        return;
    const DWORD access = mode == LockMode::Shared ? GENERIC_READ : GENERIC_READ | GENERIC_WRITE;
    const DWORD sharing = mode == LockMode::Alone ? 0 : FILE_SHARE_READ;
    m_held->handle =
        ::CreateFileW(wide.c_str(), access, sharing, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
}

LockHolder::~LockHolder()
{
    if (m_held->handle != INVALID_HANDLE_VALUE)
        ::CloseHandle(m_held->handle);
}

bool LockHolder::holding() const { return m_held->handle != INVALID_HANDLE_VALUE; }
