// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#include "logbook/month_log.h"
#include "support/files/file_bytes.h"
#include "support/files/month_versions.h"
#include "support/files/scratch_folder.h"
#include "support/processes/child_process.h"
#include "support/processes/lock_holder.h"
#include "support/processes/saver_process.h"
#include "support/processes/shim_environment.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::string failingFolderSync(int error) { return "OBLAKAN_FOLDER_FSYNC_ERRNO=" + std::to_string(error); }

// The folder syncs the shim saw, one line each.
std::vector<std::string> recordedLines(const std::string &path)
{
    std::vector<std::string> lines;
    if (!fs::exists(path))
        return lines;
    std::istringstream text(readFile(path));
    for (std::string line; std::getline(text, line);)
        lines.push_back(line);
    return lines;
}

} // namespace

TEST(FolderSync, TheLogFolderIsSyncedAfterTheFilesAndOnlyARealErrorFailsTheSave)
{
    struct Case {
        const char *name;
        std::string setting;
        bool csvHeld;
        std::string result;
        std::string versions;  // primary, csv, txt afterwards
        int filesSyncedBefore; // when the folder is synced, once
    };
    const Case cases[] = {
        {"a folder sync that works", "", false, "saved", "BBB", 3},
        {"the file system cannot sync a folder (EINVAL)", failingFolderSync(EINVAL), false, "saved", "BBB", 3},
        {"the file system cannot sync a folder (ENOTSUP)", failingFolderSync(ENOTSUP), false, "saved", "BBB", 3},
        {"an I/O error while syncing the folder", failingFolderSync(EIO), false, "Stream write error", "BBB", 3},
        {"a failed save still syncs the file it replaced", "", true, "Unable to create file \"log/leden.csv\"", "BAA",
         1},
        {"a failed save reports its own failure before the folder's", failingFolderSync(EIO), true,
         "Unable to create file \"log/leden.csv\"", "BAA", 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ScratchFolder folder;
        logbook::saveMonth(1, monthVersion('A'));
        std::optional<LockHolder> spreadsheet;
        if (c.csvHeld) {
            spreadsheet.emplace("log/leden.csv", LockMode::Shared);
            ASSERT_TRUE(spreadsheet->holding());
        }
        SaverProcess saver({"save", "B"}, shimEnvironment({c.setting, "OBLAKAN_FOLDER_SYNC_LOG=folder-syncs"}));
        EXPECT_EQ(saver.finish(), c.result);
        EXPECT_TRUE(saver.exitedCleanly());
        EXPECT_EQ(januaryVersions(), c.versions);
        EXPECT_EQ(recordedLines("folder-syncs"),
                  std::vector<std::string>{fs::canonical("log").string()
                                           + ", file syncs before: " + std::to_string(c.filesSyncedBefore)});
    }
}
