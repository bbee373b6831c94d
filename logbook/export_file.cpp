// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#include "logbook/export_file.h"

#include "logbook/file_access.h"

namespace logbook {

// Replaces the file under a hold that lasts until its folder is synced, keeping no earlier state.
void saveExport(const std::string &path, std::string_view bytes)
{
    // Gives all bytes as one piece, uncopied.
    const file_access::ByteSource content = [bytes](const file_access::ByteSink &sink) { return sink(bytes); };
    file_access::syncFolder(file_access::HeldFile(path).replace(content));
}

} // namespace logbook
