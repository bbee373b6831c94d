// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

// A month's unread files kept aside while another program holds them open:
// a file held with no sharing can be neither copied nor moved, one held by a
// writer that lets others read is copied.
#include "logbook/unread_month.h"
#include "support/files/file_bytes.h"
#include "support/files/logbook_error_of.h"
#include "support/files/scratch_folder.h"
#include "support/processes/lock_holder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using logbook::keepUnreadMonth;

namespace {

// Calls keepUnreadMonth on the three February files while a LockHolder has one of them open. The
// sharing that the holder allows decides the outcome: the file is copied, or the whole call fails
// and log/ is as before. The holder sits in an inner block, because the test itself could not read
// the file while it is held alone.
constexpr const char *stamp = "2026-12-17-0930";

// Goes through utf8Path because the name has letters outside ASCII, which a narrow string turned
// into a path on Windows would read in the code page.
fs::path kept(const std::string &name) { return utf8Path("zálohy/" + name + ".nenačteno-" + stamp); }

std::string keepFebruary()
{
    return logbookErrorOf([] { keepUnreadMonth(2, stamp); });
}

class UnreadMonthOnWindows : public ::testing::Test {
protected:
    void SetUp() override
    {
        writeFile("log/unor.oblak", "primary\r\n");
        writeFile("log/unor.csv", "csv\r\n");
        writeFile("log/unor.txt", "txt\r\n");
    }

    ScratchFolder m_folder;
};

} // namespace

TEST_F(UnreadMonthOnWindows, AFileHeldWithNoSharingChangesNothing)
{
    {
        LockHolder other("log/unor.oblak", LockMode::Alone);
        ASSERT_TRUE(other.holding());
        EXPECT_EQ(keepFebruary(), "Unable to create file \"log/unor.oblak\"");
    }
    EXPECT_EQ(readFile("log/unor.oblak"), "primary\r\n");
    EXPECT_EQ(folderEntries("log"), (std::vector<std::string>{"unor.csv", "unor.oblak", "unor.txt"}));
    // The failed call leaves no empty folder for the copies behind.
    EXPECT_FALSE(fs::exists(utf8Path("zálohy")));
}

TEST_F(UnreadMonthOnWindows, FilesMovedBeforeOneHeldWithNoSharingArePutBack)
{
    fs::remove("log/unor.oblak");
    // A folder is moved, not copied, so by the time the .txt fails there is a move to undo as well
    // as a copy of the .csv to remove.
    fs::create_directory("log/unor.oblak");
    writeFile("log/unor.oblak/inside", "inside\r\n");
    {
        LockHolder other("log/unor.txt", LockMode::Alone);
        ASSERT_TRUE(other.holding());
        EXPECT_EQ(keepFebruary(), "Unable to create file \"log/unor.txt\"");
    }
    // Back under its old name with its contents.
    EXPECT_EQ(readFile("log/unor.oblak/inside"), "inside\r\n");
    EXPECT_EQ(readFile("log/unor.csv"), "csv\r\n");
    EXPECT_EQ(readFile("log/unor.txt"), "txt\r\n");
    EXPECT_FALSE(fs::exists(utf8Path("zálohy")));
}

TEST_F(UnreadMonthOnWindows, AFileHeldByAWriterThatLetsOthersReadIsCopied)
{
    {
        // Exclusive still lets others read, and a copy needs no more than that; a move would need
        // the holder to allow deleting too.
        LockHolder spreadsheet("log/unor.csv", LockMode::Exclusive);
        ASSERT_TRUE(spreadsheet.holding());
        EXPECT_EQ(keepFebruary(), "(no error)");
    }
    EXPECT_EQ(readFile(kept("unor.oblak")), "primary\r\n");
    EXPECT_EQ(readFile(kept("unor.csv")), "csv\r\n");
    EXPECT_EQ(readFile(kept("unor.txt")), "txt\r\n");
    // Each stays for the save to replace.
    EXPECT_EQ(readFile("log/unor.csv"), "csv\r\n");
    EXPECT_EQ(folderEntries("log"), (std::vector<std::string>{"unor.csv", "unor.oblak", "unor.txt"}));
}
