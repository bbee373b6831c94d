// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#include "logbook/diary_figures.h"

#include "logbook/month_table.h"
#include "logbook/record_reading.h"

#include <algorithm>

namespace logbook {

namespace {

// Decimal readings summed in binary: a day of 0,05 + 0,05 mm has 0,1 mm.
constexpr double tolerance = 1e-9;

// The hours of the Czech climatological day mean.
constexpr std::array<int, 3> climateHours{7, 14, 21};

struct Sum {
    double total = 0;
    int count = 0;
    void add(double value)
    {
        total += value;
        ++count;
    }
    double mean() const { return total / count; }
};

// What a day's readings add up to; a year has at most 12 × 31 of them.
struct Day {
    bool recorded = false;
    Sum temperature;
    double lowest = 0;
    double highest = 0;
    std::array<Sum, 3> atClimateHours;
    bool precipitationMeasured = false;
    double precipitation = 0;

    double mean() const
    {
        for (const Sum &sum : atClimateHours) {
            if (sum.count == 0)
                return temperature.mean();
        }
        return (atClimateHours[0].mean() + atClimateHours[1].mean() + 2 * atClimateHours[2].mean()) / 4;
    }
};

using MonthDays = std::array<Day, 31>;

// Reads lines `from` to `to` of month `month` into its days and its chart,
// and counts them into `figures`; lines that are no record go to `unreadable`.
void readLines(Figures &figures, MonthDays &days, MonthSeries &series, int month, const LineList &lines,
               std::size_t from, std::size_t to, std::vector<UnreadableLine> &unreadable)
{
    for (std::size_t i = from; i < to; ++i) {
        const std::optional<ReadRecord> record = readRecordLine(lines[i], month);
        if (!record) {
            ++figures.unreadableLines;
            unreadable.push_back({month, std::string(lines[i])});
            continue;
        }
        ++figures.records;
        const auto dayIndex = static_cast<std::size_t>(record->day - 1);
        Day &day = days[dayIndex];
        day.recorded = true;
        for (const ReadNumber *number : {&record->temperature, &record->precipitation})
            figures.notANumber += number->kind == ReadNumber::Kind::NotANumber;
        if (record->temperature.kind == ReadNumber::Kind::Number) {
            const double value = record->temperature.value;
            day.lowest = day.temperature.count ? std::min(day.lowest, value) : value;
            day.highest = day.temperature.count ? std::max(day.highest, value) : value;
            day.temperature.add(value);
            const auto hour = std::find(climateHours.begin(), climateHours.end(), record->hour.value_or(-1));
            if (hour != climateHours.end())
                day.atClimateHours[static_cast<std::size_t>(hour - climateHours.begin())].add(value);
            series.temperatures.push_back({record->day, record->hour ? *record->hour : 12.0, value});
        }
        if (record->precipitation.kind == ReadNumber::Kind::Number) {
            day.precipitationMeasured = true;
            day.precipitation += record->precipitation.value;
            series.precipitation[dayIndex] = day.precipitation;
        }
    }
}

// Adds the days of `month` to `figures`, and each day's mean to `dayMeans`.
void addDays(Figures &figures, Sum &dayMeans, int month, const MonthDays &days)
{
    for (std::size_t index = 0; index < days.size(); ++index) {
        const Day &day = days[index];
        if (!day.recorded)
            continue;
        const int dayNumber = static_cast<int>(index) + 1;
        ++figures.daysWithRecord;
        if (day.temperature.count) {
            if (!figures.lowestTemperature || day.lowest < figures.lowestTemperature->value)
                figures.lowestTemperature = DayValue{day.lowest, month, dayNumber};
            if (!figures.highestTemperature || day.highest > figures.highestTemperature->value)
                figures.highestTemperature = DayValue{day.highest, month, dayNumber};
            figures.frostDays += day.lowest < 0;
            figures.iceDays += day.highest < 0;
            figures.summerDays += day.highest >= 25;
            figures.tropicalDays += day.highest >= 30;
            dayMeans.add(day.mean());
        }
        if (day.precipitationMeasured) {
            const double amount = day.precipitation;
            figures.precipitationTotal = figures.precipitationTotal.value_or(0) + amount;
            // The first of equal days; a day of 0 mm is no wettest day.
            if (amount > tolerance && (!figures.wettestDay || amount > figures.wettestDay->value + tolerance))
                figures.wettestDay = DayValue{amount, month, dayNumber};
            figures.daysWithPrecipitationAtLeast01 += amount >= 0.1 - tolerance;
            figures.daysWithPrecipitationAtLeast1 += amount >= 1 - tolerance;
            figures.daysWithPrecipitationAtLeast10 += amount >= 10 - tolerance;
        }
    }
}

void setMean(Figures &figures, const Sum &dayMeans)
{
    if (dayMeans.count)
        figures.meanTemperature = dayMeans.mean();
}

} // namespace

// The days and the chart of each month, kept for the figures.
struct YearTally::Days {
    std::array<MonthDays, 12> months{};
    std::array<MonthSeries, 12> series;
};

YearTally::YearTally() : m_days(std::make_unique<Days>())
{
    for (int month = 1; month <= 12; ++month)
        m_days->series[static_cast<std::size_t>(month - 1)].days = logbook::month(month).days;
}
YearTally::~YearTally() = default;
YearTally::YearTally(YearTally &&) noexcept = default;
YearTally &YearTally::operator=(YearTally &&) noexcept = default;

void YearTally::addLines(int month, const LineList &lines, std::size_t from, std::size_t to)
{
    const std::size_t index = static_cast<std::size_t>(month - 1);
    readLines(m_figures.months[index], m_days->months[index], m_days->series[index], month, lines, from,
              std::min(to, lines.size()), m_figures.unreadable);
}

void YearTally::setUnread(int month)
{
    const std::size_t index = static_cast<std::size_t>(month - 1);
    m_figures.months[index] = {};
    m_days->months[index] = {};
    m_days->series[index] = {};
    m_days->series[index].days = logbook::month(month).days;
    std::erase_if(m_figures.unreadable, [month](const UnreadableLine &line) { return line.month == month; });
    std::vector<int> &unread = m_figures.unreadMonths;
    if (std::find(unread.begin(), unread.end(), month) == unread.end())
        unread.insert(std::upper_bound(unread.begin(), unread.end(), month), month);
}

const MonthSeries &YearTally::series(int month) const { return m_days->series[static_cast<std::size_t>(month - 1)]; }

YearFigures YearTally::figures() const
{
    // The year's days in calendar order, whatever order the months came in;
    // a month not added has no day recorded.
    YearFigures figures = m_figures;
    Sum yearDayMeans;
    for (int month = 1; month <= 12; ++month) {
        const std::size_t index = static_cast<std::size_t>(month - 1);
        Figures &monthFigures = figures.months[index];
        figures.year.records += monthFigures.records;
        figures.year.unreadableLines += monthFigures.unreadableLines;
        figures.year.notANumber += monthFigures.notANumber;
        Sum monthDayMeans;
        addDays(monthFigures, monthDayMeans, month, m_days->months[index]);
        setMean(monthFigures, monthDayMeans);
        addDays(figures.year, yearDayMeans, month, m_days->months[index]);
    }
    setMean(figures.year, yearDayMeans);
    std::stable_sort(figures.unreadable.begin(), figures.unreadable.end(),
                     [](const UnreadableLine &a, const UnreadableLine &b) { return a.month < b.month; });
    return figures;
}

YearFigures yearFigures(const std::array<LineList, 12> &months)
{
    YearTally tally;
    for (int month = 1; month <= 12; ++month)
        tally.addMonth(month, months[static_cast<std::size_t>(month - 1)]);
    return tally.figures();
}

} // namespace logbook
