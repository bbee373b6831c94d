// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#include "launcher/diary_files.h"

#include "platform/windows/unique_handle.h"

#include <random>
#include <string>
#include <system_error>

#include <windows.h>

namespace fs = std::filesystem;

namespace oblakan::diary_files {
namespace {

// Sets up diary folders and files with Win32 calls, and turns the code from GetLastError into a
// filesystem_error that names the path. The makers try the operation and learn from its error
// whether the name was taken, so two launchers started together cannot both make the same thing. A
// scratch folder is made inside the folder where the finished one will stand, can be filled by the
// copy function and is then moved into place. Later calls may replace the last error, so it is
// fetched before any cleanup.
[[noreturn]] void fail(const char *what, const fs::path &path, DWORD error)
{
    throw fs::filesystem_error(what, path, std::error_code(static_cast<int>(error), std::system_category()));
}

// Windows has two codes for a taken name: CreateDirectoryW gives the first, CreateFileW with
// CREATE_NEW the second.
bool isTaken(DWORD error) { return error == ERROR_ALREADY_EXISTS || error == ERROR_FILE_EXISTS; }

} // namespace

void makeFolder(const fs::path &folder)
{
    if (::CreateDirectoryW(folder.c_str(), nullptr))
        return;
    const DWORD error = ::GetLastError();
    std::error_code ignored;
    if (isTaken(error) && fs::is_directory(folder, ignored))
        return;
    // A taken name that is no folder is reported as ERROR_DIRECTORY, since "already exists" would
    // hide what is wrong.
    fail("cannot create the folder", folder, isTaken(error) ? ERROR_DIRECTORY : error);
}

// Created with CREATE_NEW, so a file that exists is never written to.
void copyToNewFile(const fs::path &source, const fs::path &target)
{
    // Shared for reading, so several launchers can copy the same template at once.
    const platform::UniqueHandle in(::CreateFileW(source.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                                  FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!in)
        fail("cannot read", source, ::GetLastError());
    platform::UniqueHandle out(
        ::CreateFileW(target.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!out) {
        const DWORD error = ::GetLastError();
        if (isTaken(error))
            return;
        fail("cannot create", target, error);
    }
    // The target is open without sharing, so it must be closed before it can be deleted. The error
    // was fetched by the caller, so neither call changes it.
    const auto abandon = [&](const char *what, const fs::path &path, DWORD error) {
        out.close();
        ::DeleteFileW(target.c_str());
        fail(what, path, error);
    };
    char buffer[8192];
    for (;;) {
        DWORD got = 0;
        if (!::ReadFile(in.get(), buffer, sizeof buffer, &got, nullptr))
            abandon("cannot read", source, ::GetLastError());
        // A read that succeeds with no bytes is the end of the file.
        if (got == 0)
            break;
        // Goes on from where the last write stopped, should it have taken only a part of the
        // buffer.
        for (DWORD done = 0; done < got;) {
            DWORD put = 0;
            if (!::WriteFile(out.get(), buffer + done, got - done, &put, nullptr))
                abandon("cannot write", target, ::GetLastError());
            done += put;
        }
    }
    // The copy counts as whole only once the close has succeeded; otherwise the target is deleted,
    // so that a later start does not take it for a finished month.
    if (!out.close()) {
        const DWORD error = ::GetLastError();
        ::DeleteFileW(target.c_str());
        fail("cannot write", target, error);
    }
}

bool somethingIsAt(const fs::path &path)
{
    // For a link these are the attributes of the link itself, so a broken one still counts as
    // something.
    if (::GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES)
        return true;
    const DWORD error = ::GetLastError();
    // A missing parent folder also means that nothing is there; other errors leave the answer open
    // and throw.
    if (error != ERROR_FILE_NOT_FOUND && error != ERROR_PATH_NOT_FOUND)
        fail("cannot look at", path, error);
    return false;
}

fs::path makeScratchFolder(const fs::path &parent)
{
    std::random_device seed;
    std::mt19937 random(seed());
    // Making the folder is itself the test whether the name is free. Only a taken name leads to
    // another try; other errors would come again, so they end the loop at once.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const fs::path folder = parent / (".log-" + std::to_string(random() % 1'000'000'000u));
        if (::CreateDirectoryW(folder.c_str(), nullptr))
            return folder;
        if (const DWORD error = ::GetLastError(); !isTaken(error))
            fail("cannot create a folder in", parent, error);
    }
    // Reached only when all 100 names were taken.
    fail("cannot create a folder in", parent, ERROR_ALREADY_EXISTS);
}

bool renameUnlessTaken(const fs::path &from, const fs::path &to)
{
    // Without MOVEFILE_REPLACE_EXISTING, a folder is never moved over anything.
    if (::MoveFileExW(from.c_str(), to.c_str(), 0))
        return true;
    const DWORD error = ::GetLastError();
    // A refused move can also mean that something is at the target, so access denied counts as
    // taken only when something is found there. Otherwise it is a real failure, such as missing
    // rights.
    if (isTaken(error) || (error == ERROR_ACCESS_DENIED && somethingIsAt(to)))
        return false;
    fail("cannot create the folder", to, error);
}

} // namespace oblakan::diary_files
