// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

// The states a save replaces, kept where Windows has its say: a kept state is
// a second name of the replaced file, and a file another program holds open
// is left as it is, for the save to fail on.
#include "logbook/kept_states.h"
#include "logbook/month_log.h"
#include "platform/windows/unique_handle.h"
#include "support/files/february_files.h"
#include "support/files/file_bytes.h"
#include "support/files/logbook_error_of.h"
#include "support/files/scratch_folder.h"
#include "support/files/test_save.h"
#include "support/processes/lock_holder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

#include <windows.h>

namespace fs = std::filesystem;
using Files = std::map<std::string, std::string>;

namespace {

std::string kept(const std::string &name) { return logbook::keptStatePath("log/" + name, testStamp); }

// Saves February as the single line "new" and gives the error's text, or "(no error)" when the
// save went through.
std::string save(bool monthUnread)
{
    return logbookErrorOf([monthUnread] { logbook::saveMonth(2, lineListOf({"new"}), {testStamp, monthUnread}); });
}

// The volume and the file's index on it, which all its names share.
std::uint64_t identityOf(const fs::path &path)
{
    // Access 0 is enough to ask for a file's attributes, and sharing everything keeps this look
    // from getting in the way of others. OPEN_EXISTING makes a missing file fail instead of
    // creating it.
    const platform::UniqueHandle file(::CreateFileW(
        path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING, 0, nullptr));
    BY_HANDLE_FILE_INFORMATION info{};
    // EXPECT, since a fatal assertion cannot stand in a function that returns a value; if the call
    // fails, the zeroed info still gives a defined result.
    EXPECT_TRUE(file && ::GetFileInformationByHandle(file.get(), &info)) << path;
    // Meant for comparing only: the serial number is folded over the index's high bits.
    return (static_cast<std::uint64_t>(info.nFileIndexHigh) << 32 | info.nFileIndexLow)
        ^ (static_cast<std::uint64_t>(info.dwVolumeSerialNumber) << 40);
}

class KeptStatesOnWindows : public ::testing::Test {
protected:
    void SetUp() override { writeFebruary(); }
    void expectFebruaryAsItWas() { EXPECT_EQ(filesUnder("log"), februaryFiles()); }

    ScratchFolder m_folder;
};

} // namespace

TEST_F(KeptStatesOnWindows, AKeptStateIsASecondNameOfTheReplacedFile)
{
    const std::uint64_t before = identityOf("log/unor.oblak");

    EXPECT_EQ(save(false), "(no error)");

    // A copy would have the same bytes but an index of its own.
    EXPECT_EQ(identityOf(utf8Path(kept("unor.oblak"))), before);
    // The save put a new file under the old name; writing into the old one would have changed the
    // kept state too.
    EXPECT_NE(identityOf("log/unor.oblak"), before);
    EXPECT_EQ(readFile(utf8Path(kept("unor.oblak"))), "primary\r\n");
}

TEST_F(KeptStatesOnWindows, AnUnreadFileHeldWithNoSharingChangesNothing)
{
    {
        LockHolder other("log/unor.oblak", LockMode::Alone);
        // Without the lock the save would not be stopped, and the checks below would say nothing
        // about a held file.
        ASSERT_TRUE(other.holding());
        EXPECT_EQ(save(true), "Unable to create file \"log/unor.oblak\"");
    }
    // Checked after the holder's scope has ended, as the files could not all be read while one is
    // held with no sharing.
    expectFebruaryAsItWas();
    EXPECT_FALSE(fs::exists(utf8Path("zálohy")));
}

TEST_F(KeptStatesOnWindows, ACopyHeldWithNoSharingStopsTheSaveThereWithThePrimarysStateKept)
{
    {
        LockHolder spreadsheet("log/unor.csv", LockMode::Alone);
        ASSERT_TRUE(spreadsheet.holding());
        EXPECT_EQ(save(false), "Unable to create file \"log/unor.csv\"");
    }
    // The save goes through the primary, the .csv and then the .txt: the first is new, and the
    // .txt after the failure is untouched.
    EXPECT_EQ(filesUnder("log"), (Files{{"unor.csv", "csv\r\n"}, {"unor.oblak", "new\r\n"}, {"unor.txt", "txt\r\n"}}));
    EXPECT_EQ(filesUnder(utf8Path("zálohy")), (Files{{"unor.oblak.2026-12-18-0830UTC", "primary\r\n"}}));
}

TEST_F(KeptStatesOnWindows, AnUnreadFileHeldWithNoSharingStopsTheSaveThereWithTheStatesBeforeItKept)
{
    fs::remove("log/unor.oblak");
    // A folder now stands where the primary should be. It is kept whole, with the file inside it,
    // and a new file takes its name.
    fs::create_directory("log/unor.oblak");
    writeFile("log/unor.oblak/inside", "inside\r\n");
    {
        LockHolder other("log/unor.txt", LockMode::Alone);
        ASSERT_TRUE(other.holding());
        EXPECT_EQ(save(true), "Unable to create file \"log/unor.txt\"");
    }
    EXPECT_EQ(filesUnder("log"), (Files{{"unor.csv", "new\r\n"}, {"unor.oblak", "new\r\n"}, {"unor.txt", "txt\r\n"}}));
    EXPECT_EQ(
        filesUnder(utf8Path("zálohy")),
        (Files{{"unor.csv.2026-12-18-0830UTC", "csv\r\n"}, {"unor.oblak.2026-12-18-0830UTC/inside", "inside\r\n"}}));
}
