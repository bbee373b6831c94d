// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#include "fuzz/split_check.h"

#include "fuzz/reference_split.h"
#include "logbook/line_list.h"

#include <cstdio>
#include <vector>

namespace {

// Bytes as a readable C string literal body, cut short for long lines.
std::string escaped(std::string_view bytes)
{
    // The limit counts input bytes, not output characters: 60 bytes that all need escaping still
    // give 240 characters before the dots.
    constexpr std::size_t shown = 60;
    std::string text;
    for (std::size_t i = 0; i < bytes.size() && i < shown; ++i) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        // A quote or backslash is escaped like a control byte, so the result can stand between
        // quotes in a message; a carriage return becomes \x0D.
        if (c >= 0x20 && c < 0x7F && c != '"' && c != '\\') {
            text += static_cast<char>(c);
        } else {
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02X", c);
            text += hex;
        }
    }
    if (bytes.size() > shown)
        text += "...";
    return text;
}

// An empty result means agreement. The counts are compared first, which keeps the index below in
// range for both lists.
std::string lineMismatch(const std::string &step, const logbook::LineList &list,
                         const std::vector<std::string> &expected)
{
    if (list.size() != expected.size())
        return step + ": " + std::to_string(list.size()) + " lines, the reference gives "
            + std::to_string(expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        if (list[i] != expected[i])
            return step + ": line " + std::to_string(i) + " is \"" + escaped(list[i]) + "\", the reference gives \""
                + escaped(expected[i]) + "\"";
    }
    return {};
}

// The last line gets its terminator too: the lines "a" and "" give a, CR LF, CR LF, and no lines
// give no bytes.
std::string crlfTerminated(const std::vector<std::string> &lines)
{
    std::string bytes;
    for (const std::string &line : lines)
        bytes += line + "\r\n";
    return bytes;
}

} // namespace

std::string splitMismatch(std::string_view bytes)
{
    const std::vector<std::string> expected = referenceSplit(bytes);
    const logbook::LineList loaded = logbook::LineList::fromFileBytes(bytes);
    if (std::string mismatch = lineMismatch("load", loaded, expected); !mismatch.empty())
        return mismatch;

    const std::string saved = loaded.fileBytes();
    // Compared with the reference lines rather than with the input, as the saved bytes need not
    // equal what was loaded.
    if (saved != crlfTerminated(expected))
        return "save: \"" + escaped(saved) + "\" is not every line followed by CR LF";
    if (std::string mismatch =
            lineMismatch("load of the saved bytes", logbook::LineList::fromFileBytes(saved), expected);
        !mismatch.empty())
        return mismatch;

    // The entry screen builds its list line by line; it must save the same bytes.
    logbook::LineList appended;
    // The load has agreed with the reference by now, so these are the loaded lines as well, and a
    // difference below comes from how the list was built.
    for (const std::string &line : expected)
        appended.append(line);
    if (appended.fileBytes() != saved)
        return "save of the appended lines: \"" + escaped(appended.fileBytes()) + "\" differs from the loaded list's";
    return {};
}
