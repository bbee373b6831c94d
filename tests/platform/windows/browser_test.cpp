// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#include "platform/browser.h"

#include <gtest/gtest.h>

#include <string>

#include <windows.h>

namespace {

constexpr const wchar_t *commandKey = L"http\\shell\\open\\command";

bool setHttpCommand(const std::wstring &command)
{
    return ::RegSetKeyValueW(HKEY_CLASSES_ROOT, commandKey, nullptr, REG_SZ, command.c_str(),
                             static_cast<DWORD>((command.size() + 1) * sizeof(wchar_t)))
        == ERROR_SUCCESS;
}

// The association for http, set in a registry of the test's own: for this
// process the classes and the user's keys are empty scratch keys, so that
// neither the user's chosen browser nor the machine's can answer, and
// nothing real is changed. Removed with the test.
class FakeHttpAssociation : public ::testing::Test {
protected:
    FakeHttpAssociation()
    {
        const std::wstring scratch = scratchName();
        HKEY classes = nullptr;
        HKEY user = nullptr;
        m_ready = ::RegCreateKeyExW(HKEY_CURRENT_USER, (scratch + L"\\classes").c_str(), 0, nullptr, 0, KEY_ALL_ACCESS,
                                    nullptr, &classes, nullptr)
                == ERROR_SUCCESS
            && ::RegCreateKeyExW(HKEY_CURRENT_USER, (scratch + L"\\user").c_str(), 0, nullptr, 0, KEY_ALL_ACCESS,
                                 nullptr, &user, nullptr)
                == ERROR_SUCCESS
            && ::RegOverridePredefKey(HKEY_CLASSES_ROOT, classes) == ERROR_SUCCESS
            && ::RegOverridePredefKey(HKEY_CURRENT_USER, user) == ERROR_SUCCESS;
        if (classes)
            ::RegCloseKey(classes);
        if (user)
            ::RegCloseKey(user);
    }
    ~FakeHttpAssociation() override
    {
        ::RegOverridePredefKey(HKEY_CLASSES_ROOT, nullptr);
        ::RegOverridePredefKey(HKEY_CURRENT_USER, nullptr);
        ::RegDeleteTreeW(HKEY_CURRENT_USER, scratchName().c_str());
        // Only once no other test's scratch key is left in it.
        ::RegDeleteKeyW(HKEY_CURRENT_USER, scratchParent);
    }

    void SetUp() override { ASSERT_TRUE(m_ready) << "the scratch registry could not be set up"; }

private:
    static constexpr const wchar_t *scratchParent = L"Software\\Oblakan tests";
    static std::wstring scratchName()
    {
        return std::wstring(scratchParent) + L"\\registry " + std::to_wstring(::GetCurrentProcessId());
    }

    bool m_ready = false;
};

} // namespace

TEST_F(FakeHttpAssociation, AQuotedProgramAndItsParametersWithTheAddressAsPercentS)
{
    ASSERT_TRUE(setHttpCommand(L"\"C:\\Program Files\\Falešný prohlížeč\\browser.exe\" -osint -url \"%1\""));
    const platform::BrowserCommand browser = platform::defaultBrowser();
    EXPECT_EQ(browser.program, "C:\\Program Files\\Falešný prohlížeč\\browser.exe");
    EXPECT_EQ(browser.parameterTemplate, "-osint -url \"%s\"");
}

TEST_F(FakeHttpAssociation, AnUnquotedProgramAndACommandWithoutTheAddress)
{
    ASSERT_TRUE(setHttpCommand(L"C:\\browser.exe %1"));
    platform::BrowserCommand browser = platform::defaultBrowser();
    EXPECT_EQ(browser.program, "C:\\browser.exe");
    EXPECT_EQ(browser.parameterTemplate, "%s");

    ASSERT_TRUE(setHttpCommand(L"\"C:\\browser.exe\" --new-window"));
    browser = platform::defaultBrowser();
    EXPECT_EQ(browser.program, "C:\\browser.exe");
    EXPECT_EQ(browser.parameterTemplate, "--new-window %s");
}
