// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#include "platform/browser.h"
#include "support/registry/scratch_registry.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Checks how platform::defaultBrowser splits a registered open command into a program path and a
// parameter template with %s for the address. Each test gets its own fixture object and
// ScratchRegistry, registers commands or a user's choice for a scheme, and then asks for the
// browser. A registration has to come before the lookup it should affect, and nothing takes it
// back within a test, so later steps build on earlier ones.
class FakeAssociations : public ::testing::Test {
protected:
    // A fatal failure in SetUp makes googletest skip the test body, so no test registers anything
    // in a registry that is not ready.
    void SetUp() override { ASSERT_TRUE(registry.ready()) << "the scratch registry could not be set up"; }

    ScratchRegistry registry;
};

} // namespace

TEST_F(FakeAssociations, TheRestOfTheCommandStaysAsRegisteredWithTheAddressAsPercentS)
{
    ASSERT_TRUE(registry.setOpenCommand(L"https",
                                        L"\"C:\\Program Files\\Falešný prohlížeč\\browser.exe\" -osint "
                                        L"-url \"%1\""));
    const platform::BrowserCommand browser = platform::defaultBrowser("https");
    // The quotes mark where the program ends, so its spaces stay in the path and the quotes
    // themselves are dropped. Those around %1 belong to the parameters and stay.
    EXPECT_EQ(browser.program, "C:\\Program Files\\Falešný prohlížeč\\browser.exe");
    EXPECT_EQ(browser.parameterTemplate, "-osint -url \"%s\"");
}

TEST_F(FakeAssociations, AnUnquotedProgramAndACommandWithoutTheAddress)
{
    ASSERT_TRUE(registry.setOpenCommand(L"http", L"C:\\browser.exe %1"));
    platform::BrowserCommand browser = platform::defaultBrowser("http");
    EXPECT_EQ(browser.program, "C:\\browser.exe");
    EXPECT_EQ(browser.parameterTemplate, "%s");

    // Windows puts the address at the end of a command without its place.
    ASSERT_TRUE(registry.setOpenCommand(L"http", L"\"C:\\browser.exe\" --new-window"));
    browser = platform::defaultBrowser("http");
    EXPECT_EQ(browser.program, "C:\\browser.exe");
    EXPECT_EQ(browser.parameterTemplate, "--new-window %s");
}

// Which registered command opens an https address, as Windows picks it.
TEST_F(FakeAssociations, TheUsersChoiceFirstThenTheClassesHttpsBeforeHttp)
{
    // A row registers one thing at most; a null scheme registers nothing.
    struct Step {
        const char *what;
        const wchar_t *scheme; // the scheme registered in this step
        const wchar_t *progId; // its user's choice, or its class's command when null
        const char *expected;  // the program found for https afterwards
    };
    // No scheme names these two classes yet, so the first step must still find nothing.
    ASSERT_TRUE(registry.setOpenCommand(L"Chosen.Http", L"C:\\chosen-http.exe %1"));
    ASSERT_TRUE(registry.setOpenCommand(L"Chosen.Https", L"C:\\chosen-https.exe %1"));
    // The order of the rows matters, as each one is tried on top of those before it. In the fifth,
    // https still has its class command and the choice without a command, yet the choice for http
    // wins.
    const Step steps[] = {
        {"nothing registered", nullptr, nullptr, ""},
        {"http's class", L"http", nullptr, "C:\\classes-http.exe"},
        {"https's class before http's", L"https", nullptr, "C:\\classes-https.exe"},
        {"a choice whose class has no command is passed over", L"https", L"Missing.Class", "C:\\classes-https.exe"},
        {"the choice for http before the classes", L"http", L"Chosen.Http", "C:\\chosen-http.exe"},
        {"the choice for https before that for http", L"https", L"Chosen.Https", "C:\\chosen-https.exe"},
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.what);
        if (step.scheme && step.progId) {
            ASSERT_TRUE(registry.setUserChoice(step.scheme, step.progId));
        } else if (step.scheme) {
            ASSERT_TRUE(registry.setOpenCommand(step.scheme, std::wstring(L"C:\\classes-") + step.scheme + L".exe %1"));
        }
        EXPECT_EQ(platform::defaultBrowser("https").program, step.expected);
    }
    // An http address takes nothing registered for https.
    EXPECT_EQ(platform::defaultBrowser("http").program, "C:\\chosen-http.exe");
}
