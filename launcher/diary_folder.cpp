// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#include "launcher/diary_folder.h"

#include "launcher/diary_files.h"

#include <algorithm>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace oblakan {
namespace {

const fs::path logName = u8"log";
const fs::path blankLogsName = u8"prázdné logy";

[[noreturn]] void fail(const char *what, const fs::path &path, std::errc error)
{
    throw fs::filesystem_error(what, path, std::make_error_code(error));
}

bool isFolder(const fs::path &path)
{
    std::error_code error;
    return fs::is_directory(path, error);
}

// The month files of one templates folder, by name.
std::vector<fs::path> monthFiles(const fs::path &folder)
{
    std::vector<fs::path> names;
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        if (entry->is_regular_file())
            names.push_back(entry->path().filename());
    }
    if (error)
        throw fs::filesystem_error("cannot read the month files", folder, error);
    if (names.empty())
        fail("no month files in", folder, std::errc::no_such_file_or_directory);
    std::sort(names.begin(), names.end());
    return names;
}

// log/ is filled under a temporary name and then renamed: a start cut short
// must not leave a log/ with months missing, as later starts leave log/ alone.
void makeLogFolder(const fs::path &diary, const fs::path &templates)
{
    const fs::path log = diary / logName;
    if (diary_files::somethingIsAt(log))
        return;

    const std::vector<fs::path> months = monthFiles(templates / logName);
    const fs::path partial = diary_files::makeScratchFolder(diary);
    try {
        for (const fs::path &month : months)
            diary_files::copyToNewFile(templates / logName / month, partial / month);
        if (diary_files::renameUnlessTaken(partial, log))
            return;
        // Another start made log/ in the meantime: that one stays.
        std::error_code ignored;
        fs::remove_all(partial, ignored);
    } catch (...) {
        std::error_code ignored;
        fs::remove_all(partial, ignored);
        throw;
    }
}

void fillBlankLogsFolder(const fs::path &diary, const fs::path &templates)
{
    const std::vector<fs::path> months = monthFiles(templates / blankLogsName);
    const fs::path blankLogs = diary / blankLogsName;
    diary_files::makeFolder(blankLogs);
    for (const fs::path &month : months)
        diary_files::copyToNewFile(templates / blankLogsName / month, blankLogs / month);
}

} // namespace

fs::path chooseDiaryFolder(const fs::path &home, const std::string &documentsAnswer)
{
    const fs::path inHome = home / u8"Oblakan";
    // xdg-user-dir answers with the home folder itself when no documents
    // folder is set, which comes to the same.
    const fs::path documents = documentsAnswer;
    if (documents.empty() || !documents.is_absolute() || !isFolder(documents))
        return inHome;
    std::error_code error;
    const fs::path inDocuments = documents / u8"Oblakan";
    if (!fs::exists(inDocuments, error) && fs::exists(inHome, error))
        return inHome;
    return inDocuments;
}

void prepareDiaryFolder(const fs::path &diary, const fs::path &templates)
{
    diary_files::makeFolder(diary);
    makeLogFolder(diary, templates);
    fillBlankLogsFolder(diary, templates);
}

} // namespace oblakan
