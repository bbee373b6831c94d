// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#include "logbook/unread_month.h"

#include "logbook/file_access.h"
#include "logbook/logbook_error.h"
#include "logbook/month_table.h"

#include <ranges>
#include <vector>

namespace logbook {

namespace {

// Plenty for every save of one minute, however often the program restarts.
constexpr int attemptsPerStamp = 1000;

struct KeptFile {
    std::string from;
    std::string to;
    bool moved;
};

KeptFile keepOne(const std::string &from, std::string_view stamp)
{
    for (int attempt = 1; attempt <= attemptsPerStamp; ++attempt) {
        std::string to = unreadFilePath(from, stamp, attempt);
        file_access::SetAside result = file_access::moveWithoutReplacing(from, to);
        if (result == file_access::SetAside::Done)
            return {from, std::move(to), true};
        if (result == file_access::SetAside::Refused)
            result = file_access::copyWithoutReplacing(from, to);
        if (result == file_access::SetAside::Done)
            return {from, std::move(to), false};
        if (result == file_access::SetAside::Refused)
            break;
    }
    throw LogbookError(unableToCreate(from));
}

} // namespace

std::string unreadFilePath(const std::string &monthFile, std::string_view stamp, int attempt)
{
    std::string path(unreadFilesFolder);
    path += '/';
    path += monthFile.substr(monthFile.rfind('/') + 1);
    path += ".nenačteno-";
    path += stamp;
    if (attempt > 1)
        path += '-' + std::to_string(attempt);
    return path;
}

void keepUnreadMonth(int month, std::string_view stamp)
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
            if (kept.empty() && !madeFolder)
                madeFolder = file_access::makeFolder(folder);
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
        return;
    file_access::syncFolder(folder);
    file_access::syncFolder("log");
}

} // namespace logbook
