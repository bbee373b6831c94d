// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#include "launcher/launch.h"

#include "platform/process.h"
#include "platform/windows/wide_string.h"

#include <string>

#include <windows.h>

#include <knownfolders.h>
#include <shlobj.h>

namespace fs = std::filesystem;

namespace oblakan::launch {
namespace {

// The folder the launcher was installed in, beside the program and "šablony".
fs::path installFolder()
{
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = ::GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0)
            throw fs::filesystem_error("cannot find the launcher's own folder", fs::path(),
                                       std::error_code(static_cast<int>(::GetLastError()), std::system_category()));
        if (length < path.size()) {
            path.resize(length);
            return fs::path(path).parent_path();
        }
        path.resize(path.size() * 2);
    }
}

} // namespace

// The Documents known folder, wherever the user moved it.
fs::path diaryFolder()
{
    PWSTR documents = nullptr;
    const HRESULT result = ::SHGetKnownFolderPath(FOLDERID_Documents, KF_FLAG_DEFAULT, nullptr, &documents);
    if (FAILED(result)) {
        ::CoTaskMemFree(documents);
        throw fs::filesystem_error("no documents folder", fs::path(),
                                   std::error_code(static_cast<int>(result), std::system_category()));
    }
    const fs::path folder = fs::path(documents) / L"Oblakan";
    ::CoTaskMemFree(documents);
    return folder;
}

// Not beside the program: there a "log" folder would be a diary, which the
// next install would replace and the uninstaller remove.
fs::path templatesFolder() { return installFolder() / L"šablony"; }

fs::path programPath() { return installFolder() / L"oblakan.exe"; }

bool someoneCanSeeABox() { return true; }

// Started beside the launcher, which then ends; the program's own restart
// starts it again in the same folder.
std::error_code startProgram()
{
    if (const int error = platform::startDetached(platform::narrow(programPath().wstring()), {}); error != 0)
        return {error, std::system_category()};
    return {};
}

} // namespace oblakan::launch
