// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#include "logbook/line_difference.h"

#include <string_view>
#include <unordered_map>

namespace logbook {

// Counts each line of `other`, then lets every equal line of `from` use up one count; those
// finding none left are listed.
LineList linesLacking(const LineList &from, const LineList &other)
{
    // The keys are views, not copies, so `other` must stay unchanged while the map is used.
    std::unordered_map<std::string_view, std::size_t> matches;
    matches.reserve(other.size());
    for (std::size_t index = 0; index < other.size(); ++index)
        ++matches[other[index]];
    LineList lacking;
    for (std::size_t index = 0; index < from.size(); ++index) {
        const auto match = matches.find(from[index]);
        if (match != matches.end() && match->second > 0)
            --match->second;
        else
            lacking.append(from[index]);
    }
    return lacking;
}

} // namespace logbook
