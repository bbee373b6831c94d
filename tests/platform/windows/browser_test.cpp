// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#include "platform/browser.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

namespace {

// In the merged classes, where Wine reads associations too (it does not look
// at the user's own Software\Classes first).
constexpr const wchar_t *commandKey = L"http\\shell\\open\\command";

std::optional<std::wstring> userCommand()
{
    wchar_t value[2048];
    DWORD size = sizeof value;
    if (::RegGetValueW(HKEY_CLASSES_ROOT, commandKey, nullptr, RRF_RT_REG_SZ, nullptr, value, &size) != ERROR_SUCCESS)
        return std::nullopt;
    return std::wstring(value);
}

bool setUserCommand(const std::wstring &command)
{
    return ::RegSetKeyValueW(HKEY_CLASSES_ROOT, commandKey, nullptr, REG_SZ, command.c_str(),
                             static_cast<DWORD>((command.size() + 1) * sizeof(wchar_t)))
        == ERROR_SUCCESS;
}

// The association for http, set for the test and put back as it was
// afterwards.
class FakeHttpAssociation : public ::testing::Test {
protected:
    ~FakeHttpAssociation() override
    {
        if (m_previous)
            setUserCommand(*m_previous);
        else
            ::RegDeleteTreeW(HKEY_CLASSES_ROOT, L"http");
    }

    std::optional<std::wstring> m_previous = userCommand();
};

} // namespace

TEST_F(FakeHttpAssociation, AQuotedProgramAndItsParametersWithTheAddressAsPercentS)
{
    ASSERT_TRUE(setUserCommand(L"\"C:\\Program Files\\Falešný prohlížeč\\browser.exe\" -osint -url \"%1\""));
    const platform::BrowserCommand browser = platform::defaultBrowser();
    EXPECT_EQ(browser.program, "C:\\Program Files\\Falešný prohlížeč\\browser.exe");
    EXPECT_EQ(browser.parameterTemplate, "-osint -url \"%s\"");
}

TEST_F(FakeHttpAssociation, AnUnquotedProgramAndACommandWithoutTheAddress)
{
    ASSERT_TRUE(setUserCommand(L"C:\\browser.exe %1"));
    platform::BrowserCommand browser = platform::defaultBrowser();
    EXPECT_EQ(browser.program, "C:\\browser.exe");
    EXPECT_EQ(browser.parameterTemplate, "%s");

    ASSERT_TRUE(setUserCommand(L"\"C:\\browser.exe\" --new-window"));
    browser = platform::defaultBrowser();
    EXPECT_EQ(browser.program, "C:\\browser.exe");
    EXPECT_EQ(browser.parameterTemplate, "--new-window %s");
}
