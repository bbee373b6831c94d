// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

// Exports written whole to the file the user chose.
#include "logbook/export_file.h"
#include "support/files/file_bytes.h"
#include "support/files/logbook_error_of.h"
#include "support/files/scratch_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

TEST(ExportFile, WritesANewFileAndReplacesAnOldOneWhole)
{
    // The test runs inside a folder of its own that starts with an empty log/, which is why
    // relative paths do and why "log" is listed below.
    ScratchFolder folder;
    const std::string path = "oblakan-přehled.csv";

    logbook::saveExport(path, "a;b\r\n");
    EXPECT_EQ(readFile(utf8Path(path)), "a;b\r\n");
    // Shorter than the first content, so bytes left over from the old file would show.
    logbook::saveExport(path, "c\r\n");
    EXPECT_EQ(readFile(utf8Path(path)), "c\r\n");
    // Nothing beside it, and the diary untouched.
    EXPECT_EQ(folderEntries("."), (std::vector<std::string>{"log", path}));
    EXPECT_TRUE(folderEntries("log").empty());
}

TEST(ExportFile, AFileThatCannotBeWrittenIsNamed)
{
    ScratchFolder folder;
    // A folder already has the name, so no file can take it.
    fs::create_directory("report.pdf");

    EXPECT_EQ(logbookErrorOf([] { logbook::saveExport("report.pdf", "%PDF"); }),
              "Unable to create file \"report.pdf\"");
    // A folder missing from the path gives the same message and is not created.
    EXPECT_EQ(logbookErrorOf([] { logbook::saveExport("missing/report.pdf", "%PDF"); }),
              "Unable to create file \"missing/report.pdf\"");
}
