// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#include "support/processes/saver_process.h"

#include "platform/windows/wide_string.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <thread>

#include <windows.h>

namespace {

// What a killed helper ends with; the helper itself only ends with 0, 1 or 2.
constexpr UINT killedExitCode = 0x4B494C4C;

std::wstring nameOf(const std::wstring &entry) { return entry.substr(0, entry.find(L'=', 1)); }

// This process's environment with `extra` added or replacing entries of the
// same name, as the block CreateProcessW takes: sorted by name, ignoring case.
std::wstring environmentBlock(const std::vector<std::string> &extra)
{
    std::vector<std::wstring> entries;
    for (const std::string &setting : extra)
        entries.push_back(platform::widen(setting));
    const auto isReplaced = [&entries](const std::wstring &entry) {
        return std::any_of(entries.begin(), entries.end(), [&entry](const std::wstring &wanted) {
            return ::_wcsicmp(nameOf(wanted).c_str(), nameOf(entry).c_str()) == 0;
        });
    };
    wchar_t *current = ::GetEnvironmentStringsW();
    for (const wchar_t *entry = current; *entry; entry += std::wcslen(entry) + 1) {
        if (!isReplaced(entry))
            entries.emplace_back(entry);
    }
    ::FreeEnvironmentStringsW(current);
    std::sort(entries.begin(), entries.end(), [](const std::wstring &left, const std::wstring &right) {
        return ::_wcsicmp(nameOf(left).c_str(), nameOf(right).c_str()) < 0;
    });
    std::wstring block;
    for (const std::wstring &entry : entries) {
        block += entry;
        block += L'\0';
    }
    block += L'\0';
    return block;
}

// The saver's full path, taken before any test moves to a scratch folder: a
// path from the build may lack its drive (a cross build's "/..." under Wine).
const std::wstring saverPath = [] {
    std::wstring path = platform::widen(MONTH_SAVER_PATH);
    std::replace(path.begin(), path.end(), L'/', L'\\');
    std::wstring full(MAX_PATH, L'\0');
    const DWORD length = ::GetFullPathNameW(path.c_str(), MAX_PATH, full.data(), nullptr);
    full.resize(length < MAX_PATH ? length : 0);
    return full.empty() ? path : full;
}();

void closeHandle(HANDLE &handle)
{
    if (handle != INVALID_HANDLE_VALUE)
        ::CloseHandle(handle);
    handle = INVALID_HANDLE_VALUE;
}

} // namespace

struct SaverProcess::Running {
    HANDLE process = INVALID_HANDLE_VALUE;
    HANDLE input = INVALID_HANDLE_VALUE;
    HANDLE output = INVALID_HANDLE_VALUE;
    DWORD exitCode = STILL_ACTIVE;

    ~Running()
    {
        closeHandle(process);
        closeHandle(input);
        closeHandle(output);
    }

    void reap()
    {
        if (process == INVALID_HANDLE_VALUE)
            return;
        ::WaitForSingleObject(process, INFINITE);
        ::GetExitCodeProcess(process, &exitCode);
        closeHandle(process);
    }
};

SaverProcess::SaverProcess(const std::vector<std::string> &arguments, const std::vector<std::string> &environment)
    : m_running(std::make_unique<Running>())
{
    std::wstring commandLine = L"\"" + saverPath + L"\"";
    for (const std::string &argument : arguments)
        commandLine += L" \"" + platform::widen(argument) + L"\"";
    std::wstring block = environmentBlock(environment);

    // The child's ends are inherited; ours are not, so that a helper started
    // later holds no end of this one's pipes.
    SECURITY_ATTRIBUTES inherited{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    HANDLE childInput = INVALID_HANDLE_VALUE;
    HANDLE childOutput = INVALID_HANDLE_VALUE;
    if (!::CreatePipe(&childInput, &m_running->input, &inherited, 0)
        || !::CreatePipe(&m_running->output, &childOutput, &inherited, 0)
        || !::SetHandleInformation(m_running->input, HANDLE_FLAG_INHERIT, 0)
        || !::SetHandleInformation(m_running->output, HANDLE_FLAG_INHERIT, 0)) {
        const DWORD error = ::GetLastError();
        closeHandle(childInput);
        closeHandle(childOutput);
        throw std::runtime_error("CreatePipe failed with error " + std::to_string(error));
    }

    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = childInput;
    startup.hStdOutput = childOutput;
    startup.hStdError = ::GetStdHandle(STD_ERROR_HANDLE);
    PROCESS_INFORMATION started{};
    BOOL created = FALSE;
    DWORD error = ERROR_SUCCESS;
    // Wine now and then loses a process while it starts, with the machine
    // busy (ERROR_INTERNAL_ERROR); these tests are about saves, so it is
    // started again.
    for (int attempt = 0; attempt < 3; ++attempt) {
        created = ::CreateProcessW(saverPath.c_str(), commandLine.data(), nullptr, nullptr, TRUE,
                                   CREATE_UNICODE_ENVIRONMENT, block.data(), nullptr, &startup, &started);
        error = created ? ERROR_SUCCESS : ::GetLastError();
        if (error != ERROR_INTERNAL_ERROR)
            break;
    }
    closeHandle(childInput);
    closeHandle(childOutput);
    if (!created)
        throw std::runtime_error("CreateProcessW failed with error " + std::to_string(error));
    ::CloseHandle(started.hThread);
    m_running->process = started.hProcess;
}

SaverProcess::~SaverProcess()
{
    kill();
    closeInput();
    closeHandle(m_running->output);
}

void SaverProcess::send(char byte)
{
    DWORD written = 0;
    ::WriteFile(m_running->input, &byte, 1, &written, nullptr);
}

void SaverProcess::closeInput() { closeHandle(m_running->input); }

bool SaverProcess::awaitByte()
{
    char byte = 0;
    DWORD got = 0;
    return ::ReadFile(m_running->output, &byte, 1, &got, nullptr) && got == 1;
}

void SaverProcess::passOutputFor(std::chrono::microseconds time)
{
    // Anonymous pipes cannot be waited on with a timeout: look, take what is
    // there, and sleep a little, until the time is up.
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline = Clock::now() + time;
    for (Clock::time_point now = Clock::now(); now < deadline; now = Clock::now()) {
        DWORD waiting = 0;
        if (!::PeekNamedPipe(m_running->output, nullptr, 0, nullptr, &waiting, nullptr))
            return;
        if (waiting > 0) {
            char buffer[256];
            DWORD got = 0;
            ::ReadFile(m_running->output, buffer, std::min<DWORD>(waiting, sizeof buffer), &got, nullptr);
            continue;
        }
        std::this_thread::sleep_for(std::min<Clock::duration>(deadline - now, std::chrono::microseconds(500)));
    }
}

std::string SaverProcess::finish()
{
    std::string text;
    char buffer[4096];
    DWORD got = 0;
    while (::ReadFile(m_running->output, buffer, sizeof buffer, &got, nullptr) && got > 0)
        text.append(buffer, got);
    m_running->reap();
    return text;
}

bool SaverProcess::exitedCleanly() const
{
    return m_running->process == INVALID_HANDLE_VALUE && m_running->exitCode == 0;
}

bool SaverProcess::kill()
{
    if (m_running->process == INVALID_HANDLE_VALUE)
        return false;
    if (::WaitForSingleObject(m_running->process, 0) == WAIT_OBJECT_0) {
        m_running->reap();
        return false;
    }
    ::TerminateProcess(m_running->process, killedExitCode);
    m_running->reap();
    return m_running->exitCode == killedExitCode;
}
