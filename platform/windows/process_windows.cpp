// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#include "platform/process.h"

#include "platform/windows/wide_string.h"

#include <utility>

#include <windows.h>

namespace platform {

namespace {

// One argument as the C runtime's command line parser reads it back: quoted
// when it holds a space, a tab or a quote or is empty, with the backslashes
// before a quote doubled.
void appendQuoted(std::wstring &commandLine, const std::wstring &argument)
{
    if (!argument.empty() && argument.find_first_of(L" \t\"") == std::wstring::npos) {
        commandLine += argument;
        return;
    }
    commandLine += L'"';
    std::size_t backslashes = 0;
    for (wchar_t c : argument) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        commandLine.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
        backslashes = 0;
        commandLine += c;
    }
    commandLine.append(backslashes * 2, L'\\');
    commandLine += L'"';
}

// Starts `application` with `commandLine`, which begins with its name. The
// program is named on its own, so it is never looked for by splitting the
// command line at its spaces; no handles are inherited, and the child runs in
// our working folder.
int startCommandLine(const std::wstring &application, std::wstring commandLine)
{
    if (application.empty())
        return ERROR_INVALID_NAME;
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    if (!::CreateProcessW(application.c_str(), commandLine.data(), nullptr, nullptr, FALSE, CREATE_UNICODE_ENVIRONMENT,
                          nullptr, nullptr, &startup, &started))
        return static_cast<int>(::GetLastError());
    ::CloseHandle(started.hThread);
    ::CloseHandle(started.hProcess);
    return 0;
}

} // namespace

int startDetached(const std::string &program, const std::vector<std::string> &arguments)
{
    const std::wstring application = widen(program);
    std::wstring commandLine;
    appendQuoted(commandLine, application);
    for (const std::string &argument : arguments) {
        commandLine += L' ';
        appendQuoted(commandLine, widen(argument));
    }
    return startCommandLine(application, std::move(commandLine));
}

int startDetachedWithArgumentText(const std::string &program, const std::string &argumentText)
{
    const std::wstring application = widen(program);
    std::wstring commandLine;
    appendQuoted(commandLine, application);
    commandLine += L' ';
    commandLine += widen(argumentText);
    return startCommandLine(application, std::move(commandLine));
}

} // namespace platform
