// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#pragma once

#include "logbook/file_access.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace logbook {

// Where every state of a month's files that a save replaces is kept: beside
// log/, never in it, since a new year starts by copying log/ away whole.
// Nothing in it is ever removed.
inline constexpr std::string_view keptStatesFolder = "zálohy";

// The name one of a month's files is kept under, e.g.
// "zálohy/leden.oblak.2026-12-18-0930" for "log/leden.oblak" and the stamp
// "2026-12-18-0930" (year, month, day, hours and minutes); `attempt` 2 and on
// add "-2", ... for a name taken.
std::string keptStatePath(const std::string &monthFile, std::string_view stamp, int attempt = 1);

// The bytes a save is about to write to each of a month's files.
struct NewContent {
    const file_access::ByteSource &bytes;
    std::uint64_t size;
};

// The states of a month's files kept by one save, before it replaces any.
class KeptStates {
public:
    // Keeps in zálohy/ each of `files` (the month's files in the order of the
    // save) whose bytes would otherwise be lost: not a file that holds the
    // new content already, another of the files kept now, or the newest state
    // kept of itself or of the first file, nor an empty one. A file is linked
    // there where the file system has hard links, else copied whole. One that
    // cannot be read is linked or moved; so is a folder or other entry in
    // place of a file when `monthUnread` (the month's files failed to load, so
    // whatever is there is kept aside for the save to go through); otherwise
    // the save fails on it as it would have, as on a file another program
    // holds or one marked read-only. Either every state is kept or nothing
    // changes: fails with "Unable to create file" naming the kept state that
    // could not be made, or the month's file that can be neither kept nor
    // moved. The kept names are durable before this returns.
    KeptStates(const std::vector<std::string> &files, const NewContent &content, std::string_view stamp,
               bool monthUnread);
    KeptStates(const KeptStates &) = delete;
    KeptStates &operator=(const KeptStates &) = delete;

    // The save stopped before replacing `files[replaced]`: the states kept of
    // it and the files after it are given back, since each is still in place
    // (what was moved aside is moved back).
    void giveBackFrom(std::size_t replaced);

private:
    enum class How { Linked, Copied, Moved };
    struct Kept {
        std::size_t file; // in the save's order
        std::string path; // in zálohy/
        How how;
    };

    void keepAll(const NewContent &content, std::string_view stamp, bool monthUnread);
    void undo(const std::vector<Kept> &kept);

    const std::vector<std::string> &m_files;
    std::vector<Kept> m_kept;
    bool m_madeFolder = false;
};

} // namespace logbook
