// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#include "platform/running_mark.h"

#include "platform/windows/wide_string.h"

#include <string>

#include <windows.h>

namespace platform {

// "Local\" is the user's session, where the installer of this user looks. A
// mark that cannot be made leaves the program running unmarked: it is a
// courtesy to the installer, not a condition of running.
RunningMark::RunningMark(std::string_view name)
    : m_handle(::CreateMutexW(nullptr, FALSE, (L"Local\\" + widen(std::string(name))).c_str()))
{}

RunningMark::~RunningMark()
{
    if (m_handle != nullptr)
        ::CloseHandle(m_handle);
}

} // namespace platform
