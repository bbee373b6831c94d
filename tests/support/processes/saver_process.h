// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>

// The month saver helper (month_saver.cpp) running as a child process in the
// current working folder, with its standard input and output on pipes.
class SaverProcess {
public:
    // `environment` entries ("NAME=value") are added to this process's own.
    explicit SaverProcess(const std::vector<std::string> &arguments, const std::vector<std::string> &environment = {});
    SaverProcess(const SaverProcess &) = delete;
    SaverProcess &operator=(const SaverProcess &) = delete;
    // Kills the helper if it still runs.
    ~SaverProcess();

    void send(char byte);
    void closeInput();

    // Waits for one byte of output; false when the helper ended instead.
    bool awaitByte();
    // Takes in the output for `time`, or until the helper ended if sooner.
    void passOutputFor(std::chrono::microseconds time);
    // Reads the rest of the output and waits for the helper to end.
    std::string finish();
    bool exitedCleanly() const;

    // Kills the helper at once, as a crash or the task manager would (SIGKILL,
    // TerminateProcess); true when that is what ended it, false when it had
    // ended by itself before.
    bool kill();

private:
    struct Running;
    std::unique_ptr<Running> m_running;
};
