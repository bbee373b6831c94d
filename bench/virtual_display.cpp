// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#include "bench/virtual_display.h"

#include <csignal>
#include <fcntl.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

// Starts Xvfb as a child process and learns its display number through a pipe. The constructor
// blocks until the number has come, so clients can connect as soon as it returns; the destructor
// ends the server and reaps it.
VirtualDisplay::VirtualDisplay()
{
    int ready[2];
    if (::pipe2(ready, O_CLOEXEC) != 0)
        throw std::runtime_error("pipe2 failed");
    m_server = ::fork();
    if (m_server < 0)
        throw std::runtime_error("fork failed");
    if (m_server == 0) {
        // The server writes its display number here once it takes connections;
        // dup leaves the copy open across exec.
        const std::string readyFd = std::to_string(::dup(ready[1]));
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, STDOUT_FILENO);
        ::dup2(null, STDERR_FILENO);
        ::execlp("Xvfb", "Xvfb", "-displayfd", readyFd.c_str(), "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
                 static_cast<char *>(nullptr));
        ::_exit(127);
    }
    ::close(ready[1]);
    std::string number;
    char c = 0;
    // The parent's write end is closed by now, so a server that dies early ends this loop with end
    // of file instead of blocking it.
    while (::read(ready[0], &c, 1) == 1 && c != '\n')
        number += c;
    ::close(ready[0]);
    // The destructor does not run when the constructor throws, so the child is reaped here.
    if (number.empty()) {
        ::waitpid(m_server, nullptr, 0);
        throw std::runtime_error("Xvfb did not start; is it installed (package xvfb)? Run it by hand to see why");
    }
    m_name = ":" + number;
}

VirtualDisplay::~VirtualDisplay()
{
    ::kill(m_server, SIGTERM);
    ::waitpid(m_server, nullptr, 0);
}
