// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#pragma once

#include <array>
#include <string>
#include <string_view>

namespace logbook {

struct Month {
    int number;               // 1 = January ... 12 = December
    std::string_view caption; // text of the month's buttons
    std::string_view stem;    // file name without folder and extension
    std::string_view suffix;  // appended to the day in a record line
    int days;                 // the most days it has: February 29
};

inline constexpr std::array<Month, 12> monthTable{{
    {1, "Leden", "leden", ".1.", 31},
    {2, "Únor", "unor", ".2.", 29},
    {3, "Březen", "brezen", ".3.", 31},
    {4, "Duben", "duben", ".4.", 30},
    {5, "Květen", "kveten", ".5.", 31},
    {6, "Červen", "cerven", ".6.", 30},
    {7, "Červenec", "cervenec", ".7.", 31},
    {8, "Srpen", "srpen", ".8.", 31},
    {9, "Září", "zari", ".9.", 30},
    {10, "Říjen", "rijen", ".10.", 31},
    {11, "Listopad", "listopad", ".11.", 30},
    {12, "Prosinec", "prosinec", ".12.", 31},
}};

enum class FileKind { Primary, Csv, Txt };

inline constexpr std::array<FileKind, 3> saveOrder{FileKind::Primary, FileKind::Csv, FileKind::Txt};

// The row of month `number` (1 to 12); throws std::out_of_range otherwise.
const Month &month(int number);

// The name of one of a month's files, e.g. "leden.oblak".
std::string monthFileName(std::string_view stem, FileKind kind);
// Relative path of one of a month's files, e.g. "log/leden.oblak".
std::string monthFilePath(std::string_view stem, FileKind kind);

} // namespace logbook
