// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#include "logbook/month_log.h"

#include "logbook/file_access.h"
#include "logbook/logbook_error.h"
#include "logbook/month_table.h"

#include <algorithm>
#include <vector>

namespace logbook {

LineList loadMonth(int month)
{
    file_access::FileBytes file = file_access::readShared(monthFilePath(logbook::month(month).stem, FileKind::Primary));
    return LineList::adoptFileBytes(std::move(file.data), file.size);
}

void saveMonth(int month, const LineList &lines)
{
    const file_access::ByteSource content = [&lines](const LineList::ByteSink &sink) {
        return lines.writeFileBytes(sink);
    };
    const std::string_view stem = logbook::month(month).stem;
    std::vector<std::string> changedFolders;
    // Folders are synced once at the end, also when a later file fails, so the
    // files already replaced stay replaced after a power cut.
    const auto syncChanged = [&changedFolders] {
        for (const std::string &folder : changedFolders)
            file_access::syncFolder(folder);
    };
    try {
        for (FileKind kind : saveOrder) {
            std::string folder = file_access::replaceFile(monthFilePath(stem, kind), content);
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
