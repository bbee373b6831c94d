// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

// Every state of a month's files that a save replaces, kept whole in
// zálohy/ first, on every system: what is kept, what is not kept twice, and
// what a save that cannot keep a state or fails part way leaves.
#include "logbook/kept_states.h"
#include "logbook/month_log.h"
#include "support/files/file_bytes.h"
#include "support/files/logbook_error_of.h"
#include "support/files/scratch_folder.h"
#include "support/files/test_save.h"
#include "support/processes/lock_holder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using logbook::saveMonth;
using Files = std::map<std::string, std::string>;

namespace {

// Relative, as the "log/" paths are, so both folders lie side by side in the test's scratch
// folder. The name is not ASCII, so paths built from it go through utf8Path rather than straight
// into fs::path, which would read the bytes in the system's own encoding on Windows.
const std::string folder = "zálohy";

// A state's name in zálohy/ under the test's stamp.
std::string kept(const std::string &name, int attempt = 1)
{
    // Cuts the folder and its slash, counted in bytes (the á takes two in UTF-8), so that the
    // result matches the keys of filesUnder(). The second attempt for leden.oblak gives
    // "leden.oblak.2026-12-18-0830UTC-2".
    return logbook::keptStatePath("log/" + name, testStamp, attempt).substr(folder.size() + 1);
}

// The whole folder with its bytes, so a state too many fails a test just as a missing one does. A
// folder that is not there compares equal to an empty one, which is why some tests also ask
// whether it exists.
Files keptStates() { return filesUnder(utf8Path(folder)); }

void writeJanuary(const std::string &bytes)
{
    // The order of monthFiles() matters to the tests that index it or block one file: the .oblak
    // primary comes first, then .csv, then .txt.
    for (const std::string &path : monthFiles(1))
        writeFile(path, bytes);
}

Files januaryHolding(const std::string &bytes)
{
    return {{"leden.csv", bytes}, {"leden.oblak", bytes}, {"leden.txt", bytes}};
}

std::string saveOf(const std::vector<std::string> &lines)
{
    // Gives the error's text, or "(no error)". Every save made here carries the same stamp, as if
    // all fell within one minute, so a second state of the same file has to take the next attempt
    // number.
    return logbookErrorOf([&lines] { saveMonth(1, lineListOf(lines), testSave); });
}

} // namespace

TEST(KeptStatePath, NamesTheFileTheStampAndTheAttempt)
{
    // The first attempt adds no number; later ones end in "-2", "-3" and so on. The log folder is
    // dropped from the name.
    EXPECT_EQ(logbook::keptStatePath("log/leden.oblak", "2026-12-18-0930"), "zálohy/leden.oblak.2026-12-18-0930");
    EXPECT_EQ(logbook::keptStatePath("log/prosinec.txt", "2026-12-18-0930", 3),
              "zálohy/prosinec.txt.2026-12-18-0930-3");
}

TEST(KeptStateStamp, IsTheMinuteInUtcSoThatTheRepeatedHourSortsToo)
{
    using namespace std::chrono;
    // 25 October 2026 ends summer time in Prague: 2:30 is seen twice, at
    // 0:30 and 1:30 UTC.
    const sys_seconds firstHalfPastTwo = sys_days(2026y / October / 25) + 30min + 59s;
    // The 59 seconds are cut off, not rounded up to 0031.
    EXPECT_EQ(logbook::keptStateStamp(firstHalfPastTwo), "2026-10-25-0030UTC");
    EXPECT_EQ(logbook::keptStateStamp(firstHalfPastTwo + 1h), "2026-10-25-0130UTC");
    EXPECT_EQ(logbook::keptStateStamp(sys_days(2026y / December / 31) + 23h + 59min), "2026-12-31-2359UTC");
}

TEST(KeptStatesOf, ListsAMonthsStatesNewestFirstWithTheirTimes)
{
    ScratchFolder scratch;
    fs::create_directory(utf8Path(folder));
    // The names that must be passed over each break one rule: another month, no stamp, a stamp
    // without its minute, attempt 0, letters after the stamp, a prefix, or a longer extension.
    for (const char *name :
         {"leden.oblak.2026-12-18-0930", // before the stamps were in UTC
          "leden.oblak.2026-12-18-0830UTC", "leden.oblak.2026-12-18-0830UTC-2", "leden.txt.2026-12-18-0830UTC-2",
          "leden.csv.2026-12-18-0830UTC", "leden.oblak.2026-12-19-0700UTC",
          // Not January's states.
          "unor.oblak.2026-12-19-0800UTC", "leden.oblak", "leden.oblak.2026-12-19", "leden.oblak.2026-12-19-0700UTC-0",
          "leden.oblak.2026-12-19-0700UTCx", ".kopie-leden.oblak", "leden.oblakx.2026-12-19-0700UTC"})
        writeFile(utf8Path(folder + "/" + name), "x\r\n");

    std::vector<std::string> listed;
    for (const logbook::KeptState &state : logbook::keptStatesOf(1))
        listed.push_back(state.path + (state.kept.utc ? " UTC " : " local ") + std::to_string(state.kept.day) + "."
                         + std::to_string(state.kept.hour) + ":" + std::to_string(state.kept.minute) + " #"
                         + std::to_string(state.attempt));
    // Newest time first, then the higher attempt, then the primary before its copies. The local
    // 9:30 stands after the UTC 8:30 of the same day, so comparing the digits of the names alone
    // would give the wrong order.
    EXPECT_EQ(listed,
              (std::vector<std::string>{
                  "zálohy/leden.oblak.2026-12-19-0700UTC UTC 19.7:0 #1",
                  "zálohy/leden.oblak.2026-12-18-0830UTC-2 UTC 18.8:30 #2",
                  "zálohy/leden.txt.2026-12-18-0830UTC-2 UTC 18.8:30 #2",
                  "zálohy/leden.oblak.2026-12-18-0830UTC UTC 18.8:30 #1",
                  "zálohy/leden.csv.2026-12-18-0830UTC UTC 18.8:30 #1",
                  "zálohy/leden.oblak.2026-12-18-0930 local 18.9:30 #1",
              }));
    // Index 2 is leden.txt's second attempt in the list above.
    EXPECT_EQ(logbook::keptStatesOf(1)[2].file, logbook::FileKind::Txt);
    EXPECT_EQ(linesOf(logbook::loadKeptState(logbook::keptStatesOf(1).front())), std::vector<std::string>{"x"});
}

TEST(KeptStates, EachSaveKeepsWhatItReplacesAndNothingTwice)
{
    struct Case {
        const char *name;
        Files log;       // before the saves
        Files keptFirst; // in zálohy/ before the saves
        // Each inner list is the full content of one save, not an addition to the one before.
        std::vector<std::vector<std::string>> saves;
        Files keptAfter;
    };
    // What a save of the lines "a" and "b" writes, byte for byte.
    const std::string ab = "a\r\nb\r\n";
    // In the first case the save of "a" replaces "a, b", which is kept once since all three files
    // are alike. The save of "a, c" then replaces "a", finds the first name taken and keeps it as
    // -2; the third save changes no bytes and keeps nothing. In the third case the primary's name
    // takes end 1 and the .csv's takes end 2, so both new states end in -3, even though the .csv
    // itself equals the primary and is not kept.
    const Case cases[] = {
        {"delete, save, add, save, save unchanged",
         januaryHolding(ab),
         {},
         {{"a"}, {"a", "c"}, {"a", "c"}},
         {{kept("leden.oblak"), ab}, {kept("leden.oblak", 2), "a\r\n"}}},
        {"a save of what the files hold keeps nothing", januaryHolding(ab), {}, {{"a", "b"}}, {}},
        {"the states of one save end alike, the first end free for all its files",
         {{"leden.oblak", ab}, {"leden.csv", ab}, {"leden.txt", "x\r\n"}},
         {{kept("leden.oblak"), "earlier"}, {kept("leden.csv", 2), "earlier"}},
         {{"c"}},
         {{kept("leden.oblak"), "earlier"},
          {kept("leden.csv", 2), "earlier"},
          {kept("leden.oblak", 3), ab},
          {kept("leden.txt", 3), "x\r\n"}}},
        {"a hand-edited .txt is kept beside the primary",
         {{"leden.oblak", ab}, {"leden.csv", ab}, {"leden.txt", ab + "rukou\r\n"}},
         {},
         {{"c"}},
         {{kept("leden.oblak"), ab}, {kept("leden.txt"), ab + "rukou\r\n"}}},
        {"copies that differ from the primary but not from each other are kept once",
         {{"leden.oblak", ab}, {"leden.csv", "x\r\n"}, {"leden.txt", "x\r\n"}},
         {},
         {{"c"}},
         {{kept("leden.oblak"), ab}, {kept("leden.csv"), "x\r\n"}}},
        {"a copy that holds the new lines already is not kept",
         {{"leden.oblak", ab}, {"leden.csv", "c\r\n"}, {"leden.txt", ab}},
         {},
         {{"c"}},
         {{kept("leden.oblak"), ab}}},
        {"names taken go on to the next",
         januaryHolding(ab),
         {{kept("leden.oblak"), "earlier"}, {kept("leden.oblak", 2), "earlier 2"}},
         {{"c"}},
         {{kept("leden.oblak"), "earlier"}, {kept("leden.oblak", 2), "earlier 2"}, {kept("leden.oblak", 3), ab}}},
        {"a state kept by a save killed before it replaced anything is not kept again",
         januaryHolding(ab),
         {{"leden.oblak.2026-12-17-2359", "older"}, {kept("leden.oblak"), ab}},
         {{"c"}},
         {{"leden.oblak.2026-12-17-2359", "older"}, {kept("leden.oblak"), ab}}},
        {"an older state equal to the file does not stand in for the newest",
         januaryHolding(ab),
         {{"leden.oblak.2026-12-17-2359", ab}, {"leden.oblak.2026-12-18-0800", "newer"}},
         {{"c"}},
         {{"leden.oblak.2026-12-17-2359", ab}, {"leden.oblak.2026-12-18-0800", "newer"}, {kept("leden.oblak"), ab}}},
        {"a new month's first save keeps nothing", {}, {}, {{"a"}}, {}},
        {"a month's first save with only the primary keeps it",
         {{"leden.oblak", ab}},
         {},
         {{"c"}},
         {{kept("leden.oblak"), ab}}},
        {"an empty file holds nothing to keep", januaryHolding(""), {}, {{"a"}}, {}},
        {"bytes that are not UTF-8 are kept as they were",
         januaryHolding("\xFF\xFE\r\n\xC3\x28\n"),
         {},
         {{"a"}},
         {{kept("leden.oblak"), "\xFF\xFE\r\n\xC3\x28\n"}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ScratchFolder scratch;
        for (const auto &[name, bytes] : c.log)
            writeFile("log/" + name, bytes);
        // Made only for cases that start with states, so that the check for the folder below shows
        // whether a save made it.
        if (!c.keptFirst.empty())
            fs::create_directory(utf8Path(folder));
        for (const auto &[name, bytes] : c.keptFirst)
            writeFile(utf8Path(folder + "/" + name), bytes);

        // The next save builds on what this one left, so a failure ends the test here instead of
        // piling up misleading ones.
        for (const std::vector<std::string> &lines : c.saves)
            ASSERT_EQ(saveOf(lines), "(no error)");

        EXPECT_EQ(keptStates(), c.keptAfter);
        EXPECT_EQ(fs::exists(utf8Path(folder)), !c.keptAfter.empty());
        // However the three files differed before, the last save leaves them alike.
        EXPECT_EQ(filesUnder("log"), januaryHolding(lineListOf(c.saves.back()).fileBytes()));
    }
}

TEST(KeptStates, AStateThatCannotBeKeptChangesNothingUntilItCan)
{
    ScratchFolder scratch;
    writeJanuary("old\r\n");
    // A plain file under the folder's name makes it impossible to create the folder, on any
    // system.
    writeFile(utf8Path(folder), "a file where the folder goes");

    // The error names the state that could not be kept, not the month file, which is still
    // untouched.
    EXPECT_EQ(saveOf({"new"}), logbook::unableToCreate("zálohy/" + kept("leden.oblak")));
    EXPECT_EQ(filesUnder("log"), januaryHolding("old\r\n"));
    EXPECT_EQ(readFile(utf8Path(folder)), "a file where the folder goes");

    fs::remove(utf8Path(folder));
    EXPECT_EQ(saveOf({"new"}), "(no error)");
    // The state has its first name, without a number: the failed try used none up.
    EXPECT_EQ(keptStates(), (Files{{kept("leden.oblak"), "old\r\n"}}));
    EXPECT_EQ(filesUnder("log"), januaryHolding("new\r\n"));
}

TEST(KeptStates, ASaveThatFailsAtACopyKeepsThePrimarysStateOnceHoweverOftenItIsTried)
{
    ScratchFolder scratch;
    writeJanuary("old\r\n");
    {
        // Stands for a program that has the .csv open. The primary comes before it and is
        // replaced; the save then stops here and never reaches the .txt.
        LockHolder spreadsheet("log/leden.csv", LockMode::Shared);
        ASSERT_TRUE(spreadsheet.holding());
        // Only the first try replaces "old" in the primary. In the later ones the primary holds
        // "new" already, so there is nothing more of it to keep.
        for (int attempt = 0; attempt < 3; ++attempt)
            EXPECT_EQ(saveOf({"new"}), "Unable to create file \"log/leden.csv\"");
        EXPECT_EQ(filesUnder("log"),
                  (Files{{"leden.oblak", "new\r\n"}, {"leden.csv", "old\r\n"}, {"leden.txt", "old\r\n"}}));
    }
    EXPECT_EQ(saveOf({"new"}), "(no error)");

    // The last save replaces "old" in the .csv and .txt too, but those bytes are already kept
    // under the primary's name.
    EXPECT_EQ(keptStates(), (Files{{kept("leden.oblak"), "old\r\n"}}));
    EXPECT_EQ(filesUnder("log"), januaryHolding("new\r\n"));
}

TEST(KeptStates, TheStateOfAFileAFailedSaveLeftInPlaceIsGivenBack)
{
    ScratchFolder scratch;
    writeFile("log/leden.oblak", "old\r\n");
    writeFile("log/leden.csv", "old\r\n");
    // Differs from the primary, so it needs a state of its own, unlike the .csv.
    writeFile("log/leden.txt", "rukou\r\n");
    {
        LockHolder other("log/leden.txt", LockMode::Shared);
        ASSERT_TRUE(other.holding());
        EXPECT_EQ(saveOf({"new"}), "Unable to create file \"log/leden.txt\"");
        // The .txt was not replaced, so its state must not stay behind; the primary's stays, as
        // that file did change.
        EXPECT_EQ(keptStates(), (Files{{kept("leden.oblak"), "old\r\n"}}));
    }
    // The .txt's first name is free again, but the primary's state holds end 1, and an end must be
    // free for all the month's files. Hence the -2.
    EXPECT_EQ(saveOf({"new"}), "(no error)");

    // Kept by the second save of the minute.
    EXPECT_EQ(keptStates(), (Files{{kept("leden.oblak"), "old\r\n"}, {kept("leden.txt", 2), "rukou\r\n"}}));
}

TEST(KeptStates, ASaveThatReplacesNothingLeavesNoFolder)
{
    ScratchFolder scratch;
    writeJanuary("old\r\n");
    // The primary is the first file to be replaced, so a lock on it stops the save before anything
    // has changed.
    LockHolder other("log/leden.oblak", LockMode::Exclusive);
    ASSERT_TRUE(other.holding());

    EXPECT_EQ(saveOf({"new"}), "Unable to create file \"log/leden.oblak\"");

    EXPECT_FALSE(fs::exists(utf8Path(folder)));
    EXPECT_EQ(filesUnder("log"), januaryHolding("old\r\n"));
}

// The copies are compared with the primary once, as it is held; one written
// in place before its own hold is compared again and kept.
TEST(KeptStates, ACopyWrittenInPlaceAfterThePrimaryWasSavedIsKept)
{
    ScratchFolder scratch;
    writeJanuary("old\r\n");
    // The file system's clock moves on from the copies' last change, so that
    // a write now shows in their change time (it goes a tick at a time).
    const std::uint64_t written = logbook::file_access::look(monthFiles(1)[1]).changed;
    while (logbook::file_access::look("tick").changed <= written)
        writeFile("tick", "x");
    fs::remove("tick");
    const logbook::LineList lines = lineListOf({"new"});
    // Holds a reference to lines, which therefore has to outlive both the states and the replacing
    // below.
    const logbook::file_access::ByteSource content = [&lines](const logbook::LineList::ByteSink &sink) {
        return lines.writeFileBytes(sink);
    };
    const std::vector<std::string> files = monthFiles(1);
    logbook::KeptStates states(files, {content, lines.fileSize()}, testStamp, false);
    {
        // The steps of a save made by hand, so that the test can write between them. The state is
        // kept while the file is held and before it is replaced; afterwards the old bytes would be
        // gone.
        logbook::file_access::HeldFile primary(files[0]);
        states.keep(files[0], primary);
        primary.replace(content);
    }
    // By hand, the same length; the file stays the same file.
    writeFile(files[1], "odd\r\n");
    // "odd" and "old" are equally long, so size cannot tell them apart. The .csv is compared again
    // and kept, while the untouched .txt still equals the primary's state and is not.
    for (const std::string &copy : {files[1], files[2]}) {
        logbook::file_access::HeldFile held(copy);
        states.keep(copy, held);
        held.replace(content);
    }

    EXPECT_EQ(keptStates(), (Files{{kept("leden.oblak"), "old\r\n"}, {kept("leden.csv"), "odd\r\n"}}));
}

TEST(KeptStates, AMonthFileWithAnotherNameIsKeptAsACopy)
{
    ScratchFolder scratch;
    writeJanuary("old\r\n");
    // Linked by its user elsewhere, where an editor writes it in place.
    fs::create_hard_link("log/leden.oblak", "jinde.oblak");

    ASSERT_EQ(saveOf({"new"}), "(no error)");
    // Were the kept state only another name of this file, the edit would show up in zálohy/ as
    // well.
    writeFile("jinde.oblak", "edited elsewhere\r\n");

    EXPECT_EQ(keptStates(), (Files{{kept("leden.oblak"), "old\r\n"}}));
    EXPECT_EQ(filesUnder("log"), januaryHolding("new\r\n"));
}

// A save killed between keeping a state and replacing the file leaves the
// two one file: its states A and B kept, the month file C also kept under the
// newest name. A copy of A by hand over the month file, as the guide tells,
// writes the file in place, and must not reach the kept C.
TEST(KeptStates, AStateLeftAsASecondNameOfTheMonthFileGetsAFileOfItsOwnAtTheNextLoadOrSave)
{
    const char *const statesBefore[] = {"leden.oblak.2026-12-18-0700UTC", "leden.oblak.2026-12-18-0800UTC"};
    for (const bool saved : {false, true}) {
        SCOPED_TRACE(saved ? "saved" : "loaded");
        ScratchFolder scratch;
        writeJanuary("C\r\n");
        fs::create_directory(utf8Path(folder));
        writeFile(utf8Path(folder + "/" + statesBefore[0]), "A\r\n");
        writeFile(utf8Path(folder + "/" + statesBefore[1]), "B\r\n");
        // Both names now lead to one file, so a write in place through either would change what
        // the other shows.
        fs::create_hard_link("log/leden.oblak", utf8Path(folder + "/" + kept("leden.oblak")));

        if (saved)
            ASSERT_EQ(saveOf({"D"}), "(no error)");
        else
            EXPECT_EQ(linesOf(logbook::loadMonth(1)), std::vector<std::string>{"C"});
        // After a load this writes over C, after a save over D. In both cases the kept C must stay
        // as it is, and neither way may keep it a second time.
        writeFile("log/leden.oblak", "A\r\n");

        EXPECT_EQ(keptStates(),
                  (Files{{statesBefore[0], "A\r\n"}, {statesBefore[1], "B\r\n"}, {kept("leden.oblak"), "C\r\n"}}));
        EXPECT_EQ(readFile("log/leden.oblak"), "A\r\n");
    }
}

// The month's files failed to load: what stands in the way is kept aside.
class UnreadMonth : public ::testing::Test {
protected:
    static std::string saveFebruary()
    {
        // The true marks the month as one whose files could not be read.
        return logbookErrorOf([] { saveMonth(2, lineListOf({"new"}), {testStamp, true}); });
    }

    ScratchFolder m_scratch;
};

TEST_F(UnreadMonth, AFolderInPlaceOfThePrimaryIsMovedAsideWithWhatItHolds)
{
    fs::create_directory("log/unor.oblak");
    writeFile(utf8Path("log/unor.oblak/uvnitř"), "inside\r\n");
    writeFile("log/unor.csv", "csv\r\n");
    writeFile("log/unor.txt", "csv\r\n");

    EXPECT_EQ(saveFebruary(), "(no error)");

    // The folder moves as a whole under the state's name. The .csv and .txt are alike, so one
    // state serves both.
    EXPECT_EQ(keptStates(), (Files{{kept("unor.oblak") + "/uvnitř", "inside\r\n"}, {kept("unor.csv"), "csv\r\n"}}));
    EXPECT_EQ(filesUnder("log"), (Files{{"unor.csv", "new\r\n"}, {"unor.oblak", "new\r\n"}, {"unor.txt", "new\r\n"}}));
}

TEST_F(UnreadMonth, ASaveWithNoNameLeftInItsMinuteChangesNothing)
{
    // A folder for the primary, which would move, and every name of the
    // minute taken by the .csv: the states of one save share their names'
    // end, and none is left.
    fs::create_directory("log/unor.oblak");
    writeFile("log/unor.oblak/inside", "inside\r\n");
    writeFile("log/unor.csv", "csv\r\n");
    fs::create_directory(utf8Path(folder));
    // Attempt 1 has no number in its name, so it is written apart from the loop, which fills 2 to
    // 1000.
    writeFile(utf8Path(folder + "/" + kept("unor.csv")), "taken");
    for (int attempt = 2; attempt <= 1000; ++attempt)
        writeFile(utf8Path(folder + "/" + kept("unor.csv", attempt)), "taken");

    EXPECT_EQ(saveFebruary(), "Unable to create file \"log/unor.oblak\"");

    // The folder is back or never left: running out of names must be found before anything is
    // moved for good.
    EXPECT_EQ(filesUnder("log"), (Files{{"unor.csv", "csv\r\n"}, {"unor.oblak/inside", "inside\r\n"}}));
    EXPECT_EQ(keptStates().size(), 1000u);
}

TEST_F(UnreadMonth, FilesThatComeBackAfterAFailedSaveAreKeptOnce)
{
    // A log folder on a stick that dropped out.
    fs::remove("log");
    // With no log folder there is nothing to keep, and the failed save leaves no empty zálohy/
    // either.
    EXPECT_EQ(saveFebruary(), "Unable to create file \"log/unor.oblak\"");
    EXPECT_FALSE(fs::exists(utf8Path(folder)));

    // Back with its files, and the .txt held: the save fails part way, twice.
    fs::create_directory("log");
    for (const char *name : {"log/unor.oblak", "log/unor.csv", "log/unor.txt"})
        writeFile(name, "nikdo nečetl\r\n");
    {
        LockHolder other("log/unor.txt", LockMode::Shared);
        ASSERT_TRUE(other.holding());
        EXPECT_EQ(saveFebruary(), "Unable to create file \"log/unor.txt\"");
        EXPECT_EQ(saveFebruary(), "Unable to create file \"log/unor.txt\"");
    }
    EXPECT_EQ(saveFebruary(), "(no error)");

    // All three files held the same bytes, so the three saves together leave one state, under the
    // primary's name.
    EXPECT_EQ(keptStates(), (Files{{kept("unor.oblak"), "nikdo nečetl\r\n"}}));
    EXPECT_EQ(filesUnder("log"), (Files{{"unor.csv", "new\r\n"}, {"unor.oblak", "new\r\n"}, {"unor.txt", "new\r\n"}}));
}
