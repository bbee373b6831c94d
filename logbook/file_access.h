// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// The file system operations the month logs need; the one part of the logbook
// that differs by platform.
namespace logbook::file_access {

struct FileBytes {
    std::unique_ptr<char[]> data;
    std::size_t size = 0;
    std::uint32_t links = 1; // the names the file had: more than one where it has another
};

// Reads the whole file while others may read it too. Fails with "Unable to
// open file" when the file is missing, unreadable or held by a writer, and at
// once when it is no regular file (a named pipe, socket, device or folder).
FileBytes readShared(const std::string &path);

// Takes one piece of a file's content; false when it could not be written.
using ByteSink = std::function<bool(std::string_view)>;
// Gives a file's new content to a sink piece by piece; false when the sink
// stopped.
using ByteSource = std::function<bool(const ByteSink &sink)>;

// A file told apart from every other file of the system; all its names share it.
struct FileId {
    std::uint64_t volume = 0;
    std::uint64_t index = 0;
    friend bool operator==(const FileId &, const FileId &) = default;
};

// What a name stands for, a symbolic link followed to its target.
struct Entry {
    enum class Kind {
        Missing,      // nothing has the name
        DanglingLink, // a symbolic link whose target is missing
        File,         // a regular file
        Other,        // a folder, a pipe, a device, or a name that cannot be looked at
    };
    Kind kind = Kind::Missing;
    std::uint64_t size = 0;    // of a file
    bool readOnly = false;     // a file the system marks so (Windows), which no save replaces
    std::uint32_t links = 1;   // of a file: its names, more than one where it has another
    FileId id{};               // of a file
    std::uint64_t changed = 0; // of a file: when it last changed, which no program sets back
};

// A file held for a save, from before the state it holds is kept until it is
// replaced, so that the state kept is the one replaced: no other save can
// hold it meanwhile (on POSIX by an exclusive lock; on Windows by sharing it
// only for reading, which also keeps other programs from writing it, and by
// the new copy made beside it at once, which keeps other saves out also in
// the moment the file is closed to be renamed over).
class HeldFile {
public:
    // Holds the file at `path`, made empty where it is missing (and removed
    // again unless it is replaced). Fails with "Unable to create file" when it
    // cannot be opened for writing, is held by another program or another
    // save, is marked read-only or is no regular file (at once, as for
    // reading).
    explicit HeldFile(const std::string &path);
    HeldFile(const HeldFile &) = delete;
    HeldFile &operator=(const HeldFile &) = delete;
    ~HeldFile();

    // The file as it was held: Missing for one made just now.
    const Entry &entry() const;

    // Replaces the file's content with the bytes `content` gives, so that
    // whatever happens the file holds either its old content or all of the
    // new. On POSIX a symlink is written through to its target and the
    // permission bits are kept; on Windows the hidden and system attributes
    // are kept, and the new file has its folder's permissions, as any new file
    // there. Fails with "Unable to create file" when another program takes the
    // file meanwhile (Windows), and with "Stream write error" when the bytes
    // cannot be written in full. Returns the folder whose entry changed, for
    // syncFolder. Once only.
    std::string replace(const ByteSource &content);

private:
    struct State;
    std::unique_ptr<State> m_state;
};

// Whether anything (a file, a folder, a link) has the name `path`. A name
// that cannot be looked at counts as taken.
bool exists(const std::string &path);

// What the name `path` stands for now.
Entry look(const std::string &path);

// A regular file opened for reading alongside whoever else has it open, to be
// compared or copied, never locked.
class FileReader {
public:
    explicit FileReader(const std::string &path);
    FileReader(const FileReader &) = delete;
    FileReader &operator=(const FileReader &) = delete;
    ~FileReader();

    // False when the file is missing, no regular file, or not readable by us.
    bool opened() const { return m_opened; }
    // Fills `buffer` with up to `room` bytes; 0 at the end of the file, a
    // negative number when the read failed.
    long long read(char *buffer, std::size_t room);

private:
    struct Handle;
    std::unique_ptr<Handle> m_handle;
    bool m_opened = false;
};

// The names in the folder `path`, "." and ".." left out; none when it cannot
// be read.
std::vector<std::string> folderNames(const std::string &path);

// Makes the folder `path`; true when it was made, false when it was there.
// Fails with "Unable to create file" when it cannot be made or is no folder.
bool makeFolder(const std::string &path);

// Done; NameTaken, where something has the new name; Refused, where the entry
// cannot be moved, linked or read; Unwritable, where no new file can be made
// or written there (no right to, or no room).
enum class SetAside { Done, NameTaken, Refused, Unwritable };

// Gives the entry at `from` (of any kind, a folder too) the name `to` in one
// step, never replacing what is at `to`: NameTaken then, Refused when the
// system will not move it (another volume, a file held open).
SetAside moveWithoutReplacing(const std::string &from, const std::string &to);

// Gives the file at `from` (a symbolic link's target) the second name `to`,
// never replacing what is at `to`:
// NameTaken then; Refused where the file system has no hard links, `to` is on
// another volume, or the system will not link it.
SetAside linkWithoutReplacing(const std::string &from, const std::string &to);

// Copies the regular file `from`, byte for byte, into a new file `to`, made
// durable: NameTaken when `to` exists, Refused when `from` cannot be read,
// Unwritable when `to` cannot be made or written in full (nothing is left at
// `to` then).
SetAside copyWithoutReplacing(const std::string &from, const std::string &to);

// Removes a file or an empty folder; what cannot be removed stays.
void removeEntry(const std::string &path);

// Makes the renames done in `folder` durable where the file system can sync a
// folder; fails with "Stream write error" when it cannot be opened or its sync
// fails.
void syncFolder(const std::string &folder);

} // namespace logbook::file_access
