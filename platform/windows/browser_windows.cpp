// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#include "platform/browser.h"

#include "platform/windows/wide_string.h"

#include <string>
#include <vector>

#include <windows.h>

#include <shlwapi.h>

namespace platform {

namespace {

// The command the system runs to open `association`, a scheme such as "https"
// or a handler's class such as "FirefoxURL": for example
// "C:\Program Files\Browser\browser.exe" -osint -url "%1". Empty when there
// is none.
std::wstring openCommand(const std::wstring &association)
{
    DWORD size = 0;
    if (::AssocQueryStringW(ASSOCF_NOTRUNCATE, ASSOCSTR_COMMAND, association.c_str(), L"open", nullptr, &size)
            != S_FALSE
        || size == 0)
        return {};
    std::wstring command(size, L'\0');
    if (::AssocQueryStringW(ASSOCF_NOTRUNCATE, ASSOCSTR_COMMAND, association.c_str(), L"open", command.data(), &size)
        != S_OK)
        return {};
    command.resize(command.find(L'\0') == std::wstring::npos ? command.size() : command.find(L'\0'));
    return command;
}

// The class of the handler the user chose in Settings for `scheme`'s
// addresses; empty when none was chosen.
std::wstring userChoice(const std::wstring &scheme)
{
    const std::wstring key =
        L"Software\\Microsoft\\Windows\\Shell\\Associations\\UrlAssociations\\" + scheme + L"\\UserChoice";
    DWORD bytes = 0;
    if (::RegGetValueW(HKEY_CURRENT_USER, key.c_str(), L"ProgId", RRF_RT_REG_SZ, nullptr, nullptr, &bytes)
            != ERROR_SUCCESS
        || bytes < sizeof(wchar_t))
        return {};
    std::wstring progId(bytes / sizeof(wchar_t), L'\0');
    if (::RegGetValueW(HKEY_CURRENT_USER, key.c_str(), L"ProgId", RRF_RT_REG_SZ, nullptr, progId.data(), &bytes)
        != ERROR_SUCCESS)
        return {};
    progId.resize(progId.find(L'\0') == std::wstring::npos ? progId.size() : progId.find(L'\0'));
    return progId;
}

// The registered command that opens `scheme`'s addresses, as Windows picks it:
// the user's choice in Settings first, then the classes' own command; an
// https address falls back to what opens http ones.
std::wstring browserCommandLine(const std::wstring &scheme)
{
    std::vector<std::wstring> schemes{scheme};
    if (scheme != L"http")
        schemes.push_back(L"http");
    for (const std::wstring &candidate : schemes) {
        const std::wstring chosen = userChoice(candidate);
        if (!chosen.empty()) {
            std::wstring command = openCommand(chosen);
            if (!command.empty())
                return command;
        }
    }
    for (const std::wstring &candidate : schemes) {
        std::wstring command = openCommand(candidate);
        if (!command.empty())
            return command;
    }
    return {};
}

} // namespace

// The program is the command's first word (quoted when it holds spaces). The
// rest stays just as registered, quotes included, and is what follows the
// program on the browser's command line; only the address's "%1" becomes "%s".
// Windows puts the address at the end of a command without "%1", and so do we.
BrowserCommand defaultBrowser(std::string_view scheme)
{
    const std::wstring command = browserCommandLine(widen(std::string(scheme)));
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
    if (parameters.find(L"%s") == std::wstring::npos)
        parameters += parameters.empty() ? L"%s" : L" %s";
    return {narrow(program), narrow(parameters)};
}

} // namespace platform
