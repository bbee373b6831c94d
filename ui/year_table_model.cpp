// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#include "ui/year_table_model.h"

#include "logbook/month_table.h"
#include "ui/month_caption.h"
#include "ui/reading_text.h"

#include <array>
#include <utility>
#include <variant>

using namespace Qt::StringLiterals;

namespace {

using logbook::Figures;
using Count = int Figures::*;
using Reading = std::optional<double> Figures::*;
using DatedReading = std::optional<logbook::DayValue> Figures::*;

// A column: its heading, over two lines so that the table fits beside the
// chart, the figure it shows, and for a reading with its day the heading of
// that day where it stands apart (in a workbook).
struct Column {
    QString heading;
    std::variant<Count, Reading, DatedReading> figure;
    QString dayHeading = {};
};

const std::array<Column, 15> figureColumns{{
    {u"Záznamy"_s, &Figures::records},
    {u"Dny se\nzáznamem"_s, &Figures::daysWithRecord},
    {u"Nejnižší\nteplota (°C)"_s, &Figures::lowestTemperature, u"Den nejnižší\nteploty"_s},
    {u"Nejvyšší\nteplota (°C)"_s, &Figures::highestTemperature, u"Den nejvyšší\nteploty"_s},
    {u"Průměrná\nteplota (°C)"_s, &Figures::meanTemperature},
    {u"Srážky\ncelkem (mm)"_s, &Figures::precipitationTotal},
    {u"Nejvíc srážek\nza den (mm)"_s, &Figures::wettestDay, u"Den nejvíc\nsrážek"_s},
    {u"Dny se srážkami\n≥ 0,1 mm"_s, &Figures::daysWithPrecipitationAtLeast01},
    {u"Dny se srážkami\n≥ 1 mm"_s, &Figures::daysWithPrecipitationAtLeast1},
    {u"Dny se srážkami\n≥ 10 mm"_s, &Figures::daysWithPrecipitationAtLeast10},
    {u"Mrazové\ndny"_s, &Figures::frostDays},
    {u"Ledové\ndny"_s, &Figures::iceDays},
    {u"Letní\ndny"_s, &Figures::summerDays},
    {u"Tropické\ndny"_s, &Figures::tropicalDays},
    {u"Nečitelné\nřádky"_s, &Figures::unreadableLines},
}};

constexpr int yearRow = 12;

} // namespace

YearTableModel::YearTableModel(QObject *parent) : QAbstractTableModel(parent) {}

void YearTableModel::setFigures(logbook::YearFigures figures)
{
    beginResetModel();
    m_figures = std::move(figures);
    endResetModel();
}

int YearTableModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : yearRow + 1; }

int YearTableModel::columnCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : columns(); }

int YearTableModel::columns() { return static_cast<int>(figureColumns.size()); }

QString YearTableModel::heading(int column) { return figureColumns[static_cast<std::size_t>(column)].heading; }

QString YearTableModel::rowHeading(int row)
{
    return row == yearRow ? u"Rok"_s : monthCaption(logbook::monthTable[static_cast<std::size_t>(row)]);
}

std::optional<double> YearTableModel::number(const Figures &figures, int column)
{
    const auto &figure = figureColumns[static_cast<std::size_t>(column)].figure;
    if (const Count *count = std::get_if<Count>(&figure))
        return figures.*(*count);
    if (const Reading *reading = std::get_if<Reading>(&figure))
        return figures.*(*reading);
    const std::optional<logbook::DayValue> &value = figures.*std::get<DatedReading>(figure);
    return value ? std::optional<double>(value->value) : std::nullopt;
}

bool YearTableModel::isCount(int column)
{
    return std::holds_alternative<Count>(figureColumns[static_cast<std::size_t>(column)].figure);
}

QString YearTableModel::day(const Figures &figures, int column, bool year)
{
    const auto &figure = figureColumns[static_cast<std::size_t>(column)].figure;
    const DatedReading *dated = std::get_if<DatedReading>(&figure);
    if (!dated || !(figures.**dated))
        return QString();
    const logbook::DayValue &value = *(figures.**dated);
    return year ? u"%1. %2."_s.arg(value.day).arg(value.month) : u"%1."_s.arg(value.day);
}

QString YearTableModel::dayHeading(int column) { return figureColumns[static_cast<std::size_t>(column)].dayHeading; }

QString YearTableModel::text(const Figures &figures, int column, bool year)
{
    const auto &figure = figureColumns[static_cast<std::size_t>(column)].figure;
    if (const Count *count = std::get_if<Count>(&figure))
        return QString::number(figures.*(*count));
    if (const Reading *reading = std::get_if<Reading>(&figure)) {
        const std::optional<double> &value = figures.*(*reading);
        return value ? readingText(*value) : QString();
    }
    // A reading with its day: "−6,0 (1.)", in the year "−6,0 (1. 2.)".
    const std::optional<logbook::DayValue> &value = figures.*std::get<DatedReading>(figure);
    if (!value)
        return QString();
    return readingText(value->value) + u" ("_s + day(figures, column, year) + u")"_s;
}

QVariant YearTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole)
        return {};
    const bool year = index.row() == yearRow;
    // A month that could not be read has no figures, not figures of 0.
    if (!year && m_figures.isUnread(index.row() + 1))
        return QString();
    const logbook::Figures &figures = year ? m_figures.year : m_figures.months[static_cast<std::size_t>(index.row())];
    return text(figures, index.column(), year);
}

QVariant YearTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Horizontal)
        return heading(section);
    return rowCaption(section, m_figures.unreadMonths);
}

QString YearTableModel::rowCaption(int row, const std::vector<int> &unreadMonths)
{
    // The months that could not be read are named in their own row and in the year's.
    if (row < yearRow) {
        return logbook::isUnreadMonth(unreadMonths, row + 1) ? rowHeading(row) + u" (nepřečteno)"_s : rowHeading(row);
    }
    QStringList missing;
    for (int month : unreadMonths)
        missing.append(rowHeading(month - 1));
    return missing.isEmpty() ? rowHeading(row) : rowHeading(row) + u" (chybí "_s + missing.join(u", "_s) + u")"_s;
}
