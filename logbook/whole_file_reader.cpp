// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#include "logbook/whole_file_reader.h"

#include "logbook/logbook_error.h"

#include <algorithm>

namespace logbook::file_access {

// Fills a growing buffer through readSome until that returns 0, so short reads do no harm; the
// result's size, not the buffer's capacity, tells how many bytes count.
FileBytes readWholeFile(const std::string &path, std::size_t expectedSize, const ReadSome &readSome)
{
    FileBytes file;
    std::size_t capacity = expectedSize + 1;
    file.data.reset(new char[capacity]);
    for (;;) {
        // Grown before the next read, since a read with no room could return 0 and pass for the
        // end.
        if (file.size == capacity) {
            capacity *= 2;
            std::unique_ptr<char[]> grown(new char[capacity]);
            std::copy(file.data.get(), file.data.get() + file.size, grown.get());
            file.data = std::move(grown);
        }
        const long long got = readSome(file.data.get() + file.size, capacity - file.size);
        if (got < 0)
            throw LogbookError(unableToOpen(path));
        if (got == 0)
            break;
        file.size += static_cast<std::size_t>(got);
    }
    return file;
}

} // namespace logbook::file_access
