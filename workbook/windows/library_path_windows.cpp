// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#include "workbook/library_path.h"

#include <windows.h>

#include <optional>
#include <stdexcept>

namespace workbook {

namespace {

// `wide` in the ANSI code page, none where that cannot spell it. Where the
// code page is UTF-8 (a choice of Windows' settings), it spells everything,
// and the conversion takes neither the flag nor the question.
std::optional<std::string> ansi(const std::wstring &wide)
{
    if (wide.empty())
        return std::string();
    const bool utf8 = GetACP() == CP_UTF8;
    const DWORD flags = utf8 ? 0 : WC_NO_BEST_FIT_CHARS;
    BOOL lossy = FALSE;
    BOOL *askLossy = utf8 ? nullptr : &lossy;
    const int size =
        WideCharToMultiByte(CP_ACP, flags, wide.data(), static_cast<int>(wide.size()), nullptr, 0, nullptr, askLossy);
    if (size <= 0 || lossy)
        return std::nullopt;
    std::string text(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_ACP, flags, wide.data(), static_cast<int>(wide.size()), text.data(), size, nullptr,
                        askLossy);
    return text;
}

} // namespace

// Built with MinGW, the library hands the name to the C runtime's fopen,
// which reads it in the ANSI code page: a folder that code page cannot spell
// (a user's name in another script, say) is given by its short name.
std::string libraryFolder(const std::filesystem::path &folder)
{
    std::optional<std::string> spelled = ansi(folder.wstring());
    if (!spelled) {
        std::wstring shortName(MAX_PATH, L'\0');
        DWORD length = GetShortPathNameW(folder.c_str(), shortName.data(), static_cast<DWORD>(shortName.size()));
        if (length > shortName.size()) {
            shortName.resize(length);
            length = GetShortPathNameW(folder.c_str(), shortName.data(), static_cast<DWORD>(shortName.size()));
        }
        if (length > 0 && length < shortName.size()) {
            shortName.resize(length);
            spelled = ansi(shortName);
        }
    }
    if (!spelled) {
        const std::u8string utf8 = folder.u8string();
        throw std::runtime_error("Unable to create a workbook in \"" + std::string(utf8.begin(), utf8.end()) + "\"");
    }
    return *spelled;
}

} // namespace workbook
