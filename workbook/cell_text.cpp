// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#include "workbook/cell_text.h"

#include <cstdint>

namespace workbook {

namespace {

// Turns any bytes into text that a workbook's cell can hold, in a single pass. Each step takes one
// valid character, one bad byte or one underscore to be escaped, and counts the characters as they
// are stored. The last place where the ellipsis would still fit is remembered on the way, so that
// a cut never splits a character or an escape.
constexpr std::string_view replacement = "\xEF\xBF\xBD"; // U+FFFD
constexpr std::string_view ellipsis = "\xE2\x80\xA6";    // U+2026

// The length of the valid UTF-8 character at `text[at]`, 0 where there is none.
std::size_t characterLength(std::string_view text, std::size_t at)
{
    const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
    const std::uint8_t first = byte(at);
    if (first >= 0x01 && first < 0x80)
        return 1;
    std::size_t length = 0;
    std::uint8_t low = 0x80;
    std::uint8_t high = 0xBF;
    if (first >= 0xC2 && first <= 0xDF) {
        length = 2;
    } else if (first >= 0xE0 && first <= 0xEF) {
        length = 3;
        // No overlong forms, no UTF-16 surrogates.
        if (first == 0xE0)
            low = 0xA0;
        if (first == 0xED)
            high = 0x9F;
    } else if (first >= 0xF0 && first <= 0xF4) {
        length = 4;
        if (first == 0xF0)
            low = 0x90;
        if (first == 0xF4)
            high = 0x8F;
    } else {
        // Reached by NUL, by a continuation byte with nothing before it, and by first bytes that
        // no valid UTF-8 has.
        return 0;
    }
    if (at + length > text.size())
        return 0;
    for (std::size_t i = 1; i < length; ++i) {
        const std::uint8_t next = byte(at + i);
        // Only the second byte has the narrowed range; later ones may be anything from 0x80 to
        // 0xBF.
        if (next < (i == 1 ? low : 0x80) || next > (i == 1 ? high : 0xBF))
            return 0;
    }
    return length;
}

bool isHexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'); }

// "_xHHHH_" at `at`, which Excel would show as the character it escapes.
bool isEscapeAt(std::string_view text, std::size_t at)
{
    // The length is tested first, which keeps the reads up to `at + 6` inside the text.
    if (text.size() - at < 7 || text[at] != '_' || (text[at + 1] != 'x' && text[at + 1] != 'X') || text[at + 6] != '_')
        return false;
    for (std::size_t i = at + 2; i < at + 6; ++i)
        if (!isHexDigit(text[i]))
            return false;
    return true;
}

} // namespace

std::string cellText(std::string_view text)
{
    std::string cell;
    cell.reserve(text.size());
    std::size_t characters = 0;
    std::size_t cutAt = 0; // where the text ends with room left for "…"
    for (std::size_t at = 0; at < text.size();) {
        std::size_t length = characterLength(text, at);
        if (length == 0) {
            cell += replacement;
            // Skips just the one byte, so a good character after a broken sequence is kept.
            length = 1;
            ++characters;
        } else if (isEscapeAt(text, at)) {
            // "_x005F_" is Excel's "_".
            cell += "_x005F_";
            characters += 7;
        } else {
            cell.append(text, at, length);
            ++characters;
        }
        at += length;
        // Strictly less: cut at 32766 characters, the text has 32767 with the ellipsis. One of
        // exactly 32767 stays whole.
        if (characters < cellCharacters)
            cutAt = cell.size();
        else if (characters > cellCharacters)
            break;
    }
    if (characters > cellCharacters) {
        cell.resize(cutAt);
        cell += ellipsis;
    }
    return cell;
}

} // namespace workbook
