// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#include "logbook/file_access.h"

#include "logbook/logbook_error.h"
#include "logbook/whole_file_reader.h"
#include "platform/posix/unique_fd.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace logbook::file_access {

namespace {

using platform::UniqueFd;

bool isDiskFull(int error) { return error == ENOSPC || error == EDQUOT || error == EFBIG; }

bool writeAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Opening a named pipe waits for its other end, and a terminal may become ours;
// non-blocking, a pipe opens at once (or fails with ENXIO when written) and
// fstat then tells it from a file.
constexpr int openWithoutWaiting = O_NONBLOCK | O_NOCTTY | O_CLOEXEC;

bool isRegular(int fd, struct stat &info) { return ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode); }

Entry entryOf(const struct stat &info)
{
    if (!S_ISREG(info.st_mode))
        return {Entry::Kind::Other};
    Entry entry{Entry::Kind::File, static_cast<std::uint64_t>(info.st_size)};
    entry.links = static_cast<std::uint32_t>(info.st_nlink);
    entry.id = {static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino)};
    // The status change, which every write moves on and no program can set back.
    entry.changed = static_cast<std::uint64_t>(info.st_ctim.tv_sec) * 1'000'000'000u
        + static_cast<std::uint64_t>(info.st_ctim.tv_nsec);
    return entry;
}

// Opens the target for writing without truncating it, creating it if missing.
// Only its lock and its details are needed, so it may stay non-blocking.
UniqueFd openTarget(const std::string &path, bool &created)
{
    created = false;
    UniqueFd fd(::open(path.c_str(), O_WRONLY | openWithoutWaiting));
    if (fd || errno != ENOENT)
        return fd;
    fd.reset(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | openWithoutWaiting, 0666));
    created = static_cast<bool>(fd);
    // Made by someone else meanwhile, or a symlink whose target is missing.
    if (!fd && errno == EEXIST)
        fd.reset(::open(path.c_str(), O_WRONLY | O_CREAT | openWithoutWaiting, 0666));
    return fd;
}

// Whether `fd` is still the file at `path`: another save may have renamed its
// new file over the path between our open and our lock.
bool isFileAtPath(int fd, const std::string &path)
{
    struct stat held {};
    struct stat current {};
    return ::fstat(fd, &held) == 0 && ::stat(path.c_str(), &current) == 0 && held.st_dev == current.st_dev
        && held.st_ino == current.st_ino;
}

// The file a write to `path` lands in: the target of a symlink, else `path`.
std::string resolvedPath(const std::string &path)
{
    struct stat link {};
    if (::lstat(path.c_str(), &link) != 0 || !S_ISLNK(link.st_mode))
        return path;
    char resolved[PATH_MAX];
    return ::realpath(path.c_str(), resolved) ? std::string(resolved) : path;
}

// The fresh copy of a file, written beside it and renamed over it at the end.
class TempFile {
public:
    TempFile(int folderFd, std::string name, mode_t mode) : m_folderFd(folderFd), m_name(std::move(name))
    {
        // Unnamed until complete, so a save killed while writing leaves nothing.
        m_fd.reset(::openat(m_folderFd, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, mode));
        if (!m_fd) {
            const auto createNamed = [&] {
                m_fd.reset(::openat(m_folderFd, m_name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode));
                return static_cast<bool>(m_fd);
            };
            m_linked = createNamed() || (removeLeftover() && createNamed());
        }
    }
    TempFile(const TempFile &) = delete;
    TempFile &operator=(const TempFile &) = delete;
    ~TempFile()
    {
        if (m_linked)
            ::unlinkat(m_folderFd, m_name.c_str(), 0);
    }

    int fd() const { return m_fd.get(); }
    explicit operator bool() const { return static_cast<bool>(m_fd); }
    bool close() { return m_fd.close(); }

    bool link()
    {
        if (!m_linked)
            m_linked = linkUnnamed() || (removeLeftover() && linkUnnamed());
        return m_linked;
    }

    bool renameOver(const std::string &target)
    {
        if (::renameat(m_folderFd, m_name.c_str(), m_folderFd, target.c_str()) != 0)
            return false;
        m_linked = false;
        return true;
    }

private:
    // Gives the unnamed file its name; false with errno set when that fails.
    bool linkUnnamed() const
    {
        const std::string self = "/proc/self/fd/" + std::to_string(m_fd.get());
        if (::linkat(AT_FDCWD, self.c_str(), m_folderFd, m_name.c_str(), AT_SYMLINK_FOLLOW) == 0)
            return true;
        return errno != EEXIST && ::linkat(m_fd.get(), "", m_folderFd, m_name.c_str(), AT_EMPTY_PATH) == 0;
    }

    // After the name was found taken: removes the copy left by a save that was
    // killed before renaming it over the file. The file's lock keeps other
    // saves of it away meanwhile.
    bool removeLeftover() const { return errno == EEXIST && ::unlinkat(m_folderFd, m_name.c_str(), 0) == 0; }

    int m_folderFd;
    std::string m_name;
    UniqueFd m_fd;
    bool m_linked = false;
};

} // namespace

FileBytes readShared(const std::string &path)
{
    const auto fail = [&path] { return LogbookError(unableToOpen(path)); };
    UniqueFd fd(::open(path.c_str(), O_RDONLY | openWithoutWaiting));
    struct stat info {};
    if (!fd || !isRegular(fd.get(), info))
        throw fail();
    // A file system may hand the flag on to its reads (FUSE does); read as usual.
    if (::fcntl(fd.get(), F_SETFL, 0) != 0 || ::flock(fd.get(), LOCK_SH | LOCK_NB) != 0)
        throw fail();

    FileBytes bytes =
        readWholeFile(path, static_cast<std::size_t>(info.st_size), [&fd](char *buffer, std::size_t room) {
            ssize_t got = 0;
            do
                got = ::read(fd.get(), buffer, room);
            while (got < 0 && errno == EINTR);
            return static_cast<long long>(got);
        });
    bytes.links = static_cast<std::uint32_t>(info.st_nlink);
    return bytes;
}

struct HeldFile::State {
    std::string path;
    UniqueFd target;
    // Made by the hold, and removed again unless replaced.
    bool created = false;
    struct stat info {};
    Entry entry;
};

HeldFile::HeldFile(const std::string &path) : m_state(std::make_unique<State>())
{
    State &held = *m_state;
    held.path = path;
    bool created = false;
    held.target = openTarget(path, created);
    // Another save may have renamed its new file over the path between our
    // open and our lock: the file we hold would then no longer be the month's.
    if (!held.target || ::flock(held.target.get(), LOCK_EX | LOCK_NB) != 0 || !isFileAtPath(held.target.get(), path))
        throw LogbookError(unableToCreate(path));
    held.created = created;
    if (!isRegular(held.target.get(), held.info))
        throw LogbookError(unableToCreate(path));
    if (!created)
        held.entry = entryOf(held.info);
}

HeldFile::~HeldFile()
{
    // Removed while still locked, so that no other save has written it yet.
    if (m_state->created)
        ::unlink(m_state->path.c_str());
}

const Entry &HeldFile::entry() const { return m_state->entry; }

std::string HeldFile::replace(const ByteSource &content)
{
    State &held = *m_state;
    const auto cannotCreate = [&held] { return LogbookError(unableToCreate(held.path)); };
    const auto writeError = [] { return LogbookError(streamWriteError); };
    const std::string resolved = resolvedPath(held.path);
    const std::size_t slash = resolved.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : resolved.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? resolved : resolved.substr(slash + 1);
    UniqueFd folderFd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folderFd)
        throw cannotCreate();

    const mode_t mode = held.info.st_mode & 07777;
    TempFile temp(folderFd.get(), "." + name + ".saving", mode);
    if (!temp)
        throw isDiskFull(errno) ? writeError() : cannotCreate();
    if (!content([&temp](std::string_view piece) { return writeAll(temp.fd(), piece); }))
        throw writeError();
    // Keep the owner where we may (only a privileged save can change it) and the mode.
    [[maybe_unused]] const int owned = ::fchown(temp.fd(), held.info.st_uid, held.info.st_gid);
    if (::fchmod(temp.fd(), mode) != 0 || ::fsync(temp.fd()) != 0)
        throw writeError();
    if (!temp.link() || !temp.close() || !temp.renameOver(name))
        throw writeError();
    held.created = false;
    return folder;
}

bool exists(const std::string &path)
{
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 || errno != ENOENT;
}

Entry look(const std::string &path)
{
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0)
        return entryOf(info);
    if (errno != ENOENT)
        return {Entry::Kind::Other};
    return {::lstat(path.c_str(), &info) == 0 ? Entry::Kind::DanglingLink : Entry::Kind::Missing};
}

struct FileReader::Handle {
    UniqueFd fd;
};

FileReader::FileReader(const std::string &path) : m_handle(std::make_unique<Handle>())
{
    m_handle->fd.reset(::open(path.c_str(), O_RDONLY | openWithoutWaiting));
    struct stat info {};
    // POSIX has no share modes: nobody can keep a reader out of a file it may read.
    if (m_handle->fd && isRegular(m_handle->fd.get(), info) && ::fcntl(m_handle->fd.get(), F_SETFL, 0) == 0)
        m_opened = true;
}

FileReader::~FileReader() = default;

long long FileReader::read(char *buffer, std::size_t room)
{
    if (!m_opened)
        return -1;
    ssize_t got = 0;
    do
        got = ::read(m_handle->fd.get(), buffer, room);
    while (got < 0 && errno == EINTR);
    return static_cast<long long>(got);
}

std::vector<std::string> folderNames(const std::string &path)
{
    std::vector<std::string> names;
    const std::unique_ptr<DIR, int (*)(DIR *)> folder(::opendir(path.c_str()), ::closedir);
    if (!folder)
        return names;
    while (const dirent *entry = ::readdir(folder.get())) {
        const std::string_view name = entry->d_name;
        if (name != "." && name != "..")
            names.emplace_back(name);
    }
    return names;
}

bool makeFolder(const std::string &path)
{
    if (::mkdir(path.c_str(), 0777) == 0)
        return true;
    struct stat info {};
    if (errno == EEXIST && ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode))
        return false;
    throw LogbookError(unableToCreate(path));
}

SetAside moveWithoutReplacing(const std::string &from, const std::string &to)
{
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return SetAside::Done;
    if (errno == EEXIST)
        return SetAside::NameTaken;
    // A file system or kernel that cannot refuse to replace (EINVAL, ENOSYS):
    // one user saves at a time, so a name seen free stays free.
    if (errno != EINVAL && errno != ENOSYS)
        return SetAside::Refused;
    if (exists(to))
        return SetAside::NameTaken;
    return ::rename(from.c_str(), to.c_str()) == 0 ? SetAside::Done : SetAside::Refused;
}

SetAside linkWithoutReplacing(const std::string &from, const std::string &to)
{
    // A link never replaces its new name; a symbolic link is followed to the
    // file a save replaces.
    if (::linkat(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), AT_SYMLINK_FOLLOW) == 0)
        return SetAside::Done;
    return errno == EEXIST ? SetAside::NameTaken : SetAside::Refused;
}

SetAside copyWithoutReplacing(const std::string &from, const std::string &to)
{
    FileReader source(from);
    if (!source.opened())
        return SetAside::Refused;
    UniqueFd copy(::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    if (!copy)
        return errno == EEXIST ? SetAside::NameTaken : SetAside::Unwritable;
    // A copy that is not whole goes again.
    struct Unfinished {
        const std::string &path;
        bool active = true;
        ~Unfinished()
        {
            if (active)
                ::unlink(path.c_str());
        }
    } unfinished{to};

    constexpr std::size_t bufferSize = 1 << 20;
    const auto buffer = std::make_unique_for_overwrite<char[]>(bufferSize);
    for (;;) {
        const long long got = source.read(buffer.get(), bufferSize);
        if (got < 0)
            return SetAside::Refused;
        if (got == 0)
            break;
        if (!writeAll(copy.get(), std::string_view(buffer.get(), static_cast<std::size_t>(got))))
            return SetAside::Unwritable;
    }
    if (::fsync(copy.get()) != 0 || !copy.close())
        return SetAside::Unwritable;
    unfinished.active = false;
    return SetAside::Done;
}

void removeEntry(const std::string &path) { ::remove(path.c_str()); }

void syncFolder(const std::string &folder)
{
    UniqueFd fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!fd)
        throw LogbookError(streamWriteError);
    // Some file systems cannot sync a folder (EINVAL, ENOTSUP); there the
    // renames are as durable as they get, as SQLite takes it too.
    if (::fsync(fd.get()) != 0 && errno != EINVAL && errno != ENOTSUP)
        throw LogbookError(streamWriteError);
}

} // namespace logbook::file_access
