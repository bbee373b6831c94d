// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#include "logbook/kept_states.h"

#include "logbook/logbook_error.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>
#include <ranges>

namespace logbook {

namespace {

using file_access::Entry;
using file_access::FileReader;
using file_access::SetAside;

// Plenty for every save of one minute, however often the program restarts.
constexpr int attemptsPerStamp = 1000;

constexpr std::size_t comparedPiece = 1 << 20;

// The piece `size` bytes are compared in: a short month needs no more than
// its own size.
std::size_t pieceFor(std::uint64_t size)
{
    return static_cast<std::size_t>(std::clamp<std::uint64_t>(size, 1, comparedPiece));
}

std::string fileName(const std::string &path) { return path.substr(path.rfind('/') + 1); }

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

// Whether the files at `a` and `b` hold the same bytes, by their sizes first.
bool sameFiles(const std::string &a, const std::string &b)
{
    const Entry first = file_access::look(a);
    const Entry second = file_access::look(b);
    return first.kind == Entry::Kind::File && second.kind == Entry::Kind::File && first.size == second.size
        && sameBytesAs(a, {b}, first.size).front();
}

// "2026-12-18-0930": digits but for the dashes.
bool isStamp(std::string_view text)
{
    constexpr std::string_view shape = "0000-00-00-0000";
    if (text.size() != shape.size())
        return false;
    for (std::size_t i = 0; i < shape.size(); ++i) {
        if (shape[i] == '-' ? text[i] != '-' : (text[i] < '0' || text[i] > '9'))
            return false;
    }
    return true;
}

// The states of one file in zálohy/, from its names there.
struct Series {
    std::string newest;  // the path of the newest state kept, none when empty
    int nextAttempt = 1; // the first attempt with this save's stamp that is free
};

Series seriesOf(const std::vector<std::string> &names, const std::string &file, std::string_view stamp)
{
    const std::string prefix = fileName(file) + '.';
    Series series;
    std::optional<std::pair<std::string_view, int>> newest;
    for (const std::string &name : names) {
        std::string_view rest(name);
        if (!rest.starts_with(prefix))
            continue;
        rest.remove_prefix(prefix.size());
        const std::string_view when = rest.substr(0, std::min<std::size_t>(15, rest.size()));
        if (!isStamp(when))
            continue;
        rest.remove_prefix(when.size());
        int attempt = 1;
        if (!rest.empty()) {
            const std::string_view number = rest.substr(1);
            if (rest[0] != '-' || number.empty() || number.size() > 4 || number[0] == '0'
                || !std::ranges::all_of(number, [](char c) { return c >= '0' && c <= '9'; }))
                continue;
            attempt = std::stoi(std::string(number));
        }
        if (when == stamp)
            series.nextAttempt = std::max(series.nextAttempt, attempt + 1);
        if (!newest || std::pair(when, attempt) > *newest) {
            newest.emplace(when, attempt);
            series.newest = std::string(keptStatesFolder) + '/' + name;
        }
    }
    return series;
}

// How a state may be kept: from the cheapest way on.
enum class Ways { LinkOrCopy, LinkCopyOrMove, Move };

// Copies `from` to the free name `to`. The copy is written under a name of
// its own and named only once whole, so that a program killed meanwhile
// leaves nothing that passes for a kept state.
SetAside copyWhole(const std::string &from, const std::string &to)
{
    const std::string partial = std::string(keptStatesFolder) + "/.kopie-" + fileName(from);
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

std::string keptStatePath(const std::string &monthFile, std::string_view stamp, int attempt)
{
    std::string path(keptStatesFolder);
    path += '/';
    path += fileName(monthFile);
    path += '.';
    path += stamp;
    if (attempt > 1)
        path += '-' + std::to_string(attempt);
    return path;
}

KeptStates::KeptStates(const std::vector<std::string> &files, const NewContent &content, std::string_view stamp,
                       bool monthUnread)
    : m_files(files)
{
    try {
        keepAll(content, stamp, monthUnread);
    } catch (const LogbookError &) {
        undo(m_kept);
        m_kept.clear();
        if (m_madeFolder)
            file_access::removeEntry(std::string(keptStatesFolder));
        throw;
    }
}

void KeptStates::keepAll(const NewContent &content, std::string_view stamp, bool monthUnread)
{
    const std::string folder(keptStatesFolder);
    // Read once, and only when a state is to be kept.
    std::optional<std::vector<std::string>> names;
    const auto keptNames = [&]() -> const std::vector<std::string> & {
        if (!names)
            names = file_access::folderNames(folder);
        return *names;
    };
    const auto keepOne = [&](std::size_t index, Ways ways) {
        const std::string &from = m_files[index];
        const int firstAttempt = seriesOf(keptNames(), from, stamp).nextAttempt;
        if (m_kept.empty()) {
            try {
                m_madeFolder = file_access::makeFolder(folder) || m_madeFolder;
            } catch (const LogbookError &) {
                // Named as the state that could not be kept.
                throw LogbookError(unableToCreate(keptStatePath(from, stamp, firstAttempt)));
            }
        }
        for (int attempt = firstAttempt; attempt <= attemptsPerStamp; ++attempt) {
            std::string to = keptStatePath(from, stamp, attempt);
            SetAside result = SetAside::Refused;
            How how = How::Moved;
            if (ways != Ways::Move) {
                result = file_access::linkWithoutReplacing(from, to);
                how = How::Linked;
                if (result == SetAside::Refused) {
                    result = copyWhole(from, to);
                    how = How::Copied;
                }
                if (result == SetAside::Unwritable)
                    throw LogbookError(unableToCreate(to));
            }
            if (result == SetAside::Refused && ways != Ways::LinkOrCopy) {
                result = file_access::moveWithoutReplacing(from, to);
                how = How::Moved;
            }
            if (result == SetAside::Done) {
                m_kept.push_back({index, std::move(to), how});
                return;
            }
            if (result != SetAside::NameTaken)
                break;
        }
        throw LogbookError(unableToCreate(from));
    };
    // Whether the file's bytes are already safe: kept by this save from an
    // earlier file, or the newest state kept of it or of the first file.
    const auto alreadyKept = [&](std::size_t index) {
        const std::string &file = m_files[index];
        std::vector<std::string> others;
        for (const Kept &kept : m_kept) {
            if (kept.how != How::Moved)
                others.push_back(m_files[kept.file]);
        }
        for (std::size_t series : {index, std::size_t{0}})
            others.push_back(seriesOf(keptNames(), m_files[series], stamp).newest);
        return std::ranges::any_of(
            others, [&file](const std::string &other) { return !other.empty() && sameFiles(file, other); });
    };

    std::vector<Entry> entries;
    for (const std::string &file : m_files)
        entries.push_back(file_access::look(file));
    // The copies that hold what the first file holds are as safe as it is:
    // kept with it, or the save fails on it before it reaches them. They are
    // told in one reading of all.
    std::vector<bool> likeFirst(m_files.size(), false);
    if (entries[0].kind == Entry::Kind::File) {
        std::vector<std::string> sameSize;
        std::vector<std::size_t> which;
        for (std::size_t index = 1; index < m_files.size(); ++index) {
            if (entries[index].kind == Entry::Kind::File && entries[index].size == entries[0].size) {
                sameSize.push_back(m_files[index]);
                which.push_back(index);
            }
        }
        const std::vector<bool> alike = sameBytesAs(m_files[0], sameSize, entries[0].size);
        for (std::size_t i = 0; i < which.size(); ++i)
            likeFirst[which[i]] = alike[i];
    }

    for (std::size_t index = 0; index < m_files.size(); ++index) {
        const std::string &file = m_files[index];
        const Entry &entry = entries[index];
        if (likeFirst[index])
            continue;
        // A link to nothing holds nothing; the save writes through it. Nor
        // does an empty file: every year starts with twelve. A read-only file
        // the save fails on, as it always did.
        if (entry.kind == Entry::Kind::Missing || entry.kind == Entry::Kind::DanglingLink
            || (entry.kind == Entry::Kind::File && entry.size == 0) || entry.readOnly)
            continue;
        if (entry.kind == Entry::Kind::Other) {
            // A folder or a pipe is kept aside only where the month failed to
            // load; elsewhere the save fails on it.
            if (monthUnread)
                keepOne(index, Ways::Move);
            continue;
        }
        // Another program holds it: the save fails on it as it always did,
        // and its state stays in place.
        if (file_access::isHeld(file))
            continue;
        if (!FileReader(file).opened())
            keepOne(index, Ways::LinkCopyOrMove);
        else if ((entry.size != content.size || !holds(file, content)) && !alreadyKept(index))
            keepOne(index, monthUnread ? Ways::LinkCopyOrMove : Ways::LinkOrCopy);
    }
    if (m_kept.empty())
        return;
    // Durable before any file they keep is replaced.
    file_access::syncFolder(folder);
    // The new folder's own entry, and the names moved out of log/.
    if (m_madeFolder)
        file_access::syncFolder(".");
    for (const Kept &kept : m_kept) {
        if (kept.how == How::Moved) {
            const std::string &from = m_files[kept.file];
            file_access::syncFolder(from.substr(0, from.rfind('/')));
        }
    }
}

void KeptStates::giveBackFrom(std::size_t replaced)
{
    std::vector<Kept> givenBack;
    std::erase_if(m_kept, [&](const Kept &kept) {
        if (kept.file < replaced)
            return false;
        givenBack.push_back(kept);
        return true;
    });
    undo(givenBack);
    if (m_madeFolder && m_kept.empty())
        file_access::removeEntry(std::string(keptStatesFolder));
}

void KeptStates::undo(const std::vector<Kept> &kept)
{
    for (const Kept &state : std::views::reverse(kept)) {
        if (state.how == How::Moved)
            file_access::moveWithoutReplacing(state.path, m_files[state.file]);
        else
            file_access::removeEntry(state.path);
    }
}

} // namespace logbook
