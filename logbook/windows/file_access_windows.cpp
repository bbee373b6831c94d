// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#include "logbook/file_access.h"

#include "logbook/logbook_error.h"
#include "logbook/whole_file_reader.h"

#include <algorithm>
#include <climits>
#include <string>
#include <utility>

#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

namespace logbook::file_access {

namespace {

class UniqueHandle {
public:
    explicit UniqueHandle(HANDLE handle = INVALID_HANDLE_VALUE) : m_handle(handle) {}
    UniqueHandle(const UniqueHandle &) = delete;
    UniqueHandle &operator=(const UniqueHandle &) = delete;
    ~UniqueHandle() { reset(); }

    HANDLE get() const { return m_handle; }
    explicit operator bool() const { return m_handle != INVALID_HANDLE_VALUE; }
    void reset(HANDLE handle = INVALID_HANDLE_VALUE)
    {
        if (m_handle != INVALID_HANDLE_VALUE)
            ::CloseHandle(m_handle);
        m_handle = handle;
    }
    // Closes and reports whether the close itself succeeded.
    bool close() { return ::CloseHandle(std::exchange(m_handle, INVALID_HANDLE_VALUE)) != 0; }

private:
    HANDLE m_handle;
};

// The paths are UTF-8 everywhere else; Windows takes them as UTF-16. Empty
// when `path` is not valid UTF-8, which then opens nothing.
std::wstring widePath(const std::string &path)
{
    if (path.empty() || path.size() > INT_MAX)
        return {};
    const int size = static_cast<int>(path.size());
    const int length = ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, path.data(), size, nullptr, 0);
    if (length <= 0)
        return {};
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    if (::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, path.data(), size, wide.data(), length) != length)
        return {};
    // Most calls take '/' too, but not all of them do (ReplaceFileW on Wine).
    std::replace(wide.begin(), wide.end(), L'/', L'\\');
    return wide;
}

bool isDiskFull(DWORD error) { return error == ERROR_DISK_FULL || error == ERROR_HANDLE_DISK_FULL; }

// A plain file on a disk: no pipe, console or device, no folder.
bool isRegular(HANDLE handle, BY_HANDLE_FILE_INFORMATION &info)
{
    return ::GetFileType(handle) == FILE_TYPE_DISK && ::GetFileInformationByHandle(handle, &info)
        && !(info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool writeAll(HANDLE handle, std::string_view bytes)
{
    while (!bytes.empty()) {
        const DWORD piece = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 30));
        DWORD written = 0;
        if (!::WriteFile(handle, bytes.data(), piece, &written, nullptr) || written == 0)
            return false;
        bytes.remove_prefix(written);
    }
    return true;
}

// Whether `held` is still the file at `path`: another save may have put its
// new file in place between our open and our lock.
bool isFileAtPath(const BY_HANDLE_FILE_INFORMATION &held, const std::wstring &path)
{
    UniqueHandle current(::CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                       OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    BY_HANDLE_FILE_INFORMATION info{};
    return current && ::GetFileInformationByHandle(current.get(), &info)
        && info.dwVolumeSerialNumber == held.dwVolumeSerialNumber && info.nFileIndexHigh == held.nFileIndexHigh
        && info.nFileIndexLow == held.nFileIndexLow;
}

// The fresh copy of a file, written beside it and put in its place at the end.
class TempFile {
public:
    explicit TempFile(std::wstring path) : m_path(std::move(path))
    {
        const auto createNew = [this] {
            m_handle.reset(
                ::CreateFileW(m_path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
            return static_cast<bool>(m_handle);
        };
        // A copy left by a save killed before it was put in place is removed;
        // the target's lock keeps other saves of it away meanwhile.
        m_named =
            createNew() || (::GetLastError() == ERROR_FILE_EXISTS && ::DeleteFileW(m_path.c_str()) && createNew());
        m_error = m_named ? ERROR_SUCCESS : ::GetLastError();
    }
    TempFile(const TempFile &) = delete;
    TempFile &operator=(const TempFile &) = delete;
    ~TempFile()
    {
        m_handle.reset();
        if (m_named)
            ::DeleteFileW(m_path.c_str());
    }

    HANDLE handle() const { return m_handle.get(); }
    explicit operator bool() const { return m_named; }
    DWORD error() const { return m_error; }
    bool close() { return m_handle.close(); }

    // Puts the closed copy in place of `target` with the target's attributes.
    // ReplaceFileW keeps them and the security on Windows, but not on Wine, so
    // the copy is given them first. The target always exists by now (a new one
    // was created empty to be held), and a plain move could not replace a
    // file that is still open.
    bool putInPlaceOf(const std::wstring &target, DWORD attributes)
    {
        constexpr DWORD kept =
            FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;
        const DWORD given = (attributes & kept) ? attributes & kept : FILE_ATTRIBUTE_NORMAL;
        if (!::SetFileAttributesW(m_path.c_str(), given)
            || !::ReplaceFileW(target.c_str(), m_path.c_str(), nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr,
                               nullptr))
            return false;
        m_named = false;
        return true;
    }

private:
    std::wstring m_path;
    UniqueHandle m_handle;
    bool m_named = false;
    DWORD m_error = ERROR_SUCCESS;
};

} // namespace

FileBytes readShared(const std::string &path)
{
    const auto fail = [&path] { return LogbookError(unableToOpen(path)); };
    const std::wstring wide = widePath(path);
    if (wide.empty())
        throw fail();
    // Sharing only reading refuses the file while a save or another program
    // has it open for writing.
    UniqueHandle handle(::CreateFileW(wide.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                      FILE_ATTRIBUTE_NORMAL, nullptr));
    BY_HANDLE_FILE_INFORMATION info{};
    if (!handle || !isRegular(handle.get(), info))
        throw fail();

    const ULONGLONG size = (static_cast<ULONGLONG>(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
    bool ok = false;
    FileBytes file = readWholeFile(
        static_cast<std::size_t>(size),
        [&handle](char *buffer, std::size_t room) {
            DWORD got = 0;
            if (!::ReadFile(handle.get(), buffer, static_cast<DWORD>(std::min<std::size_t>(room, 1u << 30)), &got,
                            nullptr))
                return -1LL;
            return static_cast<long long>(got);
        },
        ok);
    if (!ok)
        throw fail();
    return file;
}

std::string replaceFile(const std::string &path, const ByteSource &content)
{
    const auto cannotCreate = [&path] { return LogbookError(unableToCreate(path)); };
    const auto writeError = [] { return LogbookError(streamWriteError); };
    const std::wstring wide = widePath(path);
    if (wide.empty())
        throw cannotCreate();

    // Opened for writing, so readers (who share only reading) stay out while
    // the save runs; shared for all else, so that ReplaceFileW can open and
    // rename it. Other saves are kept out by the lock below.
    UniqueHandle target(::CreateFileW(wide.c_str(), GENERIC_WRITE,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_ALWAYS,
                                      FILE_ATTRIBUTE_NORMAL, nullptr));
    const bool created = target && ::GetLastError() != ERROR_ALREADY_EXISTS;
    // A target we created just now is removed again if the save fails.
    struct CreatedGuard {
        UniqueHandle &target;
        const std::wstring &path;
        bool active;
        ~CreatedGuard()
        {
            if (active) {
                target.reset();
                ::DeleteFileW(path.c_str());
            }
        }
    } createdGuard{target, wide, created};

    OVERLAPPED whole{};
    BY_HANDLE_FILE_INFORMATION info{};
    if (!target
        || !::LockFileEx(target.get(), LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, MAXDWORD, MAXDWORD,
                         &whole)) {
        createdGuard.active = false;
        throw cannotCreate();
    }
    if (!isRegular(target.get(), info) || (info.dwFileAttributes & FILE_ATTRIBUTE_READONLY)
        || !isFileAtPath(info, wide)) {
        createdGuard.active = false;
        throw cannotCreate();
    }

    const std::size_t slash = path.find_last_of("/\\");
    const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const std::wstring tempPath = widePath((slash == std::string::npos ? "" : folder) + "." + name + ".saving");

    TempFile temp(tempPath);
    if (!temp)
        throw isDiskFull(temp.error()) ? writeError() : cannotCreate();
    if (!content([&temp](std::string_view piece) { return writeAll(temp.handle(), piece); }))
        throw writeError();
    if (!::FlushFileBuffers(temp.handle()) || !temp.close() || !temp.putInPlaceOf(wide, info.dwFileAttributes))
        throw writeError();
    createdGuard.active = false;
    return folder;
}

// Windows offers programs no call that flushes a folder's entries: NTFS
// journals them itself, so a replace is as durable as Windows makes it.
void syncFolder(const std::string &) {}

} // namespace logbook::file_access
