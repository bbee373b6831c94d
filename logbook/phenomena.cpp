// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#include "logbook/phenomena.h"

namespace logbook {

namespace {

// A letter of ASCII or any byte of a character of several: part of a word.
bool isWordByte(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    return byte >= 0x80 || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

char lowered(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

} // namespace

bool namesPhenomenon(const Phenomenon &phenomenon, std::string_view text)
{
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (at > 0 && isWordByte(text[at - 1]))
            continue;
        for (const std::string_view beginning : phenomenon.beginnings) {
            if (beginning.empty() || text.size() - at < beginning.size())
                continue;
            bool same = lowered(text[at]) == beginning[0];
            for (std::size_t i = 1; same && i < beginning.size(); ++i)
                same = text[at + i] == beginning[i];
            if (same)
                return true;
        }
    }
    return false;
}

} // namespace logbook
