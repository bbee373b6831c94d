// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#include "logbook/reading_ranges.h"

#include "logbook/month_table.h"

#include <algorithm>
#include <tuple>

namespace logbook {

namespace {

// A number as Czech print writes it, with a real minus sign.
std::string signedText(std::string text)
{
    if (!text.empty() && text.front() == '-')
        text.replace(0, 1, "\u2212");
    return text;
}

std::string signedText(int value) { return signedText(std::to_string(value)); }

// A field as its record line will hold it: a line break in it is a space.
std::string asWritten(std::string_view field)
{
    std::string written(field);
    std::replace_if(
        written.begin(), written.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
    return written;
}

} // namespace

std::string outsideRangePhrase(const ReadingRange &range, const ReadNumber &reading)
{
    std::string sentence(range.name);
    sentence += ' ';
    sentence += signedText(decimalText(reading));
    sentence += "\u00A0";
    sentence += range.unit;
    sentence += ' ';
    sentence += range.verb;
    sentence += " mimo rozsah, který stanice v Česku naměří (";
    sentence += signedText(range.lowest);
    sentence += " až ";
    sentence += signedText(range.highest);
    sentence += "\u00A0";
    sentence += range.unit;
    sentence += ')';
    return sentence;
}

std::string outsideRangeSentence(const ReadingRange &range, const ReadNumber &reading)
{
    std::string sentence = outsideRangePhrase(range, reading);
    // The names begin with a letter of ASCII.
    sentence.front() = static_cast<char>(sentence.front() - 'a' + 'A');
    return sentence + '.';
}

std::vector<Doubt> doubtsAboutRecord(std::string_view day, std::string_view temperature, std::string_view precipitation,
                                     int month)
{
    std::vector<Doubt> doubts;
    // An empty day may be meant (the line then has no day); any other that
    // is no whole number of the month's days is in doubt.
    const std::string writtenDay = asWritten(day);
    const std::string_view typedDay = trimmed(writtenDay);
    const ReadNumber dayNumber = readNumber(typedDay);
    const bool wholeDay = dayNumber.plainNumber() && decimalText(dayNumber).find(',') == std::string::npos;
    if (!typedDay.empty() && (!wholeDay || dayNumber.value < 1 || dayNumber.value > logbook::month(month).days)) {
        const std::string shown = wholeDay ? decimalText(dayNumber) : std::string(typedDay);
        doubts.push_back(
            {Doubt::Field::Day, "Datum " + shown + std::string(logbook::month(month).suffix) + " v kalendáři není."});
    }
    const std::tuple<const ReadingRange *, std::string_view, Doubt::Field> readings[] = {
        {&temperatureRange, temperature, Doubt::Field::Temperature},
        {&precipitationRange, precipitation, Doubt::Field::Precipitation}};
    for (const auto &[range, field, kind] : readings) {
        const std::string written = asWritten(field);
        const ReadNumber reading = readNumber(written);
        if (reading.kind == ReadNumber::Kind::Number && !range->holds(reading.value))
            doubts.push_back({kind, outsideRangeSentence(*range, reading)});
    }
    return doubts;
}

} // namespace logbook
