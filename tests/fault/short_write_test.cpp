// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#include "logbook/month_log.h"
#include "support/files/file_bytes.h"
#include "support/files/logbook_error_of.h"
#include "support/files/month_versions.h"
#include "support/files/scratch_folder.h"
#include "support/files/test_save.h"
#include "support/processes/child_process.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <sys/resource.h>

namespace {

// Saves version B in a child whose files may not grow past `limit` bytes;
// the write that would cross it stops short, then fails with EFBIG.
std::string saveWithFileSizeLimit(rlim_t limit)
{
    // A lowered hard limit cannot be raised again without privilege, so it is confined to a child
    // and the test process can go on saving.
    return runInChild([limit] {
        // By default this signal would kill the child before the save could report its error.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit cap{limit, limit};
        if (::setrlimit(RLIMIT_FSIZE, &cap) != 0)
            return std::string("setrlimit failed");
        return logbookErrorOf([] { logbook::saveMonth(1, monthVersion('B'), testSave); });
    });
}

} // namespace

TEST(ShortWrite, ACutShortSaveFailsAndLeavesTheOldContent)
{
    ScratchFolder folder;
    const rlim_t oldSize = versionBytes('A').size();
    // B must be larger than the largest limit below, or that save would succeed.
    ASSERT_GT(versionBytes('B').size(), oldSize + 1);
    // The limits fail the save at the first byte, partway through, and only once more bytes than
    // all of A have been written.
    for (rlim_t limit : {rlim_t{0}, rlim_t{4096}, oldSize + 1}) {
        SCOPED_TRACE("file size limit " + std::to_string(limit));
        // Starts each round from a complete A, which also shows that saving still works after the
        // failed round before.
        logbook::saveMonth(1, monthVersion('A'), testSave);
        EXPECT_EQ(saveWithFileSizeLimit(limit), "Stream write error");
        for (const std::string &path : monthFiles(1))
            EXPECT_EQ(versionOf(readFile(path)), 'A') << path;
        EXPECT_EQ(folderEntries("log"), (std::vector<std::string>{"leden.csv", "leden.oblak", "leden.txt"}));
    }
}

TEST(ShortWrite, ACutShortFirstSaveLeavesNoFileBehind)
{
    ScratchFolder folder;
    EXPECT_EQ(saveWithFileSizeLimit(4096), "Stream write error");
    EXPECT_EQ(folderEntries("log"), std::vector<std::string>{});
}
