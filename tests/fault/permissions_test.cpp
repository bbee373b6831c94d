// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#include "logbook/month_log.h"
#include "support/files/file_bytes.h"
#include "support/files/logbook_error_of.h"
#include "support/files/month_versions.h"
#include "support/files/scratch_folder.h"
#include "support/files/test_save.h"
#include "support/processes/unprivileged.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// The links themselves are examined, not their targets, and the mask drops the file type bits so
// that the result compares directly with values such as 0444.
mode_t modeOf(const std::string &path)
{
    struct stat info {};
    ::lstat(path.c_str(), &info);
    return info.st_mode & 07777;
}

// Each test starts with version A in all three January files. The scratch folder is a member, so
// it is constructed before SetUp makes that first save.
class Permissions : public ::testing::Test {
protected:
    void SetUp() override { logbook::saveMonth(1, monthVersion('A'), testSave); }

    void expectJanuary(char primary, char csv, char txt)
    {
        EXPECT_EQ(versionOf(readFile("log/leden.oblak")), primary);
        EXPECT_EQ(versionOf(readFile("log/leden.csv")), csv);
        EXPECT_EQ(versionOf(readFile("log/leden.txt")), txt);
        // The exact list also catches a temporary file left behind by a save.
        EXPECT_EQ(folderEntries("log"), (std::vector<std::string>{"leden.csv", "leden.oblak", "leden.txt"}));
    }

    // Static, so that it can be passed to runUnprivileged as a plain function. Root would ignore
    // the write protection these tests depend on.
    static std::string saveB()
    {
        return logbookErrorOf([] { logbook::saveMonth(1, monthVersion('B'), testSave); });
    }

    ScratchFolder m_folder;
};

} // namespace

// The primary is saved first, then the csv, then the txt. A refusal at the csv therefore leaves B,
// A, A: the new primary is not rolled back and the txt is never reached.
TEST_F(Permissions, AWriteProtectedCopyStopsTheSaveAtThatCopy)
{
    ::chmod("log/leden.csv", 0444);
    EXPECT_EQ(runUnprivileged(saveB), "Unable to create file \"log/leden.csv\"");
    expectJanuary('B', 'A', 'A');
    EXPECT_EQ(modeOf("log/leden.csv"), 0444u);
}

TEST_F(Permissions, AWriteProtectedPrimaryIsRefusedAndUnchanged)
{
    ::chmod("log/leden.oblak", 0444);
    EXPECT_EQ(runUnprivileged(saveB), "Unable to create file \"log/leden.oblak\"");
    expectJanuary('A', 'A', 'A');
    EXPECT_EQ(modeOf("log/leden.oblak"), 0444u);
}

TEST_F(Permissions, AnUnprivilegedUserSavesAndLoadsInAFolderOfTheirOwn)
{
    // The other cases are refusals; this shows the user could save at all.
    EXPECT_EQ(runUnprivileged([] {
                  logbook::saveMonth(1, monthVersion('B'), testSave);
                  return logbook::loadMonth(1) == monthVersion('B') ? "loaded" : "load differs";
              }),
              "loaded");
    expectJanuary('B', 'B', 'B');
}

// Three different modes, so that a save giving one file's mode to another, or a default to all,
// would fail.
TEST_F(Permissions, ModesOfExistingFilesAreKept)
{
    ::chmod("log/leden.oblak", 0640);
    ::chmod("log/leden.csv", 0600);
    ::chmod("log/leden.txt", 0604);
    logbook::saveMonth(1, monthVersion('B'), testSave);
    expectJanuary('B', 'B', 'B');
    EXPECT_EQ(modeOf("log/leden.oblak"), 0640u);
    EXPECT_EQ(modeOf("log/leden.csv"), 0600u);
    EXPECT_EQ(modeOf("log/leden.txt"), 0604u);
}

TEST_F(Permissions, NewFilesGetTheUsualModeLessTheUmask)
{
    for (mode_t umask : {mode_t{022}, mode_t{077}}) {
        SCOPED_TRACE("umask " + std::to_string(umask));
        // The files from SetUp have to go first, since existing files keep their modes. New ones
        // should get 0666 & ~022 = 0644, then 0666 & ~077 = 0600.
        fs::remove_all("log");
        fs::create_directory("log");
        // The umask belongs to the whole process, so it is put back right after the save, before
        // any check.
        const mode_t previous = ::umask(umask);
        logbook::saveMonth(1, monthVersion('B'), testSave);
        ::umask(previous);
        for (const std::string &path : monthFiles(1))
            EXPECT_EQ(modeOf(path), 0666u & ~umask) << path;
    }
}

TEST_F(Permissions, TheOwnerOfAFileIsKeptWhenRootSavesIt)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can save a file another user owns";
    // If the save replaced the file without restoring its owner, the new one would belong to root
    // and the checks below would fail.
    ASSERT_EQ(::chown("log/leden.oblak", 65534, 65534), 0);
    logbook::saveMonth(1, monthVersion('B'), testSave);
    struct stat info {};
    ASSERT_EQ(::stat("log/leden.oblak", &info), 0);
    EXPECT_EQ(info.st_uid, 65534u);
    EXPECT_EQ(info.st_gid, 65534u);
    expectJanuary('B', 'B', 'B');
}

TEST_F(Permissions, ASymlinkedPrimaryIsWrittenThroughAndStaysALink)
{
    fs::create_directory("elsewhere");
    fs::rename("log/leden.oblak", "elsewhere/leden.oblak");
    // A relative target is resolved from the link's own folder, hence the leading "..".
    fs::create_symlink("../elsewhere/leden.oblak", "log/leden.oblak");
    ASSERT_EQ(logbook::loadMonth(1), monthVersion('A'));

    logbook::saveMonth(1, monthVersion('B'), testSave);
    ASSERT_TRUE(fs::is_symlink("log/leden.oblak"));
    EXPECT_EQ(fs::read_symlink("log/leden.oblak"), "../elsewhere/leden.oblak");
    EXPECT_EQ(versionOf(readFile("elsewhere/leden.oblak")), 'B');
    // Nothing temporary may remain beside the link's target either.
    EXPECT_EQ(folderEntries("elsewhere"), std::vector<std::string>{"leden.oblak"});
    expectJanuary('B', 'B', 'B');
    EXPECT_EQ(logbook::loadMonth(1), monthVersion('B'));
}
