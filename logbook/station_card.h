// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#pragma once

#include "logbook/station_rules.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace logbook {

// The station a diary is kept at, and the rules of its practice: what a
// volunteer network's month report names, and what the figures follow. An
// empty card changes nothing of the figures.
struct StationCard {
    std::string name;
    std::string number; // in a network, as it writes it
    std::string place;
    std::string altitude; // metres above sea level, as written
    std::string latitude;
    std::string longitude;
    std::string observer;
    std::string year; // of the diary, as written
    StationRules::Clock clock = StationRules::Clock::SummerTime;
    // Lines of the file that are none of the above, kept as they stand.
    std::vector<std::string> otherLines;
    bool operator==(const StationCard &) const = default;

    // What the figures follow: the year where it is one ("2026").
    StationRules rules() const;
};

// The card's file, in the diary's folder beside log/: read by the overview
// only, as the program's start reads no configuration.
inline constexpr std::string_view stationCardFile = "stanice.txt";

// The card as its file holds it: a line "Name: value" for each part, in
// Czech, which a person can read and write, with CR LF line ends.
std::string stationCardText(const StationCard &card);
// The card in `text`; a part it lacks is empty, and a rule it cannot read
// is the default.
StationCard readStationCard(std::string_view text);

// The card of the diary in the working folder; an empty one where there is
// no card file. Throws LogbookError ("Unable to open file") where there is
// one that cannot be read.
StationCard loadStationCard();
// Saves the card as the months are saved: atomically, the state it
// replaces kept in zálohy/ under `stamp` (keptStateStamp()).
void saveStationCard(const StationCard &card, std::string_view stamp);

} // namespace logbook
