// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#include "fuzz/reference_split.h"

std::vector<std::string> referenceSplit(std::string_view bytes)
{
    std::vector<std::string> lines;
    std::string line;
    std::size_t i = 0;
    while (i < bytes.size()) {
        const char c = bytes[i++];
        if (c == '\r' || c == '\n') {
            lines.push_back(line);
            line.clear();
            // CR LF is one line end.
            if (c == '\r' && i < bytes.size() && bytes[i] == '\n')
                ++i;
        } else {
            line += c;
        }
    }
    // A last line without an end counts; an end at the very end adds nothing.
    if (!line.empty())
        lines.push_back(line);
    return lines;
}
