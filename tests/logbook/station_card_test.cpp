// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

// The station card: its file as a person reads and writes it, and saved as
// the months are, the state it replaces kept.
#include "logbook/kept_states.h"
#include "logbook/station_card.h"
#include "support/files/file_bytes.h"
#include "support/files/scratch_folder.h"
#include "support/files/test_save.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

logbook::StationCard libus()
{
    logbook::StationCard card;
    card.name = "Praha-Libuš";
    card.number = "P1PLIB01";
    card.place = "Praha 4";
    card.altitude = "303";
    card.latitude = "50° 00′ 28″ s. š.";
    card.longitude = "14° 26′ 50″ v. d.";
    card.observer = "Jana Nováková";
    card.year = "2026";
    card.clock = logbook::StationRules::Clock::WinterTimeAllYear;
    return card;
}

const std::string libusText = "# Oblakan: karta stanice\r\n"
                              "Název stanice: Praha-Libuš\r\n"
                              "Číslo stanice: P1PLIB01\r\n"
                              "Místo: Praha 4\r\n"
                              "Nadmořská výška (m n. m.): 303\r\n"
                              "Zeměpisná šířka: 50° 00′ 28″ s. š.\r\n"
                              "Zeměpisná délka: 14° 26′ 50″ v. d.\r\n"
                              "Pozorovatel: Jana Nováková\r\n"
                              "Rok deníku: 2026\r\n"
                              "Hodiny: zimní čas celý rok (termíny 7, 14 a 21 h)\r\n";

} // namespace

TEST(StationCard, ItsFileIsTextAPersonReadsAndWrites)
{
    EXPECT_EQ(logbook::stationCardText(libus()), libusText);
    EXPECT_EQ(logbook::readStationCard(libusText), libus());
    const logbook::StationRules rules = libus().rules();
    EXPECT_EQ(rules.year, 2026);
    EXPECT_EQ(rules.clock, logbook::StationRules::Clock::WinterTimeAllYear);

    // Written by hand: LF line ends, spaces, parts left out, a line of its own.
    const logbook::StationCard typed = logbook::readStationCard("Pozorovatel:   Petr  \n"
                                                                "Rok deníku: 2026/27\n"
                                                                "moje poznámka: sad za domem\n"
                                                                "Hodiny: letní čas\n");
    EXPECT_EQ(typed.observer, "Petr");
    EXPECT_EQ(typed.year, "2026/27");
    EXPECT_FALSE(typed.rules().year);
    EXPECT_EQ(typed.clock, logbook::StationRules::Clock::SummerTime);
    EXPECT_EQ(typed.otherLines, std::vector<std::string>{"moje poznámka: sad za domem"});
    EXPECT_TRUE(typed.name.empty());
    // What it did not know stays, as typed.
    EXPECT_EQ(logbook::readStationCard(logbook::stationCardText(typed)), typed);
    // An empty card has the figures' default rules.
    EXPECT_EQ(logbook::StationCard().rules(), logbook::StationRules());
}

TEST(StationCard, SavedAsAMonthIsAndItsReplacedStateKept)
{
    ScratchFolder folder;
    EXPECT_EQ(logbook::loadStationCard(), logbook::StationCard());

    logbook::saveStationCard(libus(), testStamp);
    EXPECT_EQ(readFile(folder.path() / "stanice.txt"), libusText);
    EXPECT_EQ(logbook::loadStationCard(), libus());

    logbook::StationCard moved = libus();
    moved.place = "Praha 12";
    logbook::saveStationCard(moved, "2026-12-19-0830UTC");
    EXPECT_EQ(logbook::loadStationCard(), moved);
    // The card it replaced, byte for byte, beside the months' states.
    const std::map<std::string, std::string> kept = filesUnder(folder.path() / utf8Path(logbook::keptStatesFolder));
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept.begin()->first, "stanice.txt.2026-12-19-0830UTC");
    EXPECT_EQ(kept.begin()->second, libusText);
}
