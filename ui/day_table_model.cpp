// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#include "ui/day_table_model.h"

#include "ui/reading_text.h"

#include <QColor>
#include <QStringList>

#include <array>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

enum Column { Hours, First, Second, Third, Mean, Lowest, Highest, Precipitation, Weather, Notes, ColumnCount };

const std::array<QString, ColumnCount> headings{
    u"Termíny"_s,        u"1. termín\n(°C)"_s, u"2. termín\n(°C)"_s, u"3. termín\n(°C)"_s, u"Průměr\n(°C)"_s,
    u"Nejnižší\n(°C)"_s, u"Nejvyšší\n(°C)"_s,  u"Srážky\n(mm)"_s,    u"Počasí"_s,          u"Poznámky"_s,
};

// The mark after a mean that is the plain mean of the day's readings.
const QString plainMeanMark = u" *"_s;

QString optionalReading(const std::optional<double> &value) { return value ? readingText(*value) : QString(); }

QString fromUtf8(const std::string &text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

DayTableModel::DayTableModel(QObject *parent) : QAbstractTableModel(parent) {}

void DayTableModel::setDays(logbook::MonthDays days)
{
    beginResetModel();
    m_days = std::move(days);
    endResetModel();
}

int DayTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_days.rows.size());
}

int DayTableModel::columns() { return ColumnCount; }

int DayTableModel::columnCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : ColumnCount; }

QString DayTableModel::heading(int column) { return headings[static_cast<std::size_t>(column)]; }

bool DayTableModel::isNumber(int column) { return column >= First && column <= Precipitation; }

bool DayTableModel::isMean(int column) { return column == Mean; }

std::optional<double> DayTableModel::number(const logbook::DayRow &row, int column)
{
    switch (column) {
    case First:
    case Second:
    case Third:
        return row.atClimateHours[static_cast<std::size_t>(column - First)];
    case Mean:
        return row.mean;
    case Lowest:
        return row.lowest;
    case Highest:
        return row.highest;
    case Precipitation:
        return row.precipitation;
    default:
        return std::nullopt;
    }
}

QString DayTableModel::plainMeanNote()
{
    return plainMeanMark.trimmed() + u" průměr odečtů dne: den nemá odečet ve všech třech klimatologických termínech"_s;
}

QString DayTableModel::text(const logbook::DayRow &row, int column)
{
    if (!row.recorded)
        return column == Hours ? u"bez záznamu"_s : QString();
    switch (column) {
    case Hours:
        // The hours where the day has a reading at any of them.
        if (!row.atClimateHours[0] && !row.atClimateHours[1] && !row.atClimateHours[2])
            return {};
        return row.summerTime ? u"8, 15, 22 h"_s : u"7, 14, 21 h"_s;
    case Mean:
        return row.mean ? readingText(*row.mean) + (row.plainMean ? plainMeanMark : QString()) : QString();
    case First:
    case Second:
    case Third:
    case Lowest:
    case Highest:
    case Precipitation:
        return optionalReading(number(row, column));
    case Weather:
        return fromUtf8(row.weather);
    case Notes:
        return fromUtf8(row.notes);
    }
    return {};
}

QVariant DayTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    const logbook::DayRow &row = m_days.rows[static_cast<std::size_t>(index.row())];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return text(row, index.column());
    case Qt::TextAlignmentRole:
        return QVariant::fromValue((isNumber(index.column()) ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    case Qt::ForegroundRole:
        // A day without a record stands back.
        return row.recorded ? QVariant() : QVariant(QColor(0x70, 0x70, 0x70));
    case Qt::ToolTipRole:
        return index.column() == Mean && row.plainMean ? QVariant(plainMeanNote()) : QVariant();
    default:
        return {};
    }
}

QVariant DayTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Horizontal)
        return heading(section);
    return u"%1."_s.arg(m_days.rows[static_cast<std::size_t>(section)].day);
}

QString monthFiguresText(const logbook::MonthDays &days)
{
    const int all = static_cast<int>(days.rows.size());
    const auto reading = [](const std::optional<double> &value) {
        return value ? readingText(*value) + u" °C"_s : u"–"_s;
    };
    QStringList lines;
    QStringList hours;
    const std::array<QString, 3> hourNames{u"v 7 (8) h"_s, u"ve 14 (15) h"_s, u"ve 21 (22) h"_s};
    for (std::size_t i = 0; i < 3; ++i)
        hours.append(hourNames[i] + u" "_s + reading(days.hourMeans[i]) + fromDaysText(days.daysAtHour[i], all));
    lines.append(u"Průměrná teplota "_s + hours.join(u", "_s));
    lines.append(u"Průměr nejnižších odečtů dne %1, nejvyšších %2%3"_s.arg(
        reading(days.meanLowest), reading(days.meanHighest), fromDaysText(days.daysWithTemperature, all)));
    lines.append(u"Dny se všemi třemi odečty: %1 z %2, dny se záznamem: %3 z %2"_s.arg(days.daysWithAllThree)
                     .arg(all)
                     .arg(days.daysWithRecord));
    lines.append(u"Mrazové dny (nejnižší odečet pod 0 °C): %1, ledové (nejvyšší pod 0 °C): %2, letní (nejvyšší "
                 "25 °C a víc): %3, tropické (nejvyšší 30 °C a víc): %4"_s.arg(days.frostDays)
                     .arg(days.iceDays)
                     .arg(days.summerDays)
                     .arg(days.tropicalDays));
    lines.append(u"Tropické noci (nejnižší odečet 20 °C a víc): %1, arktické dny (nejvyšší −10 °C a méně): %2%3"_s
                     .arg(days.tropicalNights)
                     .arg(days.arcticDays)
                     .arg(fromDaysText(days.daysWithTemperature, all)));
    return lines.join(u'\n');
}
