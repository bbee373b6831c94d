// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#include "support/processes/saver_process.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

// Starts the program at MONTH_SAVER_PATH as a child process and drives it through two pipes, one
// to its standard input and one from its standard output. Single bytes go in and come back to keep
// test and child in step, and the child is then either read to its end or killed. The process id,
// the pipe ends and the wait status are shared through Running, and the exit status can be judged
// only after the child has been reaped, by finish() or kill().
extern char **environ;

namespace {

std::vector<std::string> mergedEnvironment(const std::vector<std::string> &extra)
{
    std::vector<std::string> merged;
    for (char **entry = environ; *entry; ++entry) {
        const std::string current = *entry;
        const std::string name = current.substr(0, current.find('='));
        bool replaced = false;
        // The "=" is part of the comparison: "HOME=/tmp" replaces the inherited HOME, while
        // "HOMEDIR=x" leaves it alone.
        for (const std::string &wanted : extra)
            replaced = replaced || wanted.compare(0, name.size() + 1, name + "=") == 0;
        if (!replaced)
            merged.push_back(current);
    }
    merged.insert(merged.end(), extra.begin(), extra.end());
    return merged;
}

// The pointers lead into `strings`, which must stay alive and unchanged while they are used.
// execve() needs the null at the end.
std::vector<char *> pointersTo(std::vector<std::string> &strings)
{
    std::vector<char *> pointers;
    for (std::string &s : strings)
        pointers.push_back(s.data());
    pointers.push_back(nullptr);
    return pointers;
}

} // namespace

struct SaverProcess::Running {
    int pid = -1;
    int input = -1;
    int output = -1;
    int status = 0;

    void reap()
    {
        if (pid <= 0)
            return;
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
        // Makes a second call do nothing and keeps a later kill() from hitting a process that has
        // been given the same number.
        pid = -1;
    }
};

SaverProcess::SaverProcess(const std::vector<std::string> &arguments, const std::vector<std::string> &environment)
    : m_running(std::make_unique<Running>())
{
    std::vector<std::string> argv{MONTH_SAVER_PATH};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    std::vector<std::string> envp = mergedEnvironment(environment);
    std::vector<char *> argvPointers = pointersTo(argv);
    std::vector<char *> envpPointers = pointersTo(envp);

    int input[2];
    int output[2];
    // Close-on-exec, so that a helper started later holds no end of this one's pipes.
    if (::pipe2(input, O_CLOEXEC) != 0 || ::pipe2(output, O_CLOEXEC) != 0)
        throw std::runtime_error("pipe failed");
    m_running->pid = ::fork();
    if (m_running->pid < 0)
        throw std::runtime_error("fork failed");
    // The copies made by dup2() lack the close-on-exec flag and so survive execve(). If the
    // program cannot be started, the child ends with 127, which exitedCleanly() refuses.
    if (m_running->pid == 0) {
        ::dup2(input[0], STDIN_FILENO);
        ::dup2(output[1], STDOUT_FILENO);
        ::close(input[0]);
        ::close(input[1]);
        ::close(output[0]);
        ::close(output[1]);
        ::execve(argvPointers[0], argvPointers.data(), envpPointers.data());
        ::_exit(127);
    }
    ::close(input[0]);
    ::close(output[1]);
    m_running->input = input[1];
    m_running->output = output[0];
}

SaverProcess::~SaverProcess()
{
    kill();
    closeInput();
    if (m_running->output >= 0)
        ::close(m_running->output);
}

void SaverProcess::send(char byte)
{
    while (::write(m_running->input, &byte, 1) < 0 && errno == EINTR) {}
}

void SaverProcess::closeInput()
{
    if (m_running->input >= 0)
        ::close(m_running->input);
    // A repeated call must not close a descriptor that has since been given the same number.
    m_running->input = -1;
}

bool SaverProcess::awaitByte()
{
    char byte = 0;
    ssize_t got = 0;
    // Blocks until a byte comes; the end of the output or an error gives false.
    while ((got = ::read(m_running->output, &byte, 1)) < 0 && errno == EINTR) {}
    return got == 1;
}

void SaverProcess::passOutputFor(std::chrono::microseconds time)
{
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline = Clock::now() + time;
    for (Clock::time_point now = Clock::now(); now < deadline; now = Clock::now()) {
        const auto left = std::chrono::duration_cast<std::chrono::nanoseconds>(deadline - now);
        // The nanoseconds must stay below one second, so 1.5 s is split into 1 and 500000000.
        const timespec timeout{static_cast<time_t>(left.count() / 1000000000),
                               static_cast<long>(left.count() % 1000000000)};
        pollfd output{m_running->output, POLLIN, 0};
        if (::ppoll(&output, 1, &timeout, nullptr) <= 0)
            continue;
        char buffer[256];
        // At the end of the output poll would report ready again at once and the loop would spin,
        // so it leaves early.
        if (::read(m_running->output, buffer, sizeof buffer) == 0)
            return;
    }
}

// Reads to the end before reaping, so a full pipe cannot hold the child up. The input is not
// closed here: a child waiting for its end needs closeInput() first.
std::string SaverProcess::finish()
{
    std::string text;
    char buffer[4096];
    for (;;) {
        const ssize_t got = ::read(m_running->output, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        text.append(buffer, static_cast<std::size_t>(got));
    }
    m_running->reap();
    return text;
}

bool SaverProcess::exitedCleanly() const
{
    // The status starts as 0, which would read as a clean exit, so the child must have been reaped
    // first.
    return m_running->pid < 0 && WIFEXITED(m_running->status) && WEXITSTATUS(m_running->status) == 0;
}

bool SaverProcess::kill()
{
    if (m_running->pid <= 0)
        return false;
    ::kill(m_running->pid, SIGKILL);
    m_running->reap();
    // False when the child had ended by itself before the signal reached it.
    return WIFSIGNALED(m_running->status) && WTERMSIG(m_running->status) == SIGKILL;
}
