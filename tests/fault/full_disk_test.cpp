// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#include "logbook/kept_states.h"
#include "logbook/logbook_error.h"
#include "logbook/month_log.h"
#include "support/files/file_bytes.h"
#include "support/files/month_versions.h"
#include "support/files/scratch_folder.h"
#include "support/files/test_save.h"
#include "support/processes/saver_process.h"
#include "support/processes/shim_environment.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

// Saves January as version A in the test's own process, then as B in a child process where the
// shim makes a write or flush fail at a chosen point. Each case states the message the child must
// report and which version each month file must then hold. A second child without the shim finally
// saves B over whatever the first one left.
TEST(FullDisk, ASaveThatRunsOutOfSpaceFailsAndLeavesTheFilesAsTheyWere)
{
    struct Case {
        const char *name;
        std::vector<std::string> settings;
        std::string result;
        std::string versions; // primary, csv, txt afterwards
    };
    // A fixed stamp makes the name of the kept state predictable, so both the expected message and
    // the expected file can be spelled out.
    const std::string stamp = "OBLAKAN_SAVE_STAMP=" + std::string(testStamp);
    const std::string noHardLinks = "OBLAKAN_NO_HARD_LINKS=1";
    const std::string stateNotKept = logbook::unableToCreate(logbook::keptStatePath("log/leden.oblak", testStamp));
    // The byte limit holds for each file separately, not for their sum. Flushes are counted over
    // regular files in the order the save makes them: 1 is the primary, 2 the csv, 3 the txt.
    // Without hard links the state's copy is flushed first, so the primary moves to 2.
    const Case cases[] = {
        {"the shim alone changes nothing", {}, "saved", "BBB"},
        {"no room at all", {"OBLAKAN_DISK_FULL_AT=0"}, "Stream write error", "AAA"},
        {"full after 4 KiB", {"OBLAKAN_DISK_FULL_AT=4096"}, "Stream write error", "AAA"},
        {"full a byte short of the file",
         {"OBLAKAN_DISK_FULL_AT=" + std::to_string(versionBytes('B').size() - 1)},
         "Stream write error",
         "AAA"},
        {"flush of the primary fails", {"OBLAKAN_FAILING_FSYNC=1"}, "Stream write error", "AAA"},
        {"flush of the csv copy fails", {"OBLAKAN_FAILING_FSYNC=2"}, "Stream write error", "BAA"},
        {"flush of the txt copy fails", {"OBLAKAN_FAILING_FSYNC=3"}, "Stream write error", "BBA"},
        // Without hard links the state a save replaces is copied first.
        {"no hard links, room for all", {noHardLinks}, "saved", "BBB"},
        {"no hard links, no room for the state's copy",
         {noHardLinks, "OBLAKAN_DISK_FULL_AT=4096"},
         stateNotKept,
         "AAA"},
        {"no hard links, flush of the state's copy fails",
         {noHardLinks, "OBLAKAN_FAILING_FSYNC=1"},
         stateNotKept,
         "AAA"},
        {"no hard links, flush of the primary fails",
         {noHardLinks, "OBLAKAN_FAILING_FSYNC=2"},
         "Stream write error",
         "AAA"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ScratchFolder folder;
        logbook::saveMonth(1, monthVersion('A'), testSave);
        std::vector<std::string> settings = c.settings;
        settings.push_back(stamp);
        SaverProcess saver({"save", "B"}, shimEnvironment(settings));
        EXPECT_EQ(saver.finish(), c.result);
        // A failed save must still be reported as text by a child that ends normally, not by a
        // crash.
        EXPECT_TRUE(saver.exitedCleanly());
        EXPECT_EQ(januaryVersions(), c.versions);
        EXPECT_EQ(folderEntries("log"), (std::vector<std::string>{"leden.csv", "leden.oblak", "leden.txt"}));
        // The state of A is kept where B replaced it, and nothing else, no
        // partial copy either.
        using Files = std::map<std::string, std::string>;
        const Files keptA{{"leden.oblak.2026-12-18-0830UTC", versionBytes('A')}};
        // The primary's version decides: "BAA" failed at the csv, yet A was already replaced and
        // must be kept, while "AAA" keeps nothing.
        EXPECT_EQ(filesUnder(utf8Path("zálohy")), c.versions[0] == 'B' ? keptA : Files{});

        // With room again, the same save goes through.
        SaverProcess again({"save", "B"}, {stamp});
        EXPECT_EQ(again.finish(), "saved");
        EXPECT_EQ(januaryVersions(), "BBB");
        // Where the primary was already B, as after "BBA", saving B again must not add a second
        // kept state.
        EXPECT_EQ(filesUnder(utf8Path("zálohy")), keptA);
    }
}
