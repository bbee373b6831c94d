// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#pragma once

#include <string>
#include <string_view>

namespace logbook {

// Where the files of a month that failed to load are kept before a save
// replaces them: beside log/, never in it, since a new year starts by copying
// log/ away whole.
inline constexpr std::string_view unreadFilesFolder = "zálohy";

// The name one of a month's files is kept under, e.g.
// "zálohy/unor.oblak.nenačteno-2026-12-17-0930" for "log/unor.oblak" and the
// stamp "2026-12-17-0930"; `attempt` 2 and on add "-2", ... for a name taken.
std::string unreadFilePath(const std::string &monthFile, std::string_view stamp, int attempt = 1);

// Keeps month `month`'s existing files whole in zálohy/, under the names
// above, before a save replaces files whose lines nobody has seen: each is
// copied there, or moved where it cannot be read or is no file. Either every
// existing file is kept or nothing changes: a file that can be neither
// copied nor moved fails the whole with "Unable to create file" naming it,
// after the ones kept before it are put back; a copy that cannot be made
// fails with "Unable to create file" naming it, or "Stream write error".
// True when a file was kept, false when the month has none.
bool keepUnreadMonth(int month, std::string_view stamp);

} // namespace logbook
