// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

// Preloaded into the month saver to make the disk look full. With
// OBLAKAN_DISK_FULL_AT=<n>, a write to a regular file stops at byte n of that
// file and the next fails with ENOSPC. With OBLAKAN_FAILING_FSYNC=<k>, the k-th
// fsync of a regular file fails with ENOSPC, as it can where space is only
// claimed on flush (network and thin-provisioned disks).
//
// Slow disks: with OBLAKAN_SLOW_WRITES=<t>, a write to a regular file writes
// at most 16 KiB and waits t microseconds first, so that the writing of one
// file takes long enough for a kill to land inside it.
//
// Folders: with OBLAKAN_FOLDER_FSYNC_ERRNO=<e>, every fsync of a folder fails
// with errno e, as on file systems that cannot sync one; with
// OBLAKAN_FOLDER_FSYNC_FAILING=<name> too, only that of the folder <name>. With
// OBLAKAN_FOLDER_SYNC_LOG=<file>, every fsync of a folder appends a line
// "<folder>, file syncs before: <k>" to <file>, so a test sees that it happened.
//
// Saves: with OBLAKAN_NO_TMPFILE=1, unnamed temporary files (O_TMPFILE) are
// refused as on file systems without them. With OBLAKAN_NO_HARD_LINKS=1, so
// are they and every hard link (EPERM), as on FAT and exFAT. With OBLAKAN_REPLACE_BEFORE_LOCK=
// <path>, the first exclusive lock taken first renames <path>.replacement over
// <path>, as another save finishing between our open and our lock would.

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

template<typename Function>
Function *nextDefinition(const char *name)
{
    return reinterpret_cast<Function *>(::dlsym(RTLD_NEXT, name));
}

ssize_t realWrite(int fd, const void *bytes, size_t count)
{
    static auto *const next = nextDefinition<ssize_t(int, const void *, size_t)>("write");
    return next(fd, bytes, count);
}

bool hasType(int fd, mode_t type)
{
    struct stat info {};
    return ::fstat(fd, &info) == 0 && (info.st_mode & S_IFMT) == type;
}

long long settingOr(const char *name, long long fallback)
{
    const char *value = std::getenv(name);
    return value ? std::atoll(value) : fallback;
}

bool noHardLinks() { return settingOr("OBLAKAN_NO_HARD_LINKS", 0) != 0; }

std::string pathOf(int fd)
{
    char path[PATH_MAX];
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    const ssize_t length = ::readlink(self.c_str(), path, sizeof path);
    return std::string(path, length > 0 ? static_cast<size_t>(length) : 0);
}

bool folderSyncFails(int fd)
{
    const char *only = std::getenv("OBLAKAN_FOLDER_FSYNC_FAILING");
    if (!only)
        return true;
    const std::string path = pathOf(fd);
    const std::string name = std::string("/") + only;
    return path.size() >= name.size() && path.compare(path.size() - name.size(), name.size(), name) == 0;
}

void recordFolderSync(int fd, long long fileSyncs)
{
    const char *log = std::getenv("OBLAKAN_FOLDER_SYNC_LOG");
    if (!log)
        return;
    const std::string line = pathOf(fd) + ", file syncs before: " + std::to_string(fileSyncs) + "\n";
    // Through the real write: the one below may cut writes to regular files short.
    const int out = ::open(log, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (out >= 0) {
        [[maybe_unused]] const ssize_t written = realWrite(out, line.data(), line.size());
        ::close(out);
    }
}

} // namespace

extern "C" ssize_t write(int fd, const void *bytes, size_t count)
{
    const long long pause = settingOr("OBLAKAN_SLOW_WRITES", 0);
    if (pause > 0 && hasType(fd, S_IFREG)) {
        ::usleep(static_cast<useconds_t>(pause));
        count = std::min<size_t>(count, 16 * 1024);
    }
    const long long fullAt = settingOr("OBLAKAN_DISK_FULL_AT", -1);
    if (fullAt >= 0 && hasType(fd, S_IFREG)) {
        const off_t position = ::lseek(fd, 0, SEEK_CUR);
        if (position >= fullAt) {
            errno = ENOSPC;
            return -1;
        }
        const auto room = static_cast<size_t>(fullAt - position);
        if (count > room)
            count = room;
    }
    return realWrite(fd, bytes, count);
}

extern "C" int fsync(int fd)
{
    static auto *const realFsync = nextDefinition<int(int)>("fsync");
    static long long fileSyncs = 0;
    if (hasType(fd, S_IFDIR)) {
        recordFolderSync(fd, fileSyncs);
        const long long error = settingOr("OBLAKAN_FOLDER_FSYNC_ERRNO", 0);
        if (error > 0 && folderSyncFails(fd)) {
            errno = static_cast<int>(error);
            return -1;
        }
        return realFsync(fd);
    }
    const long long failing = settingOr("OBLAKAN_FAILING_FSYNC", 0);
    if (hasType(fd, S_IFREG) && ++fileSyncs == failing) {
        errno = ENOSPC;
        return -1;
    }
    return realFsync(fd);
}

extern "C" int openat(int folder, const char *path, int flags, ...)
{
    static auto *const realOpenat = nextDefinition<int(int, const char *, int, ...)>("openat");
    mode_t mode = 0;
    if ((flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE) {
        va_list arguments;
        va_start(arguments, flags);
        mode = static_cast<mode_t>(va_arg(arguments, int));
        va_end(arguments);
    }
    if ((flags & O_TMPFILE) == O_TMPFILE && (settingOr("OBLAKAN_NO_TMPFILE", 0) != 0 || noHardLinks())) {
        errno = EOPNOTSUPP;
        return -1;
    }
    return realOpenat(folder, path, flags, mode);
}

extern "C" int link(const char *from, const char *to)
{
    static auto *const realLink = nextDefinition<int(const char *, const char *)>("link");
    if (noHardLinks()) {
        errno = EPERM;
        return -1;
    }
    return realLink(from, to);
}

extern "C" int linkat(int fromFolder, const char *from, int toFolder, const char *to, int flags)
{
    static auto *const realLinkat = nextDefinition<int(int, const char *, int, const char *, int)>("linkat");
    if (noHardLinks()) {
        errno = EPERM;
        return -1;
    }
    return realLinkat(fromFolder, from, toFolder, to, flags);
}

extern "C" int flock(int fd, int operation)
{
    static auto *const realFlock = nextDefinition<int(int, int)>("flock");
    static bool replaced = false;
    const char *path = std::getenv("OBLAKAN_REPLACE_BEFORE_LOCK");
    if (path && !replaced && (operation & LOCK_EX)) {
        replaced = true;
        const std::string replacement = std::string(path) + ".replacement";
        ::rename(replacement.c_str(), path);
    }
    return realFlock(fd, operation);
}
