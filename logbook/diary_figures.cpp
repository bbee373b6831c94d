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

// Precipitation thresholds of the counted wet days, in tenths of a millimetre.
constexpr std::array<Tenths, 3> wetDayThresholds{1, 10, 100};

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
    // is made between characters. Whether `typed` is no text the day holds
    // whole already.
    bool add(std::string_view typed)
    {
        typed = trimmed(typed);
        if (typed.empty())
            return false;
        std::size_t start = 0;
        for (const std::size_t end : ends) {
            if (end - start == typed.size() && std::string_view(text).substr(start, end - start) == typed)
                return false;
            start = end + joinedTextSeparator.size();
        }
        if (full)
            return true;
        if (!text.empty())
            text += joinedTextSeparator;
        if (text.size() + typed.size() <= joinedTextLimit) {
            text += typed;
            ends.push_back(text.size());
            return true;
        }
        std::size_t room = joinedTextLimit > text.size() ? joinedTextLimit - text.size() : 0;
        // Not inside a character of several bytes.
        while (room > 0 && (static_cast<unsigned char>(typed[room]) & 0xC0) == 0x80)
            --room;
        text += typed.substr(0, room);
        text += joinedTextCut;
        full = true;
        return true;
    }
};

// The reading nearest a term so far.
struct TermReading {
    int distance = 0; // from the term, in seconds
    int second = 0;   // of the day
    std::int64_t value = 0;
};

// What a day's readings add up to, exactly (in billionths, as read); a year
// has at most 12 × 31 of them.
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
    std::array<bool, phenomenonKinds> phenomena{}; // named in any of its lines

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
    // A trace and no amount measured.
    bool traceOnly() const { return trace && precipitation.total() == 0; }
};

using DaysOfMonth = std::array<Day, 31>;

// A day as its row shows it: its figures from its readings exactly, each
// rounded once to tenths. The month's and the year's figures are made from
// these, so that a person adds up what the rows show.
struct DayFigures {
    bool recorded = false;
    TermSet terms = TermSet::Winter;
    std::array<std::optional<Tenths>, 3> atTerms{};
    std::optional<Tenths> mean; // with a reading of temperature, and its lowest and highest
    bool plainMean = false;
    Tenths lowest = 0;
    Tenths highest = 0;
    std::optional<Tenths> precipitation;
    bool trace = false; // a trace and no amount measured
    std::array<bool, phenomenonKinds> phenomena{};
};

DayFigures figuresOf(const Day &day, const StationRules &rules, int month, int dayNumber)
{
    DayFigures figures;
    figures.recorded = day.recorded;
    if (!day.recorded)
        return figures;
    figures.terms = termSetOf(rules, month, dayNumber, day.nearWinter, day.nearSummer);
    const std::size_t first = figures.terms == TermSet::Winter ? 0 : 3;
    std::array<std::optional<std::int64_t>, 3> at{};
    for (std::size_t i = 0; i < 3; ++i) {
        if (const std::optional<TermReading> &reading = day.nearTerms[first + i]) {
            at[i] = reading->value;
            figures.atTerms[i] = tenthsOf(reading->value);
        }
    }
    if (at[0] && at[1] && at[2]) {
        figures.mean = roundedQuotient(WideInteger(*at[0]) + *at[1] + 2 * WideInteger(*at[2]), 4 * exactPerTenth);
    } else if (day.temperature.count()) {
        figures.mean = day.temperature.mean(exactPerTenth);
        figures.plainMean = true;
    }
    figures.lowest = tenthsOf(day.lowest);
    figures.highest = tenthsOf(day.highest);
    if (day.precipitationMeasured || day.trace)
        figures.precipitation = roundedQuotient(day.precipitation.total(), exactPerTenth);
    figures.trace = day.traceOnly();
    figures.phenomena = day.phenomena;
    return figures;
}

// The days of a month without a temperature, and the longest run of them.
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

// The figures of days added one at a time, in calendar order, from their rows.
class FigureAdder {
public:
    void add(int month, int dayNumber, const DayFigures &day)
    {
        ++m_days;
        if (!day.recorded)
            return;
        ++m_figures.daysWithRecord;
        for (std::size_t kind = 0; kind < phenomenonKinds; ++kind)
            m_phenomena[kind] += day.phenomena[kind];
        if (day.mean) {
            ++m_figures.daysWithTemperature;
            // The first of equal days.
            if (!m_figures.lowestTemperature || day.lowest < m_figures.lowestTemperature->value)
                m_figures.lowestTemperature = DayValue{day.lowest, month, dayNumber};
            if (!m_figures.highestTemperature || day.highest > m_figures.highestTemperature->value)
                m_figures.highestTemperature = DayValue{day.highest, month, dayNumber};
            for (std::size_t kind = 0; kind < countedDayKinds; ++kind)
                m_counted[kind] += isCountedDay(countedDayRules[kind], day.lowest, day.highest);
            m_dayMeans.add(*day.mean);
        }
        if (day.precipitation) {
            ++m_figures.daysWithPrecipitation;
            const Tenths amount = *day.precipitation;
            m_precipitation += amount;
            // The first of equal days; a day of 0 mm is no wettest day.
            if (amount > 0 && (!m_figures.wettestDay || amount > m_figures.wettestDay->value))
                m_figures.wettestDay = DayValue{amount, month, dayNumber};
            for (std::size_t i = 0; i < wetDayThresholds.size(); ++i)
                m_wet[i] += amount >= wetDayThresholds[i];
            m_traces += day.trace;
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
        if (figures.daysWithRecord) {
            for (std::size_t kind = 0; kind < phenomenonKinds; ++kind)
                figures.phenomenonDays[kind] = m_phenomena[kind];
        }
        if (figures.daysWithPrecipitation) {
            figures.precipitationTotal = m_precipitation;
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
    ExactSum m_dayMeans;
    std::array<int, countedDayKinds> m_counted{};
    Tenths m_precipitation = 0;
    std::array<int, 3> m_wet{};
    int m_traces = 0;
    std::array<int, phenomenonKinds> m_phenomena{};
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
            day.addTemperature(temperature.exact, record->second);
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
            day.precipitation.add(precipitation.exact);
        } else if (precipitation.kind == ReadNumber::Kind::Trace) {
            day.trace = true;
        } else if (precipitation.kind == ReadNumber::Kind::NotANumber) {
            ++figures.unreadableFields;
            list(listed.unreadable, "srážky " + quoted(precipitation.typed) + " nejsou číslo ani stopy");
        }
        if (day.hasPrecipitation()) {
            series.precipitation[dayIndex] = static_cast<double>(day.precipitation.total()) / exactPerUnit;
            series.trace[dayIndex] = day.traceOnly();
        }
        // A day counts once, whichever of its lines names a phenomenon; a
        // text the day has already is looked through once.
        for (const auto &[typed, joined] :
             {std::pair(record->weather, &day.weather), std::pair(record->notes, &day.notes)}) {
            if (!joined->add(typed))
                continue;
            const std::array<bool, phenomenonKinds> named = phenomenaNamedIn(typed);
            for (std::size_t kind = 0; kind < phenomenonKinds; ++kind)
                day.phenomena[kind] = day.phenomena[kind] || named[kind];
        }
    }
}

// The figures of a month of `shown` days whose lines `counted` counts, its
// days also added to `year` where given.
Figures monthFiguresOf(const DaysOfMonth &days, int shown, const Figures &counted, const StationRules &rules, int month,
                       FigureAdder *year)
{
    FigureAdder adder;
    MissingDays missing;
    for (int number = 1; number <= shown; ++number) {
        const DayFigures figures = figuresOf(days[static_cast<std::size_t>(number - 1)], rules, month, number);
        adder.add(month, number, figures);
        if (year)
            year->add(month, number, figures);
        missing.add(!figures.mean);
    }
    Figures figures = adder.figures();
    figures.records = counted.records;
    figures.unreadableLines = counted.unreadableLines;
    figures.unreadableFields = counted.unreadableFields;
    figures.meanIncomplete = figures.meanTemperature && missing.tooMany();
    return figures;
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

YearTally::YearTally(StationRules rules) : m_rules(rules), m_days(std::make_unique<Days>())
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
        const DayFigures figures = figuresOf(day, m_rules, month, number);
        DayRow row;
        row.day = number;
        row.recorded = day.recorded;
        if (day.recorded) {
            row.summerTime = figures.terms == TermSet::Summer;
            row.atTerms = figures.atTerms;
            for (std::size_t i = 0; i < 3; ++i) {
                if (figures.atTerms[i])
                    terms[i].add(*figures.atTerms[i]);
            }
            if (figures.mean) {
                row.mean = figures.mean;
                row.plainMean = figures.plainMean;
                row.lowest = figures.lowest;
                row.highest = figures.highest;
                lowest.add(figures.lowest);
                highest.add(figures.highest);
                table.daysWithAllThree += !figures.plainMean;
            }
            row.precipitation = figures.precipitation;
            row.trace = figures.trace;
            row.weather = day.weather.text;
            row.notes = day.notes.text;
        }
        table.rows.push_back(std::move(row));
    }
    for (std::size_t i = 0; i < 3; ++i) {
        table.termMeans[i] = terms[i].mean();
        table.daysAtTerm[i] = terms[i].count();
    }
    table.meanLowest = lowest.mean();
    table.meanHighest = highest.mean();
    table.figures = monthFiguresOf(days, m_days->series[index].days, m_figures.months[index], m_rules, month, nullptr);
    return table;
}

YearFigures YearTally::figures() const
{
    // The year's days in calendar order, whatever order the months came in;
    // a month not added has no day recorded.
    YearFigures figures = m_figures;
    FigureAdder yearAdder;
    // The year's mean is the mean of its months' means, as the table shows them.
    ExactSum monthMeans;
    bool yearMeanIncomplete = false;
    Figures &year = figures.year;
    year = {};
    for (int month = 1; month <= 12; ++month) {
        const std::size_t index = static_cast<std::size_t>(month - 1);
        Figures &monthFigures = figures.months[index];
        monthFigures = monthFiguresOf(m_days->months[index], m_days->series[index].days, m_figures.months[index],
                                      m_rules, month, &yearAdder);
        year.records += monthFigures.records;
        year.unreadableLines += monthFigures.unreadableLines;
        year.unreadableFields += monthFigures.unreadableFields;
        if (monthFigures.meanTemperature)
            monthMeans.add(*monthFigures.meanTemperature);
        yearMeanIncomplete = yearMeanIncomplete || !monthFigures.meanTemperature || monthFigures.meanIncomplete;
    }
    const Figures counts = year;
    year = yearAdder.figures();
    year.records = counts.records;
    year.unreadableLines = counts.unreadableLines;
    year.unreadableFields = counts.unreadableFields;
    year.meanTemperature = monthMeans.mean();
    year.meanIncomplete = year.meanTemperature && yearMeanIncomplete;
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
