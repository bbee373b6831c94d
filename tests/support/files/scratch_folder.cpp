// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#include "support/files/scratch_folder.h"

#include <stdexcept>
#include <string>
#include <system_error>
#include <unistd.h>

namespace fs = std::filesystem;

ScratchFolder::ScratchFolder(Log log) : m_previous(fs::current_path())
{
    std::string pattern = (fs::temp_directory_path() / "oblakan-test-XXXXXX").string();
    if (!::mkdtemp(pattern.data()))
        throw std::system_error(errno, std::generic_category(), "mkdtemp " + pattern);
    m_path = pattern;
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
