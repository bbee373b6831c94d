// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#include "logbook/unread_month.h"

#include "logbook/file_access.h"
#include "logbook/logbook_error.h"
#include "logbook/month_table.h"

#include <algorithm>
#include <ranges>
#include <vector>

namespace logbook {

namespace {

using file_access::SetAside;

// Plenty for every save of one minute, however often the program restarts.
constexpr int attemptsPerStamp = 1000;

std::string fileName(const std::string &path) { return path.substr(path.rfind('/') + 1); }

struct KeptFile {
    std::string from;
    std::string to;
    bool moved;
};

// Copies `from` to the free name `to`. The copy is written under a name of
// its own and named only once whole, so that a program killed meanwhile
// leaves nothing that passes for a kept file.
SetAside copyWhole(const std::string &from, const std::string &to)
{
    const std::string partial = std::string(unreadFilesFolder) + "/.kopie-" + fileName(from);
    // One left by a program killed while copying.
    file_access::removeEntry(partial);
    const SetAside copied = file_access::copyWithoutReplacing(from, partial);
    // Named as the copy would have been.
    if (copied == SetAside::Unwritable)
        throw LogbookError(unableToCreate(to));
    if (copied != SetAside::Done)
        return copied;
    const SetAside named = file_access::moveWithoutReplacing(partial, to);
    if (named != SetAside::Done)
        file_access::removeEntry(partial);
    if (named == SetAside::Refused)
        throw LogbookError(unableToCreate(to));
    return named;
}

// Copied, so that the month's file stays for the save to replace in one step
// (a save that fails part way leaves it as it was); moved where it cannot be
// read or is no file (a folder, a pipe).
KeptFile keepOne(const std::string &from, std::string_view stamp)
{
    for (int attempt = 1; attempt <= attemptsPerStamp; ++attempt) {
        std::string to = unreadFilePath(from, stamp, attempt);
        if (file_access::exists(to))
            continue;
        SetAside result = copyWhole(from, to);
        const bool moved = result == SetAside::Refused;
        if (moved)
            result = file_access::moveWithoutReplacing(from, to);
        if (result == SetAside::Done)
            return {from, std::move(to), moved};
        if (result == SetAside::Refused)
            break;
    }
    throw LogbookError(unableToCreate(from));
}

} // namespace

std::string unreadFilePath(const std::string &monthFile, std::string_view stamp, int attempt)
{
    std::string path(unreadFilesFolder);
    path += '/';
    path += fileName(monthFile);
    path += ".nenačteno-";
    path += stamp;
    if (attempt > 1)
        path += '-' + std::to_string(attempt);
    return path;
}

bool keepUnreadMonth(int month, std::string_view stamp)
{
    const std::string_view stem = logbook::month(month).stem;
    const std::string folder(unreadFilesFolder);
    std::vector<KeptFile> kept;
    bool madeFolder = false;
    try {
        for (FileKind kind : saveOrder) {
            const std::string file = monthFilePath(stem, kind);
            if (!file_access::exists(file))
                continue;
            if (kept.empty())
                madeFolder = file_access::makeFolder(folder) || madeFolder;
            kept.push_back(keepOne(file, stamp));
        }
    } catch (const LogbookError &) {
        for (const KeptFile &file : std::views::reverse(kept)) {
            if (file.moved)
                file_access::moveWithoutReplacing(file.to, file.from);
            else
                file_access::removeEntry(file.to);
        }
        if (madeFolder)
            file_access::removeEntry(folder);
        throw;
    }
    if (kept.empty())
        return false;
    file_access::syncFolder(folder);
    // The new folder's own entry, and the names moved out of log/.
    if (madeFolder)
        file_access::syncFolder(".");
    if (std::ranges::any_of(kept, &KeptFile::moved))
        file_access::syncFolder("log");
    return true;
}

} // namespace logbook
