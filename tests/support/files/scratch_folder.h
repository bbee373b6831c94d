// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#pragma once

#include <filesystem>

// A fresh folder that is the working folder while the object lives, so the
// logbook's relative "log/..." paths land in it; removed again afterwards.
class ScratchFolder {
public:
    enum class Log { Create, Omit };

    explicit ScratchFolder(Log log = Log::Create);
    ScratchFolder(const ScratchFolder &) = delete;
    ScratchFolder &operator=(const ScratchFolder &) = delete;
    ~ScratchFolder();

    const std::filesystem::path &path() const { return m_path; }

private:
    std::filesystem::path m_previous;
    std::filesystem::path m_path;
};
