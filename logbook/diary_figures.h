// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#pragma once

#include "logbook/counted_days.h"
#include "logbook/line_list.h"
#include "logbook/phenomena.h"
#include "logbook/station_rules.h"
#include "logbook/tenths.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace logbook {

// A figure with the day it is of.
struct DayValue {
    Tenths value = 0;
    int month = 0;
    int day = 0;
    bool operator==(const DayValue &) const = default;
};

// What a month or the year adds up to, from the readings written down (not
// from a maximum and minimum thermometer), in tenths: a month's from its
// days as their rows show them, the year's from the days of its months. A
// figure of days that have no reading for it is none, never 0.
struct Figures {
    int records = 0;          // readable record lines
    int days = 0;             // in the month, or the year's months: February's 29th only with a line for it
    int daysWithRecord = 0;   // days with at least one of them
    int unreadableLines = 0;  // lines without the record layout or with no day of the month
    int unreadableFields = 0; // temperature and precipitation fields that are no number, "-" nor a trace
    int daysWithTemperature = 0;
    int daysWithPrecipitation = 0; // an amount measured, or a trace
    std::optional<DayValue> lowestTemperature;
    std::optional<DayValue> highestTemperature;
    // A month's the mean of its days' means, the year's the mean of its months'.
    std::optional<Tenths> meanTemperature;
    // Short of days for a month's mean by the WMO's rule (more than 5 days
    // without a reading, or more than 3 in a row); for the year, a month's
    // mean missing or short.
    bool meanIncomplete = false;
    std::optional<Tenths> precipitationTotal;          // traces count 0 mm
    std::optional<DayValue> wettestDay;                // a day's precipitation is the sum of its readings
    std::optional<int> daysWithPrecipitationAtLeast01; // 0,1 mm or more
    std::optional<int> daysWithPrecipitationAtLeast1;
    std::optional<int> daysWithPrecipitationAtLeast10;
    std::optional<int> daysWithTrace;                              // a trace and no amount measured
    std::array<std::optional<int>, countedDayKinds> countedDays{}; // by countedDayRules
    // Days whose weather or notes name each of the phenomena, by phenomena.
    std::array<std::optional<int>, phenomenonKinds> phenomenonDays{};
    bool operator==(const Figures &) const = default;
};

// A line the figures could not read all of, or with a reading no station
// measures, with its month and why, to be shown as it stands.
struct ListedLine {
    int month = 0;
    std::string reason; // "teplota „?“ není číslo"
    std::string line;
    bool operator==(const ListedLine &) const = default;
};

// Whether month `month` (1 to 12) is among `unreadMonths`, whose file could not be read.
bool isUnreadMonth(const std::vector<int> &unreadMonths, int month);

struct YearFigures {
    std::array<Figures, 12> months; // January first
    Figures year;                   // of the months that were read
    // Lines without the record layout, and fields no number: in month and file order.
    std::vector<ListedLine> unreadable;
    // Temperatures and precipitation beyond what a station in Czechia measures, in month and file order.
    std::vector<ListedLine> outOfRange;
    std::vector<int> unreadMonths; // whose file could not be read: they have no figures
    bool isUnread(int month) const { return isUnreadMonth(unreadMonths, month); }
    // The months the year's figures lack: not read, or without a line.
    std::vector<int> missingMonths() const;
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
    std::array<std::optional<double>, 31> precipitation{}; // 0 where 0 mm or a trace was, none where nothing was
    std::array<bool, 31> trace{};                          // the day has a trace and no amount measured
    std::array<bool, 31> recorded{};                       // the day has a record line
    bool operator==(const MonthSeries &) const = default;
};

// One day of a month as a monthly climate summary lists it, from the readings
// written down.
struct DayRow {
    int day = 0;
    bool recorded = false; // the day has a record line
    // The terms are 8, 15 and 22 o'clock (summer time on the clock) rather
    // than 7, 14 and 21.
    bool summerTime = false;
    // The reading taken at each term: the nearest within half an hour.
    std::array<std::optional<Tenths>, 3> atTerms{};
    // (t1 + t2 + 2·t3) / 4 from those, or else the plain mean of the day's
    // readings, which `plainMean` marks.
    std::optional<Tenths> mean;
    bool plainMean = false;
    std::optional<Tenths> lowest;
    std::optional<Tenths> highest;
    std::optional<Tenths> precipitation; // the sum of what was measured, 0 for traces; none when nothing was
    bool trace = false;                  // a trace and no amount measured
    std::string weather;                 // the day's texts, each once, joined with "; "
    std::string notes;
    bool operator==(const DayRow &) const = default;
};

// A month day by day, and its figures under the days.
struct MonthDays {
    std::vector<DayRow> rows;                         // 1., 2., ...: February's 29. only with a line for it
    std::array<std::optional<Tenths>, 3> termMeans{}; // of each term, over the days with it
    std::array<int, 3> daysAtTerm{};
    std::optional<Tenths> meanLowest;  // the mean of the days' lowest readings
    std::optional<Tenths> meanHighest; // and of their highest
    int daysWithAllThree = 0;          // a reading at each term
    Figures figures;                   // the month's, as the year's table has them
    bool operator==(const MonthDays &) const = default;
};

// The year's figures and each month's chart, added up a part at a time, so
// that a window can read a month, add it a few thousand lines at a turn of
// its event loop, and go on; a month not added counts as empty.
class YearTally {
public:
    // The days' terms follow the station's `rules`: its clock, and where its
    // year is known, that year's summer time.
    explicit YearTally(StationRules rules = {});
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
    StationRules m_rules;
    YearFigures m_figures; // the months' counts of lines; their days' figures come with figures()
    std::unique_ptr<Days> m_days;
};

// The figures of each month and of the year; `months[0]` holds January's
// lines. A month with no lines (or none loaded) counts as empty.
YearFigures yearFigures(const std::array<LineList, 12> &months);

} // namespace logbook
