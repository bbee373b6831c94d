// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

// A month's unread files kept aside where POSIX gets in the way: a file its
// user may write but not read, a folder for the copies on another file
// system, and a log folder whose files others own.
#include "logbook/unread_month.h"
#include "support/files/file_bytes.h"
#include "support/files/logbook_error_of.h"
#include "support/files/scratch_folder.h"
#include "support/processes/unprivileged.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;
using logbook::keepUnreadMonth;

namespace {

constexpr const char *stamp = "2026-12-17-0930";

std::string kept(const std::string &name) { return "zálohy/" + name + ".nenačteno-" + stamp; }

class UnreadMonthOnPosix : public ::testing::Test {
protected:
    void SetUp() override
    {
        writeFile("log/unor.oblak", "primary\r\n");
        writeFile("log/unor.csv", "csv\r\n");
        writeFile("log/unor.txt", "txt\r\n");
    }

    void expectFebruaryInLog()
    {
        EXPECT_EQ(readFile("log/unor.oblak"), "primary\r\n");
        EXPECT_EQ(readFile("log/unor.csv"), "csv\r\n");
        EXPECT_EQ(readFile("log/unor.txt"), "txt\r\n");
    }

    static std::string keepFebruary()
    {
        return logbookErrorOf([] { keepUnreadMonth(2, stamp); });
    }

    // zálohy/ as a link to a folder on another file system, where renames
    // cannot go; false where there is none.
    bool copiesOnAnotherFileSystem()
    {
        struct stat here {};
        struct stat shm {};
        if (::stat(".", &here) != 0 || ::stat("/dev/shm", &shm) != 0 || here.st_dev == shm.st_dev)
            return false;
        m_elsewhere = fs::path("/dev/shm") / m_folder.path().filename();
        fs::create_directory(m_elsewhere);
        // Writable by nobody, to whom only the working folder is given.
        fs::permissions(m_elsewhere, fs::perms::all);
        fs::create_directory_symlink(m_elsewhere, "zálohy");
        return true;
    }

    void TearDown() override
    {
        if (!m_elsewhere.empty())
            fs::remove_all(m_elsewhere);
    }

    ScratchFolder m_folder;
    fs::path m_elsewhere;
};

} // namespace

TEST_F(UnreadMonthOnPosix, AFileThatCannotBeReadIsMovedWhole)
{
    ::chmod("log/unor.oblak", 0200);

    EXPECT_EQ(runUnprivileged(keepFebruary), "(no error)");

    // As it was, its mode too, which the test lifts to read it.
    struct stat info {};
    ASSERT_EQ(::stat(kept("unor.oblak").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0200u);
    ::chmod(kept("unor.oblak").c_str(), 0600);
    EXPECT_EQ(readFile(kept("unor.oblak")), "primary\r\n");
    EXPECT_EQ(readFile(kept("unor.csv")), "csv\r\n");
    EXPECT_EQ(folderEntries("log"), (std::vector<std::string>{"unor.csv", "unor.txt"}));
}

TEST_F(UnreadMonthOnPosix, CopiesGoToAnotherFileSystem)
{
    if (!copiesOnAnotherFileSystem())
        GTEST_SKIP() << "/dev/shm is not another file system here";

    EXPECT_EQ(keepFebruary(), "(no error)");

    EXPECT_EQ(readFile(kept("unor.oblak")), "primary\r\n");
    EXPECT_EQ(readFile(kept("unor.csv")), "csv\r\n");
    EXPECT_EQ(readFile(kept("unor.txt")), "txt\r\n");
    expectFebruaryInLog();
}

TEST_F(UnreadMonthOnPosix, AFileThatCanBeNeitherMovedNorCopiedChangesNothing)
{
    if (!copiesOnAnotherFileSystem())
        GTEST_SKIP() << "/dev/shm is not another file system here";
    ::chmod("log/unor.txt", 0200);

    EXPECT_EQ(runUnprivileged(keepFebruary), "Unable to create file \"log/unor.txt\"");

    // The copies of the other two are gone again, and no partial one is left.
    EXPECT_TRUE(folderEntries(m_elsewhere).empty());
    ::chmod("log/unor.txt", 0600);
    expectFebruaryInLog();
}

TEST_F(UnreadMonthOnPosix, FilesMovedBeforeOneThatCannotBeKeptArePutBack)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "making files of another user takes root";
    // In a sticky log folder nobody may move only their own files: the
    // unreadable primary moves, root's unreadable copy neither moves nor
    // copies.
    ::chmod("log/unor.oblak", 0200);
    giveWorkingFolderToNobody();
    ::chown("log", 0, 0);
    ::chmod("log", 01777);
    ::chown("log/unor.csv", 0, 0);
    ::chmod("log/unor.csv", 0600);

    std::string error;
    {
        ActingAsNobody nobody;
        ASSERT_TRUE(nobody.acting());
        error = keepFebruary();
    }
    EXPECT_EQ(error, "Unable to create file \"log/unor.csv\"");

    ::chmod("log/unor.oblak", 0600);
    expectFebruaryInLog();
    EXPECT_EQ(folderEntries("log"), (std::vector<std::string>{"unor.csv", "unor.oblak", "unor.txt"}));
    EXPECT_FALSE(fs::exists("zálohy"));
}

TEST_F(UnreadMonthOnPosix, AFolderForTheCopiesThatCannotBeWrittenNamesTheCopyAndChangesNothing)
{
    fs::create_directory("zálohy");
    ::chmod("zálohy", 0555);

    EXPECT_EQ(runUnprivileged(keepFebruary), "Unable to create file \"" + kept("unor.oblak") + "\"");

    ::chmod("zálohy", 0755);
    EXPECT_TRUE(folderEntries("zálohy").empty());
    expectFebruaryInLog();
}
