// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#include "logbook/record_line.h"

#include "logbook/month_table.h"

namespace logbook {

namespace {

void appendField(std::string &line, std::string_view field)
{
    for (char c : field)
        line += (c == '\r' || c == '\n') ? ' ' : c;
}

} // namespace

std::string recordLine(const RecordFields &fields, int month)
{
    const auto &[day, time, temperature, precipitation, weather, notes] = fields;
    std::string line;
    appendField(line, day);
    line += logbook::month(month).suffix;
    line += "     ";
    appendField(line, time);
    line += "         ";
    appendField(line, temperature);
    line += "\u00B0C       ";
    appendField(line, precipitation);
    line += "mm       ";
    appendField(line, weather);
    line += "       ";
    appendField(line, notes);
    return line;
}

} // namespace logbook
