// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#include "platform/windows/wide_string.h"

#include <climits>

#include <windows.h>

namespace platform {

// Both conversions call the system twice: without an output buffer to learn the length, then to
// fill a string of exactly that length. Strict flags make ill-formed text fail the first call, so
// it comes back empty instead of with replacement characters.
std::wstring widen(const std::string &utf8)
{
    // The length is passed as an int and zero counts as an error there, so both are turned away
    // before the cast. A caller cannot tell empty, invalid and over-long input apart.
    if (utf8.empty() || utf8.size() > INT_MAX)
        return {};
    const int size = static_cast<int>(utf8.size());
    const int length = ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), size, nullptr, 0);
    if (length <= 0)
        return {};
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    if (::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), size, wide.data(), length) != length)
        return {};
    return wide;
}

std::string narrow(const std::wstring &utf16)
{
    if (utf16.empty() || utf16.size() > INT_MAX)
        return {};
    const int size = static_cast<int>(utf16.size());
    const int length =
        ::WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, utf16.data(), size, nullptr, 0, nullptr, nullptr);
    if (length <= 0)
        return {};
    std::string utf8(static_cast<std::size_t>(length), '\0');
    if (::WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, utf16.data(), size, utf8.data(), length, nullptr, nullptr)
        != length)
        return {};
    return utf8;
}

} // namespace platform
