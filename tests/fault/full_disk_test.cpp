// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#include "logbook/month_log.h"
#include "support/files/file_bytes.h"
#include "support/files/month_versions.h"
#include "support/files/scratch_folder.h"
#include "support/files/test_save.h"
#include "support/processes/saver_process.h"
#include "support/processes/shim_environment.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(FullDisk, ASaveThatRunsOutOfSpaceFailsAndLeavesTheFilesAsTheyWere)
{
    struct Case {
        const char *name;
        std::string setting;
        std::string result;
        std::string versions; // primary, csv, txt afterwards
    };
    const Case cases[] = {
        {"the shim alone changes nothing", "", "saved", "BBB"},
        {"no room at all", "OBLAKAN_DISK_FULL_AT=0", "Stream write error", "AAA"},
        {"full after 4 KiB", "OBLAKAN_DISK_FULL_AT=4096", "Stream write error", "AAA"},
        {"full a byte short of the file", "OBLAKAN_DISK_FULL_AT=" + std::to_string(versionBytes('B').size() - 1),
         "Stream write error", "AAA"},
        {"flush of the primary fails", "OBLAKAN_FAILING_FSYNC=1", "Stream write error", "AAA"},
        {"flush of the csv copy fails", "OBLAKAN_FAILING_FSYNC=2", "Stream write error", "BAA"},
        {"flush of the txt copy fails", "OBLAKAN_FAILING_FSYNC=3", "Stream write error", "BBA"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ScratchFolder folder;
        logbook::saveMonth(1, monthVersion('A'), testSave);
        SaverProcess saver({"save", "B"}, shimEnvironment({c.setting}));
        EXPECT_EQ(saver.finish(), c.result);
        EXPECT_TRUE(saver.exitedCleanly());
        EXPECT_EQ(januaryVersions(), c.versions);
        EXPECT_EQ(folderEntries("log"), (std::vector<std::string>{"leden.csv", "leden.oblak", "leden.txt"}));
    }
}
