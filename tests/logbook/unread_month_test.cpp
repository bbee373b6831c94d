// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

// A month's files kept whole in zálohy/ before a save replaces files nobody
// has read, on every system.
#include "logbook/month_table.h"
#include "logbook/unread_month.h"
#include "support/files/file_bytes.h"
#include "support/files/logbook_error_of.h"
#include "support/files/scratch_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using logbook::keepUnreadMonth;

namespace {

// Runs keepUnreadMonth on real files in a scratch folder and looks at both sides afterwards: the
// copies in zálohy/ and what is left in log/. Files are copied and stay, while a folder standing
// in place of a file is moved. When one of them cannot be kept, the call fails and what was done
// before it is undone. The stamp is fixed, so the names of the copies can be spelled out.
constexpr const char *stamp = "2026-12-17-0930";
const std::string folder = "zálohy";

// The name of the first attempt. Later attempts add "-2", "-3" and so on, which the tests append
// themselves.
std::string keptPath(const std::string &name) { return folder + "/" + name + ".nenačteno-" + stamp; }

class UnreadMonth : public ::testing::Test {
protected:
    // February with different bytes in each of its files, as after a save
    // that another program changed a copy of.
    void writeFebruary()
    {
        // The bytes ff fe are not valid UTF-8, and the .txt ends in a bare LF, so a copy that went
        // through text decoding or changed line ends would differ.
        writeFile("log/unor.oblak", "1.2. leden\r\n\xff\xfe bytes\r\n");
        writeFile("log/unor.csv", "csv\r\n");
        writeFile("log/unor.txt", "txt\n");
    }

    // gtest builds a new fixture for each test, so the folder is made anew too; the exact entry
    // lists below rely on that.
    ScratchFolder m_folder;
};

} // namespace

TEST(UnreadFilePath, NamesTheFileTheStampAndTheAttempt)
{
    // Without an attempt number the name ends at the stamp; attempt 3 adds "-3".
    EXPECT_EQ(logbook::unreadFilePath("log/unor.oblak", stamp), "zálohy/unor.oblak.nenačteno-2026-12-17-0930");
    EXPECT_EQ(logbook::unreadFilePath("log/prosinec.txt", stamp, 3), "zálohy/prosinec.txt.nenačteno-2026-12-17-0930-3");
}

TEST_F(UnreadMonth, EveryFileIsCopiedWholeAndStaysForTheSaveToReplace)
{
    writeFebruary();
    // January, which a call for month 2 must leave alone and not copy.
    writeFile("log/leden.oblak", "January stays\r\n");

    EXPECT_TRUE(keepUnreadMonth(2, stamp));

    EXPECT_EQ(readFile(utf8Path(keptPath("unor.oblak"))), "1.2. leden\r\n\xff\xfe bytes\r\n");
    EXPECT_EQ(readFile(utf8Path(keptPath("unor.csv"))), "csv\r\n");
    EXPECT_EQ(readFile(utf8Path(keptPath("unor.txt"))), "txt\n");
    // No partial copy is left beside them.
    EXPECT_EQ(folderEntries(utf8Path(folder)).size(), 3u);
    // Still in place, so the file was copied and not renamed.
    EXPECT_EQ(readFile("log/unor.oblak"), "1.2. leden\r\n\xff\xfe bytes\r\n");
    EXPECT_EQ(folderEntries("log"), (std::vector<std::string>{"leden.oblak", "unor.csv", "unor.oblak", "unor.txt"}));
}

TEST_F(UnreadMonth, OnlyTheFilesThereAreKept)
{
    writeFile("log/unor.csv", "csv\r\n");

    EXPECT_TRUE(keepUnreadMonth(2, stamp));

    EXPECT_EQ(folderEntries(utf8Path(folder)), std::vector<std::string>{"unor.csv.nenačteno-2026-12-17-0930"});
    EXPECT_EQ(readFile(utf8Path(keptPath("unor.csv"))), "csv\r\n");
}

TEST_F(UnreadMonth, NoFileMeansNoFolder)
{
    writeFile("log/leden.oblak", "");

    // False tells the caller that nothing was kept. The January file does not count, though log/
    // is not empty.
    EXPECT_FALSE(keepUnreadMonth(2, stamp));

    EXPECT_FALSE(fs::exists(utf8Path(folder)));
    EXPECT_EQ(folderEntries("log"), std::vector<std::string>{"leden.oblak"});
}

TEST_F(UnreadMonth, AnEarlierCopyOfTheSameMinuteIsLeftAndTheNextNameTaken)
{
    writeFebruary();
    fs::create_directory(utf8Path(folder));
    writeFile(utf8Path(keptPath("unor.oblak")), "earlier");
    // The plain name and "-2" are both taken, so the primary's copy lands on "-3". The .csv still
    // gets its plain name: attempts are counted for each file, not for the month.
    writeFile(utf8Path(keptPath("unor.oblak") + "-2"), "earlier 2");

    keepUnreadMonth(2, stamp);

    EXPECT_EQ(readFile(utf8Path(keptPath("unor.oblak"))), "earlier");
    EXPECT_EQ(readFile(utf8Path(keptPath("unor.oblak") + "-2")), "earlier 2");
    EXPECT_EQ(readFile(utf8Path(keptPath("unor.oblak") + "-3")), "1.2. leden\r\n\xff\xfe bytes\r\n");
    EXPECT_EQ(readFile(utf8Path(keptPath("unor.csv"))), "csv\r\n");
}

TEST_F(UnreadMonth, AFolderInPlaceOfTheFileIsKeptWithWhatItHolds)
{
    // A folder cannot be copied as a file's bytes, so it is moved with its contents, and log/ ends
    // up empty.
    fs::create_directory("log/unor.oblak");
    writeFile("log/unor.oblak/inside", "inside\r\n");

    keepUnreadMonth(2, stamp);

    EXPECT_EQ(readFile(utf8Path(keptPath("unor.oblak") + "/inside")), "inside\r\n");
    EXPECT_TRUE(folderEntries("log").empty());
}

TEST_F(UnreadMonth, AFileThatCannotBeKeptPutsBackTheOnesKeptBeforeIt)
{
    // A folder for the primary, which moves, and every name for the .csv taken.
    fs::create_directory("log/unor.oblak");
    writeFile("log/unor.oblak/inside", "inside\r\n");
    writeFile("log/unor.csv", "csv\r\n");
    fs::create_directory(utf8Path(folder));
    writeFile(utf8Path(keptPath("unor.csv")), "taken");
    // The plain name and the suffixes 2 to 1000 make 1000 names, which is where the search for a
    // free one gives up.
    for (int attempt = 2; attempt <= 1000; ++attempt)
        writeFile(utf8Path(keptPath("unor.csv") + "-" + std::to_string(attempt)), "taken");

    // The error names the file in log/ that could not be kept, not one of the taken names.
    EXPECT_EQ(logbookErrorOf([] { keepUnreadMonth(2, stamp); }), "Unable to create file \"log/unor.csv\"");

    EXPECT_EQ(readFile("log/unor.oblak/inside"), "inside\r\n");
    EXPECT_EQ(readFile("log/unor.csv"), "csv\r\n");
    // Just the 1000 files made above: the primary's folder has gone back and no partial copy
    // stays.
    EXPECT_EQ(folderEntries(utf8Path(folder)).size(), 1000u);
    EXPECT_FALSE(fs::exists(utf8Path(keptPath("unor.oblak"))));
}

TEST_F(UnreadMonth, NoFolderForTheCopiesChangesNothing)
{
    writeFebruary();
    writeFile(utf8Path(folder), "a file, not a folder");

    // Here the error names the folder for the copies, since the failure comes before any file of
    // the month is touched.
    EXPECT_EQ(logbookErrorOf([] { keepUnreadMonth(2, stamp); }), "Unable to create file \"zálohy\"");

    EXPECT_EQ(readFile(utf8Path(folder)), "a file, not a folder");
    EXPECT_EQ(readFile("log/unor.oblak"), "1.2. leden\r\n\xff\xfe bytes\r\n");
    EXPECT_EQ(readFile("log/unor.csv"), "csv\r\n");
    EXPECT_EQ(readFile("log/unor.txt"), "txt\n");
}
