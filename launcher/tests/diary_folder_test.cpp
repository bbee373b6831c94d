// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#include "launcher/diary_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

namespace fs = std::filesystem;

namespace {

// Tests the choice and the filling of the diary folder on real files below a temporary folder. The
// fixture writes a small set of templates for each test, and the tests call the launcher's
// functions and compare whole folders as maps of path to bytes, so a missing, extra or changed
// file shows. The fixture only names the home folder: a test makes it, or puts a file in its
// place, before preparing a diary, as the diary folder is made without its parents.
const fs::path blankLogs = u8"prázdné logy";

// Owns a new folder under the system's temporary folder and removes it with all its content when
// the test ends, passed or failed.
class ScratchFolder {
public:
    ScratchFolder()
    {
        std::string pattern = (fs::temp_directory_path() / "diary-folder-test-XXXXXX").native();
        if (::mkdtemp(pattern.data()) == nullptr)
            throw std::runtime_error("mkdtemp failed");
        m_path = pattern;
    }
    ~ScratchFolder() { fs::remove_all(m_path); }
    const fs::path &path() const { return m_path; }

private:
    fs::path m_path;
};

// Replaces what the file held. The stream is a temporary, so the file is closed when the statement
// ends and can be read at once; binary mode keeps CR LF as given.
void writeFile(const fs::path &path, const std::string &bytes) { std::ofstream(path, std::ios::binary) << bytes; }

std::string readFile(const fs::path &path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Every file under a folder, by path relative to it, with its bytes.
std::map<std::string, std::string> tree(const fs::path &folder)
{
    std::map<std::string, std::string> files;
    // Folders get an entry too, so an empty folder left behind makes two trees differ.
    for (const auto &entry : fs::recursive_directory_iterator(folder))
        files[fs::relative(entry.path(), folder).string()] =
            entry.is_regular_file() ? readFile(entry.path()) : "<folder>";
    return files;
}

// Installed templates with a different content in every file, so a copy of
// the wrong file or of part of one shows.
class DiaryFolderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const fs::path &folder : {fs::path("log"), blankLogs}) {
            fs::create_directories(templates / folder);
            // Three months are enough, as the code copies the files it finds and expects no set
            // number. In log, leden.oblak holds "log/leden" and CR LF.
            for (const char *month : {"leden", "unor", "brezen"})
                writeFile(templates / folder / (std::string(month) + ".oblak"), folder.string() + "/" + month + "\r\n");
        }
    }

    // Declared first because the paths below are built from it, and members are initialised in the
    // order of their declaration.
    ScratchFolder scratch;
    const fs::path templates = scratch.path() / "share";
    const fs::path home = scratch.path() / "home";
    const fs::path diary = home / "Oblakan";
};

TEST_F(DiaryFolderTest, FirstStartMakesTheDiaryWithBothFoldersOfMonths)
{
    fs::create_directory(home);
    oblakan::prepareDiaryFolder(diary, templates);
    // Equal trees also show that the temporary folder used for filling log/ is gone.
    EXPECT_EQ(tree(diary), tree(templates));
}

TEST_F(DiaryFolderTest, LaterStartsLeaveLogAsItIsAndOnlyAddMissingBlankMonths)
{
    fs::create_directory(home);
    oblakan::prepareDiaryFolder(diary, templates);
    writeFile(diary / "log" / "leden.oblak", "1.1. 7:00 -3 °C\r\n");
    fs::remove(diary / "log" / "unor.oblak");
    writeFile(diary / blankLogs / "leden.oblak", "changed\r\n");
    fs::remove(diary / blankLogs / "unor.oblak");
    // Taken after the edits, so it holds the changed files and lacks both removed ones. Only the
    // blank month is put back into it: the one removed from log/ must stay missing.
    auto expected = tree(diary);
    expected[(blankLogs / "unor.oblak").string()] = readFile(templates / blankLogs / "unor.oblak");

    oblakan::prepareDiaryFolder(diary, templates);
    EXPECT_EQ(tree(diary), expected);
}

TEST_F(DiaryFolderTest, ADiaryThatCannotBeMadeIsReportedWithItsPath)
{
    writeFile(home, "a file where the home folder should be");
    try {
        oblakan::prepareDiaryFolder(diary, templates);
        FAIL() << "no failure reported";
    } catch (const fs::filesystem_error &failure) {
        // The path is the diary, not the home: making a folder below a file fails with "not a
        // directory" for the path that was asked for.
        EXPECT_EQ(failure.path1(), diary);
        EXPECT_EQ(failure.code(), std::errc::not_a_directory);
    }
}

TEST_F(DiaryFolderTest, ACopyThatFailsLeavesNoLogFolderBehind)
{
    fs::create_directory(home);
    // Reading /proc/self/mem from its start fails, after the months before it have been copied.
    fs::create_symlink("/proc/self/mem", templates / "log" / "zzz.oblak");
    // The link counts as a month file because is_regular_file follows it, and its name sorts after
    // the other three.
    EXPECT_THROW(oblakan::prepareDiaryFolder(diary, templates), fs::filesystem_error);
    // The diary folder itself stays, but empty: log/ is filled before the blank logs, so those
    // were not begun.
    EXPECT_TRUE(tree(diary).empty()) << "left behind: " << tree(diary).begin()->first;

    fs::remove(templates / "log" / "zzz.oblak");
    // With the bad template gone, the same call must succeed, which shows that the failed start
    // does not block a later one.
    oblakan::prepareDiaryFolder(diary, templates);
    EXPECT_EQ(tree(diary), tree(templates));
}

TEST_F(DiaryFolderTest, TheDiaryIsInTheDocumentsFolderWhenThereIsOne)
{
    const fs::path documents = home / "Dokumenty";
    fs::create_directories(documents);
    // Neither place has a diary yet, so the documents folder is preferred.
    EXPECT_EQ(oblakan::chooseDiaryFolder(home, documents.string()), documents / "Oblakan");
    EXPECT_EQ(oblakan::chooseDiaryFolder(home, ""), diary);
    EXPECT_EQ(oblakan::chooseDiaryFolder(home, home.string()), diary) << "xdg-user-dir's answer when none is set";
    EXPECT_EQ(oblakan::chooseDiaryFolder(home, (home / "Documents").string()), diary)
        << "a documents folder that is not there";
    EXPECT_EQ(oblakan::chooseDiaryFolder(home, "Dokumenty"), diary) << "a relative answer";
}

TEST_F(DiaryFolderTest, ADiaryInTheHomeFolderStaysInUseUntilOneIsInTheDocuments)
{
    const fs::path documents = home / "Dokumenty";
    fs::create_directories(documents);
    fs::create_directory(diary);
    // Only the home folder has a diary here. Once both have one, as below, the documents folder
    // wins.
    EXPECT_EQ(oblakan::chooseDiaryFolder(home, documents.string()), diary);
    fs::create_directory(documents / "Oblakan");
    EXPECT_EQ(oblakan::chooseDiaryFolder(home, documents.string()), documents / "Oblakan");
}

} // namespace
