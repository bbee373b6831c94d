// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#include "platform/process.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace platform {

namespace {

void writeError(int fd, int error) { [[maybe_unused]] const ssize_t ignored = ::write(fd, &error, sizeof error); }

} // namespace

int startDetached(const std::string &program, const std::vector<std::string> &arguments)
{
    // Everything the children need is prepared here: after fork only
    // async-signal-safe calls are allowed.
    std::vector<std::string> argvStrings;
    argvStrings.reserve(arguments.size() + 1);
    argvStrings.push_back(program);
    argvStrings.insert(argvStrings.end(), arguments.begin(), arguments.end());
    std::vector<char *> argv;
    for (std::string &argument : argvStrings)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    int errorPipe[2];
    if (::pipe2(errorPipe, O_CLOEXEC) != 0)
        return errno;

    // Fork twice: the grandchild runs the program and is adopted by init, which
    // reaps it; the child ends at once and is reaped here.
    const pid_t child = ::fork();
    if (child < 0) {
        const int error = errno;
        ::close(errorPipe[0]);
        ::close(errorPipe[1]);
        return error;
    }
    if (child == 0) {
        const pid_t grandchild = ::fork();
        if (grandchild < 0) {
            writeError(errorPipe[1], errno);
            ::_exit(1);
        }
        if (grandchild == 0) {
            ::setsid();
            ::execv(argv[0], argv.data());
            writeError(errorPipe[1], errno);
            ::_exit(127);
        }
        ::_exit(0);
    }

    ::close(errorPipe[1]);
    while (::waitpid(child, nullptr, 0) < 0 && errno == EINTR) {}
    // The write end closes on a successful exec, so the read sees end of file.
    int error = 0;
    ssize_t got;
    do {
        got = ::read(errorPipe[0], &error, sizeof error);
    } while (got < 0 && errno == EINTR);
    ::close(errorPipe[0]);
    return got == static_cast<ssize_t>(sizeof error) ? error : 0;
}

int startDetachedWithArgumentText(const std::string &program, const std::string &argumentText)
{
    return startDetached(program, {argumentText});
}

} // namespace platform
