// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#include "logbook/logbook_error.h"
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

// The new copy can only be renamed over a file nobody has open. A reader that
// opens the month file just then is waited for; one that keeps it stops the
// save there, with the file as it was.
TEST(HeldRename, AReaderInTheWayIsWaitedForAndOneThatStaysStopsTheSave)
{
    struct Case {
        const char *name;
        std::string setting;
        std::string result;
        std::string versions; // primary, csv, txt afterwards
    };
    const Case cases[] = {
        {"held for a moment", "OBLAKAN_HELD_RENAMES=3", "saved", "BBB"},
        {"held throughout", "OBLAKAN_HELD_RENAMES=1000000", logbook::unableToCreate("log/leden.oblak"), "AAA"},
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

TEST(HeldRename, ANewMonthThatStaysHeldLeavesNoFileBehind)
{
    ScratchFolder folder;
    SaverProcess saver({"save", "B"}, shimEnvironment({"OBLAKAN_HELD_RENAMES=1000000"}));
    EXPECT_EQ(saver.finish(), logbook::unableToCreate("log/leden.oblak"));
    EXPECT_TRUE(saver.exitedCleanly());
    EXPECT_EQ(folderEntries("log"), std::vector<std::string>{});
}
