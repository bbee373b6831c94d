// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#include "logbook/record_line.h"

#include "logbook/month_table.h"

namespace logbook {

namespace {

// Joins six typed fields and the month's suffix into one line, with fixed separators between them
// that readRecordLine later searches for. Every field passes through appendField, so a CR LF typed
// inside one becomes two spaces.
void appendField(std::string &line, std::string_view field)
{
    for (char c : field)
        line += (c == '\r' || c == '\n') ? ' ' : c;
}

} // namespace

std::string recordLine(const RecordFields &fields, int month)
{
    // The names bind by position, so they must keep the order of RecordFields.
    const auto &[day, time, temperature, precipitation, weather, notes] = fields;
    std::string line;
    appendField(line, day);
    line += logbook::month(month).suffix;
    line += record_layout::afterDate;
    appendField(line, time);
    line += record_layout::afterTime;
    appendField(line, temperature);
    line += record_layout::afterTemperature;
    appendField(line, precipitation);
    line += record_layout::afterPrecipitation;
    appendField(line, weather);
    line += record_layout::afterWeather;
    appendField(line, notes);
    return line;
}

} // namespace logbook
