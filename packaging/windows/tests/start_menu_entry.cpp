// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

// Reads a Start-menu shortcut as Windows does (IShellLinkW) and prints, a
// line each in UTF-8, its target, its arguments and its working folder, and
// then the user's Documents known folder.
// Usage: start_menu_entry <shortcut.lnk>
#include "platform/windows/wide_string.h"

#include <cstdio>
#include <string>

#include <windows.h>

#include <knownfolders.h>
#include <objbase.h>
#include <shlobj.h>
#include <shobjidl.h>

namespace {

void printLine(const std::wstring &text) { std::printf("%s\n", platform::narrow(text).c_str()); }

} // namespace

int wmain(int argc, wchar_t *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: start_menu_entry <shortcut.lnk>\n");
        return 2;
    }
    if (FAILED(::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)))
        return 1;
    IShellLinkW *link = nullptr;
    IPersistFile *file = nullptr;
    int status = 1;
    wchar_t target[MAX_PATH] = {};
    wchar_t arguments[4096] = {};
    wchar_t folder[MAX_PATH] = {};
    PWSTR documents = nullptr;
    if (SUCCEEDED(::CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                     reinterpret_cast<void **>(&link)))
        && SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void **>(&file)))
        && SUCCEEDED(file->Load(argv[1], STGM_READ))
        && SUCCEEDED(link->GetPath(target, MAX_PATH, nullptr, SLGP_RAWPATH))
        && SUCCEEDED(link->GetArguments(arguments, 4096)) && SUCCEEDED(link->GetWorkingDirectory(folder, MAX_PATH))
        && SUCCEEDED(::SHGetKnownFolderPath(FOLDERID_Documents, KF_FLAG_DEFAULT, nullptr, &documents))) {
        printLine(target);
        printLine(arguments);
        printLine(folder);
        printLine(documents);
        status = 0;
    }
    ::CoTaskMemFree(documents);
    if (file)
        file->Release();
    if (link)
        link->Release();
    ::CoUninitialize();
    return status;
}
