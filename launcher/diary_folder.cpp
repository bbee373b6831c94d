// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#include "launcher/diary_folder.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <system_error>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace oblakan {
namespace {

const fs::path logName = u8"log";
const fs::path blankLogsName = u8"prázdné logy";

[[noreturn]] void fail(const char *what, const fs::path &path, int error)
{
    throw fs::filesystem_error(what, path, std::error_code(error, std::generic_category()));
}

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : m_fd(fd) {}
    FileDescriptor(const FileDescriptor &) = delete;
    FileDescriptor &operator=(const FileDescriptor &) = delete;
    ~FileDescriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    int get() const { return m_fd; }
    int release() { return std::exchange(m_fd, -1); }

private:
    int m_fd;
};

bool isFolder(const fs::path &path)
{
    std::error_code error;
    return fs::is_directory(path, error);
}

// A folder that is there already, even behind a symbolic link, is fine.
void makeFolder(const fs::path &folder)
{
    if (::mkdir(folder.c_str(), 0777) == 0)
        return;
    const int error = errno;
    if (error == EEXIST && isFolder(folder))
        return;
    fail("cannot create the folder", folder, error == EEXIST ? ENOTDIR : error);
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
        fail("cannot read the month files", folder, error.value());
    if (names.empty())
        fail("no month files in", folder, ENOENT);
    std::sort(names.begin(), names.end());
    return names;
}

// Opens the target with O_EXCL, so a file that exists is never written to.
void copyToNewFile(const fs::path &source, const fs::path &target)
{
    const FileDescriptor in(::open(source.c_str(), O_RDONLY | O_CLOEXEC));
    if (in.get() < 0)
        fail("cannot read", source, errno);
    FileDescriptor out(::open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    if (out.get() < 0) {
        if (errno == EEXIST)
            return;
        fail("cannot create", target, errno);
    }
    // What was made is taken away again, so that a later start makes it whole.
    const auto abandon = [&](const char *what, const fs::path &path, int error) {
        ::unlink(target.c_str());
        fail(what, path, error);
    };
    char buffer[8192];
    for (;;) {
        const ssize_t got = ::read(in.get(), buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            abandon("cannot read", source, errno);
        if (got == 0)
            break;
        for (ssize_t done = 0; done < got;) {
            const ssize_t put = ::write(out.get(), buffer + done, static_cast<size_t>(got - done));
            if (put < 0 && errno == EINTR)
                continue;
            if (put < 0)
                abandon("cannot write", target, errno);
            done += put;
        }
    }
    if (::close(out.release()) != 0)
        abandon("cannot write", target, errno);
}

mode_t currentUmask()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

// log/ is filled under a temporary name and then renamed: a start cut short
// must not leave a log/ with months missing, as later starts leave log/ alone.
void makeLogFolder(const fs::path &diary, const fs::path &templates)
{
    const fs::path log = diary / logName;
    struct stat status {};
    if (::lstat(log.c_str(), &status) == 0)
        return;
    if (errno != ENOENT)
        fail("cannot look at", log, errno);

    const std::vector<fs::path> months = monthFiles(templates / logName);
    std::string pattern = (diary / u8".log-XXXXXX").native();
    if (::mkdtemp(pattern.data()) == nullptr)
        fail("cannot create a folder in", diary, errno);
    const fs::path partial = pattern;
    try {
        // mkdtemp makes the folder private; log/ gets the mode any new folder gets.
        if (::chmod(partial.c_str(), 0777 & ~currentUmask()) != 0)
            fail("cannot set the mode of", partial, errno);
        for (const fs::path &month : months)
            copyToNewFile(templates / logName / month, partial / month);
        if (::renameat2(AT_FDCWD, partial.c_str(), AT_FDCWD, log.c_str(), RENAME_NOREPLACE) == 0)
            return;
        int error = errno;
        // Without RENAME_NOREPLACE in the file system, rename still refuses a log/ that is not empty.
        if (error == EINVAL)
            error = ::rename(partial.c_str(), log.c_str()) == 0 ? 0 : errno;
        if (error != 0 && error != EEXIST && error != ENOTEMPTY)
            fail("cannot create the folder", log, error);
        // Another start made log/ in the meantime: that one stays.
        if (error != 0) {
            std::error_code ignored;
            fs::remove_all(partial, ignored);
        }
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
    makeFolder(blankLogs);
    for (const fs::path &month : months)
        copyToNewFile(templates / blankLogsName / month, blankLogs / month);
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
    makeFolder(diary);
    makeLogFolder(diary, templates);
    fillBlankLogsFolder(diary, templates);
}

} // namespace oblakan
