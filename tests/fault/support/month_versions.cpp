/*
 * Supplies two fixed months, A and B, as record lines and as the file bytes expected for them, and
 * recognises either from its bytes. Both are built on the first request and then shared by
 * reference. Only an exact match of the whole content counts, so a cut or mixed file gives '?'.
 */
#include "month_versions.h"

#include "record_line.h"

#include <stdexcept>

namespace {

struct Version {
    logbook::LineList lines;
    std::string bytes;
};

Version makeVersion(char name, int lineCount)
{
    Version version;
    const std::string weather = std::string("verze ") + name + ", oblačno";
    for (int i = 0; i < lineCount; ++i) {
        const std::string day = std::to_string(i % 31 + 1);
        const std::string time = std::to_string(i % 24) + ":00";
        const std::string notes = "řádek " + std::to_string(i);
        const std::string line = logbook::recordLine({day, time, "-3,5", "1,2", weather, notes}, 1);
        version.lines.append(line);
        version.bytes += line + "\r\n";
    }
    return version;
}

const Version &version(char name)
{
    static const Version a = makeVersion('A', 2000);
    static const Version b = makeVersion('B', 3000);
    if (name == 'A')
        return a;
    if (name == 'B')
        return b;
    throw std::invalid_argument("no month version " + std::string(1, name));
}

} // namespace

const logbook::LineList &monthVersion(char name)
{
    return version(name).lines;
}

const std::string &versionBytes(char name)
{
    return version(name).bytes;
}

char versionOf(std::string_view bytes)
{
    for (char name : {'A', 'B'}) {
        if (bytes == versionBytes(name))
            return name;
    }
    return '?';
}
