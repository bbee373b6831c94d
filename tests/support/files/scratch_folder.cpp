// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#include "support/files/scratch_folder.h"

#include <random>
#include <stdexcept>
#include <string>

namespace fs = std::filesystem;

ScratchFolder::ScratchFolder(Log log) : m_previous(fs::current_path())
{
    // A name nobody has taken, found the way mkdtemp finds one, on every platform.
    std::random_device seed;
    std::mt19937_64 random(seed());
    for (int attempt = 0; m_path.empty(); ++attempt) {
        const fs::path candidate = fs::temp_directory_path() / ("oblakan-test-" + std::to_string(random()));
        if (fs::create_directory(candidate))
            m_path = candidate;
        else if (attempt == 100)
            throw std::runtime_error("no free scratch folder name in " + fs::temp_directory_path().string());
    }
    fs::current_path(m_path);
    if (log == Log::Create)
        fs::create_directory("log");
}

ScratchFolder::~ScratchFolder()
{
    std::error_code ignored;
    fs::current_path(m_previous, ignored);
    fs::remove_all(m_path, ignored);
}
