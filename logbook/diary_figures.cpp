// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#include "logbook/diary_figures.h"

#include "logbook/month_table.h"
#include "logbook/record_reading.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace logbook {

namespace {

// Decimal readings summed in binary: a day of 0,05 + 0,05 mm has 0,1 mm.
constexpr double tolerance = 1e-9;

// The hours of the Czech climatological day mean, and the same hours by the
// clock in summer time.
constexpr std::array<int, 3> climateHours{7, 14, 21};
constexpr std::array<int, 3> summerTimeHours{8, 15, 22};

// Each hour's place among those six, winter's first; -1 for the others.
constexpr std::array<int, 24> climateSlots = [] {
    std::array<int, 24> slots{};
    slots.fill(-1);
    for (std::size_t i = 0; i < 3; ++i) {
        slots[static_cast<std::size_t>(climateHours[i])] = static_cast<int>(i);
        slots[static_cast<std::size_t>(summerTimeHours[i])] = static_cast<int>(i + 3);
    }
    return slots;
}();

// A day's joined texts stop growing here: a day of thousands of lines keeps a
// short cell.
constexpr std::size_t joinedTextLimit = 160;
constexpr std::string_view joinedTextSeparator = "; ";
constexpr std::string_view joinedTextCut = "…";

struct Sum {
    double total = 0;
    int count = 0;
    void add(double value)
    {
        total += value;
        ++count;
    }
    double mean() const { return total / count; }
    std::optional<double> value() const { return count ? std::optional<double>(mean()) : std::nullopt; }
};

// A day's texts joined, with where each of them ends: a day of thousands of
// lines tells each line's text from those it has by their lengths first.
struct JoinedText {
    std::string text;
    std::vector<std::size_t> ends;
    bool full = false; // cut at the limit: an ellipsis typed by the observer is no cut

    // Adds `typed` unless it is there already or the texts are full; a cut
    // is made between characters.
    void add(std::string_view typed)
    {
        typed = trimmed(typed);
        if (typed.empty() || full)
            return;
        std::size_t start = 0;
        for (const std::size_t end : ends) {
            if (end - start == typed.size() && std::string_view(text).substr(start, end - start) == typed)
                return;
            start = end + joinedTextSeparator.size();
        }
        if (!text.empty())
            text += joinedTextSeparator;
        if (text.size() + typed.size() <= joinedTextLimit) {
            text += typed;
            ends.push_back(text.size());
            return;
        }
        std::size_t room = joinedTextLimit > text.size() ? joinedTextLimit - text.size() : 0;
        // Not inside a character of several bytes.
        while (room > 0 && (static_cast<unsigned char>(typed[room]) & 0xC0) == 0x80)
            --room;
        text += typed.substr(0, room);
        text += joinedTextCut;
        full = true;
    }
};

// What a day's readings add up to; a year has at most 12 × 31 of them.
struct Day {
    bool recorded = false;
    Sum temperature;
    double lowest = 0;
    double highest = 0;
    std::array<Sum, 6> atClimateHours; // 7, 14 and 21 o'clock, then 8, 15 and 22
    bool precipitationMeasured = false;
    double precipitation = 0;
    JoinedText weather;
    JoinedText notes;

    // Summer time's hours where the day has readings at all of them and not
    // at all of winter's.
    bool summerTime() const
    {
        const auto had = [this](std::size_t first) {
            return std::count_if(atClimateHours.begin() + static_cast<std::ptrdiff_t>(first),
                                 atClimateHours.begin() + static_cast<std::ptrdiff_t>(first + 3),
                                 [](const Sum &sum) { return sum.count > 0; });
        };
        const auto winter = had(0);
        const auto summer = had(3);
        return summer == 3 && winter < 3;
    }
    // The temperatures at the day's three climatological hours.
    std::array<std::optional<double>, 3> atHours() const
    {
        const std::size_t first = summerTime() ? 3 : 0;
        return {atClimateHours[first].value(), atClimateHours[first + 1].value(), atClimateHours[first + 2].value()};
    }
    std::optional<double> climateMean() const
    {
        const std::array<std::optional<double>, 3> at = atHours();
        if (!at[0] || !at[1] || !at[2])
            return std::nullopt;
        return (*at[0] + *at[1] + 2 * *at[2]) / 4;
    }
    double mean() const { return climateMean().value_or(temperature.mean()); }
    // Frost, ice, summer and tropical days by the day's lowest and highest
    // reading, the same in the year's table and in the month's figures.
    template<typename Counts>
    void count(Counts &counts) const
    {
        counts.frostDays += lowest < 0;
        counts.iceDays += highest < 0;
        counts.summerDays += highest >= 25;
        counts.tropicalDays += highest >= 30;
    }
};

using DaysOfMonth = std::array<Day, 31>;

// Reads lines `from` to `to` of month `month` into its days and its chart,
// and counts them into `figures`; lines that are no record go to `unreadable`.
void readLines(Figures &figures, DaysOfMonth &days, MonthSeries &series, int month, const LineList &lines,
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
        // February's 29th is charted only where the diary has a line for it.
        series.days = std::max(series.days, record->day);
        Day &day = days[dayIndex];
        day.recorded = true;
        series.recorded[dayIndex] = true;
        for (const ReadNumber *number : {&record->temperature, &record->precipitation})
            figures.notANumber += number->kind == ReadNumber::Kind::NotANumber;
        if (record->temperature.kind == ReadNumber::Kind::Number) {
            const double value = record->temperature.value;
            day.lowest = day.temperature.count ? std::min(day.lowest, value) : value;
            day.highest = day.temperature.count ? std::max(day.highest, value) : value;
            day.temperature.add(value);
            const int slot = record->hour() ? climateSlots[static_cast<std::size_t>(*record->hour())] : -1;
            if (slot >= 0)
                day.atClimateHours[static_cast<std::size_t>(slot)].add(value);
            series.temperatures.push_back({static_cast<float>(value), static_cast<std::uint8_t>(record->day),
                                           static_cast<std::uint8_t>(record->hour().value_or(12))});
        }
        if (record->precipitation.kind == ReadNumber::Kind::Number) {
            day.precipitationMeasured = true;
            day.precipitation += record->precipitation.value;
            series.precipitation[dayIndex] = day.precipitation;
        }
        day.weather.add(record->weather);
        day.notes.add(record->notes);
    }
}

// Adds the days of `month` to `figures`, and each day's mean to `dayMeans`.
void addDays(Figures &figures, Sum &dayMeans, int month, const DaysOfMonth &days)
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
            day.count(figures);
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

// The days a month's chart and day table show before any line is read:
// February's 29th only comes with a line for it.
int daysShown(int month) { return month == 2 ? 28 : logbook::month(month).days; }

} // namespace

// The days and the chart of each month, kept for the figures.
struct YearTally::Days {
    std::array<DaysOfMonth, 12> months{};
    std::array<MonthSeries, 12> series;
};

YearTally::YearTally() : m_days(std::make_unique<Days>())
{
    for (int month = 1; month <= 12; ++month)
        m_days->series[static_cast<std::size_t>(month - 1)].days = daysShown(month);
}
YearTally::~YearTally() = default;
YearTally::YearTally(YearTally &&) noexcept = default;
YearTally &YearTally::operator=(YearTally &&) noexcept = default;

void YearTally::addLines(int month, const LineList &lines, std::size_t from, std::size_t to)
{
    const std::size_t index = static_cast<std::size_t>(month - 1);
    // Room for a reading on each line, once for the month's first part.
    if (from == 0)
        m_days->series[index].temperatures.reserve(lines.size());
    readLines(m_figures.months[index], m_days->months[index], m_days->series[index], month, lines, from,
              std::min(to, lines.size()), m_figures.unreadable);
}

void YearTally::setUnread(int month)
{
    const std::size_t index = static_cast<std::size_t>(month - 1);
    m_figures.months[index] = {};
    m_days->months[index] = {};
    m_days->series[index] = {};
    m_days->series[index].days = daysShown(month);
    std::erase_if(m_figures.unreadable, [month](const UnreadableLine &line) { return line.month == month; });
    std::vector<int> &unread = m_figures.unreadMonths;
    if (!isUnreadMonth(unread, month))
        unread.insert(std::upper_bound(unread.begin(), unread.end(), month), month);
}

const MonthSeries &YearTally::series(int month) const { return m_days->series[static_cast<std::size_t>(month - 1)]; }

std::array<MonthDays, 12> YearTally::yearDays() const
{
    std::array<MonthDays, 12> days;
    for (int month = 1; month <= 12; ++month)
        days[static_cast<std::size_t>(month - 1)] = monthDays(month);
    return days;
}

MonthDays YearTally::monthDays(int month) const
{
    const DaysOfMonth &days = m_days->months[static_cast<std::size_t>(month - 1)];
    const int rows = m_days->series[static_cast<std::size_t>(month - 1)].days;
    MonthDays table;
    std::array<Sum, 3> hours;
    Sum lowest;
    Sum highest;
    for (int number = 1; number <= rows; ++number) {
        const Day &day = days[static_cast<std::size_t>(number - 1)];
        DayRow row;
        row.day = number;
        row.recorded = day.recorded;
        if (day.recorded) {
            ++table.daysWithRecord;
            row.summerTime = day.summerTime();
            row.atClimateHours = day.atHours();
            for (std::size_t i = 0; i < 3; ++i) {
                if (row.atClimateHours[i])
                    hours[i].add(*row.atClimateHours[i]);
            }
            if (day.temperature.count) {
                row.mean = day.mean();
                row.plainMean = !day.climateMean();
                row.lowest = day.lowest;
                row.highest = day.highest;
                lowest.add(day.lowest);
                highest.add(day.highest);
                table.daysWithAllThree += !row.plainMean;
                day.count(table);
                table.tropicalNights += day.lowest >= 20;
                table.arcticDays += day.highest <= -10;
            }
            if (day.precipitationMeasured)
                row.precipitation = day.precipitation;
            row.weather = day.weather.text;
            row.notes = day.notes.text;
        }
        table.rows.push_back(std::move(row));
    }
    for (std::size_t i = 0; i < 3; ++i) {
        table.hourMeans[i] = hours[i].value();
        table.daysAtHour[i] = hours[i].count;
    }
    table.meanLowest = lowest.value();
    table.meanHighest = highest.value();
    table.daysWithTemperature = lowest.count;
    return table;
}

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

bool isUnreadMonth(const std::vector<int> &unreadMonths, int month)
{
    return std::find(unreadMonths.begin(), unreadMonths.end(), month) != unreadMonths.end();
}

} // namespace logbook
