// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

// Built into the month saver on Windows, where nothing can be preloaded: at
// start it points the saver's own imports of a few system calls at the
// replacements below, for the settings the tests give it. The rest of the
// system, and the C runtime, keep the real calls.
//
// With OBLAKAN_DISK_FULL_AT=<n>, a write to a disk file stops at byte n of
// that file and the next fails with ERROR_DISK_FULL. With
// OBLAKAN_FAILING_FSYNC=<k>, the k-th FlushFileBuffers of a disk file fails
// with ERROR_DISK_FULL, as it can where space is only claimed on flush. With
// OBLAKAN_SLOW_WRITES=<t>, a write to a disk file writes at most 16 KiB and
// waits t microseconds first, so that a kill can land inside a file. With
// OBLAKAN_HELD_RENAMES=<k>, the first k renames of a file over another fail
// as when a reader has just opened the target: with ERROR_ACCESS_DENIED, as
// Windows and Wine refuse to replace an open file, and every other time with
// ERROR_SHARING_VIOLATION. With OBLAKAN_NO_HARD_LINKS=1, making a hard link
// fails with ERROR_INVALID_FUNCTION, as on a FAT volume.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <windows.h>

namespace {

long long settingOr(const char *name, long long fallback)
{
    const char *value = std::getenv(name);
    return value ? std::atoll(value) : fallback;
}

// Points this program's import of `function`, from whichever library, at
// `replacement`, and gives the real one back; null when it has no such import.
void *redirectImport(const char *function, void *replacement)
{
    auto *const base = reinterpret_cast<BYTE *>(::GetModuleHandleW(nullptr));
    const auto *dos = reinterpret_cast<const IMAGE_DOS_HEADER *>(base);
    const auto *nt = reinterpret_cast<const IMAGE_NT_HEADERS *>(base + dos->e_lfanew);
    const IMAGE_DATA_DIRECTORY &imports = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    for (auto *library = reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR *>(base + imports.VirtualAddress);
         library->Name != 0; ++library) {
        if (library->OriginalFirstThunk == 0)
            continue;
        const auto *names = reinterpret_cast<const IMAGE_THUNK_DATA *>(base + library->OriginalFirstThunk);
        auto *slots = reinterpret_cast<IMAGE_THUNK_DATA *>(base + library->FirstThunk);
        for (; names->u1.AddressOfData != 0; ++names, ++slots) {
            if (IMAGE_SNAP_BY_ORDINAL(names->u1.Ordinal))
                continue;
            const auto *byName = reinterpret_cast<const IMAGE_IMPORT_BY_NAME *>(base + names->u1.AddressOfData);
            if (std::strcmp(reinterpret_cast<const char *>(byName->Name), function) != 0)
                continue;
            DWORD protection = 0;
            if (!::VirtualProtect(&slots->u1.Function, sizeof slots->u1.Function, PAGE_READWRITE, &protection))
                return nullptr;
            void *const real = reinterpret_cast<void *>(slots->u1.Function);
            slots->u1.Function = reinterpret_cast<ULONG_PTR>(replacement);
            ::VirtualProtect(&slots->u1.Function, sizeof slots->u1.Function, protection, &protection);
            return real;
        }
    }
    return nullptr;
}

using WriteFileCall = BOOL(WINAPI *)(HANDLE, LPCVOID, DWORD, LPDWORD, LPOVERLAPPED);
using FlushFileBuffersCall = BOOL(WINAPI *)(HANDLE);
using SetFileInformationByHandleCall = BOOL(WINAPI *)(HANDLE, FILE_INFO_BY_HANDLE_CLASS, LPVOID, DWORD);
using CreateHardLinkCall = BOOL(WINAPI *)(LPCWSTR, LPCWSTR, LPSECURITY_ATTRIBUTES);

WriteFileCall realWriteFile = nullptr;
FlushFileBuffersCall realFlushFileBuffers = nullptr;
SetFileInformationByHandleCall realSetFileInformationByHandle = nullptr;
CreateHardLinkCall realCreateHardLink = nullptr;

long long fullAt = -1;
long long slowWrites = 0;
long long failingFlush = 0;
long long heldRenames = 0;

BOOL WINAPI writeFileSlowlyOrOnFullDisk(HANDLE file, LPCVOID bytes, DWORD count, LPDWORD written,
                                        LPOVERLAPPED overlapped)
{
    if (::GetFileType(file) == FILE_TYPE_DISK && slowWrites > 0) {
        // Waited out on the clock: Sleep counts whole timer ticks, often 15.6 ms.
        const auto end = std::chrono::steady_clock::now() + std::chrono::microseconds(slowWrites);
        while (std::chrono::steady_clock::now() < end)
            ::SwitchToThread();
        count = std::min<DWORD>(count, 16 * 1024);
    }
    if (::GetFileType(file) == FILE_TYPE_DISK && fullAt >= 0) {
        LARGE_INTEGER position{};
        ::SetFilePointerEx(file, LARGE_INTEGER{}, &position, FILE_CURRENT);
        if (position.QuadPart >= fullAt) {
            if (written)
                *written = 0;
            ::SetLastError(ERROR_DISK_FULL);
            return FALSE;
        }
        count = static_cast<DWORD>(std::min<long long>(count, fullAt - position.QuadPart));
    }
    return realWriteFile(file, bytes, count, written, overlapped);
}

BOOL WINAPI flushFileBuffersFailingOnce(HANDLE file)
{
    static long long fileFlushes = 0;
    if (::GetFileType(file) == FILE_TYPE_DISK && ++fileFlushes == failingFlush) {
        ::SetLastError(ERROR_DISK_FULL);
        return FALSE;
    }
    return realFlushFileBuffers(file);
}

BOOL WINAPI setFileInformationWhileHeld(HANDLE file, FILE_INFO_BY_HANDLE_CLASS kind, LPVOID information, DWORD size)
{
    if (kind == FileRenameInfo && heldRenames > 0) {
        --heldRenames;
        ::SetLastError(heldRenames % 2 ? ERROR_SHARING_VIOLATION : ERROR_ACCESS_DENIED);
        return FALSE;
    }
    return realSetFileInformationByHandle(file, kind, information, size);
}

BOOL WINAPI createNoHardLink(LPCWSTR, LPCWSTR, LPSECURITY_ATTRIBUTES)
{
    ::SetLastError(ERROR_INVALID_FUNCTION);
    return FALSE;
}

template<typename Call>
void redirect(const char *function, Call replacement, Call &real)
{
    real = reinterpret_cast<Call>(redirectImport(function, reinterpret_cast<void *>(replacement)));
    if (!real) {
        // A setting that does nothing would let a test pass for the wrong reason.
        std::fprintf(stderr, "full disk shim: the saver does not import %s\n", function);
        std::exit(3);
    }
}

struct InstalledShim {
    InstalledShim()
    {
        fullAt = settingOr("OBLAKAN_DISK_FULL_AT", -1);
        slowWrites = settingOr("OBLAKAN_SLOW_WRITES", 0);
        if (fullAt >= 0 || slowWrites > 0)
            redirect("WriteFile", &writeFileSlowlyOrOnFullDisk, realWriteFile);
        failingFlush = settingOr("OBLAKAN_FAILING_FSYNC", 0);
        if (failingFlush > 0)
            redirect("FlushFileBuffers", &flushFileBuffersFailingOnce, realFlushFileBuffers);
        heldRenames = settingOr("OBLAKAN_HELD_RENAMES", 0);
        if (heldRenames > 0)
            redirect("SetFileInformationByHandle", &setFileInformationWhileHeld, realSetFileInformationByHandle);
        if (settingOr("OBLAKAN_NO_HARD_LINKS", 0) == 1)
            redirect("CreateHardLinkW", &createNoHardLink, realCreateHardLink);
    }
} installedShim;

} // namespace
