// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#include "logbook/month_log.h"
#include "support/files/file_bytes.h"
#include "support/files/month_versions.h"
#include "support/files/scratch_folder.h"
#include "support/files/test_save.h"
#include "support/processes/saver_process.h"
#include "support/processes/shim_environment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <iostream>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace {

constexpr int killCount = 210;
constexpr unsigned randomSeed = 20120115;

const std::vector<std::string> monthFileNames{"leden.csv", "leden.oblak", "leden.txt"};

// The names of a month file's new copy before it is renamed over the file:
// while it is written, and on Windows once it is complete.
bool isCopyName(const std::string &name)
{
    for (const std::string &file : monthFileNames) {
        if (name == "." + file + ".saving" || name == "." + file + ".saved")
            return true;
    }
    return false;
}

bool isMonthFileName(const std::string &name)
{
    return std::find(monthFileNames.begin(), monthFileNames.end(), name) != monthFileNames.end();
}

// What a kill may leave beside the month files.
enum class Leftovers {
    Whole,        // nothing, or a complete copy
    WholeOrEmpty, // also an empty copy, killed as it was made
    Any,          // also a half-written copy
};

struct TempFileKind {
    const char *name;
    std::vector<std::string> environment;
    bool namedWhileWritten; // whether the copy shows in the folder while it is written
    Leftovers leftovers;
    bool statesCopied; // no hard links: the states a save replaces are copied, not linked
};

// Writes are slowed where a copy is named while written: on a fast disk a
// whole file is written in a few microseconds and no kill would land inside.
// A pause of 0.2 ms per 16 KiB keeps a whole save well inside the kills' 60 ms.
const char *const slowWrites = "OBLAKAN_SLOW_WRITES=200";

#ifdef _WIN32
// Windows has no unnamed files: the copy is named from the start, and marked
// for deletion until it is complete, from the start where the file system
// has hard links, else from just after it is made.
const std::vector<TempFileKind> tempFileKinds{
    {"marked for deletion on close", shimEnvironment({slowWrites}), true, Leftovers::Whole, false},
    {"marked once made, without hard links", shimEnvironment({"OBLAKAN_NO_HARD_LINKS=1", slowWrites}), true,
     Leftovers::WholeOrEmpty, true},
};
#else
const std::vector<TempFileKind> tempFileKinds{
    {"unnamed until complete", {}, false, Leftovers::Whole, false},
    {"named from the start", shimEnvironment({"OBLAKAN_NO_TMPFILE=1", slowWrites}), true, Leftovers::Any, false},
    {"named from the start, without hard links", shimEnvironment({"OBLAKAN_NO_HARD_LINKS=1", slowWrites}), true,
     Leftovers::Any, true},
};
#endif

// A state kept of the primary: "leden.oblak.<stamp>UTC" or "...-<attempt>".
struct KeptState {
    std::string stamp;
    int attempt = 1;
    char version = '?';
    bool operator<(const KeptState &other) const
    {
        return std::tie(stamp, attempt) < std::tie(other.stamp, other.attempt);
    }
};

std::optional<KeptState> keptStateOf(const std::string &name)
{
    const std::string prefix = "leden.oblak.";
    constexpr std::size_t stampLength = 18;
    if (name.rfind(prefix, 0) != 0 || name.size() < prefix.size() + stampLength)
        return std::nullopt;
    KeptState state;
    state.stamp = name.substr(prefix.size(), stampLength);
    const std::string rest = name.substr(prefix.size() + stampLength);
    if (!rest.empty()) {
        if (rest[0] != '-')
            return std::nullopt;
        state.attempt = std::stoi(rest.substr(1));
    }
    return state;
}

// What a kill left in zálohy/: whole states of the primary only (its copies
// are always the same state), and at most the partial copy of one where
// states are copied; and no state kept twice in a row. True when a partial
// copy was there. A state is read once, the first time it is seen: nothing
// writes a kept state after it has its name.
bool expectOnlyWholeStatesKept(const TempFileKind &kind, std::map<std::string, char> &versionsSeen)
{
    const std::filesystem::path folder = utf8Path("zálohy");
    if (!std::filesystem::exists(folder))
        return false;
    bool partialCopy = false;
    std::vector<KeptState> states;
    for (const std::string &name : folderEntries(folder)) {
        if (name == ".kopie-leden.oblak") {
            EXPECT_TRUE(kind.statesCopied) << "a copy of a state where states are linked";
            partialCopy = true;
            continue;
        }
        std::optional<KeptState> state = keptStateOf(name);
        if (!state) {
            ADD_FAILURE() << "unexpected file zálohy/" << name;
            continue;
        }
        const auto seen = versionsSeen.find(name);
        state->version = seen != versionsSeen.end() ? seen->second : versionOf(readFile(folder / name));
        versionsSeen[name] = state->version;
        EXPECT_NE(state->version, '?') << "the kept state " << name << " is torn";
        states.push_back(*state);
    }
    std::sort(states.begin(), states.end());
    for (std::size_t i = 1; i < states.size(); ++i)
        EXPECT_NE(states[i - 1].version, states[i].version) << "kept twice: " << states[i].stamp;
    return partialCopy;
}

bool anyCopyIn(const std::vector<std::string> &names) { return std::any_of(names.begin(), names.end(), isCopyName); }

void expectCompleteSaveLeavesOnlyTheMonthFiles(const TempFileKind &kind)
{
    SaverProcess saver({"save", "B"}, kind.environment);
    EXPECT_EQ(saver.finish(), "saved");
    EXPECT_EQ(folderEntries("log"), monthFileNames);
    for (const std::string &name : monthFileNames)
        EXPECT_EQ(versionOf(readFile("log/" + name)), 'B') << name;
}

} // namespace

TEST(KilledSave, EveryFileIsAlwaysOneWholeVersion)
{
    for (const TempFileKind &kind : tempFileKinds) {
        SCOPED_TRACE(kind.name);
        ScratchFolder folder;
        logbook::saveMonth(1, monthVersion('A'), testSave);
        std::cout << kind.name << ": random seed " << randomSeed << '\n';
        RecordProperty("random_seed", static_cast<int>(randomSeed));
        std::mt19937 random(randomSeed);
        // Longer than one save takes, so the kills spread over whole saves.
        std::uniform_int_distribution<int> microsecondsBeforeKill(0, 60000);

        int killedBetweenFiles = 0;
        int killedWithLeftover = 0;
        int killedInsideAFile = 0;
        int killedWithACopyOpen = 0;
        int killedInsideAStatesCopy = 0;
        std::map<std::string, char> versionsSeen;
        for (int kill = 0; kill < killCount; ++kill) {
            SCOPED_TRACE("kill " + std::to_string(kill));
            SaverProcess saver({"loop"}, kind.environment);
            // After its first save the saver is busy saving, not starting up.
            ASSERT_TRUE(saver.awaitByte()) << "the saver ended by itself";
            saver.passOutputFor(std::chrono::microseconds(microsecondsBeforeKill(random)));
            // A copy seen just before the kill was most likely still being written.
            if (kind.namedWhileWritten && anyCopyIn(folderEntries("log")))
                ++killedWithACopyOpen;
            ASSERT_TRUE(saver.kill()) << "the saver ended by itself";

            std::set<char> versions;
            std::vector<std::string> leftovers;
            bool partialLeftover = false;
            for (const std::string &name : folderEntries("log")) {
                const std::string bytes = readFile("log/" + name);
                const char version = versionOf(bytes);
                if (isMonthFileName(name)) {
                    EXPECT_NE(version, '?') << name << " is torn";
                    versions.insert(version);
                } else if (isCopyName(name)) {
                    const bool allowed = version != '?' || kind.leftovers == Leftovers::Any
                        || (kind.leftovers == Leftovers::WholeOrEmpty && bytes.empty());
                    EXPECT_TRUE(allowed) << "the leftover " << name << " is not a whole version (" << bytes.size()
                                         << " bytes)";
                    partialLeftover = partialLeftover || (version == '?' && !bytes.empty());
                    leftovers.push_back(name);
                } else {
                    ADD_FAILURE() << "unexpected file log/" << name;
                }
            }
            for (const std::string &name : monthFileNames)
                EXPECT_TRUE(std::filesystem::exists("log/" + name)) << name << " is gone";
            if (expectOnlyWholeStatesKept(kind, versionsSeen))
                ++killedInsideAStatesCopy;
            if (versions.size() > 1)
                ++killedBetweenFiles;
            if (partialLeftover)
                ++killedInsideAFile;
            if (!leftovers.empty()) {
                ++killedWithLeftover;
                expectCompleteSaveLeavesOnlyTheMonthFiles(kind);
            }
            if (HasFailure())
                return;
        }
        expectCompleteSaveLeavesOnlyTheMonthFiles(kind);
        const std::size_t keptStates = folderEntries(utf8Path("zálohy")).size();
        std::cout << killCount << " kills: " << killedBetweenFiles << " left the three files at different versions, "
                  << killedWithACopyOpen << " came while a copy was there, " << killedWithLeftover << " left a copy, "
                  << killedInsideAFile << " of them partial, " << killedInsideAStatesCopy
                  << " came while a replaced state was copied; " << keptStates << " states kept\n";
        EXPECT_GT(keptStates, 0u);
        if (kind.statesCopied) {
            EXPECT_GT(killedInsideAStatesCopy, 0);
        }
        // The kills really landed between the files of a save, and, where the
        // copy is named while written, inside the writing of one.
        EXPECT_GT(killedBetweenFiles, 0);
        if (kind.namedWhileWritten) {
            EXPECT_GT(killedWithACopyOpen, 0);
        }
        if (kind.leftovers == Leftovers::Any) {
            EXPECT_GT(killedInsideAFile, 0);
        }
    }
}
