// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#include "ui/reading_text.h"

#include "ui/year_table_model.h"

#include <QStringList>

using namespace Qt::StringLiterals;

QString readingText(logbook::Tenths value)
{
    // The sign is written apart from the digits, because integer division drops it for values
    // under one degree or millimetre: -5 / 10 is 0, yet -5 must read "-0,5".
    const logbook::Tenths magnitude = value < 0 ? -value : value;
    return u"%1%2,%3"_s.arg(value < 0 ? u"-"_s : QString()).arg(magnitude / 10).arg(magnitude % 10);
}

double readingValue(logbook::Tenths value) { return static_cast<double>(value) / 10; }

QString fromDaysText(int count, int days)
{
    if (count >= days)
        return {};
    return u" (z %1 %2 z %3)"_s.arg(count).arg(count == 1 ? u"dne"_s : u"dnů"_s).arg(days);
}

// Expects month numbers from 1, ascending and without repeats, since a run is found by comparing
// neighbours; rowHeading counts from 0, hence the - 1. For {2, 3, 5, 6, 7}, months 2 and 3 are
// named singly and 5 to 7 become one span. An empty list gives an empty text.
QString monthsText(const std::vector<int> &months)
{
    QStringList named;
    for (std::size_t first = 0; first < months.size();) {
        std::size_t last = first;
        while (last + 1 < months.size() && months[last + 1] == months[last] + 1)
            ++last;
        const QString from = YearTableModel::rowHeading(months[first] - 1);
        if (last - first >= 2) {
            named.append(from + u"–"_s + YearTableModel::rowHeading(months[last] - 1));
        } else {
            for (std::size_t i = first; i <= last; ++i)
                named.append(YearTableModel::rowHeading(months[i] - 1));
        }
        first = last + 1;
    }
    return named.join(u", "_s);
}

QString fromUtf8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }
