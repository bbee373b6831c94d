// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#include "logbook/kept_states.h"

#include "logbook/logbook_error.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <ranges>
#include <tuple>

namespace logbook {

namespace {

using file_access::Entry;
using file_access::FileReader;
using file_access::SetAside;

// Plenty for every save of one minute, however often the program restarts.
constexpr int attemptsPerStamp = 1000;

constexpr std::size_t comparedPiece = 1 << 20;

constexpr std::string_view utcMark = "UTC";

// The piece `size` bytes are compared in: a short month needs no more than
// its own size.
std::size_t pieceFor(std::uint64_t size)
{
    return static_cast<std::size_t>(std::clamp<std::uint64_t>(size, 1, comparedPiece));
}

std::string fileName(const std::string &path) { return path.substr(path.rfind('/') + 1); }

std::string inFolder(std::string_view name)
{
    std::string path(keptStatesFolder);
    path += '/';
    path += name;
    return path;
}

// Reads until `room` bytes are there or the file ends; the count read, or -1.
long long readFully(FileReader &file, char *buffer, std::size_t room)
{
    std::size_t got = 0;
    while (got < room) {
        const long long piece = file.read(buffer + got, room - got);
        if (piece < 0)
            return -1;
        if (piece == 0)
            break;
        got += static_cast<std::size_t>(piece);
    }
    return static_cast<long long>(got);
}

bool atEnd(FileReader &file)
{
    char byte = 0;
    return file.read(&byte, 1) == 0;
}

// Whether the file at `path` holds exactly `content`; not when it cannot be read.
bool holds(const std::string &path, const NewContent &content)
{
    FileReader file(path);
    if (!file.opened())
        return false;
    const std::size_t room = pieceFor(content.size);
    const auto buffer = std::make_unique_for_overwrite<char[]>(room);
    bool same = true;
    const bool whole = content.bytes([&](std::string_view piece) {
        while (!piece.empty()) {
            const std::size_t length = std::min(piece.size(), room);
            if (readFully(file, buffer.get(), length) != static_cast<long long>(length)
                || std::memcmp(buffer.get(), piece.data(), length) != 0) {
                same = false;
                return false;
            }
            piece.remove_prefix(length);
        }
        return true;
    });
    return whole && same && atEnd(file);
}

// Which of the files `others` hold the same bytes as the file `first`, all
// of `size` bytes, each read once; not those that cannot be read.
std::vector<bool> sameBytesAs(const std::string &first, const std::vector<std::string> &others, std::uint64_t size)
{
    std::vector<bool> same(others.size(), false);
    FileReader reference(first);
    if (!reference.opened())
        return same;
    std::vector<std::unique_ptr<FileReader>> readers;
    for (std::size_t i = 0; i < others.size(); ++i) {
        readers.push_back(std::make_unique<FileReader>(others[i]));
        same[i] = readers.back()->opened();
    }
    const std::size_t room = pieceFor(size);
    const auto buffers = std::make_unique_for_overwrite<char[]>(2 * room);
    char *const mine = buffers.get();
    char *const theirs = mine + room;
    while (std::ranges::any_of(same, [](bool alike) { return alike; })) {
        const long long got = readFully(reference, mine, room);
        if (got < 0)
            return std::vector<bool>(others.size(), false);
        for (std::size_t i = 0; i < others.size(); ++i) {
            if (same[i]
                && (readFully(*readers[i], theirs, room) != got
                    || std::memcmp(mine, theirs, static_cast<std::size_t>(got)) != 0))
                same[i] = false;
        }
        if (got < static_cast<long long>(room))
            break;
    }
    return same;
}

// Whether the files at `a` and `b` hold the same bytes, by their sizes first;
// not when either cannot be read.
bool sameFiles(const std::string &a, const std::string &b)
{
    const Entry first = file_access::look(a);
    const Entry second = file_access::look(b);
    return first.kind == Entry::Kind::File && second.kind == Entry::Kind::File && first.size == second.size
        && sameBytesAs(a, {b}, first.size).front();
}

bool isDigits(std::string_view text)
{
    return std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

int number(std::string_view digits)
{
    int value = 0;
    for (char digit : digits)
        value = value * 10 + (digit - '0');
    return value;
}

// What a name in zálohy/ says after "<file name>.": the stamp, UTC or not,
// and the attempt.
struct StampedName {
    std::string_view stamp; // as written, "2026-12-18-0830UTC"
    KeptStateTime time;
    int attempt = 1;

    auto order() const
    {
        return std::tuple(time.utc, time.year, time.month, time.day, time.hour, time.minute, attempt);
    }
};

// "2026-12-18-0830UTC", "2026-12-18-0830UTC-2", or as named before the stamps
// were in UTC, "2026-12-18-0930" and "2026-12-18-0930-2".
std::optional<StampedName> stampedName(std::string_view rest)
{
    constexpr std::string_view shape = "0000-00-00-0000";
    if (rest.size() < shape.size())
        return std::nullopt;
    for (std::size_t i = 0; i < shape.size(); ++i) {
        if (shape[i] == '-' ? rest[i] != '-' : (rest[i] < '0' || rest[i] > '9'))
            return std::nullopt;
    }
    StampedName name;
    name.time = {number(rest.substr(0, 4)),  number(rest.substr(5, 2)),
                 number(rest.substr(8, 2)),  number(rest.substr(11, 2)),
                 number(rest.substr(13, 2)), rest.substr(shape.size()).starts_with(utcMark)};
    const std::size_t stampLength = shape.size() + (name.time.utc ? utcMark.size() : 0);
    name.stamp = rest.substr(0, stampLength);
    rest.remove_prefix(stampLength);
    if (!rest.empty()) {
        const std::string_view digits = rest.substr(1);
        if (rest[0] != '-' || digits.empty() || digits.size() > 4 || digits[0] == '0' || !isDigits(digits))
            return std::nullopt;
        name.attempt = number(digits);
    }
    return name;
}

// The name in zálohy/ of a state of the file named `file`, read.
std::optional<StampedName> stateOf(std::string_view name, std::string_view file)
{
    if (name.size() <= file.size() || !name.starts_with(file) || name[file.size()] != '.')
        return std::nullopt;
    return stampedName(name.substr(file.size() + 1));
}

// The states of one file in zálohy/, from its names there.
struct Series {
    std::string newest;  // the path of the newest state kept, none when empty
    int nextAttempt = 1; // the first attempt with this save's stamp that is free
};

// Of the names `names`, those of `file`'s states, but for the paths `left`.
Series seriesOf(const std::vector<std::string> &names, const std::string &file, std::string_view stamp,
                const std::vector<std::string> &left = {})
{
    const std::string name = fileName(file);
    Series series;
    std::optional<StampedName> newest;
    for (const std::string &candidate : names) {
        const std::optional<StampedName> state = stateOf(candidate, name);
        if (!state)
            continue;
        if (state->stamp == stamp)
            series.nextAttempt = std::max(series.nextAttempt, state->attempt + 1);
        std::string path = inFolder(candidate);
        if (std::ranges::find(left, path) != left.end())
            continue;
        if (!newest || state->order() > newest->order()) {
            newest = state;
            series.newest = std::move(path);
        }
    }
    return series;
}

// Copies `from` to the free name `to`. The copy is written under a name of
// its own and named only once whole, so that a program killed meanwhile
// leaves nothing that passes for a kept state. The file copied is held for
// its save, so no other save copies it meanwhile.
SetAside copyWhole(const std::string &from, const std::string &to)
{
    const std::string partial = inFolder(".kopie-" + fileName(from));
    // One left by a program killed while copying.
    file_access::removeEntry(partial);
    const SetAside copied = file_access::copyWithoutReplacing(from, partial);
    if (copied != SetAside::Done)
        return copied == SetAside::NameTaken ? SetAside::Unwritable : copied;
    const SetAside named = file_access::moveWithoutReplacing(partial, to);
    if (named != SetAside::Done)
        file_access::removeEntry(partial);
    return named == SetAside::Refused ? SetAside::Unwritable : named;
}

} // namespace

std::string keptStateStamp(std::chrono::system_clock::time_point when)
{
    using namespace std::chrono;
    const sys_days day = floor<days>(when);
    const year_month_day date(day);
    const hh_mm_ss time(floor<minutes>(when - day));
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%04d-%02u-%02u-%02d%02d%s", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()), utcMark.data());
    return stamp;
}

std::string keptStatePath(const std::string &monthFile, std::string_view stamp, int attempt)
{
    std::string path = inFolder(fileName(monthFile));
    path += '.';
    path += stamp;
    if (attempt > 1)
        path += '-' + std::to_string(attempt);
    return path;
}

std::vector<KeptState> keptStatesOf(int month)
{
    const std::string_view stem = logbook::month(month).stem;
    std::vector<std::pair<StampedName, KeptState>> found;
    const std::vector<std::string> names = file_access::folderNames(std::string(keptStatesFolder));
    for (FileKind kind : saveOrder) {
        const std::string file = monthFileName(stem, kind);
        for (const std::string &name : names) {
            if (const std::optional<StampedName> state = stateOf(name, file))
                found.push_back({*state, {month, kind, inFolder(name), state->time, state->attempt}});
        }
    }
    // The copies follow their primary, as a save keeps them.
    std::ranges::stable_sort(found, [](const auto &a, const auto &b) {
        return std::tuple(a.first.order(), b.second.file) > std::tuple(b.first.order(), a.second.file);
    });
    std::vector<KeptState> states;
    states.reserve(found.size());
    for (auto &[name, state] : found)
        states.push_back(std::move(state));
    return states;
}

LineList loadKeptState(const KeptState &state)
{
    file_access::FileBytes file = file_access::readShared(state.path);
    return LineList::adoptFileBytes(std::move(file.data), file.size);
}

void separateKeptStates(const std::string &file)
{
    std::optional<file_access::HeldFile> held;
    try {
        held.emplace(file);
    } catch (const LogbookError &) {
        // Held by another program or save, or not ours to write: left for a later load or save.
        return;
    }
    const Entry &entry = held->entry();
    if (entry.kind != Entry::Kind::File || entry.links < 2)
        return;
    const std::string name = fileName(file);
    const std::vector<std::string> names = file_access::folderNames(std::string(keptStatesFolder));
    const bool keptAsItself = std::ranges::any_of(names, [&](const std::string &candidate) {
        return stateOf(candidate, name) && file_access::look(inFolder(candidate)).id == entry.id;
    });
    if (!keptAsItself)
        return;
    // Read afresh each time it is given, and closed after: Windows renames
    // nothing over a file that is open.
    const file_access::ByteSource itself = [&file](const file_access::ByteSink &sink) {
        FileReader self(file);
        if (!self.opened())
            return false;
        const auto buffer = std::make_unique_for_overwrite<char[]>(comparedPiece);
        for (;;) {
            const long long got = self.read(buffer.get(), comparedPiece);
            if (got < 0)
                return false;
            if (got == 0)
                return true;
            if (!sink(std::string_view(buffer.get(), static_cast<std::size_t>(got))))
                return false;
        }
    };
    try {
        file_access::syncFolder(held->replace(itself));
    } catch (const LogbookError &) {
        // The month file is as it was, or a whole copy of itself.
    }
}

KeptStates::KeptStates(std::vector<std::string> files, const NewContent &content, std::string_view stamp,
                       bool monthUnread)
    : m_files(std::move(files)), m_content(content), m_stamp(stamp), m_monthUnread(monthUnread)
{}

void KeptStates::setAsideInTheWay(const std::string &file)
{
    const Entry entry = file_access::look(file);
    if (m_monthUnread && entry.kind == Entry::Kind::Other)
        keepOne(file, entry, How::Moved, file_access::folderNames(std::string(keptStatesFolder)));
}

void KeptStates::keep(const std::string &file, const file_access::HeldFile &held)
{
    const Entry &entry = held.entry();
    // Made by the hold, so holding nothing; nor does an empty file: every
    // year starts with twelve.
    if (entry.kind != Entry::Kind::File || entry.size == 0)
        return;
    if (file == m_files.front())
        findCopiesLikePrimary(entry);
    const bool readable = FileReader(file).opened();
    if (readable && isLikePrimary(file, entry))
        return;
    // Read afresh under the hold: another save may have kept a state since
    // the last file.
    const std::vector<std::string> names = file_access::folderNames(std::string(keptStatesFolder));
    // A file that cannot be read is linked; never moved, which would let go
    // of the path it holds.
    if (!readable || !isSafe(file, entry, names))
        keepOne(file, entry, How::Linked, names);
}

void KeptStates::findCopiesLikePrimary(const Entry &primary)
{
    std::vector<std::string> sameSize;
    std::vector<Entry> entries;
    for (std::size_t index = 1; index < m_files.size(); ++index) {
        Entry entry = file_access::look(m_files[index]);
        if (entry.kind == Entry::Kind::File && entry.size == primary.size) {
            sameSize.push_back(m_files[index]);
            entries.push_back(entry);
        }
    }
    const std::vector<bool> alike = sameBytesAs(m_files.front(), sameSize, primary.size);
    for (std::size_t i = 0; i < sameSize.size(); ++i) {
        if (alike[i])
            m_likePrimary.push_back({sameSize[i], entries[i]});
    }
}

bool KeptStates::isLikePrimary(const std::string &file, const Entry &entry) const
{
    return std::ranges::any_of(m_likePrimary, [&](const Judged &judged) {
        return judged.file == file && judged.entry.id == entry.id && judged.entry.size == entry.size
            && judged.entry.changed == entry.changed;
    });
}

bool KeptStates::isSafe(const std::string &file, const Entry &entry, const std::vector<std::string> &names)
{
    if (entry.size == m_content.size && holds(file, m_content))
        return true;
    std::vector<std::string> mine;
    for (const Kept &kept : m_kept) {
        if (kept.how != How::Moved)
            mine.push_back(kept.path);
    }
    std::vector<std::string> others = mine;
    others.push_back(seriesOf(names, file, m_stamp, mine).newest);
    if (file != m_files.front())
        others.push_back(seriesOf(names, m_files.front(), m_stamp, mine).newest);
    return std::ranges::any_of(others,
                               [&file](const std::string &other) { return !other.empty() && sameFiles(file, other); });
}

void KeptStates::keepOne(const std::string &file, const Entry &entry, How way, const std::vector<std::string> &names)
{
    const std::string folder(keptStatesFolder);
    int firstAttempt = m_attempt;
    if (!firstAttempt) {
        for (const std::string &series : m_files)
            firstAttempt = std::max(firstAttempt, seriesOf(names, series, m_stamp).nextAttempt);
    }
    bool madeFolder = false;
    try {
        madeFolder = file_access::makeFolder(folder);
    } catch (const LogbookError &) {
        // Named as the state that could not be kept.
        throw LogbookError(unableToCreate(keptStatePath(file, m_stamp, firstAttempt)));
    }
    m_madeFolder = m_madeFolder || madeFolder;
    // A file with another name is never linked: writing it through that
    // name would change the state kept.
    const bool otherNames = entry.kind == Entry::Kind::File && entry.links > 1;
    // Room for the record first, so that nothing kept goes unrecorded.
    m_kept.reserve(m_kept.size() + 1);
    for (int attempt = firstAttempt; attempt <= attemptsPerStamp; ++attempt) {
        std::string to = keptStatePath(file, m_stamp, attempt);
        SetAside result = SetAside::Refused;
        How how = way;
        if (way == How::Moved) {
            result = file_access::moveWithoutReplacing(file, to);
        } else {
            if (!otherNames)
                result = file_access::linkWithoutReplacing(file, to);
            if (result == SetAside::Refused) {
                result = copyWhole(file, to);
                how = How::Copied;
            }
            if (result == SetAside::Unwritable)
                throw LogbookError(unableToCreate(to));
        }
        if (result == SetAside::Done) {
            m_kept.push_back({file, std::move(to), how});
            m_attempt = m_attempt ? m_attempt : attempt;
            // Durable before the file it keeps is replaced: the new folder's
            // own entry, and a name moved out of log/ too. Should a sync fail,
            // the save gives back what it kept of the file.
            file_access::syncFolder(folder);
            if (madeFolder)
                file_access::syncFolder(".");
            if (how == How::Moved)
                file_access::syncFolder(file.substr(0, file.rfind('/')));
            return;
        }
        if (result != SetAside::NameTaken)
            break;
    }
    throw LogbookError(unableToCreate(file));
}

void KeptStates::giveBack(const std::string &file)
{
    for (const Kept &state : m_kept | std::views::reverse) {
        if (state.file != file)
            continue;
        if (state.how == How::Moved)
            file_access::moveWithoutReplacing(state.path, state.file);
        else
            file_access::removeEntry(state.path);
    }
    std::erase_if(m_kept, [&file](const Kept &kept) { return kept.file == file; });
    if (m_madeFolder && m_kept.empty())
        file_access::removeEntry(std::string(keptStatesFolder));
}

} // namespace logbook
