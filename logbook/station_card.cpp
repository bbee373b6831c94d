// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#include "logbook/station_card.h"

#include "logbook/file_access.h"
#include "logbook/kept_save.h"
#include "logbook/record_reading.h"

#include <array>
#include <charconv>

namespace logbook {

namespace {

// Each text part of the card with the name its line begins with.
struct TextPart {
    std::string_view name;
    std::string StationCard::*part;
};
// Both directions walk this table: its order is the order of the written lines, and its names are
// what reading looks for. A renamed entry would send the lines of existing files to otherLines and
// leave its part empty.
constexpr std::array<TextPart, 8> textParts{{
    {"Název stanice", &StationCard::name},
    {"Číslo stanice", &StationCard::number},
    {"Místo", &StationCard::place},
    {"Nadmořská výška (m n. m.)", &StationCard::altitude},
    {"Zeměpisná šířka", &StationCard::latitude},
    {"Zeměpisná délka", &StationCard::longitude},
    {"Pozorovatel", &StationCard::observer},
    {"Rok deníku", &StationCard::year},
}};

constexpr std::string_view clockName = "Hodiny";
constexpr std::string_view summerTimeClock = "letní čas (termíny 8, 15 a 22 h v létě)";
// Reading compares only the beginning, "zimní čas", so that must stay in step with
// readStationCard(); the words after it are for people.
constexpr std::string_view winterTimeClock = "zimní čas celý rok (termíny 7, 14 a 21 h)";
constexpr std::string_view heading = "# Oblakan: karta stanice";

// The value of `line` where it begins with `name` and a colon.
std::optional<std::string_view> valueOf(std::string_view line, std::string_view name)
{
    // The second substr() gives an empty view when the line ends right after the name, where
    // indexing would run past the end. "Místo" alone and "Místo : Brno" both fail to match.
    if (!line.starts_with(name) || line.substr(name.size()).substr(0, 1) != ":")
        return std::nullopt;
    return trimmed(line.substr(name.size() + 1));
}

} // namespace

StationRules StationCard::rules() const
{
    StationRules rules;
    rules.clock = clock;
    const std::string_view typed = trimmed(year);
    int value = 0;
    const auto [end, error] = std::from_chars(typed.data(), typed.data() + typed.size(), value);
    // The whole trimmed text must be used up and be four characters long: " 2026 " sets the year,
    // while "26", "2026/27" and an empty part leave it unset.
    if (error == std::errc() && end == typed.data() + typed.size() && typed.size() == 4)
        rules.year = value;
    return rules;
}

std::string stationCardText(const StationCard &card)
{
    std::string text(heading);
    text += "\r\n";
    const auto line = [&text](std::string_view name, std::string_view value) {
        text += name;
        text += ": ";
        text += value;
        text += "\r\n";
    };
    for (const TextPart &part : textParts)
        line(part.name, card.*part.part);
    line(clockName, card.clock == StationRules::Clock::WinterTimeAllYear ? winterTimeClock : summerTimeClock);
    // Lines the card does not know come after the known ones, in the order they were read,
    // wherever they stood in the file.
    for (const std::string &other : card.otherLines) {
        text += other;
        text += "\r\n";
    }
    return text;
}

StationCard readStationCard(std::string_view text)
{
    StationCard card;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // Without a line feed the rest of the text was the last line, so emptying it ends the
        // loop.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        // stationCardText() writes the heading anew, so keeping it here would add one more with
        // every save. An empty line is dropped only at the very end; others are kept.
        if (line == heading || (line.empty() && text.empty()))
            continue;
        bool known = false;
        for (const TextPart &part : textParts) {
            if (const std::optional<std::string_view> value = valueOf(line, part.name)) {
                // When a name occurs twice, the later line wins.
                card.*part.part = std::string(*value);
                known = true;
                break;
            }
        }
        if (known)
            continue;
        if (const std::optional<std::string_view> value = valueOf(line, clockName)) {
            // Any other value, an empty one included, means summer time.
            card.clock = value->starts_with("zimní čas") ? StationRules::Clock::WinterTimeAllYear
                                                         : StationRules::Clock::SummerTime;
            continue;
        }
        card.otherLines.emplace_back(line);
    }
    return card;
}

StationCard loadStationCard()
{
    const std::string path(stationCardFile);
    if (!file_access::exists(path))
        return {};
    const file_access::FileBytes file = file_access::readShared(path);
    // The card copies its parts into strings of its own, so it may outlive the file's bytes.
    return readStationCard(std::string_view(file.data.get(), file.size));
}

void saveStationCard(const StationCard &card, std::string_view stamp)
{
    // The file is written whole from the card, so lines added by hand survive only if the card was
    // loaded from it first.
    saveKeepingState(std::string(stationCardFile), stationCardText(card), stamp);
}

} // namespace logbook
