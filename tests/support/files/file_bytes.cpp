// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#include "support/files/file_bytes.h"

#include "logbook/month_table.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

// Moves whole files and folder listings between the disk and strings without changing a byte, with
// names in UTF-8, and turns line lists into vectors and back for comparison. A file that cannot be
// opened for reading, or not written in full, raises std::runtime_error, so a test does not go on
// with wrong contents.
fs::path utf8Path(std::string_view path) { return fs::path(std::u8string(path.begin(), path.end())); }

std::string readFile(const fs::path &path)
{
    // Binary, as text mode on Windows would turn "\r\n" into "\n".
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path.string());
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return std::move(bytes).str();
}

void writeFile(const fs::path &path, std::string_view bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Flushing here brings out a failed open or write as well; left to the destructor, the error
    // would be lost.
    if (!out.flush())
        throw std::runtime_error("cannot write " + path.string());
}

std::vector<std::string> folderEntries(const fs::path &folder)
{
    std::vector<std::string> names;
    for (const fs::directory_entry &entry : fs::directory_iterator(folder)) {
        const std::u8string name = entry.path().filename().u8string();
        names.emplace_back(name.begin(), name.end());
    }
    // The iterator gives entries in no specified order, so sorting makes the result comparable.
    std::sort(names.begin(), names.end());
    return names;
}

std::map<std::string, std::string> filesUnder(const fs::path &folder)
{
    std::map<std::string, std::string> files;
    if (!fs::exists(folder))
        return files;
    for (const fs::directory_entry &entry : fs::recursive_directory_iterator(folder)) {
        // Folders are walked through but not listed, so an empty one leaves no trace in the
        // result.
        if (entry.is_directory())
            continue;
        const std::u8string name = entry.path().lexically_relative(folder).generic_u8string();
        files.emplace(std::string(name.begin(), name.end()), readFile(entry.path()));
    }
    return files;
}

std::vector<std::string> linesOf(const logbook::LineList &list)
{
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < list.size(); ++i)
        lines.emplace_back(list[i]);
    return lines;
}

logbook::LineList lineListOf(const std::vector<std::string> &lines)
{
    logbook::LineList list;
    for (const std::string &line : lines)
        list.append(line);
    return list;
}

std::vector<std::string> monthFiles(int month)
{
    std::vector<std::string> paths;
    for (logbook::FileKind kind : logbook::saveOrder)
        paths.push_back(logbook::monthFilePath(logbook::month(month).stem, kind));
    return paths;
}
