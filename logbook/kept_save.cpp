// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#include "logbook/kept_save.h"

#include <optional>

namespace logbook {

std::string replaceKeepingState(KeptStates &kept, const std::string &file, const file_access::ByteSource &content)
{
    std::optional<file_access::HeldFile> held;
    try {
        kept.setAsideInTheWay(file);
        held.emplace(file);
        kept.keep(file, *held);
        return held->replace(content);
    } catch (...) {
        // Before the hold is let go, so that no other save keeps anything of
        // the file until what this one kept of it has gone back.
        kept.giveBack(file);
        throw;
    }
}

void saveKeepingState(const std::string &file, std::string_view bytes, std::string_view stamp)
{
    const file_access::ByteSource content = [bytes](const file_access::ByteSink &sink) { return sink(bytes); };
    KeptStates kept({file}, {content, bytes.size()}, stamp, false);
    file_access::syncFolder(replaceKeepingState(kept, file, content));
}

} // namespace logbook
