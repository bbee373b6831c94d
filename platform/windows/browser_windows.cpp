// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#include "platform/browser.h"

#include "platform/windows/wide_string.h"

#include <windows.h>

#include <shlwapi.h>

namespace platform {

namespace {

// The command the system runs to open `http` addresses, such as
// "C:\Program Files\Browser\browser.exe" -url "%1"; empty when there is none.
std::wstring httpOpenCommand()
{
    DWORD size = 0;
    if (::AssocQueryStringW(ASSOCF_NOTRUNCATE, ASSOCSTR_COMMAND, L"http", L"open", nullptr, &size) != S_FALSE
        || size == 0)
        return {};
    std::wstring command(size, L'\0');
    if (::AssocQueryStringW(ASSOCF_NOTRUNCATE, ASSOCSTR_COMMAND, L"http", L"open", command.data(), &size) != S_OK)
        return {};
    command.resize(command.find(L'\0') == std::wstring::npos ? command.size() : command.find(L'\0'));
    return command;
}

} // namespace

// The program is the command's first word (quoted when it holds spaces); the
// rest is the parameter template, with the address's "%1" written "%s".
BrowserCommand defaultBrowser()
{
    const std::wstring command = httpOpenCommand();
    const std::size_t start = command.find_first_not_of(L" \t");
    if (start == std::wstring::npos)
        return {};
    std::wstring program;
    std::size_t rest;
    if (command[start] == L'"') {
        const std::size_t close = command.find(L'"', start + 1);
        if (close == std::wstring::npos)
            return {};
        program = command.substr(start + 1, close - start - 1);
        rest = close + 1;
    } else {
        rest = command.find_first_of(L" \t", start);
        program = command.substr(start, rest - start);
    }
    std::wstring parameters = rest < command.size() ? command.substr(rest) : std::wstring();
    const std::size_t first = parameters.find_first_not_of(L" \t");
    parameters.erase(0, first == std::wstring::npos ? parameters.size() : first);
    for (std::size_t at = parameters.find(L"%1"); at != std::wstring::npos; at = parameters.find(L"%1", at + 2))
        parameters.replace(at, 2, L"%s");
    // A command without the address's place gets it at the end.
    if (parameters.find(L"%s") == std::wstring::npos)
        parameters += parameters.empty() ? L"%s" : L" %s";
    return {narrow(program), narrow(parameters)};
}

} // namespace platform
