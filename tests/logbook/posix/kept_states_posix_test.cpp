// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

// The states a save replaces, kept where POSIX has its say: a kept state is
// a second name of the replaced file, a file its user may write but not
// read, symbolic links, a folder for the kept states on another file system,
// and a log folder whose files others own.
#include "logbook/kept_states.h"
#include "logbook/month_log.h"
#include "support/files/february_files.h"
#include "support/files/file_bytes.h"
#include "support/files/logbook_error_of.h"
#include "support/files/scratch_folder.h"
#include "support/files/test_save.h"
#include "support/processes/unprivileged.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;
using Files = std::map<std::string, std::string>;

namespace {

std::string kept(const std::string &name) { return logbook::keptStatePath("log/" + name, testStamp); }

struct stat statOf(const std::string &path)
{
    struct stat info {};
    EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
    return info;
}

std::string save(int month, bool monthUnread)
{
    return logbookErrorOf([month, monthUnread] {
        logbook::saveMonth(month, lineListOf({"new"}), {testStamp, monthUnread});
    });
}

// February's save of a month that could not be read, made as nobody: its
// error, or nothing where the test cannot act as nobody.
std::optional<std::string> saveUnreadFebruaryAsNobody()
{
    ActingAsNobody nobody;
    if (!nobody.acting())
        return std::nullopt;
    return save(2, true);
}

const Files februarySaved{{"unor.csv", "new\r\n"}, {"unor.oblak", "new\r\n"}, {"unor.txt", "new\r\n"}};

class KeptStatesOnPosix : public ::testing::Test {
protected:
    void SetUp() override { writeFebruary(); }
    void expectFebruaryAsItWas() { EXPECT_EQ(filesUnder("log"), februaryFiles()); }

    // zálohy/ as a link to a folder on another file system, where links and
    // renames cannot go; false where there is none.
    bool keptOnAnotherFileSystem()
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

TEST_F(KeptStatesOnPosix, AKeptStateIsASecondNameOfTheReplacedFile)
{
    const struct stat before = statOf("log/unor.oblak");

    EXPECT_EQ(save(2, false), "(no error)");

    const struct stat keptState = statOf(kept("unor.oblak"));
    EXPECT_EQ(keptState.st_ino, before.st_ino);
    EXPECT_EQ(keptState.st_nlink, 1u);
    EXPECT_NE(statOf("log/unor.oblak").st_ino, before.st_ino);
    EXPECT_EQ(filesUnder("zálohy"),
              (Files{{"unor.csv.2026-12-18-0830UTC", "csv\r\n"},
                     {"unor.oblak.2026-12-18-0830UTC", "primary\r\n"},
                     {"unor.txt.2026-12-18-0830UTC", "txt\r\n"}}));
}

TEST_F(KeptStatesOnPosix, AFileThatCannotBeReadIsKeptAsItWas)
{
    ::chmod("log/unor.oblak", 0200);

    EXPECT_EQ(runUnprivileged([] { return save(2, true); }), "(no error)");

    // Its mode too, which the test lifts to read it.
    EXPECT_EQ(statOf(kept("unor.oblak")).st_mode & 0777, 0200u);
    ::chmod(kept("unor.oblak").c_str(), 0600);
    EXPECT_EQ(readFile(kept("unor.oblak")), "primary\r\n");
    EXPECT_EQ(readFile(kept("unor.csv")), "csv\r\n");
    EXPECT_EQ(filesUnder("log"), februarySaved);
}

TEST_F(KeptStatesOnPosix, AStateOnAnotherFileSystemIsCopied)
{
    if (!keptOnAnotherFileSystem())
        GTEST_SKIP() << "/dev/shm is not another file system here";

    EXPECT_EQ(save(2, false), "(no error)");

    EXPECT_EQ(readFile(kept("unor.oblak")), "primary\r\n");
    EXPECT_EQ(readFile(kept("unor.csv")), "csv\r\n");
    EXPECT_EQ(readFile(kept("unor.txt")), "txt\r\n");
    EXPECT_EQ(filesUnder(m_elsewhere).size(), 3u);
    EXPECT_EQ(filesUnder("log"), februarySaved);
}

TEST_F(KeptStatesOnPosix, AFileThatCanBeNeitherKeptNorMovedStopsTheSaveThere)
{
    if (!keptOnAnotherFileSystem())
        GTEST_SKIP() << "/dev/shm is not another file system here";

    for (bool monthUnread : {false, true}) {
        SCOPED_TRACE(monthUnread ? "the month unread" : "the month loaded");
        writeFebruary();
        for (const std::string &name : folderEntries(m_elsewhere))
            fs::remove(m_elsewhere / name);
        ::chmod("log/unor.txt", 0200);

        EXPECT_EQ(runUnprivileged([monthUnread] { return save(2, monthUnread); }),
                  "Unable to create file \"log/unor.txt\"");

        // The two before it are saved, their states copied, and no partial
        // copy of its own is left.
        ::chmod("log/unor.txt", 0600);
        EXPECT_EQ(filesUnder("log"),
                  (Files{{"unor.csv", "new\r\n"}, {"unor.oblak", "new\r\n"}, {"unor.txt", "txt\r\n"}}));
        EXPECT_EQ(folderEntries(m_elsewhere),
                  (std::vector<std::string>{"unor.csv.2026-12-18-0830UTC", "unor.oblak.2026-12-18-0830UTC"}));
    }
}

TEST_F(KeptStatesOnPosix, AFileThatCanBeNeitherKeptNorMovedInAStickyFolderStopsTheSaveThere)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "making files of another user takes root";
    // In a sticky log folder nobody may move only their own files, nor link
    // another's that they may not read: the unreadable primary is linked,
    // root's unreadable copy can be neither kept nor moved.
    ::chmod("log/unor.oblak", 0200);
    giveWorkingFolderToNobody();
    ::chown("log", 0, 0);
    ::chmod("log", 01777);
    ::chown("log/unor.csv", 0, 0);
    ::chmod("log/unor.csv", 0600);

    const std::optional<std::string> error = saveUnreadFebruaryAsNobody();
    ASSERT_TRUE(error);
    EXPECT_EQ(*error, "Unable to create file \"log/unor.csv\"");

    EXPECT_EQ(filesUnder("log"), (Files{{"unor.csv", "csv\r\n"}, {"unor.oblak", "new\r\n"}, {"unor.txt", "txt\r\n"}}));
    ::chmod(kept("unor.oblak").c_str(), 0600);
    EXPECT_EQ(filesUnder("zálohy"), (Files{{"unor.oblak.2026-12-18-0830UTC", "primary\r\n"}}));
}

TEST_F(KeptStatesOnPosix, AHeldFileThatCanBeNeitherLinkedNorCopiedIsNeverMovedAside)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "making files of another user takes root";
    // Written by all, read by root alone: the system links no such file of
    // another user (protected_hardlinks), nor can it be copied. Moving it would
    // let go of the path the save holds.
    giveWorkingFolderToNobody();
    ::chown("log/unor.csv", 0, 0);
    ::chmod("log/unor.csv", 0622);

    const std::optional<std::string> error = saveUnreadFebruaryAsNobody();
    ASSERT_TRUE(error);
    EXPECT_EQ(*error, "Unable to create file \"log/unor.csv\"");

    EXPECT_EQ(filesUnder("log"), (Files{{"unor.csv", "csv\r\n"}, {"unor.oblak", "new\r\n"}, {"unor.txt", "txt\r\n"}}));
    EXPECT_EQ(filesUnder("zálohy"), (Files{{"unor.oblak.2026-12-18-0830UTC", "primary\r\n"}}));
}

TEST_F(KeptStatesOnPosix, AFolderForTheStatesThatCannotBeWrittenNamesTheStateAndChangesNothing)
{
    fs::create_directory("zálohy");
    ::chmod("zálohy", 0555);

    EXPECT_EQ(runUnprivileged([] { return save(2, false); }), "Unable to create file \"" + kept("unor.oblak") + "\"");

    ::chmod("zálohy", 0755);
    EXPECT_TRUE(folderEntries("zálohy").empty());
    expectFebruaryAsItWas();
}

TEST_F(KeptStatesOnPosix, AMonthFileLinkedElsewhereKeepsItsTargetsState)
{
    fs::create_directory("elsewhere");
    writeFile("elsewhere/unor.oblak", "target\r\n");
    fs::remove("log/unor.oblak");
    fs::create_symlink("../elsewhere/unor.oblak", "log/unor.oblak");

    EXPECT_EQ(save(2, false), "(no error)");

    EXPECT_EQ(readFile(kept("unor.oblak")), "target\r\n");
    EXPECT_TRUE(fs::is_symlink("log/unor.oblak"));
    EXPECT_EQ(readFile("elsewhere/unor.oblak"), "new\r\n");
}

TEST_F(KeptStatesOnPosix, ALinkToNothingHasNothingToKeepAndStaysInPlace)
{
    // Where the link's folder is there, the save writes through it; where
    // not, the save fails on it as before.
    fs::create_directory("stick");
    fs::remove("log/unor.oblak");
    fs::create_symlink("../stick/unor.oblak", "log/unor.oblak");
    fs::create_symlink("../unplugged/unor.csv", "log/leden.oblak");

    EXPECT_EQ(save(2, true), "(no error)");
    EXPECT_EQ(save(1, true), "Unable to create file \"log/leden.oblak\"");

    EXPECT_TRUE(fs::is_symlink("log/unor.oblak"));
    EXPECT_EQ(readFile("stick/unor.oblak"), "new\r\n");
    EXPECT_TRUE(fs::is_symlink("log/leden.oblak"));
    EXPECT_EQ(fs::read_symlink("log/leden.oblak"), "../unplugged/unor.csv");
    EXPECT_EQ(filesUnder("zálohy"),
              (Files{{"unor.csv.2026-12-18-0830UTC", "csv\r\n"}, {"unor.txt.2026-12-18-0830UTC", "txt\r\n"}}));
}
