// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#include "platform/process.h"
#include "support/files/file_bytes.h"
#include "support/files/scratch_folder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::string utf8Of(const fs::path &path)
{
    const std::u8string text = path.u8string();
    return std::string(reinterpret_cast<const char *>(text.data()), text.size());
}

// What the started child wrote, once it has; empty when it did not in time.
std::string startedChildOutput()
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!fs::exists("started.txt")) {
        if (std::chrono::steady_clock::now() > deadline)
            return {};
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return readFile("started.txt");
}

} // namespace

TEST(StartDetached, RunsTheProgramAtItsPathWithItsArgumentsInTheWorkingFolder)
{
    ScratchFolder folder;
    // A path with spaces and Czech letters, which a split command line or a
    // narrow system call would lose.
    const fs::path program =
        fs::path(u8"složka s mezerou") / (u8"spuštěný potomek" + fs::path(STARTED_CHILD_PATH).extension().u8string());
    fs::create_directory(program.parent_path());
    fs::copy_file(STARTED_CHILD_PATH, program);
    const std::vector<std::string> arguments{"jedna",         "two words",  "",         "a \"quote\" inside",
                                             "back\\slash\\", "end\\\"mix", "tab\there"};
    ASSERT_EQ(platform::startDetached(utf8Of(program), arguments), 0);
    std::string expected;
    for (const std::string &argument : arguments)
        expected += argument + "\n";
    EXPECT_EQ(startedChildOutput(), expected);
}

TEST(StartDetached, AMissingProgramGivesTheSystemsErrorNumber)
{
    ScratchFolder folder;
    // ENOENT and ERROR_FILE_NOT_FOUND are both 2.
    EXPECT_EQ(platform::startDetached("log/není tu", {"started"}), 2);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_FALSE(fs::exists("started.txt"));
}
