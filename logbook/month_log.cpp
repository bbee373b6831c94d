#include "month_log.h"

#include "file_access.h"
#include "logbook_error.h"
#include "month_table.h"

#include <algorithm>
#include <exception>
#include <vector>

namespace logbook {

LineList loadMonth(int month)
{
    file_access::FileBytes file =
        file_access::readShared(monthFilePath(logbook::month(month).stem, FileKind::Primary));
    return LineList::adoptFileBytes(std::move(file.data), file.size);
}

void saveMonth(int month, const LineList &lines)
{
    const file_access::ByteSource content = [&lines](const LineList::ByteSink &sink) {
        return lines.writeFileBytes(sink);
    };
    const std::string_view stem = logbook::month(month).stem;
    std::exception_ptr failure;

    // All three copies are written before any is flushed, so that their writes
    // reach the disk together rather than one flush after another.
    std::vector<file_access::Replacement> written;
    try {
        for (FileKind kind : saveOrder)
            written.emplace_back(monthFilePath(stem, kind), content);
    } catch (const LogbookError &) {
        failure = std::current_exception();
    }

    // Then each takes its place in order, up to the first that fails; the
    // files from there on keep their old content.
    std::vector<std::string> changedFolders;
    try {
        for (file_access::Replacement &replacement : written) {
            replacement.putInPlace();
            if (std::find(changedFolders.begin(), changedFolders.end(), replacement.folder())
                == changedFolders.end())
                changedFolders.push_back(replacement.folder());
        }
    } catch (const LogbookError &) {
        // A failure here is in an earlier file than one in the first loop.
        failure = std::current_exception();
    }
    written.clear();

    // Folders are synced also when a file failed, so the files already
    // replaced stay replaced after a power cut.
    try {
        for (const std::string &folder : changedFolders)
            file_access::syncFolder(folder);
    } catch (const LogbookError &) {
        if (!failure)
            throw;
    }
    if (failure)
        std::rethrow_exception(failure);
}

} // namespace logbook
