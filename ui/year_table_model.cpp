// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#include "ui/year_table_model.h"

#include "logbook/month_table.h"

#include <array>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

enum Column {
    Records,
    Days,
    Lowest,
    Highest,
    Mean,
    Precipitation,
    Wettest,
    Days01,
    Days1,
    Days10,
    Frost,
    Ice,
    Summer,
    Tropical,
    Unreadable,
    ColumnCount
};

// Over two or three lines, so that the table fits beside the chart.
const std::array<QString, ColumnCount> headings{
    u"Záznamy"_s,
    u"Dny se\nzáznamem"_s,
    u"Nejnižší\nteplota (°C)"_s,
    u"Nejvyšší\nteplota (°C)"_s,
    u"Průměrná\nteplota (°C)"_s,
    u"Srážky\ncelkem (mm)"_s,
    u"Nejvíc srážek\nza den (mm)"_s,
    u"Dny se srážkami\n≥ 0,1 mm"_s,
    u"Dny se srážkami\n≥ 1 mm"_s,
    u"Dny se srážkami\n≥ 10 mm"_s,
    u"Mrazové\ndny"_s,
    u"Ledové\ndny"_s,
    u"Letní\ndny"_s,
    u"Tropické\ndny"_s,
    u"Nečitelné\nřádky"_s,
};

} // namespace

YearTableModel::YearTableModel(QObject *parent) : QAbstractTableModel(parent) {}

void YearTableModel::setFigures(const logbook::YearFigures &figures)
{
    beginResetModel();
    m_figures = figures;
    endResetModel();
}

int YearTableModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : 13; }

int YearTableModel::columnCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : ColumnCount; }

QString YearTableModel::heading(int column) { return headings[static_cast<std::size_t>(column)]; }

QString YearTableModel::rowHeading(int row)
{
    if (row == 12)
        return u"Rok"_s;
    const std::string_view caption = logbook::monthTable[static_cast<std::size_t>(row)].caption;
    return QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size()));
}

QString YearTableModel::text(const logbook::Figures &figures, int column, bool year) const
{
    // Rounded first, so that -0,04 shows as 0,0 rather than -0,0.
    const auto number = [this](double value) {
        const double rounded = std::round(value * 10) / 10;
        return m_czech.toString(rounded == 0 ? 0.0 : rounded, 'f', 1);
    };
    const auto optionalNumber = [&number](const std::optional<double> &value) {
        return value ? number(*value) : QString();
    };
    // A reading with its day: "−6,0 (1.)", in the year "−6,0 (1. 2.)".
    const auto withDay = [&number, year](const std::optional<logbook::DayValue> &value) -> QString {
        if (!value)
            return QString();
        const QString day = year ? u"%1. %2."_s.arg(value->day).arg(value->month) : u"%1."_s.arg(value->day);
        return number(value->value) + u" ("_s + day + u")"_s;
    };
    switch (column) {
    case Records:
        return QString::number(figures.records);
    case Days:
        return QString::number(figures.daysWithRecord);
    case Lowest:
        return withDay(figures.lowestTemperature);
    case Highest:
        return withDay(figures.highestTemperature);
    case Mean:
        return optionalNumber(figures.meanTemperature);
    case Precipitation:
        return optionalNumber(figures.precipitationTotal);
    case Wettest:
        return withDay(figures.wettestDay);
    case Days01:
        return QString::number(figures.daysWithPrecipitationAtLeast01);
    case Days1:
        return QString::number(figures.daysWithPrecipitationAtLeast1);
    case Days10:
        return QString::number(figures.daysWithPrecipitationAtLeast10);
    case Frost:
        return QString::number(figures.frostDays);
    case Ice:
        return QString::number(figures.iceDays);
    case Summer:
        return QString::number(figures.summerDays);
    case Tropical:
        return QString::number(figures.tropicalDays);
    case Unreadable:
        return QString::number(figures.unreadableLines);
    }
    return {};
}

QVariant YearTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole)
        return {};
    const bool year = index.row() == 12;
    const logbook::Figures &figures = year ? m_figures.year : m_figures.months[static_cast<std::size_t>(index.row())];
    return text(figures, index.column(), year);
}

QVariant YearTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    return orientation == Qt::Horizontal ? heading(section) : rowHeading(section);
}
