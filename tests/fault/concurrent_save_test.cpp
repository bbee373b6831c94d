// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#include "logbook/month_log.h"
#include "support/files/file_bytes.h"
#include "support/files/month_versions.h"
#include "support/files/scratch_folder.h"
#include "support/processes/saver_process.h"
#include "support/processes/shim_environment.h"

#include "logbook/logbook_error.h"
#include "support/files/test_save.h"

#include <gtest/gtest.h>

#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int savesPerWriter = 40;
// Enough for saves to meet many times over: before a save kept and replaced
// under one hold, two such writers lost a dozen states.
constexpr int taggedSavesPerWriter = 200;

// Output that ends early leaves the remaining counts at -1, so an empty report fails the checks
// for zero instead of passing them.
struct SaveReport {
    int saved = -1;
    int locked = -1;
    int other = -1;
    std::string otherMessages;
};

// Reads by position: the words between the numbers are dropped unchecked, so the order here must
// match what the saver prints.
SaveReport parseSaveReport(const std::string &text)
{
    SaveReport report;
    std::istringstream in(text);
    std::string savedWord, lockedWord, otherWord;
    in >> savedWord >> report.saved >> lockedWord >> report.locked >> otherWord >> report.other;
    // With NUL as the delimiter, getline takes all remaining text across its line breaks, so
    // several messages stay together.
    std::getline(in >> std::ws, report.otherMessages, '\0');
    return report;
}

struct LoadReport {
    int whole = -1;
    int locked = -1;
    int torn = -1;
    int wholeCopies = -1;
    int tornCopies = -1;
    int other = -1;
    std::string otherMessages;
};

LoadReport parseLoadReport(const std::string &text)
{
    LoadReport report;
    std::istringstream in(text);
    std::string word;
    in >> word >> report.whole >> word >> report.locked >> word >> report.torn >> word >> report.wholeCopies >> word
        >> report.tornCopies >> word >> report.other;
    std::getline(in >> std::ws, report.otherMessages, '\0');
    return report;
}

} // namespace

TEST(ConcurrentSaves, NoLoadOrFileIsEverTorn)
{
    ScratchFolder folder;
    logbook::saveMonth(1, monthVersion('A'), testSave);
    const std::string count = std::to_string(savesPerWriter);
    SaverProcess reader({"loads"});
    SaverProcess first({"saves", "A", count});
    SaverProcess second({"saves", "B", count});
    for (SaverProcess *process : {&reader, &first, &second})
        process->send('g');

    const SaveReport firstReport = parseSaveReport(first.finish());
    const SaveReport secondReport = parseSaveReport(second.finish());
    reader.closeInput();
    const LoadReport loads = parseLoadReport(reader.finish());
    EXPECT_TRUE(first.exitedCleanly());
    EXPECT_TRUE(second.exitedCleanly());
    EXPECT_TRUE(reader.exitedCleanly());

    std::cout << "writer A: " << firstReport.saved << " saved, " << firstReport.locked << " locked out\n"
              << "writer B: " << secondReport.saved << " saved, " << secondReport.locked << " locked out\n"
              << "reader: " << loads.whole << " whole loads, " << loads.locked << " locked out\n";
    for (const SaveReport &report : {firstReport, secondReport}) {
        EXPECT_EQ(report.saved, savesPerWriter);
        // Meeting the other's lock is the only way a save may fail here.
        EXPECT_EQ(report.other, 0) << report.otherMessages;
    }
    EXPECT_EQ(loads.torn, 0);
    EXPECT_EQ(loads.tornCopies, 0);
    EXPECT_GT(loads.wholeCopies, 0);
    EXPECT_EQ(loads.other, 0) << loads.otherMessages;
    EXPECT_GT(loads.whole, 0);

    EXPECT_EQ(folderEntries("log"), (std::vector<std::string>{"leden.csv", "leden.oblak", "leden.txt"}));
    for (const std::string &path : monthFiles(1))
        EXPECT_NE(versionOf(readFile(path)), '?') << path;
}

// Two copies of the program saving one month hundreds of times at once: the
// state every save replaced is in log/ or zálohy/ afterwards.
TEST(ConcurrentSaves, EveryStateASaveReplacedIsKept)
{
    ScratchFolder folder;
    logbook::saveMonth(1, monthVersion('A'), testSave);
    const std::string count = std::to_string(taggedSavesPerWriter);
    SaverProcess first({"tagged", "A", count});
    SaverProcess second({"tagged", "B", count});
    for (SaverProcess *process : {&first, &second})
        process->send('g');
    const SaveReport firstReport = parseSaveReport(first.finish());
    const SaveReport secondReport = parseSaveReport(second.finish());
    EXPECT_TRUE(first.exitedCleanly());
    EXPECT_TRUE(second.exitedCleanly());
    std::cout << "writer A: " << firstReport.saved << " saved, " << firstReport.locked << " locked out\n"
              << "writer B: " << secondReport.saved << " saved, " << secondReport.locked << " locked out\n";
    for (const SaveReport &report : {firstReport, secondReport}) {
        EXPECT_EQ(report.saved, taggedSavesPerWriter);
        EXPECT_EQ(report.other, 0) << report.otherMessages;
    }

    // Each save's own line is its last.
    std::set<std::string> found;
    const auto addLastLine = [&found](const std::filesystem::path &path) {
        const logbook::LineList lines = logbook::LineList::fromFileBytes(readFile(path));
        if (!lines.empty())
            found.emplace(lines[lines.size() - 1]);
    };
    addLastLine("log/leden.oblak");
    const std::filesystem::path kept = utf8Path("zálohy");
    for (const std::string &name : folderEntries(kept)) {
        if (name.starts_with("leden.oblak."))
            addLastLine(kept / name);
    }
    std::vector<std::string> lost;
    for (const char *tag : {"A", "B"}) {
        for (int number = 0; number < taggedSavesPerWriter; ++number) {
            if (!found.contains(tag + std::to_string(number)))
                lost.push_back(tag + std::to_string(number));
        }
    }
    EXPECT_TRUE(lost.empty()) << lost.size() << " of " << 2 * taggedSavesPerWriter
                              << " saved states are neither in log/ nor in zálohy/, the first " << lost.front();
}

#ifndef _WIN32
// Another save renames its finished file over the path after our open and
// before our lock: the file we hold is no longer the month's, and a save
// through it would undo the other one. On Windows a file that is held open
// can be neither renamed over nor removed.
TEST(ConcurrentSaves, AFileReplacedBeforeTheLockIsRefused)
{
    ScratchFolder folder;
    logbook::saveMonth(1, monthVersion('A'), testSave);
    writeFile("log/leden.oblak.replacement", versionBytes('B'));

    SaverProcess saver({"save", "A"}, shimEnvironment({"OBLAKAN_REPLACE_BEFORE_LOCK=log/leden.oblak"}));
    EXPECT_EQ(saver.finish(), logbook::unableToCreate("log/leden.oblak"));
    EXPECT_TRUE(saver.exitedCleanly());

    EXPECT_EQ(versionOf(readFile("log/leden.oblak")), 'B');
    EXPECT_EQ(versionOf(readFile("log/leden.csv")), 'A');
    EXPECT_EQ(versionOf(readFile("log/leden.txt")), 'A');
    EXPECT_EQ(folderEntries("log"), (std::vector<std::string>{"leden.csv", "leden.oblak", "leden.txt"}));
}
#endif
