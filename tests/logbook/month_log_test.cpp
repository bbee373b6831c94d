// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#include "logbook/month_log.h"
#include "support/files/file_bytes.h"
#include "support/files/logbook_error_of.h"
#include "support/files/scratch_folder.h"
#include "support/files/test_save.h"
#include "support/processes/lock_holder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

using logbook::LineList;
using logbook::loadMonth;
using logbook::saveMonth;
using namespace std::string_literals;

namespace {

// Saves and loads months in a scratch folder and compares the bytes of a month's three files. A
// save writes the .oblak file first, then .csv, then .txt, and stops with an error at the first
// one it cannot replace; files before that one keep their new content and files after it their
// old. A load reads the .oblak file alone. Most tests put known old bytes in place, save or load,
// then check the three files, and some also list the folder to catch leftover temporaries.
const std::vector<std::string> januaryFiles{"leden.csv", "leden.oblak", "leden.txt"};

// The paths used here are relative to the scratch folder, which has to exist before a test touches
// log/. GoogleTest makes a new fixture object for each test, so no files carry over from one test
// to the next.
class MonthLog : public ::testing::Test {
protected:
    void writeJanuary(const std::string &bytes)
    {
        for (const std::string &path : monthFiles(1))
            writeFile(path, bytes);
    }
    void expectJanuary(const std::string &primary, const std::string &csv, const std::string &txt)
    {
        EXPECT_EQ(readFile("log/leden.oblak"), primary);
        EXPECT_EQ(readFile("log/leden.csv"), csv);
        EXPECT_EQ(readFile("log/leden.txt"), txt);
    }

    ScratchFolder m_folder;
};

} // namespace

TEST_F(MonthLog, SaveWritesTheSameBytesToAllThreeFiles)
{
    saveMonth(1,
              lineListOf({"15.1.     8:00         -3\xC2\xB0"
                          "C",
                          "", "16.1. druhý"}),
              testSave);
    const std::string expected = "15.1.     8:00         -3\xC2\xB0"
                                 "C\r\n\r\n16.1. druhý\r\n";
    expectJanuary(expected, expected, expected);
    // Nothing but the month's own files, no temporary left behind.
    EXPECT_EQ(folderEntries("log"), januaryFiles);
}

TEST_F(MonthLog, EachMonthSavesToItsOwnFiles)
{
    const char *stems[] = {"leden",    "unor",  "brezen", "duben", "kveten",   "cerven",
                           "cervenec", "srpen", "zari",   "rijen", "listopad", "prosinec"};
    for (int month = 1; month <= 12; ++month) {
        const std::string stem = stems[month - 1];
        SCOPED_TRACE(stem);
        // The folder is emptied for each month because the listing below expects exactly three
        // names; without this, February would find January's files as well.
        std::filesystem::remove_all("log");
        std::filesystem::create_directory("log");
        saveMonth(month, lineListOf({stem}), testSave);
        EXPECT_EQ(folderEntries("log"), (std::vector<std::string>{stem + ".csv", stem + ".oblak", stem + ".txt"}));
        for (const std::string &path : monthFiles(month))
            EXPECT_EQ(readFile(path), stem + "\r\n");
        EXPECT_EQ(linesOf(loadMonth(month)), std::vector<std::string>{stem});
    }
}

TEST_F(MonthLog, SaveReplacesLongerOldContentWhole)
{
    // The old content is 10,019 bytes and the new one 5, so writing over the start of a file
    // without cutting off the rest would show up here.
    writeJanuary(std::string(10000, 'o') + "\r\nold second line\r\n");
    saveMonth(1, lineListOf({"new"}), testSave);
    expectJanuary("new\r\n", "new\r\n", "new\r\n");
}

TEST_F(MonthLog, AnEmptyListGivesThreeZeroByteFiles)
{
    writeJanuary("old\r\n");
    // Saving nothing still has to leave the files in place with zero bytes: a missing primary
    // makes a load fail, while an empty one loads as an empty list.
    saveMonth(1, LineList(), testSave);
    expectJanuary("", "", "");
    EXPECT_TRUE(loadMonth(1).empty());
}

TEST_F(MonthLog, BytesThatAreNotUtf8SurviveSaveAndLoad)
{
    const std::vector<std::string> lines{"\xFF\xFE", "a\0b"s, "\xC3\x28 \x80", "\0"s,
                                         "\xEF\xBB\xBF"
                                         "bom"};
    saveMonth(1, lineListOf(lines), testSave);
    const std::string expected = "\xFF\xFE\r\na\0b\r\n\xC3\x28 \x80\r\n\0\r\n\xEF\xBB\xBF"
                                 "bom\r\n"s;
    expectJanuary(expected, expected, expected);
    // A second round through load and save must give the same bytes again, so nothing is
    // converted, dropped or added on either way.
    const LineList loaded = loadMonth(1);
    EXPECT_EQ(linesOf(loaded), lines);
    saveMonth(1, loaded, testSave);
    expectJanuary(expected, expected, expected);
}

TEST_F(MonthLog, OnlyThePrimaryFileIsRead)
{
    writeFile("log/leden.oblak", "primary\r\n");
    writeFile("log/leden.csv", "csv\r\n");
    writeFile("log/leden.txt", "txt\r\n");
    EXPECT_EQ(linesOf(loadMonth(1)), std::vector<std::string>{"primary"});
    std::filesystem::remove("log/leden.csv");
    std::filesystem::remove("log/leden.txt");
    EXPECT_EQ(linesOf(loadMonth(1)), std::vector<std::string>{"primary"});
}

TEST_F(MonthLog, LoadOfAMissingPrimaryFileFails)
{
    writeFile("log/leden.csv", "a copy is not enough\r\n");
    EXPECT_EQ(logbookErrorOf([] { loadMonth(1); }), "Unable to open file \"log/leden.oblak\"");
    EXPECT_EQ(logbookErrorOf([] { loadMonth(12); }), "Unable to open file \"log/prosinec.oblak\"");
}

TEST_F(MonthLog, LoadOfAPrimaryThatIsAFolderFails)
{
    // On POSIX a folder can be opened for reading without an error, so a successful open is not
    // enough to tell that the path is a file.
    std::filesystem::create_directory("log/leden.oblak");
    EXPECT_EQ(logbookErrorOf([] { loadMonth(1); }), "Unable to open file \"log/leden.oblak\"");
}

// Uses TEST and not the fixture, whose scratch folder comes with log/. The empty listing at the
// end shows that the failed save made neither the folder nor a stray file.
TEST(MonthLogWithoutLogFolder, LoadAndSaveFailAndNoFolderIsCreated)
{
    ScratchFolder folder(ScratchFolder::Log::Omit);
    EXPECT_EQ(logbookErrorOf([] { loadMonth(1); }), "Unable to open file \"log/leden.oblak\"");
    EXPECT_EQ(logbookErrorOf([] { saveMonth(1, lineListOf({"a"}), testSave); }),
              "Unable to create file \"log/leden.oblak\"");
    EXPECT_EQ(folderEntries("."), std::vector<std::string>{});
}

TEST_F(MonthLog, AnExclusiveLockOnThePrimaryStopsLoadAndSave)
{
    writeJanuary("old\r\n");
    LockHolder other("log/leden.oblak", LockMode::Exclusive);
    // If the lock were not held, load and save would succeed and the checks below would fail for
    // the wrong reason, so the test ends here.
    ASSERT_TRUE(other.holding());
    EXPECT_EQ(logbookErrorOf([] { loadMonth(1); }), "Unable to open file \"log/leden.oblak\"");
    EXPECT_EQ(logbookErrorOf([] { saveMonth(1, lineListOf({"new"}), testSave); }),
              "Unable to create file \"log/leden.oblak\"");
    // The files after the failing one are not written either.
    expectJanuary("old\r\n", "old\r\n", "old\r\n");
}

TEST_F(MonthLog, ASharedLockOnThePrimaryLetsLoadWorkButNotSave)
{
    writeJanuary("one\r\ntwo\r\n");
    LockHolder reader("log/leden.oblak", LockMode::Shared);
    ASSERT_TRUE(reader.holding());
    EXPECT_EQ(linesOf(loadMonth(1)), (std::vector<std::string>{"one", "two"}));
    EXPECT_EQ(logbookErrorOf([] { saveMonth(1, lineListOf({"new"}), testSave); }),
              "Unable to create file \"log/leden.oblak\"");
    expectJanuary("one\r\ntwo\r\n", "one\r\ntwo\r\n", "one\r\ntwo\r\n");
}

TEST_F(MonthLog, ALockOnTheCsvCopyInAnyModeStopsTheSaveThere)
{
    for (LockMode mode : {LockMode::Shared, LockMode::Exclusive}) {
        SCOPED_TRACE(mode == LockMode::Shared ? "shared" : "exclusive");
        // The round before left new in the primary, so the old bytes have to be put back before
        // the next lock mode is tried.
        writeJanuary("old\r\n");
        LockHolder spreadsheet("log/leden.csv", mode);
        ASSERT_TRUE(spreadsheet.holding());
        EXPECT_EQ(logbookErrorOf([] { saveMonth(1, lineListOf({"new"}), testSave); }),
                  "Unable to create file \"log/leden.csv\"");
        // The primary was replaced before the save reached the locked copy, and it is not rolled
        // back. The .txt file comes after the failing one and is never reached.
        expectJanuary("new\r\n", "old\r\n", "old\r\n");
        EXPECT_EQ(folderEntries("log"), januaryFiles);
    }
}

TEST_F(MonthLog, ALockOnTheTxtCopyStopsOnlyTheLastFile)
{
    writeJanuary("old\r\n");
    LockHolder other("log/leden.txt", LockMode::Exclusive);
    ASSERT_TRUE(other.holding());
    EXPECT_EQ(logbookErrorOf([] { saveMonth(1, lineListOf({"new"}), testSave); }),
              "Unable to create file \"log/leden.txt\"");
    expectJanuary("new\r\n", "new\r\n", "old\r\n");
}

TEST_F(MonthLog, SaveCreatesMissingFilesInTheLogFolder)
{
    saveMonth(1, lineListOf({"first"}), testSave);
    expectJanuary("first\r\n", "first\r\n", "first\r\n");
    std::filesystem::remove("log/leden.txt");
    saveMonth(1, lineListOf({"second"}), testSave);
    expectJanuary("second\r\n", "second\r\n", "second\r\n");
}

TEST_F(MonthLog, ACopyLeftByAKilledSaveIsReplacedByTheNextSave)
{
    // A save killed between naming its finished copy and renaming it leaves
    // one of these; on Windows the finished copy has a name of its own.
    std::vector<std::string> leftovers{"log/.leden.csv.saving"};
#ifdef _WIN32
    leftovers.push_back("log/.leden.csv.saved");
#endif
    for (const std::string &leftover : leftovers) {
        SCOPED_TRACE(leftover);
        // Starting again from old bytes matters where there are two leftovers, since the first
        // round has already saved new.
        writeJanuary("old\r\n");
        writeFile(leftover, "killed\r\n");
        saveMonth(1, lineListOf({"new"}), testSave);
        expectJanuary("new\r\n", "new\r\n", "new\r\n");
        // The listing must not contain the leftover any more: the save has to use up or remove a
        // file already standing under that name.
        EXPECT_EQ(folderEntries("log"), januaryFiles);
    }
}
