// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#pragma once

#include "logbook/line_list.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace logbook {

// A reading with the day it was taken on.
struct DayValue {
    double value = 0;
    int month = 0;
    int day = 0;
    bool operator==(const DayValue &) const = default;
};

// What a month or the year adds up to, from the readings written down (not
// from a maximum and minimum thermometer).
struct Figures {
    int records = 0;         // readable record lines
    int daysWithRecord = 0;  // days with at least one of them
    int unreadableLines = 0; // lines without the record layout or with no day of the month
    int notANumber = 0;      // temperature and precipitation fields that are no number
    std::optional<DayValue> lowestTemperature;
    std::optional<DayValue> highestTemperature;
    // The mean of the days' means: (t7 + t14 + 2·t21) / 4 where a day has
    // readings at 7, 14 and 21 o'clock, (t8 + t15 + 2·t22) / 4 where it has
    // them at 8, 15 and 22 o'clock instead (summer time on the clock), else
    // the mean of its readings.
    std::optional<double> meanTemperature;
    std::optional<double> precipitationTotal; // none when nothing was measured
    std::optional<DayValue> wettestDay;       // a day's precipitation is the sum of its readings
    int daysWithPrecipitationAtLeast01 = 0;   // 0,1 mm or more
    int daysWithPrecipitationAtLeast1 = 0;
    int daysWithPrecipitationAtLeast10 = 0;
    int frostDays = 0;    // a reading below 0 °C
    int iceDays = 0;      // every reading below 0 °C
    int summerDays = 0;   // a reading of 25 °C or more
    int tropicalDays = 0; // a reading of 30 °C or more
    bool operator==(const Figures &) const = default;
};

// An unreadable line with its month, to be shown as it stands.
struct UnreadableLine {
    int month = 0;
    std::string line;
    bool operator==(const UnreadableLine &) const = default;
};

// Whether month `month` (1 to 12) is among `unreadMonths`, whose file could not be read.
bool isUnreadMonth(const std::vector<int> &unreadMonths, int month);

struct YearFigures {
    std::array<Figures, 12> months;         // January first
    Figures year;                           // of the months that were read
    std::vector<UnreadableLine> unreadable; // in month and file order
    std::vector<int> unreadMonths;          // whose file could not be read: they have no figures
    bool isUnread(int month) const { return isUnreadMonth(unreadMonths, month); }
};

// What a month's chart draws: each temperature reading at its day and hour
// (the middle of the day when the time gives no hour), and each day's
// precipitation, the sum of its readings.
struct MonthSeries {
    // Eight bytes: a year of big months keeps hundreds of thousands.
    struct Point {
        float value = 0; // a reading of a tenth of a degree is kept to far less than that
        std::uint8_t day = 0;
        std::uint8_t hour = 0; // 0 to 23
        bool operator==(const Point &) const = default;
    };
    int days = 0; // in the month; February's 29th only where the diary has a line for it
    std::vector<Point> temperatures;
    std::array<std::optional<double>, 31> precipitation{}; // 0 where 0 mm was measured, none where nothing was
    std::array<bool, 31> recorded{};                       // the day has a record line
    bool operator==(const MonthSeries &) const = default;
};

// One day of a month as a monthly climate summary lists it, from the readings
// written down.
struct DayRow {
    int day = 0;
    bool recorded = false; // the day has a record line
    // The climatological hours are 8, 15 and 22 o'clock (summer time on the
    // clock) rather than 7, 14 and 21.
    bool summerTime = false;
    // The temperature at each climatological hour, the mean where several.
    std::array<std::optional<double>, 3> atClimateHours{};
    // (t1 + t2 + 2·t3) / 4 from those, or else the plain mean of the day's
    // readings, which `plainMean` marks.
    std::optional<double> mean;
    bool plainMean = false;
    std::optional<double> lowest;
    std::optional<double> highest;
    std::optional<double> precipitation; // the sum of what was measured; none when nothing was
    std::string weather;                 // the day's texts, each once, joined with "; "
    std::string notes;
    bool operator==(const DayRow &) const = default;
};

// A month day by day, and its figures under the days.
struct MonthDays {
    std::vector<DayRow> rows;                         // 1., 2., ...: February's 29. only with a line for it
    std::array<std::optional<double>, 3> hourMeans{}; // of each climatological hour, over the days with it
    std::array<int, 3> daysAtHour{};
    std::optional<double> meanLowest;  // the mean of the days' lowest readings
    std::optional<double> meanHighest; // and of their highest
    int daysWithTemperature = 0;
    int daysWithAllThree = 0; // a reading at each climatological hour
    int daysWithRecord = 0;
    int frostDays = 0;      // lowest reading below 0 °C
    int iceDays = 0;        // highest reading below 0 °C
    int summerDays = 0;     // highest reading 25 °C or more
    int tropicalDays = 0;   // highest reading 30 °C or more
    int tropicalNights = 0; // lowest reading 20 °C or more
    int arcticDays = 0;     // highest reading −10 °C or less
    bool operator==(const MonthDays &) const = default;
};

// The year's figures and each month's chart, added up a part at a time, so
// that a window can read a month, add it a few thousand lines at a turn of
// its event loop, and go on; a month not added counts as empty.
class YearTally {
public:
    YearTally();
    ~YearTally();
    YearTally(YearTally &&) noexcept;
    YearTally &operator=(YearTally &&) noexcept;

    // Adds lines `from` to `to` (not included) of month `month`. A month's
    // lines are added once, in file order, at once or in parts.
    void addLines(int month, const LineList &lines, std::size_t from, std::size_t to);
    void addMonth(int month, const LineList &lines) { addLines(month, lines, 0, lines.size()); }
    // Month `month`'s file could not be read: what was added of it goes, and
    // the figures name it among the months they lack.
    void setUnread(int month);
    YearFigures figures() const;
    // The chart of month `month` (1 to 12) from the lines added.
    const MonthSeries &series(int month) const;
    // Month `month` day by day, from the lines added.
    MonthDays monthDays(int month) const;
    // Every month day by day, January first.
    std::array<MonthDays, 12> yearDays() const;

private:
    struct Days;
    YearFigures m_figures; // the months' counts of lines; their days' figures come with figures()
    std::unique_ptr<Days> m_days;
};

// The figures of each month and of the year; `months[0]` holds January's
// lines. A month with no lines (or none loaded) counts as empty.
YearFigures yearFigures(const std::array<LineList, 12> &months);

} // namespace logbook
