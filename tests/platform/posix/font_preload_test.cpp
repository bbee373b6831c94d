// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

// The font configuration loaded ahead, and what it does to the environment the
// toolkit changes meanwhile.
#include "platform/font_preload.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

std::vector<std::string> environmentEntries()
{
    std::vector<std::string> entries;
    for (char **entry = environ; *entry != nullptr; ++entry)
        entries.emplace_back(*entry);
    return entries;
}

// An environment of the test's own for as long as it lives.
class OwnEnvironment {
public:
    explicit OwnEnvironment(std::vector<std::string> entries) : m_entries(std::move(entries))
    {
        for (std::string &entry : m_entries)
            m_pointers.push_back(entry.data());
        m_pointers.push_back(nullptr);
        environ = m_pointers.data();
    }
    ~OwnEnvironment() { environ = m_saved; }
    OwnEnvironment(const OwnEnvironment &) = delete;
    OwnEnvironment &operator=(const OwnEnvironment &) = delete;

private:
    char **m_saved = environ;
    std::vector<std::string> m_entries;
    std::vector<char *> m_pointers;
};

TEST(FontConfigurationPreload, PutsWhatTheToolkitTakesOutLastSoThatTakingItOutMovesNoOtherVariable)
{
    const char *home = std::getenv("HOME");
    const OwnEnvironment environment({"LANG=cs_CZ.UTF-8", "DESKTOP_STARTUP_ID=launcher-1", "WAYLAND_SOCKET=5",
                                      "HOME=" + std::string(home ? home : "/"), "DESKTOP_STARTUP_ID_SEEN=no",
                                      "XDG_ACTIVATION_TOKEN=token", "DESKTOP_STARTUP_ID=launcher-2", "PATH=/usr/bin"});
    platform::FontConfigurationPreload preload;
    preload.waitUntilLoaded();

    const std::vector<std::string> reordered = environmentEntries();
    ASSERT_EQ(reordered.size(), 8U);
    EXPECT_EQ(reordered[0], "LANG=cs_CZ.UTF-8");
    EXPECT_EQ(reordered[1].substr(0, 5), "HOME=");
    EXPECT_EQ(reordered[2], "DESKTOP_STARTUP_ID_SEEN=no");
    EXPECT_EQ(reordered[3], "PATH=/usr/bin");
    // In their order, so that the first of two with one name still counts.
    EXPECT_EQ(reordered[4], "DESKTOP_STARTUP_ID=launcher-1");
    EXPECT_EQ(reordered[5], "WAYLAND_SOCKET=5");
    EXPECT_EQ(reordered[6], "XDG_ACTIVATION_TOKEN=token");
    EXPECT_EQ(reordered[7], "DESKTOP_STARTUP_ID=launcher-2");
    EXPECT_STREQ(std::getenv("DESKTOP_STARTUP_ID"), "launcher-1");

    // As the toolkit takes them out: every other variable keeps its place.
    const std::vector<char *> slotsBefore(environ, environ + 4);
    for (const char *name : {"WAYLAND_SOCKET", "DESKTOP_STARTUP_ID", "XDG_ACTIVATION_TOKEN"}) {
        ASSERT_EQ(::unsetenv(name), 0);
        EXPECT_EQ(std::vector<char *>(environ, environ + 4), slotsBefore) << "after taking out " << name;
    }
    EXPECT_EQ(environmentEntries(), std::vector<std::string>(reordered.begin(), reordered.begin() + 4));
}

TEST(FontConfigurationPreload, LeavesAnEnvironmentWithoutANoticeAsItIs)
{
    const OwnEnvironment environment({"B=2", "A=1", "C=3"});
    platform::FontConfigurationPreload preload;
    preload.waitUntilLoaded();
    EXPECT_EQ(environmentEntries(), (std::vector<std::string>{"B=2", "A=1", "C=3"}));
}

} // namespace
