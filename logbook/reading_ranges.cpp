// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#include "logbook/reading_ranges.h"

#include "logbook/month_table.h"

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

std::vector<std::string> doubtsAboutRecord(std::string_view day, std::string_view temperature,
                                           std::string_view precipitation, int month)
{
    std::vector<std::string> doubts;
    const ReadNumber dayNumber = readNumber(day);
    const bool wholeDay = dayNumber.kind == ReadNumber::Kind::Number && dayNumber.words.empty()
        && decimalText(dayNumber).find(',') == std::string::npos;
    if (wholeDay && (dayNumber.value < 1 || dayNumber.value > logbook::month(month).days)) {
        doubts.push_back("Datum " + decimalText(dayNumber) + std::string(logbook::month(month).suffix)
                         + " v kalendáři není.");
    }
    const std::pair<const ReadingRange *, std::string_view> readings[] = {{&temperatureRange, temperature},
                                                                          {&precipitationRange, precipitation}};
    for (const auto &[range, field] : readings) {
        const ReadNumber reading = readNumber(field);
        if (reading.kind == ReadNumber::Kind::Number && !range->holds(reading.value))
            doubts.push_back(outsideRangeSentence(*range, reading));
    }
    return doubts;
}

} // namespace logbook
