// Preloaded into the month saver to make the disk look full. With
// OBLAKAN_DISK_FULL_AT=<n>, a write to a regular file stops at byte n of that
// file and the next fails with ENOSPC. With OBLAKAN_FAILING_FSYNC=<k>, the k-th
// fsync of a regular file fails with ENOSPC, as it can where space is only
// claimed on flush (network and thin-provisioned disks).

#include <cerrno>
#include <cstdlib>
#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

template<typename Function>
Function *nextDefinition(const char *name)
{
    return reinterpret_cast<Function *>(::dlsym(RTLD_NEXT, name));
}

bool isRegularFile(int fd)
{
    struct stat info {};
    return ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
}

long long settingOr(const char *name, long long fallback)
{
    const char *value = std::getenv(name);
    return value ? std::atoll(value) : fallback;
}

} // namespace

extern "C" ssize_t write(int fd, const void *bytes, size_t count)
{
    static auto *const realWrite = nextDefinition<ssize_t(int, const void *, size_t)>("write");
    const long long fullAt = settingOr("OBLAKAN_DISK_FULL_AT", -1);
    if (fullAt >= 0 && isRegularFile(fd)) {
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
    static long long regularFsyncs = 0;
    const long long failing = settingOr("OBLAKAN_FAILING_FSYNC", 0);
    if (failing > 0 && isRegularFile(fd) && ++regularFsyncs == failing) {
        errno = ENOSPC;
        return -1;
    }
    return realFsync(fd);
}
