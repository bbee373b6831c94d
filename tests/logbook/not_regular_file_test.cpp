// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#include "logbook/month_log.h"
#include "support/files/file_bytes.h"
#include "support/files/logbook_error_of.h"
#include "support/files/scratch_folder.h"
#include "support/files/test_save.h"
#include "support/processes/child_process.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

using namespace std::chrono_literals;

// A refusal takes microseconds; a step that opens a named pipe blocks for
// good, and is stopped at this limit so that the test fails instead.
constexpr auto stepLimit = 5000ms;

// Making the pipe does not block; opening it for reading without a writer does. A failure here
// throws, so that a broken setup is not taken for a refusal by the code under test.
void makeFifo(const std::string &path)
{
    if (::mkfifo(path.c_str(), 0666) != 0)
        throw std::runtime_error("mkfifo " + path);
}

// A relative link target is resolved from the link's own folder, so a link in log/ needs the
// leading ../ to reach elsewhere/. Keeping the pipe outside log/ leaves the folder listing at the
// three month names.
void makeLinkToFifo(const std::string &path)
{
    fs::create_directories("elsewhere");
    const std::string name = fs::path(path).filename().string();
    makeFifo("elsewhere/" + name);
    fs::create_symlink("../elsewhere/" + name, path);
}

void makeSocket(const std::string &path)
{
    // Zeroed first and filled to one byte less than its size, so the path stays terminated. The
    // socket's file is made by bind and remains after the descriptor is closed.
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    const bool bound = fd >= 0 && ::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0;
    if (fd >= 0)
        ::close(fd);
    if (!bound)
        throw std::runtime_error("bind " + path);
}

// A null device of our own where we may make one, so that a save that wrongly
// went ahead would replace it and not the system's /dev/null.
void makeDevice(const std::string &path)
{
    if (::mknod(path.c_str(), S_IFCHR | 0666, ::makedev(1, 3)) != 0)
        fs::create_symlink("/dev/null", path);
}

void makeFolder(const std::string &path) { fs::create_directory(path); }

struct NotRegular {
    const char *name;
    void (*make)(const std::string &path);
};

const NotRegular notRegularKinds[] = {
    {"a named pipe", makeFifo}, {"a symlink to a named pipe", makeLinkToFifo},
    {"a socket", makeSocket},   {"a device", makeDevice},
    {"a folder", makeFolder},
};

// What the path is and what it leads to, to see that a save left it alone.
std::pair<fs::file_type, fs::file_type> typesAt(const std::string &path)
{
    // symlink_status looks at the link itself and status follows it, so a link to a pipe gives
    // {symlink, fifo} and a plain folder {directory, directory}.
    return {fs::symlink_status(path).type(), fs::status(path).type()};
}

} // namespace

TEST(NotRegularFiles, ALoadRefusesAPrimaryThatIsNotARegularFileAtOnce)
{
    for (const NotRegular &kind : notRegularKinds) {
        SCOPED_TRACE(kind.name);
        ScratchFolder folder;
        kind.make("log/leden.oblak");
        EXPECT_EQ(runInChildFor(stepLimit, [] { return logbookErrorOf([] { logbook::loadMonth(1); }); }),
                  "Unable to open file \"log/leden.oblak\"");
    }
}

TEST(NotRegularFiles, ASaveStopsAtOnceAtTheFileThatIsNotARegularFile)
{
    const std::vector<std::string> files = monthFiles(1);
    for (const NotRegular &kind : notRegularKinds) {
        // The bad file takes each place in the save order in turn. With failing = 1 the primary
        // must hold the new line, the .csv path must keep its type, and the .txt file must still
        // hold the old line.
        for (std::size_t failing = 0; failing < files.size(); ++failing) {
            SCOPED_TRACE(std::string(kind.name) + " at " + files[failing]);
            ScratchFolder folder;
            for (const std::string &path : files)
                writeFile(path, "old\r\n");
            // The regular file has to go first, because mkfifo, bind and mknod fail on a path that
            // already exists.
            fs::remove(files[failing]);
            kind.make(files[failing]);
            const auto types = typesAt(files[failing]);

            // The save runs in a child process because a blocked open could not be ended from
            // within the test; the child's error text comes back for comparison.
            EXPECT_EQ(runInChildFor(
                          stepLimit,
                          [] { return logbookErrorOf([] { logbook::saveMonth(1, lineListOf({"new"}), testSave); }); }),
                      "Unable to create file \"" + files[failing] + "\"");
            for (std::size_t i = 0; i < failing; ++i)
                EXPECT_EQ(readFile(files[i]), "new\r\n") << files[i];
            EXPECT_EQ(typesAt(files[failing]), types);
            for (std::size_t i = failing + 1; i < files.size(); ++i)
                EXPECT_EQ(readFile(files[i]), "old\r\n") << files[i];
            EXPECT_EQ(folderEntries("log"), (std::vector<std::string>{"leden.csv", "leden.oblak", "leden.txt"}));
        }
    }
}
