// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#include "logbook/month_log.h"
#include "support/files/file_bytes.h"
#include "support/files/logbook_error_of.h"
#include "support/files/scratch_folder.h"
#include "support/files/test_save.h"

#include <gtest/gtest.h>

#include <string>

#include <windows.h>

namespace {

// Saves a month over files with Windows attributes set and checks both the bytes and the
// attributes afterwards. The save goes through the primary, the .csv and the .txt in that order,
// so the file it stops at decides which ones are new and which are still old.
DWORD attributesOf(const wchar_t *path) { return ::GetFileAttributesW(path); }

// An ASSERT in a helper returns from the helper only; the test that called it runs on, already
// marked as failed.
void addAttributes(const wchar_t *path, DWORD added)
{
    ASSERT_NE(attributesOf(path), INVALID_FILE_ATTRIBUTES);
    // SetFileAttributesW replaces the whole set, so the attributes already there are read and
    // joined in.
    ASSERT_TRUE(::SetFileAttributesW(path, attributesOf(path) | added));
}

} // namespace

TEST(FileAttributes, AReadOnlyCopyStopsTheSaveThereAndStaysReadOnly)
{
    ScratchFolder folder;
    for (const std::string &path : monthFiles(1))
        writeFile(path, "old\r\n");
    addAttributes(L"log\\leden.csv", FILE_ATTRIBUTE_READONLY);
    EXPECT_EQ(logbookErrorOf([] { logbook::saveMonth(1, lineListOf({"new"}), testSave); }),
              "Unable to create file \"log/leden.csv\"");
    // The primary was replaced before the failure and is not rolled back; the .txt was never
    // reached.
    EXPECT_EQ(readFile("log/leden.oblak"), "new\r\n");
    EXPECT_EQ(readFile("log/leden.csv"), "old\r\n");
    EXPECT_EQ(readFile("log/leden.txt"), "old\r\n");
    EXPECT_TRUE(attributesOf(L"log\\leden.csv") & FILE_ATTRIBUTE_READONLY);
    // No temporary file of the stopped save is left.
    EXPECT_EQ(folderEntries("log"), (std::vector<std::string>{"leden.csv", "leden.oblak", "leden.txt"}));
    // Taken off again, the file saves as the others do.
    ASSERT_TRUE(::SetFileAttributesW(L"log\\leden.csv", FILE_ATTRIBUTE_NORMAL));
    logbook::saveMonth(1, lineListOf({"new"}), testSave);
    EXPECT_EQ(readFile("log/leden.csv"), "new\r\n");
}

TEST(FileAttributes, ASaveKeepsTheFilesAttributes)
{
    ScratchFolder folder;
    for (const std::string &path : monthFiles(1))
        writeFile(path, "old\r\n");
    addAttributes(L"log\\leden.txt", FILE_ATTRIBUTE_HIDDEN);
    logbook::saveMonth(1, lineListOf({"new"}), testSave);
    EXPECT_EQ(readFile("log/leden.txt"), "new\r\n");
    EXPECT_TRUE(attributesOf(L"log\\leden.txt") & FILE_ATTRIBUTE_HIDDEN);
    // Hidden stays with the one file that had it and does not spread to the others.
    EXPECT_FALSE(attributesOf(L"log\\leden.oblak") & FILE_ATTRIBUTE_HIDDEN);
}
