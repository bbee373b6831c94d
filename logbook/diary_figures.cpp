// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#include "logbook/diary_figures.h"

#include "logbook/climate_terms.h"
#include "logbook/month_table.h"
#include "logbook/reading_ranges.h"
#include "logbook/record_reading.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace logbook {

namespace {

// Precipitation thresholds of the counted wet days, in thousandths of a millimetre.
constexpr std::int64_t tenthOfAMillimetre = 100;
constexpr std::int64_t oneMillimetre = 1000;
constexpr std::int64_t tenMillimetres = 10000;

// The WMO's rule for a monthly mean: no more days missing, nor in a row.
constexpr int mostDaysMissing = 5;
constexpr int mostDaysMissingInARow = 3;

// A day's joined texts stop growing here: a day of thousands of lines keeps a
// short cell.
constexpr std::size_t joinedTextLimit = 160;
constexpr std::string_view joinedTextSeparator = "; ";
constexpr std::string_view joinedTextCut = "…";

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

// The reading nearest a term so far.
struct TermReading {
    int distance = 0; // from the term, in seconds
    int second = 0;   // of the day
    std::int64_t value = 0;
};

// What a day's readings add up to, in thousandths; a year has at most 12 × 31 of them.
struct Day {
    bool recorded = false;
    ExactSum temperature;
    std::int64_t lowest = 0;
    std::int64_t highest = 0;
    // Winter's three terms, then summer's.
    std::array<std::optional<TermReading>, 6> nearTerms;
    int nearWinter = 0; // readings within reach of 7, 14 or 21 o'clock
    int nearSummer = 0;
    bool precipitationMeasured = false;
    bool trace = false;
    ExactSum precipitation;
    JoinedText weather;
    JoinedText notes;

    void addTemperature(std::int64_t value, std::optional<int> second)
    {
        lowest = temperature.count() ? std::min(lowest, value) : value;
        highest = temperature.count() ? std::max(highest, value) : value;
        temperature.add(value);
        if (!second)
            return;
        for (const TermSet set : {TermSet::Winter, TermSet::Summer}) {
            bool near = false;
            for (std::size_t i = 0; i < 3; ++i) {
                const int distance = std::abs(*second - termHours(set)[i] * 3600);
                if (distance > termReach)
                    continue;
                near = true;
                // The nearest, the earlier of two as near, the first of two at one time.
                std::optional<TermReading> &best = nearTerms[(set == TermSet::Winter ? 0 : 3) + i];
                if (!best || distance < best->distance || (distance == best->distance && *second < best->second))
                    best = TermReading{distance, *second, value};
            }
            (set == TermSet::Winter ? nearWinter : nearSummer) += near;
        }
    }
    bool hasPrecipitation() const { return precipitationMeasured || trace; }
    bool traceOnly() const { return trace && precipitation.total() == 0; }
};

using DaysOfMonth = std::array<Day, 31>;

// A day's figures, its terms chosen.
struct DayFigures {
    TermSet terms = TermSet::Winter;
    std::array<std::optional<std::int64_t>, 3> atTerms{}; // thousandths
    std::optional<Tenths> mean;
    bool plainMean = false;
};

DayFigures figuresOf(const Day &day, std::optional<int> year, int month, int dayNumber)
{
    DayFigures figures;
    figures.terms = termSetOf(year, month, dayNumber, day.nearWinter, day.nearSummer);
    const std::size_t first = figures.terms == TermSet::Winter ? 0 : 3;
    for (std::size_t i = 0; i < 3; ++i) {
        if (const std::optional<TermReading> &reading = day.nearTerms[first + i])
            figures.atTerms[i] = reading->value;
    }
    const auto &at = figures.atTerms;
    if (at[0] && at[1] && at[2]) {
        figures.mean = roundedQuotient(WideInteger(*at[0]) + *at[1] + 2 * WideInteger(*at[2]), 4 * 100);
    } else if (day.temperature.count()) {
        figures.mean = day.temperature.mean(100);
        figures.plainMean = true;
    }
    return figures;
}

// Whether a day ends a run of days without a temperature, which it then counts.
struct MissingDays {
    int count = 0;
    int run = 0;
    int longestRun = 0;
    void add(bool missing)
    {
        run = missing ? run + 1 : 0;
        count += missing;
        longestRun = std::max(longestRun, run);
    }
    bool tooMany() const { return count > mostDaysMissing || longestRun > mostDaysMissingInARow; }
};

// The figures of days added one at a time, in calendar order.
class FigureAdder {
public:
    void add(int month, int dayNumber, const Day &day, const DayFigures &figures)
    {
        ++m_days;
        if (!day.recorded)
            return;
        ++m_figures.daysWithRecord;
        if (day.temperature.count()) {
            ++m_figures.daysWithTemperature;
            if (!m_lowest || day.lowest < *m_lowest) {
                m_lowest = day.lowest;
                m_figures.lowestTemperature = DayValue{tenthsOf(day.lowest), month, dayNumber};
            }
            if (!m_highest || day.highest > *m_highest) {
                m_highest = day.highest;
                m_figures.highestTemperature = DayValue{tenthsOf(day.highest), month, dayNumber};
            }
            for (std::size_t kind = 0; kind < countedDayKinds; ++kind)
                m_counted[kind] += isCountedDay(countedDayRules[kind], day.lowest, day.highest);
            m_dayMeans.add(*figures.mean);
        }
        if (day.hasPrecipitation()) {
            ++m_figures.daysWithPrecipitation;
            const WideInteger amount = day.precipitation.total();
            m_precipitation += amount;
            // The first of equal days; a day of 0 mm is no wettest day.
            if (amount > 0 && (!m_wettest || amount > *m_wettest)) {
                m_wettest = amount;
                m_figures.wettestDay = DayValue{roundedQuotient(amount, 100), month, dayNumber};
            }
            m_wet[0] += amount >= tenthOfAMillimetre;
            m_wet[1] += amount >= oneMillimetre;
            m_wet[2] += amount >= tenMillimetres;
            m_traces += day.traceOnly();
        }
    }

    // The figures of the days added; counts of lines come from elsewhere.
    Figures figures() const
    {
        Figures figures = m_figures;
        figures.days = m_days;
        figures.meanTemperature = m_dayMeans.mean();
        if (figures.daysWithTemperature) {
            for (std::size_t kind = 0; kind < countedDayKinds; ++kind)
                figures.countedDays[kind] = m_counted[kind];
        }
        if (figures.daysWithPrecipitation) {
            figures.precipitationTotal = roundedQuotient(m_precipitation, 100);
            figures.daysWithPrecipitationAtLeast01 = m_wet[0];
            figures.daysWithPrecipitationAtLeast1 = m_wet[1];
            figures.daysWithPrecipitationAtLeast10 = m_wet[2];
            figures.daysWithTrace = m_traces;
        }
        return figures;
    }

private:
    Figures m_figures;
    int m_days = 0;
    std::optional<std::int64_t> m_lowest;
    std::optional<std::int64_t> m_highest;
    ExactSum m_dayMeans; // in tenths, as they are shown
    std::array<int, countedDayKinds> m_counted{};
    WideInteger m_precipitation = 0;
    std::optional<WideInteger> m_wettest;
    std::array<int, 3> m_wet{};
    int m_traces = 0;
};

// A field as it stands, in quotes: „?“.
std::string quoted(std::string_view typed) { return "\u201E" + std::string(trimmed(typed)) + "\u201C"; }

// Reads lines `from` to `to` of month `month` into its days and its chart,
// and counts them into `figures`; what the figures cannot read, or doubt,
// goes to `listed`.
void readLines(Figures &figures, DaysOfMonth &days, MonthSeries &series, int month, const LineList &lines,
               std::size_t from, std::size_t to, YearFigures &listed)
{
    for (std::size_t i = from; i < to; ++i) {
        const auto list = [&](std::vector<ListedLine> &list, std::string reason) {
            list.push_back({month, std::move(reason), std::string(lines[i])});
        };
        const std::optional<ReadRecord> record = readRecordLine(lines[i], month);
        if (!record) {
            ++figures.unreadableLines;
            list(listed.unreadable,
                 lineFault(lines[i], month) == LineFault::Layout ? "řádek nemá tvar záznamu"
                                                                 : "den řádku v tomto měsíci není");
            continue;
        }
        ++figures.records;
        const auto dayIndex = static_cast<std::size_t>(record->day - 1);
        // February's 29th is charted only where the diary has a line for it.
        series.days = std::max(series.days, record->day);
        Day &day = days[dayIndex];
        day.recorded = true;
        series.recorded[dayIndex] = true;

        const ReadNumber &temperature = record->temperature;
        if (temperature.kind == ReadNumber::Kind::Number) {
            if (!temperatureRange.holds(temperature.value))
                list(listed.outOfRange, outsideRangePhrase(temperatureRange, temperature));
            day.addTemperature(temperature.thousandths, record->second);
            series.temperatures.push_back({static_cast<float>(temperature.value),
                                           static_cast<std::uint8_t>(record->day),
                                           static_cast<std::uint8_t>(record->hour().value_or(12))});
        } else if (temperature.kind == ReadNumber::Kind::NotANumber) {
            ++figures.unreadableFields;
            list(listed.unreadable,
                 record->timeRunsIntoTemperature
                     ? "čas nebo teplota má devět mezer za sebou: nelze poznat, kde teplota začíná"
                     : "teplota " + quoted(temperature.typed) + " není číslo");
        }

        const ReadNumber &precipitation = record->precipitation;
        // No rain gauge measures less than nothing: such an amount would
        // take from the month's.
        const bool lessThanNothing = precipitation.kind == ReadNumber::Kind::Number && precipitation.value < 0;
        if (precipitation.kind == ReadNumber::Kind::Number && !precipitationRange.holds(precipitation.value))
            list(listed.outOfRange,
                 outsideRangePhrase(precipitationRange, precipitation) + (lessThanNothing ? "; v údajích nejsou" : ""));
        if (precipitation.kind == ReadNumber::Kind::Number && !lessThanNothing) {
            day.precipitationMeasured = true;
            day.precipitation.add(precipitation.thousandths);
        } else if (precipitation.kind == ReadNumber::Kind::Trace) {
            day.trace = true;
        } else if (precipitation.kind == ReadNumber::Kind::NotANumber) {
            ++figures.unreadableFields;
            list(listed.unreadable, "srážky " + quoted(precipitation.typed) + " nejsou číslo ani stopy");
        }
        if (day.hasPrecipitation())
            series.precipitation[dayIndex] = static_cast<double>(day.precipitation.total()) / 1000;
        day.weather.add(record->weather);
        day.notes.add(record->notes);
    }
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

YearTally::YearTally(std::optional<int> year) : m_year(year), m_days(std::make_unique<Days>())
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
              std::min(to, lines.size()), m_figures);
}

void YearTally::setUnread(int month)
{
    const std::size_t index = static_cast<std::size_t>(month - 1);
    m_figures.months[index] = {};
    m_days->months[index] = {};
    m_days->series[index] = {};
    m_days->series[index].days = daysShown(month);
    for (std::vector<ListedLine> *listed : {&m_figures.unreadable, &m_figures.outOfRange})
        std::erase_if(*listed, [month](const ListedLine &line) { return line.month == month; });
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
    const std::size_t index = static_cast<std::size_t>(month - 1);
    const DaysOfMonth &days = m_days->months[index];
    MonthDays table;
    std::array<ExactSum, 3> terms;
    ExactSum lowest;
    ExactSum highest;
    for (int number = 1; number <= m_days->series[index].days; ++number) {
        const Day &day = days[static_cast<std::size_t>(number - 1)];
        DayRow row;
        row.day = number;
        row.recorded = day.recorded;
        if (day.recorded) {
            const DayFigures figures = figuresOf(day, m_year, month, number);
            row.summerTime = figures.terms == TermSet::Summer;
            for (std::size_t i = 0; i < 3; ++i) {
                if (const std::optional<std::int64_t> &reading = figures.atTerms[i]) {
                    row.atTerms[i] = tenthsOf(*reading);
                    terms[i].add(*reading);
                }
            }
            if (day.temperature.count()) {
                row.mean = figures.mean;
                row.plainMean = figures.plainMean;
                row.lowest = tenthsOf(day.lowest);
                row.highest = tenthsOf(day.highest);
                lowest.add(day.lowest);
                highest.add(day.highest);
                table.daysWithAllThree += !figures.plainMean;
            }
            if (day.hasPrecipitation())
                row.precipitation = roundedQuotient(day.precipitation.total(), 100);
            row.trace = day.traceOnly();
            row.weather = day.weather.text;
            row.notes = day.notes.text;
        }
        table.rows.push_back(std::move(row));
    }
    for (std::size_t i = 0; i < 3; ++i) {
        table.termMeans[i] = terms[i].mean(100);
        table.daysAtTerm[i] = terms[i].count();
    }
    table.meanLowest = lowest.mean(100);
    table.meanHighest = highest.mean(100);
    table.figures = figures().months[index];
    return table;
}

YearFigures YearTally::figures() const
{
    // The year's days in calendar order, whatever order the months came in;
    // a month not added has no day recorded.
    YearFigures figures = m_figures;
    FigureAdder yearAdder;
    bool yearMeanIncomplete = false;
    for (int month = 1; month <= 12; ++month) {
        const std::size_t index = static_cast<std::size_t>(month - 1);
        const DaysOfMonth &days = m_days->months[index];
        FigureAdder monthAdder;
        MissingDays missing;
        for (int number = 1; number <= m_days->series[index].days; ++number) {
            const Day &day = days[static_cast<std::size_t>(number - 1)];
            const DayFigures dayFigures = figuresOf(day, m_year, month, number);
            monthAdder.add(month, number, day, dayFigures);
            yearAdder.add(month, number, day, dayFigures);
            missing.add(!day.temperature.count());
        }
        Figures &monthFigures = figures.months[index];
        Figures added = monthAdder.figures();
        added.records = monthFigures.records;
        added.unreadableLines = monthFigures.unreadableLines;
        added.unreadableFields = monthFigures.unreadableFields;
        added.meanIncomplete = added.meanTemperature && missing.tooMany();
        monthFigures = added;
        figures.year.records += added.records;
        figures.year.unreadableLines += added.unreadableLines;
        figures.year.unreadableFields += added.unreadableFields;
        yearMeanIncomplete = yearMeanIncomplete || !added.meanTemperature || added.meanIncomplete;
    }
    Figures year = yearAdder.figures();
    year.records = figures.year.records;
    year.unreadableLines = figures.year.unreadableLines;
    year.unreadableFields = figures.year.unreadableFields;
    year.meanIncomplete = year.meanTemperature && yearMeanIncomplete;
    figures.year = year;
    for (std::vector<ListedLine> *listed : {&figures.unreadable, &figures.outOfRange})
        std::stable_sort(listed->begin(), listed->end(),
                         [](const ListedLine &a, const ListedLine &b) { return a.month < b.month; });
    return figures;
}

std::vector<int> YearFigures::missingMonths() const
{
    std::vector<int> missing;
    for (int month = 1; month <= 12; ++month) {
        if (isUnread(month) || months[static_cast<std::size_t>(month - 1)].records == 0)
            missing.push_back(month);
    }
    return missing;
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
