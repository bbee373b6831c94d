#pragma once

#include "line_list.h"

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

// A month of `count` record lines as an observer types them, about 70 bytes
// each, some with Czech letters.
logbook::LineList typicalLines(std::size_t count);

// A fresh temporary folder holding an empty log/, made the current working
// folder while the object lives, as the program finds it at start.
class ScratchWorkingFolder {
public:
    ScratchWorkingFolder();
    ScratchWorkingFolder(const ScratchWorkingFolder &) = delete;
    ScratchWorkingFolder &operator=(const ScratchWorkingFolder &) = delete;
    ~ScratchWorkingFolder();

    const std::filesystem::path &path() const { return m_path; }

private:
    std::filesystem::path m_previous;
    std::filesystem::path m_path;
};

// Writes `bytes` to `path` as one plain file, without the logbook.
void writeWholeFile(const std::string &path, std::string_view bytes);
