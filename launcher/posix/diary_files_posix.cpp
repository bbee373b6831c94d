// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#include "launcher/diary_files.h"

#include "platform/posix/unique_fd.h"

#include <cerrno>
#include <string>
#include <system_error>

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace oblakan::diary_files {
namespace {

// Sets up diary folders and files with POSIX calls, and turns a failed call's errno into a
// filesystem_error that names the path. The makers try the operation first and read from errno
// whether the name was taken, which leaves no gap between a check and the act. A scratch folder is
// made inside the folder where the finished one will stand, can be filled by the copy function and
// is then renamed into place. As errno is overwritten by later calls, it is saved or passed on
// before any cleanup.
[[noreturn]] void fail(const char *what, const fs::path &path, int error)
{
    throw fs::filesystem_error(what, path, std::error_code(error, std::generic_category()));
}

// The mask can only be read by setting it, so it is set to 0 and put back at once. It belongs to
// the whole process, not to one thread.
mode_t currentUmask()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

} // namespace

void makeFolder(const fs::path &folder)
{
    if (::mkdir(folder.c_str(), 0777) == 0)
        return;
    // Saved here because is_directory below may change errno.
    const int error = errno;
    std::error_code ignored;
    if (error == EEXIST && fs::is_directory(folder, ignored))
        return;
    // EEXIST at this point means that something other than a folder has the name, which ENOTDIR
    // tells better.
    fail("cannot create the folder", folder, error == EEXIST ? ENOTDIR : error);
}

// Opens the target with O_EXCL, so a file that exists is never written to.
void copyToNewFile(const fs::path &source, const fs::path &target)
{
    const platform::UniqueFd in(::open(source.c_str(), O_RDONLY | O_CLOEXEC));
    if (!in)
        fail("cannot read", source, errno);
    platform::UniqueFd out(::open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    if (!out) {
        if (errno == EEXIST)
            return;
        fail("cannot create", target, errno);
    }
    // Reached only after O_EXCL has made the target, so the file removed is this call's own. The
    // error comes in by value, so unlink cannot change it, and fail throws, so no caller goes on
    // after it.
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
        // A write may take fewer bytes than asked: of 8192 read, 5000 may go first and the other
        // 3192 in the next round.
        for (ssize_t done = 0; done < got;) {
            const ssize_t put = ::write(out.get(), buffer + done, static_cast<size_t>(got - done));
            if (put < 0 && errno == EINTR)
                continue;
            if (put < 0)
                abandon("cannot write", target, errno);
            done += put;
        }
    }
    // Some file systems report a failed write only at close, so the copy counts as whole only
    // after this.
    if (!out.close())
        abandon("cannot write", target, errno);
}

bool somethingIsAt(const fs::path &path)
{
    struct stat status {};
    if (::lstat(path.c_str(), &status) == 0)
        return true;
    // Only ENOENT means that nothing is there; after other errors the answer is unknown, so they
    // throw.
    if (errno != ENOENT)
        fail("cannot look at", path, errno);
    return false;
}

fs::path makeScratchFolder(const fs::path &parent)
{
    // mkdtemp writes the chosen name over the X's, so it needs a string of its own that it can
    // change.
    std::string pattern = (parent / u8".log-XXXXXX").native();
    if (::mkdtemp(pattern.data()) == nullptr)
        fail("cannot create a folder in", parent, errno);
    // mkdtemp makes the folder private; it gets the mode any new folder gets.
    if (::chmod(pattern.c_str(), 0777 & ~currentUmask()) != 0) {
        const int error = errno;
        ::rmdir(pattern.c_str());
        fail("cannot set the mode of", pattern, error);
    }
    return pattern;
}

bool renameUnlessTaken(const fs::path &from, const fs::path &to)
{
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    int error = errno;
    // Without RENAME_NOREPLACE in the file system, rename still refuses a folder that is not empty.
    if (error == EINVAL)
        error = ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
    if (error == 0)
        return true;
    // A folder that is not empty may be refused by rename with either of these codes.
    if (error == EEXIST || error == ENOTEMPTY)
        return false;
    fail("cannot create the folder", to, error);
}

} // namespace oblakan::diary_files
