// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#include "logbook/diary_figures.h"

#include "logbook/record_reading.h"

#include <algorithm>
#include <map>
#include <utility>

namespace logbook {

namespace {

// Decimal readings summed in binary: a day of 0,05 + 0,05 mm has 0,1 mm.
constexpr double tolerance = 1e-9;

struct Reading {
    std::optional<int> hour;
    double value;
};

struct Day {
    std::vector<Reading> temperatures;
    std::optional<double> precipitation;
};

// Days by month and day, in order.
using Days = std::map<std::pair<int, int>, Day>;

struct Tally {
    Days days;
    int records = 0;
    int unreadableLines = 0;
    int notANumber = 0;
};

void addLines(Tally &tally, int month, const LineList &lines, std::vector<UnreadableLine> *unreadable)
{
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::optional<ReadRecord> record = readRecordLine(lines[i], month);
        if (!record) {
            ++tally.unreadableLines;
            if (unreadable)
                unreadable->push_back({month, std::string(lines[i])});
            continue;
        }
        ++tally.records;
        Day &day = tally.days[{month, record->day}];
        for (const ReadNumber *number : {&record->temperature, &record->precipitation})
            tally.notANumber += number->kind == ReadNumber::Kind::NotANumber;
        if (record->temperature.kind == ReadNumber::Kind::Number)
            day.temperatures.push_back({record->hour, record->temperature.value});
        if (record->precipitation.kind == ReadNumber::Kind::Number)
            day.precipitation = day.precipitation.value_or(0) + record->precipitation.value;
    }
}

// The mean of the readings at `hour`, if there are any.
std::optional<double> meanAt(const std::vector<Reading> &readings, int hour)
{
    double sum = 0;
    int count = 0;
    for (const Reading &reading : readings) {
        if (reading.hour == hour) {
            sum += reading.value;
            ++count;
        }
    }
    return count ? std::optional<double>(sum / count) : std::nullopt;
}

double dayMean(const std::vector<Reading> &readings)
{
    const std::optional<double> t7 = meanAt(readings, 7);
    const std::optional<double> t14 = meanAt(readings, 14);
    const std::optional<double> t21 = meanAt(readings, 21);
    if (t7 && t14 && t21)
        return (*t7 + *t14 + 2 * *t21) / 4;
    double sum = 0;
    for (const Reading &reading : readings)
        sum += reading.value;
    return sum / static_cast<double>(readings.size());
}

Figures figuresOf(const Tally &tally)
{
    Figures figures;
    figures.records = tally.records;
    figures.daysWithRecord = static_cast<int>(tally.days.size());
    figures.unreadableLines = tally.unreadableLines;
    figures.notANumber = tally.notANumber;
    double meanSum = 0;
    int meanDays = 0;
    for (const auto &[date, day] : tally.days) {
        const auto [month, dayNumber] = date;
        if (!day.temperatures.empty()) {
            bool frost = false;
            bool ice = true;
            bool summer = false;
            bool tropical = false;
            for (const Reading &reading : day.temperatures) {
                if (!figures.lowestTemperature || reading.value < figures.lowestTemperature->value)
                    figures.lowestTemperature = DayValue{reading.value, month, dayNumber};
                if (!figures.highestTemperature || reading.value > figures.highestTemperature->value)
                    figures.highestTemperature = DayValue{reading.value, month, dayNumber};
                frost = frost || reading.value < 0;
                ice = ice && reading.value < 0;
                summer = summer || reading.value >= 25;
                tropical = tropical || reading.value >= 30;
            }
            figures.frostDays += frost;
            figures.iceDays += ice;
            figures.summerDays += summer;
            figures.tropicalDays += tropical;
            meanSum += dayMean(day.temperatures);
            ++meanDays;
        }
        if (day.precipitation) {
            const double amount = *day.precipitation;
            figures.precipitationTotal = figures.precipitationTotal.value_or(0) + amount;
            if (!figures.wettestDay || amount > figures.wettestDay->value)
                figures.wettestDay = DayValue{amount, month, dayNumber};
            figures.daysWithPrecipitationAtLeast01 += amount >= 0.1 - tolerance;
            figures.daysWithPrecipitationAtLeast1 += amount >= 1 - tolerance;
            figures.daysWithPrecipitationAtLeast10 += amount >= 10 - tolerance;
        }
    }
    if (meanDays > 0)
        figures.meanTemperature = meanSum / meanDays;
    return figures;
}

} // namespace

Figures monthFigures(int month, const LineList &lines)
{
    Tally tally;
    addLines(tally, month, lines, nullptr);
    return figuresOf(tally);
}

YearFigures yearFigures(const std::array<LineList, 12> &months)
{
    YearFigures figures;
    Tally year;
    for (int month = 1; month <= 12; ++month) {
        const LineList &lines = months[static_cast<std::size_t>(month - 1)];
        Tally tally;
        addLines(tally, month, lines, &figures.unreadable);
        figures.months[static_cast<std::size_t>(month - 1)] = figuresOf(tally);
        year.records += tally.records;
        year.unreadableLines += tally.unreadableLines;
        year.notANumber += tally.notANumber;
        year.days.merge(tally.days);
    }
    figures.year = figuresOf(year);
    return figures;
}

} // namespace logbook
