// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#include "logbook/file_access.h"

#include "logbook/logbook_error.h"
#include "logbook/whole_file_reader.h"
#include "platform/windows/unique_handle.h"
#include "platform/windows/wide_string.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include <windows.h>

namespace logbook::file_access {

namespace {

using platform::UniqueHandle;

// The paths are UTF-8 everywhere else; Windows takes them as UTF-16. Empty
// when `path` is not valid UTF-8, which then opens nothing.
std::wstring widePath(const std::string &path)
{
    std::wstring wide = platform::widen(path);
    // Most calls take '/' too, but not all of them do.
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

// The system's own form of a path, as renames through a handle take it: the
// full path after "\??\", with "UNC\" for a network share. Empty when it has
// none.
std::wstring systemPath(const std::wstring &path)
{
    const DWORD length = ::GetFullPathNameW(path.c_str(), 0, nullptr, nullptr);
    std::wstring full(length, L'\0');
    if (length == 0 || ::GetFullPathNameW(path.c_str(), length, full.data(), nullptr) + 1 != length)
        return {};
    full.pop_back();
    if (full.rfind(L"\\\\?\\", 0) == 0 || full.rfind(L"\\\\.\\", 0) == 0)
        return L"\\??\\" + full.substr(4);
    if (full.rfind(L"\\\\", 0) == 0)
        return L"\\??\\UNC\\" + full.substr(2);
    return L"\\??\\" + full;
}

// Removes the file at `path` only where nobody has it open: a copy that a
// killed save left, never one another save is still writing. (DeleteFileW
// would take the name even from a file that is open, on NTFS since Windows
// 10 1903.)
bool removeIfUnused(const std::wstring &path)
{
    UniqueHandle unused(::CreateFileW(path.c_str(), DELETE, 0, nullptr, OPEN_EXISTING,
                                      FILE_ATTRIBUTE_NORMAL | FILE_FLAG_DELETE_ON_CLOSE, nullptr));
    return static_cast<bool>(unused);
}

// The fresh copy of a file, written beside it and put in its place at the end.
// Nothing of it may outlive a save that dies before it is complete, so it is
// marked for deletion, which Windows carries out when its handle closes, also
// when the program is killed, until it is complete.
//
// Marked on close, it is so from the moment it exists, but a file cannot be
// unmarked on close everywhere (not under Wine, nor before Windows 10): once
// complete, it gets a second name, linked to it, and that name is renamed
// over the file. Where a file system has no hard links (FAT), the copy is
// marked right after it is made and unmarked once complete; a kill in the
// moment between leaves it empty, for the next save to remove.
//
// The copy is open with the right to rename it, and shared with nobody but a
// remover, until it has its new name: no other save can open or take it
// meanwhile, nor removes it, as it removes only a copy nobody has open.
class TempFile {
public:
    enum class Marking { OnClose, AfterCreation };

    TempFile(std::wstring path, Marking marking) : m_path(std::move(path)), m_marking(marking)
    {
        const bool onClose = marking == Marking::OnClose;
        const auto createNew = [this, onClose] {
            m_handle.reset(::CreateFileW(m_path.c_str(), GENERIC_WRITE | DELETE, onClose ? FILE_SHARE_DELETE : 0,
                                         nullptr, CREATE_NEW,
                                         FILE_ATTRIBUTE_NORMAL | (onClose ? FILE_FLAG_DELETE_ON_CLOSE : 0), nullptr));
            return static_cast<bool>(m_handle);
        };
        // A copy left by a save killed on FAT is removed; one that another
        // save still has open is not.
        m_named = createNew() || (::GetLastError() == ERROR_FILE_EXISTS && removeIfUnused(m_path) && createNew());
        m_error = m_named ? ERROR_SUCCESS : ::GetLastError();
        m_marked = m_named && (onClose || markForDeletion(true));
    }
    TempFile(const TempFile &) = delete;
    TempFile &operator=(const TempFile &) = delete;
    // A copy that was not put in place goes with its handle, its second name
    // with it.
    ~TempFile()
    {
        if (m_kept) {
            m_kept.reset();
            ::DeleteFileW(m_keptPath.c_str());
        }
        if (m_named && !m_marked)
            m_marked = markForDeletion(true);
        m_handle.reset();
        if (m_named && !m_marked)
            ::DeleteFileW(m_path.c_str());
    }

    HANDLE handle() const { return m_handle.get(); }
    explicit operator bool() const { return m_named; }
    DWORD error() const { return m_error; }

    // Gives the copy the target's attributes, as far as a new file may have
    // them: a hidden or system month file stays so. Its content has changed,
    // so it is marked for the next backup, as any written file is.
    bool takeAttributes(DWORD attributes)
    {
        constexpr DWORD kept = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;
        FILE_BASIC_INFO basic{};
        basic.FileAttributes = (attributes & kept) | FILE_ATTRIBUTE_ARCHIVE;
        return ::SetFileInformationByHandle(m_handle.get(), FileBasicInfo, &basic, sizeof basic) != 0;
    }

    // Makes the complete copy one that stays: marked on close, by linking
    // `keptPath` to it, else by unmarking it. From here on a kill leaves a
    // whole copy beside the file. False when that cannot be done, as where a
    // file system has no hard links.
    bool keep(const std::wstring &keptPath)
    {
        if (m_marking == Marking::AfterCreation) {
            if (markForDeletion(false))
                m_marked = false;
            return !m_marked;
        }
        // A whole copy that a killed save left under that name goes first.
        removeIfUnused(keptPath);
        if (!::CreateHardLinkW(keptPath.c_str(), m_path.c_str(), nullptr))
            return false;
        m_keptPath = keptPath;
        // Shared with our own handle, which writes and removes.
        m_kept.reset(::CreateFileW(keptPath.c_str(), DELETE, FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                   OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
        if (!m_kept) {
            ::DeleteFileW(keptPath.c_str());
            return false;
        }
        return true;
    }

    // Renames the copy over `target`, a file in the same folder, in one step:
    // whatever happens, the name holds the old file or the new one. That step
    // cannot replace a file that is open, so a reader that has just opened the
    // target is waited for a little. Gives the error when the target stays
    // held, else ERROR_SUCCESS.
    DWORD renameOver(const std::wstring &target)
    {
        const std::wstring name = systemPath(target);
        if (name.empty())
            return ERROR_INVALID_NAME;
        const std::size_t nameBytes = name.size() * sizeof(wchar_t);
        // The structure's own first character is the name's terminating zero.
        std::string buffer(sizeof(FILE_RENAME_INFO) + nameBytes, '\0');
        auto *rename = reinterpret_cast<FILE_RENAME_INFO *>(buffer.data());
        rename->ReplaceIfExists = TRUE;
        rename->RootDirectory = nullptr;
        rename->FileNameLength = static_cast<DWORD>(nameBytes);
        std::copy(name.begin(), name.end(), rename->FileName);

        constexpr int attempts = 50;
        DWORD error = ERROR_SUCCESS;
        for (int attempt = 0; attempt < attempts; ++attempt) {
            const HANDLE renamed = m_kept ? m_kept.get() : m_handle.get();
            if (::SetFileInformationByHandle(renamed, FileRenameInfo, rename, static_cast<DWORD>(buffer.size()))) {
                // Closed at once: until then nobody else can open the file.
                // A copy marked on close takes only its own name with it.
                m_kept.reset();
                m_named = false;
                m_handle.reset();
                return ERROR_SUCCESS;
            }
            error = ::GetLastError();
            if (error != ERROR_ACCESS_DENIED && error != ERROR_SHARING_VIOLATION)
                return error;
            ::Sleep(attempt < 10 ? 1 : 10);
        }
        return error;
    }

private:
    bool markForDeletion(bool marked)
    {
        FILE_DISPOSITION_INFO disposition{};
        disposition.DeleteFile = marked;
        return ::SetFileInformationByHandle(m_handle.get(), FileDispositionInfo, &disposition, sizeof disposition) != 0;
    }

    std::wstring m_path;
    Marking m_marking;
    UniqueHandle m_handle;
    std::wstring m_keptPath;
    UniqueHandle m_kept; // the second name, linked to a copy marked on close
    bool m_named = false;
    bool m_marked = false;
    DWORD m_error = ERROR_SUCCESS;
};

Entry entryOf(HANDLE handle, const BY_HANDLE_FILE_INFORMATION &info)
{
    Entry entry{Entry::Kind::File, (static_cast<std::uint64_t>(info.nFileSizeHigh) << 32) | info.nFileSizeLow,
                (info.dwFileAttributes & FILE_ATTRIBUTE_READONLY) != 0};
    entry.links = info.nNumberOfLinks;
    entry.id = {info.dwVolumeSerialNumber,
                (static_cast<std::uint64_t>(info.nFileIndexHigh) << 32) | info.nFileIndexLow};
    // The change time, which every write moves on and which a program
    // setting a file's times back leaves; the last write where the file
    // system has none.
    FILE_BASIC_INFO basic{};
    entry.changed =
        ::GetFileInformationByHandleEx(handle, FileBasicInfo, &basic, sizeof basic) && basic.ChangeTime.QuadPart != 0
        ? static_cast<std::uint64_t>(basic.ChangeTime.QuadPart)
        : (static_cast<std::uint64_t>(info.ftLastWriteTime.dwHighDateTime) << 32) | info.ftLastWriteTime.dwLowDateTime;
    return entry;
}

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
    FileBytes bytes = readWholeFile(path, static_cast<std::size_t>(size), [&handle](char *buffer, std::size_t room) {
        DWORD got = 0;
        if (!::ReadFile(handle.get(), buffer, static_cast<DWORD>(std::min<std::size_t>(room, 1u << 30)), &got, nullptr))
            return -1LL;
        return static_cast<long long>(got);
    });
    bytes.links = info.nNumberOfLinks;
    return bytes;
}

struct HeldFile::State {
    std::string path;
    std::wstring wide;
    UniqueHandle target;
    // Made by the hold, and removed again unless replaced.
    bool created = false;
    BY_HANDLE_FILE_INFORMATION info{};
    Entry entry;
    std::string folder;
    std::wstring tempPath;
    std::wstring keptPath;
    // The new copy, made as the file is held: while it is there no other save
    // can make one, also in the moment the file itself must be closed for the
    // rename.
    std::unique_ptr<TempFile> temp;

    // A file the hold made is removed while the copy still keeps other saves
    // out, so that no file of theirs can be there yet.
    void removeCreated()
    {
        if (!created)
            return;
        target.reset();
        ::DeleteFileW(wide.c_str());
        created = false;
    }
};

HeldFile::HeldFile(const std::string &path) : m_state(std::make_unique<State>())
{
    State &held = *m_state;
    held.path = path;
    const auto cannotCreate = [&path] { return LogbookError(unableToCreate(path)); };
    held.wide = widePath(path);
    if (held.wide.empty())
        throw cannotCreate();

    // Held for writing and shared for reading: readers, who share only
    // reading, and every other save, which opens it the same way, stay out
    // while the save runs. Shared for removing too, or a state kept of it,
    // a second name of the same file, could not be given back meanwhile.
    held.target.reset(::CreateFileW(held.wide.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr,
                                    OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    const bool created = held.target && ::GetLastError() != ERROR_ALREADY_EXISTS;
    if (!held.target || !isRegular(held.target.get(), held.info)
        || (held.info.dwFileAttributes & FILE_ATTRIBUTE_READONLY))
        throw cannotCreate();
    held.created = created;
    if (!created)
        held.entry = entryOf(held.target.get(), held.info);

    const std::size_t slash = path.find_last_of("/\\");
    held.folder = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const std::string copyBase = (slash == std::string::npos ? "" : held.folder) + "." + name;
    held.tempPath = widePath(copyBase + ".saving");
    held.keptPath = widePath(copyBase + ".saved");
    held.temp = std::make_unique<TempFile>(held.tempPath, TempFile::Marking::OnClose);
    if (!*held.temp) {
        const DWORD error = held.temp->error();
        held.removeCreated();
        throw isDiskFull(error) ? LogbookError(streamWriteError) : cannotCreate();
    }
}

HeldFile::~HeldFile() { m_state->removeCreated(); }

const Entry &HeldFile::entry() const { return m_state->entry; }

std::string HeldFile::replace(const ByteSource &content)
{
    State &held = *m_state;
    const auto writeError = [] { return LogbookError(streamWriteError); };
    // The content, flushed, and the target's attributes.
    const auto fill = [&content, &held](TempFile &copy) {
        return content([&copy](std::string_view piece) { return writeAll(copy.handle(), piece); })
            && ::FlushFileBuffers(copy.handle()) && copy.takeAttributes(held.info.dwFileAttributes);
    };
    if (!fill(*held.temp))
        throw writeError();
    if (!held.temp->keep(held.keptPath)) {
        // No hard links here: the copy is written again, marked once made.
        // The file is still held, so no other save can make one meanwhile.
        held.temp.reset();
        held.temp = std::make_unique<TempFile>(held.tempPath, TempFile::Marking::AfterCreation);
        if (!*held.temp)
            throw isDiskFull(held.temp->error()) ? writeError() : LogbookError(unableToCreate(held.path));
        if (!fill(*held.temp) || !held.temp->keep(held.keptPath))
            throw writeError();
    }
    // The rename needs the target closed. Another save that opens it now is
    // stopped by our copy, which it cannot open nor put one of its own beside.
    if (!held.target.close())
        throw writeError();
    const DWORD renamed = held.temp->renameOver(held.wide);
    if (renamed != ERROR_SUCCESS)
        throw renamed == ERROR_ACCESS_DENIED || renamed == ERROR_SHARING_VIOLATION
            ? LogbookError(unableToCreate(held.path))
            : writeError();
    held.created = false;
    return held.folder;
}

bool exists(const std::string &path)
{
    const std::wstring wide = widePath(path);
    if (wide.empty())
        return true;
    if (::GetFileAttributesW(wide.c_str()) != INVALID_FILE_ATTRIBUTES)
        return true;
    const DWORD error = ::GetLastError();
    return error != ERROR_FILE_NOT_FOUND && error != ERROR_PATH_NOT_FOUND;
}

Entry look(const std::string &path)
{
    const std::wstring wide = widePath(path);
    if (wide.empty())
        return {Entry::Kind::Other};
    // Opened for its details alone, which no other program's sharing refuses;
    // a folder opens only with backup semantics.
    UniqueHandle handle(::CreateFileW(wide.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                      OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (!handle) {
        const DWORD error = ::GetLastError();
        if (error != ERROR_FILE_NOT_FOUND && error != ERROR_PATH_NOT_FOUND)
            return {Entry::Kind::Other};
        // The name itself is there when it is a link to nothing.
        return {::GetFileAttributesW(wide.c_str()) != INVALID_FILE_ATTRIBUTES ? Entry::Kind::DanglingLink
                                                                              : Entry::Kind::Missing};
    }
    BY_HANDLE_FILE_INFORMATION info{};
    if (!isRegular(handle.get(), info))
        return {Entry::Kind::Other};
    return entryOf(handle.get(), info);
}

struct FileReader::Handle {
    UniqueHandle handle;
};

FileReader::FileReader(const std::string &path) : m_handle(std::make_unique<Handle>())
{
    const std::wstring wide = widePath(path);
    if (wide.empty())
        return;
    // Read beside whoever has it open, as far as they let anyone.
    m_handle->handle.reset(::CreateFileW(wide.c_str(), GENERIC_READ,
                                         FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                         FILE_ATTRIBUTE_NORMAL, nullptr));
    BY_HANDLE_FILE_INFORMATION info{};
    m_opened = m_handle->handle && isRegular(m_handle->handle.get(), info);
}

FileReader::~FileReader() = default;

long long FileReader::read(char *buffer, std::size_t room)
{
    DWORD got = 0;
    if (!m_opened
        || !::ReadFile(m_handle->handle.get(), buffer, static_cast<DWORD>(std::min<std::size_t>(room, 1u << 30)), &got,
                       nullptr))
        return -1;
    return static_cast<long long>(got);
}

std::vector<std::string> folderNames(const std::string &path)
{
    std::vector<std::string> names;
    const std::wstring wide = widePath(path);
    if (wide.empty())
        return names;
    WIN32_FIND_DATAW found{};
    const HANDLE search =
        ::FindFirstFileExW((wide + L"\\*").c_str(), FindExInfoBasic, &found, FindExSearchNameMatch, nullptr, 0);
    if (search == INVALID_HANDLE_VALUE)
        return names;
    do {
        const std::wstring name = found.cFileName;
        if (name != L"." && name != L"..")
            names.push_back(platform::narrow(name));
    } while (::FindNextFileW(search, &found));
    ::FindClose(search);
    return names;
}

bool makeFolder(const std::string &path)
{
    const std::wstring wide = widePath(path);
    if (!wide.empty() && ::CreateDirectoryW(wide.c_str(), nullptr))
        return true;
    const DWORD attributes = wide.empty() ? INVALID_FILE_ATTRIBUTES : ::GetFileAttributesW(wide.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY))
        return false;
    throw LogbookError(unableToCreate(path));
}

SetAside moveWithoutReplacing(const std::string &from, const std::string &to)
{
    const std::wstring wideFrom = widePath(from);
    const std::wstring wideTo = widePath(to);
    if (wideFrom.empty() || wideTo.empty())
        return SetAside::Refused;
    // Without MOVEFILE_REPLACE_EXISTING nothing at `to` is replaced, and
    // without MOVEFILE_COPY_ALLOWED it stays one rename on one volume.
    if (::MoveFileExW(wideFrom.c_str(), wideTo.c_str(), MOVEFILE_WRITE_THROUGH))
        return SetAside::Done;
    const DWORD error = ::GetLastError();
    return error == ERROR_ALREADY_EXISTS || error == ERROR_FILE_EXISTS ? SetAside::NameTaken : SetAside::Refused;
}

SetAside linkWithoutReplacing(const std::string &from, const std::string &to)
{
    const std::wstring wideFrom = widePath(from);
    const std::wstring wideTo = widePath(to);
    if (wideFrom.empty() || wideTo.empty())
        return SetAside::Refused;
    if (::CreateHardLinkW(wideTo.c_str(), wideFrom.c_str(), nullptr))
        return SetAside::Done;
    const DWORD error = ::GetLastError();
    return error == ERROR_ALREADY_EXISTS || error == ERROR_FILE_EXISTS ? SetAside::NameTaken : SetAside::Refused;
}

SetAside copyWithoutReplacing(const std::string &from, const std::string &to)
{
    const std::wstring wideTo = widePath(to);
    FileReader source(from);
    if (wideTo.empty() || !source.opened())
        return SetAside::Refused;
    UniqueHandle copy(
        ::CreateFileW(wideTo.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!copy) {
        const DWORD error = ::GetLastError();
        return error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS ? SetAside::NameTaken : SetAside::Unwritable;
    }
    // A copy that is not whole goes again.
    struct Unfinished {
        UniqueHandle &copy;
        const std::wstring &path;
        bool active = true;
        ~Unfinished()
        {
            if (active) {
                copy.reset();
                ::DeleteFileW(path.c_str());
            }
        }
    } unfinished{copy, wideTo};

    constexpr std::size_t bufferSize = 1 << 20;
    const auto buffer = std::make_unique_for_overwrite<char[]>(bufferSize);
    for (;;) {
        const long long got = source.read(buffer.get(), bufferSize);
        if (got < 0)
            return SetAside::Refused;
        if (got == 0)
            break;
        if (!writeAll(copy.get(), std::string_view(buffer.get(), static_cast<std::size_t>(got))))
            return SetAside::Unwritable;
    }
    if (!::FlushFileBuffers(copy.get()) || !copy.close())
        return SetAside::Unwritable;
    unfinished.active = false;
    return SetAside::Done;
}

void removeEntry(const std::string &path)
{
    const std::wstring wide = widePath(path);
    if (!wide.empty() && !::DeleteFileW(wide.c_str()))
        ::RemoveDirectoryW(wide.c_str());
}

// Windows offers programs no call that flushes a folder's entries: NTFS
// journals them itself, so a replace is as durable as Windows makes it.
void syncFolder(const std::string &) {}

} // namespace logbook::file_access
