// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#include "workbook/cell_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The strings are std::string so that a case can hold a NUL; what only labels a failure.
struct TextCase {
    const char *what;
    std::string typed;
    std::string written;
};

TEST(CellText, KeepsWhatACellHoldsAndMendsWhatItCannot)
{
    // Each byte that fits no valid sequence gets its own U+FFFD, so the three-byte surrogate gives
    // three. Literals are split after a hex escape because "\xFFb" would read the b as another hex
    // digit, and the NUL case passes its length because the text would otherwise end at "a".
    const TextCase cases[] = {
        {"plain Czech text", "ranní mráz, 1.5.", "ranní mráz, 1.5."},
        {"a formula's beginning is text", "=1+1", "=1+1"},
        {"a byte that is no UTF-8",
         "a\xFF"
         "b",
         "a\uFFFD"
         "b"},
        {"a character cut short at the end", "mr\xC3", "mr\uFFFD"},
        {"an overlong form", "\xC0\xAF", "\uFFFD\uFFFD"},
        {"a UTF-16 surrogate", "\xED\xA0\x80", "\uFFFD\uFFFD\uFFFD"},
        {"a NUL", std::string("a\0b", 3),
         "a\uFFFD"
         "b"},
        {"four-byte characters", "\U0001F327 déšť", "\U0001F327 déšť"},
        {"Excel's escape of a character", "_x0041_", "_x005F_x0041_"},
        {"its escape of an underscore", "a_x005f_b", "a_x005F_x005f_b"},
        {"not an escape", "_x00G1_ _x41_ _", "_x00G1_ _x41_ _"},
    };
    for (const TextCase &c : cases)
        EXPECT_EQ(workbook::cellText(c.typed), c.written) << c.what;
}

// Counted in characters as Excel counts them: a Czech letter is one.
std::size_t characters(const std::string &text)
{
    std::size_t count = 0;
    // Skips UTF-8 continuation bytes (10xxxxxx): "ž" is C5 BE, and only C5 counts.
    for (char c : text)
        count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return count;
}

TEST(CellText, CutsWhatACellCannotHoldBetweenCharacters)
{
    const std::string whole(workbook::cellCharacters, 'a');
    EXPECT_EQ(workbook::cellText(whole), whole);

    std::string longer;
    // The <= makes it one character over the limit.
    for (std::size_t i = 0; i <= workbook::cellCharacters; ++i)
        longer += "ž";
    const std::string cut = workbook::cellText(longer);
    // The ellipsis counts towards the limit, so one "ž" fewer than the limit stays before it.
    EXPECT_EQ(characters(cut), workbook::cellCharacters);
    EXPECT_TRUE(cut.ends_with("žž…")) << cut.substr(cut.size() - 12);

    // An escape that would cross the limit goes whole or not at all.
    const std::string escapes = std::string(workbook::cellCharacters - 3, 'a') + "_x0041_";
    const std::string written = workbook::cellText(escapes);
    // Only three places are left after the letters, too few for the escaped form, so the ellipsis
    // follows them directly and the result is two characters under the limit.
    EXPECT_EQ(written, std::string(workbook::cellCharacters - 3, 'a') + "…");
}

} // namespace
