// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#include "platform/running_mark.h"
#include "platform/windows/wide_string.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include <windows.h>

namespace {

// A name of this test process alone, so that parallel runs do not meet.
std::string testName() { return "example.oblakan.test." + std::to_string(::GetCurrentProcessId()); }

// Whether the mark can be seen as the installer looks for it: OpenMutex by
// its full name in the session's namespace, with nothing but the right to wait.
bool seen(const std::string &name)
{
    const std::wstring full = L"Local\\" + platform::widen(name);
    HANDLE mutex = ::OpenMutexW(SYNCHRONIZE, FALSE, full.c_str());
    if (mutex == nullptr)
        return false;
    ::CloseHandle(mutex);
    return true;
}

} // namespace

TEST(RunningMark, IsSeenWhileAnyCopyHoldsIt)
{
    const std::string name = testName();
    ASSERT_FALSE(seen(name));
    std::optional<platform::RunningMark> first(std::in_place, name);
    EXPECT_TRUE(seen(name));
    {
        // A second copy of the program, which may run beside the first.
        const platform::RunningMark second(name);
        EXPECT_TRUE(seen(name));
    }
    EXPECT_TRUE(seen(name)) << "the first copy still runs";
    first.reset();
    EXPECT_FALSE(seen(name)) << "no copy runs";
}
