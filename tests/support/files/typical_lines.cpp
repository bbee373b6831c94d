// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#include "support/files/typical_lines.h"

#include "logbook/month_table.h"
#include "logbook/record_line.h"
#include "support/files/file_bytes.h"

#include <array>
#include <cstdlib>
#include <fstream>
#include <stdexcept>

// Builds the diary text by index arithmetic alone: each field of line i comes from a short table
// at i modulo the table's length, so a call with the same arguments gives the same lines. The
// tables differ in length, so fields combine anew from line to line; for one month the whole
// pattern repeats after 420 lines. writeTypicalYear() stores such lines as primary files, one per
// month.
logbook::LineList typicalLines(std::size_t count, int month)
{
    static constexpr std::array<std::string_view, 6> times{"06:45", "07:00", "08:30", "12:00", "14:15", "19:00"};
    static constexpr std::array<std::string_view, 7> temperatures{"-3,5", "0", "2,1", "12", "18,4", "24,0", "-11"};
    static constexpr std::array<std::string_view, 5> precipitation{"0", "0,2", "1,5", "12", "0"};
    static constexpr std::array<std::string_view, 6> weather{"jasno", "polojasno", "zataženo",
                                                             "déšť",  "sněžení",   "mlha"};
    static constexpr std::array<std::string_view, 6> notes{"bez větru", "silný vítr od západu", "ranní rosa",
                                                           "",          "bouřka večer",         "náledí na silnici"};
    logbook::LineList lines;
    for (std::size_t i = 0; i < count; ++i) {
        // 28 is a day that every month has, so a single month's days wrap there: i = 27 gives day
        // 28 and i = 28 gives day 1 again.
        const std::string day = std::to_string(i % (month ? 28 : 31) + 1);
        lines.append(logbook::recordLine({day, times[i % times.size()], temperatures[i % temperatures.size()],
                                          precipitation[i % precipitation.size()], weather[i % weather.size()],
                                          notes[i % notes.size()]},
                                         month ? month : static_cast<int>(i % 12) + 1));
    }
    return lines;
}

void writeTypicalYear(std::size_t linesPerMonth)
{
    // Months count from 1, since a 0 would make typicalLines() mix all the months in one file.
    for (int month = 1; month <= 12; ++month) {
        writeFile(logbook::monthFilePath(logbook::month(month).stem, logbook::FileKind::Primary),
                  typicalLines(linesPerMonth, month).fileBytes());
    }
}
