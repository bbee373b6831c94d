// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#include "support/processes/child_process.h"
#include "support/processes/lock_holder.h"

#include <cerrno>
#include <csignal>
#include <exception>
#include <fcntl.h>
#include <poll.h>
#include <stdexcept>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// write() may take only part of the text, so it is repeated from where it stopped. Any error but
// an interruption ends it silently, and the reader gets a shorter text.
void writeAll(int fd, const std::string &text)
{
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t written = ::write(fd, text.data() + done, text.size() - done);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return;
        done += static_cast<std::size_t>(written);
    }
}

// Gives the raw wait status, to be taken apart with WIFEXITED and its kin.
int waitFor(int pid)
{
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
    return status;
}

using Clock = std::chrono::steady_clock;

// Reads until the end; false when `deadline` passed first.
bool readToEndBy(int fd, Clock::time_point deadline, std::string &text)
{
    char buffer[4096];
    for (;;) {
        // -1 makes poll() wait without limit, which is what a deadline of max() asks for.
        int timeout = -1;
        if (deadline != Clock::time_point::max()) {
            // Rounded up: with 0.3 ms left it waits 1 ms, where rounding down would give 0 and
            // report the deadline as passed too early.
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
            if (left.count() <= 0)
                return false;
            timeout = static_cast<int>(left.count());
        }
        pollfd input{fd, POLLIN, 0};
        // Covers both a timeout and an interruption; the next round works out the time left
        // afresh.
        if (::poll(&input, 1, timeout) <= 0)
            continue;
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return true;
        text.append(buffer, static_cast<std::size_t>(got));
    }
}

std::string readToEnd(int fd)
{
    std::string text;
    readToEndBy(fd, Clock::time_point::max(), text);
    return text;
}

std::string runChild(const std::function<std::string()> &body, Clock::time_point deadline)
{
    int pipeFds[2];
    if (::pipe(pipeFds) != 0)
        throw std::runtime_error("pipe failed");
    const int pid = ::fork();
    if (pid < 0)
        throw std::runtime_error("fork failed");
    if (pid == 0) {
        ::close(pipeFds[0]);
        std::string result;
        try {
            result = body();
        } catch (const std::exception &error) {
            // A throwing body still ends as a normal exit, with the message as its result.
            result = std::string("exception: ") + error.what();
        }
        writeAll(pipeFds[1], result);
        // Leave without the parent's exit handlers, which belong to the test run.
        ::_exit(0);
    }
    ::close(pipeFds[1]);
    std::string result;
    // Read before waiting: a child with more text than the pipe holds would block in write() and
    // never exit. The end is seen only because the parent has closed its own writing end.
    const bool ended = readToEndBy(pipeFds[0], deadline, result);
    ::close(pipeFds[0]);
    // The kill comes before waitFor(), which would otherwise wait for a hung child.
    if (!ended)
        ::kill(pid, SIGKILL);
    const int status = waitFor(pid);
    if (!ended)
        return "child still running at its time limit";
    // The number is the raw status: on Linux an exit code of 3 shows as 768.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return "child ended abnormally, wait status " + std::to_string(status);
    return result;
}

} // namespace

std::string runInChild(const std::function<std::string()> &body) { return runChild(body, Clock::time_point::max()); }

std::string runInChildFor(std::chrono::milliseconds limit, const std::function<std::string()> &body)
{
    // The limit runs from before the fork, so starting the child counts towards it.
    return runChild(body, Clock::now() + limit);
}

// Held in a process of its own: advisory locks belong to the open file, and a
// child's are not the test's.
struct LockHolder::Held {
    int pid = -1;
    // The parent's writing end of a pipe on which nothing is sent; closing it tells the child to
    // go.
    int release = -1;
    bool holding = false;
};

LockHolder::LockHolder(const std::string &path, LockMode mode) : m_held(std::make_unique<Held>())
{
    int ready[2];
    int release[2];
    if (::pipe(ready) != 0 || ::pipe(release) != 0)
        throw std::runtime_error("pipe failed");
    m_held->pid = ::fork();
    if (m_held->pid < 0)
        throw std::runtime_error("fork failed");
    if (m_held->pid == 0) {
        ::close(ready[0]);
        ::close(release[1]);
        const int fd = ::open(path.c_str(), O_RDONLY);
        // Alone is taken as exclusive here. LOCK_NB makes a lock held elsewhere fail at once, so
        // the child answers "0" and does not block the constructor.
        const int operation = (mode == LockMode::Shared ? LOCK_SH : LOCK_EX) | LOCK_NB;
        const bool locked = fd >= 0 && ::flock(fd, operation) == 0;
        writeAll(ready[1], locked ? "1" : "0");
        ::close(ready[1]);
        // Hold the lock until the parent closes its end of the pipe.
        readToEnd(release[0]);
        ::_exit(0);
    }
    ::close(ready[1]);
    ::close(release[0]);
    m_held->release = release[1];
    // Returns once the child has answered and closed its end, so the lock is already in place when
    // the constructor finishes. A child that died without an answer gives an empty text, hence
    // false.
    m_held->holding = readToEnd(ready[0]) == "1";
    ::close(ready[0]);
}

LockHolder::~LockHolder()
{
    ::close(m_held->release);
    // Must follow the close, which lets the child end. After the wait the child is gone, and its
    // lock with it.
    waitFor(m_held->pid);
}

bool LockHolder::holding() const { return m_held->holding; }
