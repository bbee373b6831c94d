// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#pragma once

#include "logbook/file_access.h"
#include "logbook/line_list.h"
#include "logbook/month_table.h"

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace logbook {

// Where every state of a month's files that a save replaces is kept: beside
// log/, never in it, since a new year starts by copying log/ away whole.
// A state is never removed once the file it keeps has been replaced.
inline constexpr std::string_view keptStatesFolder = "zálohy";

// The stamp of a save made at `when`: its minute in UTC, "2026-12-18-0830UTC",
// so that the names sort as the saves were made, also in the hour repeated
// when summer time ends.
std::string keptStateStamp(std::chrono::system_clock::time_point when);

// The name one of a month's files is kept under, e.g.
// "zálohy/leden.oblak.2026-12-18-0830UTC" for "log/leden.oblak" and the
// stamp "2026-12-18-0830UTC"; `attempt` 2 and on add "-2", ... for a name
// taken.
std::string keptStatePath(const std::string &monthFile, std::string_view stamp, int attempt = 1);

// The minute a state was kept in, as its name tells it.
struct KeptStateTime {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    // In UTC; names made before the stamps were in UTC give the local time of
    // the save ("2026-12-18-0930"), and sort before every later one.
    bool utc = true;
};

// One state kept of one of a month's files.
struct KeptState {
    int month;        // 1 to 12
    FileKind file;    // whose state it is
    std::string path; // "zálohy/leden.oblak.2026-12-18-0830UTC-2"
    KeptStateTime kept;
    int attempt = 1; // the save's place among those of its minute
};

// The states kept of month `month`'s files, newest first, the primary's
// before its copies' of the same save.
std::vector<KeptState> keptStatesOf(int month);

// The lines of a kept state, as a month's are loaded. Throws LogbookError with
// "Unable to open file" naming it when it cannot be read.
LineList loadKeptState(const KeptState &state);

// Gives each kept state that is a second name of the month file `file` (a
// save killed between keeping and replacing it leaves them so) a file of its
// own: the month file is replaced by a copy of itself, as a save of the bytes
// it holds. Writing the month file in place, as a copy over it by hand does,
// then never changes a kept state. Changes nothing where the file cannot be
// held for a save.
void separateKeptStates(const std::string &file);

// The bytes a save is about to write to each of a month's files.
struct NewContent {
    const file_access::ByteSource &bytes;
    std::uint64_t size;
};

// The states of a month's files kept by one save, each kept while its file is
// held for the save, so that the state kept is the one replaced.
class KeptStates {
public:
    // For a save of `content` to the month's `files`, the primary first.
    // `monthUnread`: the month's files failed to load, so whatever stands in
    // the way of the save is kept aside for it to go through. The states one
    // save keeps share the end of their names, the first free for all files
    // when it keeps its first, unless another save of the same minute takes
    // it meanwhile for one of them.
    KeptStates(std::vector<std::string> files, const NewContent &content, std::string_view stamp, bool monthUnread);
    KeptStates(const KeptStates &) = delete;
    KeptStates &operator=(const KeptStates &) = delete;

    // Before the save holds `file`: where the month is unread, a folder or
    // other entry in its place is moved aside whole; otherwise the save fails
    // on it as it would have.
    void setAsideInTheWay(const std::string &file);

    // Keeps in zálohy/ the state of `file`, held for the save, where its bytes
    // would otherwise be lost: not where it holds the new content already, a
    // state this save kept, or the newest state kept of itself or of the
    // primary before this save, nor where it is empty. It is linked there
    // where the file system has hard links and the file has no other name,
    // else copied whole; one that cannot be read is linked or not kept. Fails
    // with "Unable to create file" naming the kept state that could not be
    // made, or the month's file that can be neither linked nor copied; what it
    // kept then is for giveBack. The kept name is durable before this returns.
    void keep(const std::string &file, const file_access::HeldFile &held);

    // The save stopped before replacing `file`: what was kept of it is given
    // back (what was moved aside is moved back), since the file is still in
    // place. The save still holds the file, where it could be held, so that
    // no other save has kept anything of it in the meantime.
    void giveBack(const std::string &file);

private:
    enum class How { Linked, Copied, Moved };
    struct Kept {
        std::string file;
        std::string path; // in zálohy/
        How how;
    };

    // The copies that hold what the primary holds as it is held are as safe
    // as it is, once it is replaced: kept with it, or the newest state kept.
    // They are told in one reading of all, and trusted at their own hold
    // while no save has replaced them (a save puts a new file in place) and
    // their change time says nothing has written them since. That time goes
    // a clock tick at a time: a write it missed would have to come within
    // the tick of the copy's last change, which a save made a moment before.
    void findCopiesLikePrimary(const file_access::Entry &primary);
    bool isLikePrimary(const std::string &file, const file_access::Entry &entry) const;
    // `names`: those in zálohy/ now.
    bool isSafe(const std::string &file, const file_access::Entry &entry, const std::vector<std::string> &names);
    // Keeps `file` in zálohy/ by `way`: Moved, or Linked where it may be,
    // else Copied; `names` are those in zálohy/ now.
    void keepOne(const std::string &file, const file_access::Entry &entry, How way,
                 const std::vector<std::string> &names);

    std::vector<std::string> m_files;
    NewContent m_content;
    std::string_view m_stamp;
    bool m_monthUnread;
    std::vector<Kept> m_kept;
    struct Judged {
        std::string file;
        file_access::Entry entry; // as it was when it was found like the primary
    };
    std::vector<Judged> m_likePrimary;
    int m_attempt = 0; // of this save's names, once it has one
    bool m_madeFolder = false;
};

} // namespace logbook
