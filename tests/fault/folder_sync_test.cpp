// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#include "logbook/month_log.h"
#include "support/files/file_bytes.h"
#include "support/files/month_versions.h"
#include "support/files/scratch_folder.h"
#include "support/files/test_save.h"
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
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Version B is saved over A in a child process whose shim records every folder sync together with
// the number of file syncs before it. Comparing that record with the table pins down the order:
// zálohy/ is synced before any month file, log/ after those that were written. The shim also makes
// folder syncs fail: EINVAL and ENOTSUP are passed over as a lack of support, while EIO fails the
// save.
std::string failingFolderSync(int error) { return "OBLAKAN_FOLDER_FSYNC_ERRNO=" + std::to_string(error); }

// The folder syncs the shim saw, one line each.
std::vector<std::string> recordedLines(const std::string &path)
{
    std::vector<std::string> lines;
    // The shim creates the record at the first folder sync, so a missing file means that there was
    // none.
    if (!fs::exists(path))
        return lines;
    std::istringstream text(readFile(path));
    for (std::string line; std::getline(text, line);)
        lines.push_back(line);
    return lines;
}

} // namespace

TEST(FolderSync, KeptStatesAreSyncedBeforeAnyFileIsReplacedAndOnlyARealErrorFailsTheSave)
{
    using Sync = std::pair<std::string, int>; // a folder, and the file syncs before it
    struct Case {
        const char *name;
        std::vector<std::string> settings;
        bool keptFolderThere; // zálohy/ there before the save
        bool csvHeld;
        std::string result;
        std::string versions; // primary, csv, txt afterwards
        std::vector<Sync> syncs;
    };
    // Limits the failure to the folder whose path ends in "/log", so the sync of zálohy/ still
    // succeeds and the save gets as far as replacing files.
    const std::string logOnly = "OBLAKAN_FOLDER_FSYNC_FAILING=log";
    // A plain save syncs three files, hence {"log", 3}. Without hard links the copy of the
    // replaced state is one more file sync, made before zálohy/ is synced, so the counts become 1
    // and 1 + 3 = 4. With the csv held, the save stops after the primary and log/ is synced after
    // 1. The "." entry appears only where the save has to create zálohy/ itself, as its parent
    // then gains an entry.
    const Case cases[] = {
        {"a folder sync that works", {}, false, false, "saved", "BBB", {{"zálohy", 0}, {".", 0}, {"log", 3}}},
        {"a kept folder there already", {}, true, false, "saved", "BBB", {{"zálohy", 0}, {"log", 3}}},
        {"no hard links: the state copied and synced first",
         {"OBLAKAN_NO_HARD_LINKS=1"},
         true,
         false,
         "saved",
         "BBB",
         {{"zálohy", 1}, {"log", 4}}},
        {"the file system cannot sync a folder (EINVAL)",
         {failingFolderSync(EINVAL)},
         true,
         false,
         "saved",
         "BBB",
         {{"zálohy", 0}, {"log", 3}}},
        {"the file system cannot sync a folder (ENOTSUP)",
         {failingFolderSync(ENOTSUP)},
         true,
         false,
         "saved",
         "BBB",
         {{"zálohy", 0}, {"log", 3}}},
        {"an I/O error while syncing the kept states replaces nothing",
         {failingFolderSync(EIO)},
         true,
         false,
         "Stream write error",
         "AAA",
         {{"zálohy", 0}}},
        {"an I/O error while syncing the log folder",
         {failingFolderSync(EIO), logOnly},
         true,
         false,
         "Stream write error",
         "BBB",
         {{"zálohy", 0}, {"log", 3}}},
        {"a failed save still syncs the file it replaced",
         {},
         true,
         true,
         "Unable to create file \"log/leden.csv\"",
         "BAA",
         {{"zálohy", 0}, {"log", 1}}},
        {"a failed save reports its own failure before the folder's",
         {failingFolderSync(EIO), logOnly},
         true,
         true,
         "Unable to create file \"log/leden.csv\"",
         "BAA",
         {{"zálohy", 0}, {"log", 1}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ScratchFolder folder;
        logbook::saveMonth(1, monthVersion('A'), testSave);
        if (c.keptFolderThere)
            fs::create_directory(utf8Path("zálohy"));
        // Declared after the scratch folder, so the lock lasts through the save and the checks and
        // is let go before the folder object is destroyed.
        std::optional<LockHolder> spreadsheet;
        if (c.csvHeld) {
            spreadsheet.emplace("log/leden.csv", LockMode::Shared);
            ASSERT_TRUE(spreadsheet->holding());
        }
        std::vector<std::string> settings = c.settings;
        settings.push_back("OBLAKAN_FOLDER_SYNC_LOG=folder-syncs");
        SaverProcess saver({"save", "B"}, shimEnvironment(settings));
        EXPECT_EQ(saver.finish(), c.result);
        EXPECT_TRUE(saver.exitedCleanly());
        EXPECT_EQ(januaryVersions(), c.versions);
        std::vector<std::string> syncs;
        // The shim takes its paths from /proc/self/fd, where they are absolute with links
        // resolved, so the expected names are resolved in the same way before they are compared.
        for (const auto &[name, filesBefore] : c.syncs)
            syncs.push_back(fs::weakly_canonical(utf8Path(name)).string()
                            + ", file syncs before: " + std::to_string(filesBefore));
        EXPECT_EQ(recordedLines("folder-syncs"), syncs);
        // The state B replaced, kept where B went in, given back where it did not.
        const bool replaced = c.versions[0] == 'B';
        EXPECT_EQ(filesUnder(utf8Path("zálohy")).size(), replaced ? 1u : 0u);
    }
}
