// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#pragma once

#include <array>
#include <string_view>

namespace logbook {

// A phenomenon a monthly report counts the days of, found in the weather or
// notes an observer writes: by the beginnings of the words for it ("bouř"
// for "bouřka", "bouřky", "bouřkou"), at the start of a word.
struct Phenomenon {
    std::string_view name; // as a report names it
    std::array<std::string_view, 3> beginnings;
};

inline constexpr std::array<Phenomenon, 7> phenomena{{
    {"bouřka", {"bouř"}},
    {"mlha", {"mlh"}},
    {"sníh", {"sníh", "sněh", "sněž"}},
    {"kroupy", {"kroup", "krup"}},
    {"rosa", {"rosa", "rosy", "rosou"}},
    {"jinovatka", {"jinovat"}},
    {"náledí", {"náled"}},
}};
inline constexpr std::size_t phenomenonKinds = phenomena.size();

// Which of the phenomena `text` names, by phenomena: where a word of it
// begins as one of their words do, in either case of its first letter. One
// pass over the text, as every weather and note of a year is read so.
std::array<bool, phenomenonKinds> phenomenaNamedIn(std::string_view text);

} // namespace logbook
