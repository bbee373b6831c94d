// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#include "logbook/record_reading.h"

#include "logbook/month_table.h"
#include "logbook/record_line.h"
#include "logbook/tenths.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace logbook {

namespace {

constexpr std::string_view minusSign = "\u2212";
constexpr std::size_t maxWholeDigits = 9;
constexpr std::size_t maxFractionDigits = 9;
static_assert(exactPerUnit == 1'000'000'000, "a reading is kept exactly to its last fraction digit");
using namespace record_layout;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// A whole number of digits alone, or nothing.
std::optional<int> wholeNumber(std::string_view text)
{
    // Four digits at most keep the value within 9999, so the int cannot overflow.
    if (text.empty() || text.size() > 4)
        return std::nullopt;
    int value = 0;
    for (char c : text) {
        if (!isDigit(c))
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

// A run of digits from `at`: its end.
std::size_t digitsEnd(std::string_view text, std::size_t at)
{
    while (at < text.size() && isDigit(text[at]))
        ++at;
    return at;
}

bool isTimeSeparator(char c) { return c == ':' || c == '.' || c == ','; }

// Spaces from `at` on: where they end.
std::size_t spacesEnd(std::string_view text, std::size_t at)
{
    while (at < text.size() && text[at] == ' ')
        ++at;
    return at;
}

} // namespace

std::optional<TimeOfDay> timeOfDay(std::string_view typed)
{
    // One or two digits of hours, then two of minutes and perhaps of seconds.
    const std::string_view time = trimmed(typed);
    const std::size_t colon = time.find(':');
    if (colon == std::string_view::npos || colon > 2)
        return std::nullopt;
    const std::string_view rest = time.substr(colon + 1);
    const bool withSeconds = rest.size() == 5 && rest[2] == ':';
    if (rest.size() != 2 && !withSeconds)
        return std::nullopt;
    const std::optional<int> hours = wholeNumber(time.substr(0, colon));
    const std::optional<int> minutes = wholeNumber(rest.substr(0, 2));
    const std::optional<int> seconds = withSeconds ? wholeNumber(rest.substr(3)) : std::optional<int>(0);
    if (!hours || !minutes || !seconds || *hours > 23 || *minutes > 59 || *seconds > 59)
        return std::nullopt;
    return TimeOfDay{(*hours * 3600 + *minutes * 60 + *seconds) / 86400.0, withSeconds};
}

std::optional<int> secondOfDay(std::string_view typed)
{
    const std::string_view time = trimmed(typed);
    const std::size_t hourEnd = digitsEnd(time, 0);
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
    std::size_t end = hourEnd;
    if (hourEnd == 3 || hourEnd == 4) {
        // "730", "1400": the last two digits are the minutes.
        hours = *wholeNumber(time.substr(0, hourEnd - 2));
        minutes = *wholeNumber(time.substr(hourEnd - 2, 2));
    } else if (hourEnd == 1 || hourEnd == 2) {
        hours = *wholeNumber(time.substr(0, hourEnd));
        // Then perhaps ":30", ".30" or " : 30", and ":15" after them; a
        // separator with other than two digits after it is no time.
        for (int *part : {&minutes, &seconds}) {
            const std::size_t separator = spacesEnd(time, end);
            if (separator >= time.size() || !isTimeSeparator(time[separator]))
                break;
            const std::size_t digits = spacesEnd(time, separator + 1);
            if (digits >= time.size() || !isDigit(time[digits]))
                break;
            const std::size_t partEnd = digitsEnd(time, digits);
            if (partEnd - digits != 2)
                return std::nullopt;
            *part = *wholeNumber(time.substr(digits, 2));
            end = partEnd;
        }
    } else {
        return std::nullopt;
    }
    // Words may follow ("h", "ráno"), other digits not: "7 30" is no time.
    const std::string_view rest = time.substr(end);
    if (std::any_of(rest.begin(), rest.end(), isDigit))
        return std::nullopt;
    if (hours > 23 || minutes > 59 || seconds > 59)
        return std::nullopt;
    return hours * 3600 + minutes * 60 + seconds;
}

namespace {

// A number's parts as typed: its sign and its digits without the zeros that
// say nothing.
struct NumberParts {
    bool negative = false;
    std::string_view wholeDigits;
    std::string_view fractionDigits;
    // "0", "000" and "0,00" all leave both parts empty.
    bool zero() const { return wholeDigits.empty() && fractionDigits.empty(); }
};

std::optional<NumberParts> numberParts(std::string_view text)
{
    NumberParts parts;
    if (text.starts_with(minusSign)) {
        parts.negative = true;
        text.remove_prefix(minusSign.size());
    } else if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        parts.negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // Digits, then a decimal point or comma and digits, in one pass.
    const std::size_t wholeEnd = digitsEnd(text, 0);
    std::size_t end = wholeEnd;
    std::string_view fraction;
    if (end < text.size() && (text[end] == '.' || text[end] == ',')) {
        end = digitsEnd(text, wholeEnd + 1);
        fraction = text.substr(wholeEnd + 1, end - wholeEnd - 1);
    }
    const std::string_view whole = text.substr(0, wholeEnd);
    if (end != text.size() || (whole.empty() && fraction.empty()))
        return std::nullopt;
    std::size_t zeros = 0;
    while (zeros < whole.size() && whole[zeros] == '0')
        ++zeros;
    parts.wholeDigits = whole.substr(zeros);
    std::size_t kept = fraction.size();
    while (kept > 0 && fraction[kept - 1] == '0')
        --kept;
    parts.fractionDigits = fraction.substr(0, kept);
    // No reading has more digits; more would be no number a double keeps.
    if (parts.wholeDigits.size() > maxWholeDigits || parts.fractionDigits.size() > maxFractionDigits)
        return std::nullopt;
    return parts;
}

} // namespace

std::string_view trimmed(std::string_view text)
{
    // By hand: every field of every line of a year is trimmed.
    std::size_t first = 0;
    std::size_t end = text.size();
    while (first < end && text[first] == ' ')
        ++first;
    while (end > first && text[end - 1] == ' ')
        --end;
    return text.substr(first, end - first);
}

namespace {

// "st.", "stopy": the words for a trace of precipitation, in any case.
bool isTrace(std::string_view text)
{
    // Checked on every field read: without a copy.
    const auto sameLetters = [text](std::string_view word) {
        return text.size() == word.size() && std::equal(text.begin(), text.end(), word.begin(), [](char a, char b) {
                   return (a >= 'A' && a <= 'Z' ? static_cast<char>(a - 'A' + 'a') : a) == b;
               });
    };
    return sameLetters("st") || sameLetters("st.") || sameLetters("stopy") || sameLetters("stopa");
}

// The double nearest the decimal of `parts`, which a workbook stores as typed.
double nearestDouble(const NumberParts &parts)
{
    const std::size_t digitCount = parts.wholeDigits.size() + parts.fractionDigits.size();
    double value = 0;
    if (digitCount <= 15) {
        // Digits and a power of ten that a double holds exactly: one division
        // rounds as the decimal does, far faster than a parse for each field.
        static constexpr std::array<double, maxFractionDigits + 1> powersOfTen{1,   1e1, 1e2, 1e3, 1e4,
                                                                               1e5, 1e6, 1e7, 1e8, 1e9};
        std::int64_t digits = 0;
        for (const std::string_view part : {parts.wholeDigits, parts.fractionDigits}) {
            for (char c : part)
                digits = digits * 10 + (c - '0');
        }
        value = static_cast<double>(digits) / powersOfTen[parts.fractionDigits.size()];
    } else {
        std::array<char, maxWholeDigits + 1 + maxFractionDigits> text{};
        char *end = std::copy(parts.wholeDigits.begin(), parts.wholeDigits.end(), text.data());
        *end++ = '.';
        end = std::copy(parts.fractionDigits.begin(), parts.fractionDigits.end(), end);
        std::from_chars(text.data(), end, value);
    }
    return parts.negative && !parts.zero() ? -value : value;
}

// The dashes an observer types for "not read".
bool isDash(std::string_view text) { return text == "-" || text == minusSign || text == "\u2013"; }

// The typed digits in billionths, exactly: no reading has more digits after
// its decimal comma.
std::int64_t exactOf(const NumberParts &parts)
{
    std::int64_t value = 0;
    for (char c : parts.wholeDigits)
        value = value * 10 + (c - '0');
    for (std::size_t i = 0; i < maxFractionDigits; ++i)
        value = value * 10 + (i < parts.fractionDigits.size() ? parts.fractionDigits[i] - '0' : 0);
    return parts.negative ? -value : value;
}

} // namespace

ReadNumber readNumber(std::string_view field)
{
    ReadNumber number;
    number.typed = field;
    std::string_view text = trimmed(field);
    if (text.empty() || isDash(text))
        return number;
    if (isTrace(text)) {
        number.kind = ReadNumber::Kind::Trace;
        return number;
    }
    number.kind = ReadNumber::Kind::NotANumber;
    // Words after the number, after a space, with no digit that could be
    // another number ("3 až 5").
    const std::size_t space = text.find(' ');
    if (space != std::string_view::npos) {
        const std::string_view words = trimmed(text.substr(space));
        if (std::any_of(words.begin(), words.end(), isDigit))
            return number;
        number.words = words;
        text = text.substr(0, space);
    }
    const std::optional<NumberParts> parts = numberParts(text);
    if (!parts) {
        number.words = {};
        return number;
    }

    number.value = nearestDouble(*parts);
    number.exact = exactOf(*parts);
    number.kind = ReadNumber::Kind::Number;
    return number;
}

std::string decimalText(const ReadNumber &number)
{
    const std::string_view digits = trimmed(number.typed).substr(0, trimmed(number.typed).find(' '));
    const std::optional<NumberParts> parts =
        number.kind == ReadNumber::Kind::Number ? numberParts(digits) : std::nullopt;
    if (!parts)
        return {};
    std::string text;
    if (parts->negative && !parts->zero())
        text.push_back('-');
    if (parts->wholeDigits.empty())
        text.push_back('0');
    text.append(parts->wholeDigits);
    if (!parts->fractionDigits.empty()) {
        text.push_back(',');
        text.append(parts->fractionDigits);
    }
    return text;
}

namespace {

// The record in `line`, its day any number.
std::optional<ReadRecord> readFields(std::string_view line, int month)
{
    // Each month's date suffix with the spaces after it, made once.
    static const std::array<std::string, 12> dates = [] {
        std::array<std::string, 12> made;
        for (const Month &row : monthTable)
            made[static_cast<std::size_t>(row.number - 1)] = std::string(row.suffix) + std::string(afterDate);
        return made;
    }();
    const std::string &date = dates[static_cast<std::size_t>(logbook::month(month).number - 1)];
    const std::size_t dateAt = line.find(date);
    if (dateAt == std::string_view::npos)
        return std::nullopt;
    const std::optional<int> day = wholeNumber(trimmed(line.substr(0, dateAt)));
    if (!day)
        return std::nullopt;
    const std::size_t timeAt = dateAt + date.size();

    // The time ends at the last run of nine spaces before the temperature's
    // unit: spaces typed around the temperature stay with it.
    const std::size_t temperatureEnd = line.find(afterTemperature, timeAt);
    if (temperatureEnd == std::string_view::npos)
        return std::nullopt;
    const std::string_view timeAndTemperature = line.substr(timeAt, temperatureEnd - timeAt);
    std::size_t runAt = timeAndTemperature.rfind(afterTime);
    if (runAt == std::string_view::npos)
        return std::nullopt;
    while (runAt > 0 && timeAndTemperature[runAt - 1] == ' ')
        --runAt;

    const std::size_t precipitationAt = temperatureEnd + afterTemperature.size();
    const std::size_t precipitationEnd = line.find(afterPrecipitation, precipitationAt);
    if (precipitationEnd == std::string_view::npos)
        return std::nullopt;
    const std::size_t weatherAt = precipitationEnd + afterPrecipitation.size();
    const std::size_t weatherEnd = line.find(afterWeather, weatherAt);
    if (weatherEnd == std::string_view::npos)
        return std::nullopt;

    ReadRecord record;
    record.day = *day;
    record.time = timeAndTemperature.substr(0, runAt);
    record.second = secondOfDay(record.time);
    record.temperature = readNumber(timeAndTemperature.substr(runAt + afterTime.size()));
    // With two runs of nine spaces the time or the temperature held one, and
    // which is which cannot be told: the temperature is not guessed.
    record.timeRunsIntoTemperature = timeAndTemperature.find(afterTime) < runAt;
    if (record.timeRunsIntoTemperature && record.temperature.kind != ReadNumber::Kind::Missing)
        record.temperature.kind = ReadNumber::Kind::NotANumber;
    // A trace is of precipitation only.
    if (record.temperature.kind == ReadNumber::Kind::Trace)
        record.temperature.kind = ReadNumber::Kind::NotANumber;
    record.precipitation = readNumber(line.substr(precipitationAt, precipitationEnd - precipitationAt));
    record.weather = line.substr(weatherAt, weatherEnd - weatherAt);
    record.notes = line.substr(weatherEnd + afterWeather.size());
    return record;
}

bool isDayOf(int day, int month) { return day >= 1 && day <= logbook::month(month).days; }

} // namespace

std::optional<ReadRecord> readRecordLine(std::string_view line, int month)
{
    std::optional<ReadRecord> record = readFields(line, month);
    if (record && !isDayOf(record->day, month))
        return std::nullopt;
    return record;
}

LineFault lineFault(std::string_view line, int month)
{
    return readFields(line, month) ? LineFault::Day : LineFault::Layout;
}

} // namespace logbook
