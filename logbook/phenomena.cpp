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

std::array<bool, phenomenonKinds> phenomenaNamedIn(std::string_view text)
{
    std::array<bool, phenomenonKinds> named{};
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (at > 0 && isWordByte(text[at - 1]))
            continue;
        const std::string_view word = text.substr(at);
        for (std::size_t kind = 0; kind < phenomenonKinds; ++kind) {
            for (const std::string_view beginning : phenomena[kind].beginnings) {
                named[kind] = named[kind]
                    || (!beginning.empty() && word.size() >= beginning.size() && lowered(word[0]) == beginning[0]
                        && word.substr(1, beginning.size() - 1) == beginning.substr(1));
            }
        }
    }
    return named;
}

} // namespace logbook
