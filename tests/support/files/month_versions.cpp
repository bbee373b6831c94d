// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#include "support/files/month_versions.h"

#include "logbook/record_line.h"
#include "support/files/file_bytes.h"

#include <stdexcept>

namespace {

// Builds two large, distinct month contents and tells by comparing all bytes which of them a file
// holds. Lines and bytes of a version come from the same buffer, so what is saved from one can be
// checked against the other. Both are function-local statics, so the references handed out stay
// valid between calls.
struct Version {
    logbook::LineList lines;
    std::string bytes;
};

Version makeVersion(char name, int lineCount)
{
    const std::string weather = std::string("verze ") + name + ", oblačno";
    const std::string start = logbook::recordLine({"15", "8:00", "-3,5", "1,2", weather, "řádek "}, 1);
    Version version;
    // The 8 spare bytes a line cover the index, four digits at most (2999), and "\r\n", so the
    // string does not grow in the loop.
    version.bytes.reserve(static_cast<std::size_t>(lineCount) * (start.size() + 8));
    for (int i = 0; i < lineCount; ++i) {
        version.bytes += start;
        version.bytes += std::to_string(i);
        version.bytes += "\r\n";
    }
    version.lines = logbook::LineList::fromFileBytes(version.bytes);
    return version;
}

// Each built on first use, so a helper that saves only one builds only one.
const Version &version(char name)
{
    if (name == 'A') {
        static const Version a = makeVersion('A', 2000);
        return a;
    }
    if (name == 'B') {
        static const Version b = makeVersion('B', 3000);
        return b;
    }
    throw std::invalid_argument("no month version " + std::string(1, name));
}

} // namespace

const logbook::LineList &monthVersion(char name) { return version(name).lines; }

const std::string &versionBytes(char name) { return version(name).bytes; }

char versionOf(std::string_view bytes)
{
    for (char name : {'A', 'B'}) {
        if (bytes == versionBytes(name))
            return name;
    }
    return '?';
}

std::string januaryVersions()
{
    std::string versions;
    // A file that matches neither version adds '?', while one that cannot be opened makes readFile
    // throw.
    for (const std::string &path : monthFiles(1))
        versions += versionOf(readFile(path));
    return versions;
}
