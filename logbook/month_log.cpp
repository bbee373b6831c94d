// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#include "logbook/month_log.h"

#include "logbook/file_access.h"
#include "logbook/kept_save.h"
#include "logbook/kept_states.h"
#include "logbook/logbook_error.h"
#include "logbook/month_table.h"

#include <algorithm>
#include <string>
#include <vector>

namespace logbook {

LineList loadMonth(int month)
{
    const std::string primary = monthFilePath(logbook::month(month).stem, FileKind::Primary);
    file_access::FileBytes file = file_access::readShared(primary);
    // A save killed between keeping the state of the file and replacing it
    // leaves them one file with two names (a copy's, the next save mends).
    if (file.links > 1)
        separateKeptStates(primary);
    return LineList::adoptFileBytes(std::move(file.data), file.size);
}

void saveMonth(int month, const LineList &lines, const SaveOccasion &occasion)
{
    const file_access::ByteSource content = [&lines](const LineList::ByteSink &sink) {
        return lines.writeFileBytes(sink);
    };
    const std::string_view stem = logbook::month(month).stem;
    std::vector<std::string> files;
    for (FileKind kind : saveOrder)
        files.push_back(monthFilePath(stem, kind));
    KeptStates kept(files, {content, lines.fileSize()}, occasion.stamp, occasion.monthUnread);

    std::vector<std::string> changedFolders;
    // Folders are synced once at the end, also when a later file fails, so the
    // files already replaced stay replaced after a power cut.
    const auto syncChanged = [&changedFolders] {
        for (const std::string &folder : changedFolders)
            file_access::syncFolder(folder);
    };
    try {
        for (const std::string &file : files) {
            std::string folder = replaceKeepingState(kept, file, content);
            if (std::find(changedFolders.begin(), changedFolders.end(), folder) == changedFolders.end())
                changedFolders.push_back(std::move(folder));
        }
    } catch (const LogbookError &) {
        try {
            syncChanged();
        } catch (const LogbookError &) {
            // The first failure is the one to report.
        }
        throw;
    }
    syncChanged();
}

} // namespace logbook
