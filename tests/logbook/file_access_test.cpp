// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#include "logbook/file_access.h"
#include "support/files/file_bytes.h"
#include "support/files/logbook_error_of.h"
#include "support/files/scratch_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace fs = std::filesystem;
using logbook::file_access::ByteSink;
using logbook::file_access::HeldFile;
using logbook::file_access::readShared;

namespace {

// The temporary HeldFile lives until the return statement ends, so the hold spans the whole of
// replace() and is gone before the caller's next line. That is why the tests can read the file
// straight afterwards.
std::string replaceFile(const std::string &path, const logbook::file_access::ByteSource &content)
{
    return HeldFile(path).replace(content);
}

std::string readSharedBytes(const std::string &path)
{
    // The string is built from the pointer and the size, so a zero byte in the content would not
    // cut it short, and the copy outlives the buffer that `bytes` owns.
    const logbook::file_access::FileBytes bytes = readShared(path);
    return std::string(bytes.data.get(), bytes.size);
}

// Gives `pieces` one by one, then stops.
logbook::file_access::ByteSource sourceOf(std::vector<std::string> pieces)
{
    // The pieces are captured by value because the returned source runs after sourceOf has ended
    // and its parameter is gone.
    return [pieces](const ByteSink &sink) {
        for (const std::string &piece : pieces) {
            // A refusal from the sink ends the source at once and goes back as false, so the
            // pieces after it are not offered.
            if (!sink(piece))
                return false;
        }
        return true;
    };
}

} // namespace

TEST(FileAccess, ReplaceWritesEveryPieceAndReadGivesThemBack)
{
    ScratchFolder folder;
    // The old content is made of a letter that the new content lacks, so any leftover would show
    // in the comparison. The new content is 8 + 70000 + 2 = 70010 bytes, as the í takes two.
    writeFile("log/leden.oblak", std::string(5000, 'o'));
    replaceFile("log/leden.oblak", sourceOf({"první\r\n", std::string(70000, 'x'), "\r\n"}));
    const std::string expected = "první\r\n" + std::string(70000, 'x') + "\r\n";
    EXPECT_EQ(readFile("log/leden.oblak"), expected);
    EXPECT_EQ(readSharedBytes("log/leden.oblak"), expected);
    // Expecting exactly one name also catches a helper file left beside the target.
    EXPECT_EQ(folderEntries("log"), std::vector<std::string>{"leden.oblak"});
}

TEST(FileAccess, ASourceThatStopsHalfwayLeavesTheOldContentWhole)
{
    ScratchFolder folder;
    writeFile("log/leden.oblak", "old first\r\nold second\r\n");
    // As a save stops when the disk fills after its first piece.
    const auto stopsHalfway = [](const ByteSink &sink) {
        // The sink must take this piece, so that the failure comes after new bytes were handed
        // over and not before the save began.
        EXPECT_TRUE(sink("new first\r\n"));
        return false;
    };
    EXPECT_EQ(logbookErrorOf([&] { replaceFile("log/leden.oblak", stopsHalfway); }), "Stream write error");
    EXPECT_EQ(readFile("log/leden.oblak"), "old first\r\nold second\r\n");
    EXPECT_EQ(folderEntries("log"), std::vector<std::string>{"leden.oblak"});
}

TEST(FileAccess, AFailedSaveOfANewFileLeavesNoFileBehind)
{
    ScratchFolder folder;
    const auto fails = [](const ByteSink &sink) {
        EXPECT_TRUE(sink("new\r\n"));
        return false;
    };
    EXPECT_EQ(logbookErrorOf([&] { replaceFile("log/leden.oblak", fails); }), "Stream write error");
    // Holding a missing path puts a file there, so a failed save has to take it away again.
    EXPECT_EQ(folderEntries("log"), std::vector<std::string>{});
}

TEST(FileAccess, WhileASaveRunsNoReaderAndNoOtherSaveGetsIn)
{
    ScratchFolder folder;
    writeFile("log/leden.oblak", "old\r\n");
    std::string readerSaw;
    std::string otherSaveSaw;
    // This source runs inside replace(), while the outer hold is still in force, so both attempts
    // meet a save in progress without a second thread. logbookErrorOf turns their errors into
    // text, which lets the outer save go on to its end.
    const auto content = [&](const ByteSink &sink) {
        readerSaw = logbookErrorOf([] { readShared("log/leden.oblak"); });
        otherSaveSaw = logbookErrorOf([] { replaceFile("log/leden.oblak", sourceOf({"other\r\n"})); });
        return sink("new\r\n");
    };
    replaceFile("log/leden.oblak", content);
    EXPECT_EQ(readerSaw, "Unable to open file \"log/leden.oblak\"");
    EXPECT_EQ(otherSaveSaw, "Unable to create file \"log/leden.oblak\"");
    EXPECT_EQ(readFile("log/leden.oblak"), "new\r\n");
    // Once it is done, both get in again.
    replaceFile("log/leden.oblak", sourceOf({"later\r\n"}));
    EXPECT_EQ(readSharedBytes("log/leden.oblak"), "later\r\n");
}

TEST(FileAccess, AFileHeldForASaveKeepsOtherSavesAndReadersOutButNotACopy)
{
    ScratchFolder folder;
    writeFile("log/leden.oblak", "old\r\n");
    // The second name lies outside "log", so the listing of that folder at the end still shows one
    // entry.
    fs::create_hard_link("log/leden.oblak", utf8Path("druhý název"));
    {
        HeldFile held("log/leden.oblak");
        EXPECT_EQ(held.entry().kind, logbook::file_access::Entry::Kind::File);
        EXPECT_EQ(held.entry().size, 5u);
        EXPECT_EQ(held.entry().links, 2u);
        // Both names lead to one file, so looking it up by the other name must give the same id.
        EXPECT_EQ(held.entry().id, logbook::file_access::look("druhý název").id);
        EXPECT_EQ(logbookErrorOf([] { HeldFile other("log/leden.oblak"); }),
                  "Unable to create file \"log/leden.oblak\"");
        EXPECT_EQ(logbookErrorOf([] { readShared("log/leden.oblak"); }), "Unable to open file \"log/leden.oblak\"");
        // What keeps its state reads it meanwhile.
        logbook::file_access::FileReader reader("log/leden.oblak");
        // The buffer is larger than the 5 bytes of "old\r\n", so the count returned by read()
        // comes from the file's length and not from the buffer's.
        char bytes[8] = {};
        ASSERT_TRUE(reader.opened());
        EXPECT_EQ(reader.read(bytes, sizeof bytes), 5);
        EXPECT_EQ(std::string(bytes, 5), "old\r\n");
    }
    // The hold ended with its block and replace() was not called, so the old content must be
    // unchanged and readable again.
    EXPECT_EQ(readSharedBytes("log/leden.oblak"), "old\r\n");
    EXPECT_EQ(folderEntries("log"), std::vector<std::string>{"leden.oblak"});
}

TEST(FileAccess, AFileMadeByAHoldIsGoneUnlessReplaced)
{
    ScratchFolder folder;
    {
        HeldFile held("log/leden.oblak");
        // entry() tells what was at the path before the hold, hence Missing, although the next
        // check finds a file there.
        EXPECT_EQ(held.entry().kind, logbook::file_access::Entry::Kind::Missing);
        EXPECT_TRUE(fs::exists("log/leden.oblak"));
    }
    EXPECT_EQ(folderEntries("log"), std::vector<std::string>{});
}

TEST(FileAccess, AFolderIsNeitherReadNorReplaced)
{
    ScratchFolder folder;
    fs::create_directory("log/leden.oblak");
    EXPECT_EQ(logbookErrorOf([] { readShared("log/leden.oblak"); }), "Unable to open file \"log/leden.oblak\"");
    EXPECT_EQ(logbookErrorOf([] { replaceFile("log/leden.oblak", sourceOf({"new\r\n"})); }),
              "Unable to create file \"log/leden.oblak\"");
    // The refused save must not have removed the folder or put a file in its place.
    EXPECT_TRUE(fs::is_directory("log/leden.oblak"));
}

TEST(FileAccess, AMissingFolderIsNotCreated)
{
    ScratchFolder folder;
    EXPECT_EQ(logbookErrorOf([] { replaceFile("chybí/leden.oblak", sourceOf({"new\r\n"})); }),
              "Unable to create file \"chybí/leden.oblak\"");
    EXPECT_EQ(logbookErrorOf([] { readShared("chybí/leden.oblak"); }), "Unable to open file \"chybí/leden.oblak\"");
    // "log" comes with the scratch folder; a "chybí" beside it would mean that the save or the
    // read had created its parent.
    EXPECT_EQ(folderEntries("."), std::vector<std::string>{"log"});
}

// The paths are UTF-8; a layer that took them in another encoding would make
// and read some other folder than the Czech one.
TEST(FileAccess, ACzechPathIsThePathTheFileLandsIn)
{
    ScratchFolder folder;
    const fs::path czech(u8"prázdné logy");
    // The folder is made and later listed through std::filesystem and not through the layer under
    // test, so a wrong encoding used for both reading and writing there cannot cancel itself out.
    fs::create_directory(czech);
    writeFile(czech / u8"únor.oblak", "starý\r\n");
    EXPECT_EQ(readSharedBytes("prázdné logy/únor.oblak"), "starý\r\n");
    replaceFile("prázdné logy/únor.oblak", sourceOf({"nový\r\n"}));
    EXPECT_EQ(readFile(czech / u8"únor.oblak"), "nový\r\n");
    std::vector<fs::path> entries;
    for (const fs::directory_entry &entry : fs::directory_iterator(czech))
        entries.push_back(entry.path().filename());
    // A save that landed under a garbled name in this folder would show up as a second entry.
    EXPECT_EQ(entries, std::vector<fs::path>{fs::path(u8"únor.oblak")});
}
