// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#include "bench/startup_run.h"

#include "bench/map_watch.h"

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <optional>
#include <poll.h>
#include <stdexcept>
#include <string>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Clock = MapWatch::Clock;

// Runs a program as a child process and measures it to its end: wall time from just before the
// fork, CPU time and peak memory from the kernel's account of the child. Meanwhile the parent
// sleeps in poll on the child's pidfd and, with a watch, on the display. A failed start, a bad
// exit status or a missing map throws, so no sample comes from such a run.
double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// 1 s and 250,000 µs give 1000 + 250 = 1250 ms.
double milliseconds(const timeval &time)
{
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_usec) / 1e3;
}

} // namespace

StartupSample runOnce(const char *program, MapWatch *watch)
{
    // Done before the clock is read, so its cost stays out of the sample.
    if (watch)
        watch->forget();
    const auto start = Clock::now();
    const pid_t child = ::fork();
    if (child < 0)
        throw std::runtime_error("fork failed");
    // If exec fails, the child leaves with 127, which the exit status check below turns into an
    // exception.
    if (child == 0) {
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, STDOUT_FILENO);
        ::dup2(null, STDERR_FILENO);
        ::execl(program, program, static_cast<char *>(nullptr));
        ::_exit(127);
    }
    // Readable when the child has ended: waited on together with the display.
    // By its system call: the C library's declaration lacks C linkage here.
    const int ended = static_cast<int>(::syscall(SYS_pidfd_open, child, 0));
    if (ended < 0)
        throw std::runtime_error("pidfd_open failed");
    for (;;) {
        if (watch)
            watch->firstMap();
        // poll skips a negative descriptor, so without a watch only the child is waited for.
        pollfd waited[2] = {{ended, POLLIN, 0}, {watch ? watch->fd() : -1, POLLIN, 0}};
        // An interrupted poll leaves revents at 0, so the loop goes round again.
        if (::poll(waited, 2, -1) < 0 && errno != EINTR)
            throw std::runtime_error("poll failed");
        if (waited[0].revents & POLLIN)
            break;
    }
    StartupSample sample;
    sample.endMs = millisecondsSince(start);
    ::close(ended);
    // A map that came in with the end was still the program's.
    const std::optional<Clock::time_point> mapped = watch ? watch->firstMap() : std::nullopt;
    if (mapped)
        sample.mapMs = std::chrono::duration<double, std::milli>(*mapped - start).count();
    int status = 0;
    struct rusage usage {};
    // The pidfd only tells that the child ended; wait4 reaps it and yields its own usage, not a
    // total over earlier runs.
    if (::wait4(child, &status, 0, &usage) != child)
        throw std::runtime_error("wait4 failed");
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error(std::string(program) + " did not end normally; run it by hand to see why");
    if (watch && !mapped)
        throw std::runtime_error(std::string(program) + " ended without mapping a window");
    sample.cpuMs = milliseconds(usage.ru_utime) + milliseconds(usage.ru_stime);
    // Linux gives ru_maxrss in kilobytes: 51,200 becomes 50 MB.
    sample.peakRssMb = static_cast<double>(usage.ru_maxrss) / 1024.0;
    return sample;
}
