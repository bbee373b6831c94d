// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#include "ui/day_table_model.h"

#include "logbook/climate_terms.h"
#include "logbook/counted_days.h"
#include "ui/reading_text.h"

#include <QColor>
#include <QStringList>

#include <array>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// Turns one month's computed days into table cells and into the summary text that stands under
// them. The static functions work from a day's row and a column number alone, so the model's cells
// and callers without a model get the same text. The model keeps one month at a time: setDays
// replaces it, and the row count, the cells and the row headers are read from it. The order of the
// columns matters beyond the display, because headings are looked up by position and some tests
// and index calculations rely on neighbouring columns.
enum Column { Hours, First, Second, Third, Mean, Lowest, Highest, Precipitation, Weather, Notes, ColumnCount };

// Matched to Column by position alone: a column moved or inserted there needs the same change
// here. A missing entry would still compile and leave the last heading empty.
const std::array<QString, ColumnCount> headings{
    u"Termíny"_s,        u"1. termín\n(°C)"_s, u"2. termín\n(°C)"_s, u"3. termín\n(°C)"_s, u"Průměr\n(°C)"_s,
    u"Nejnižší\n(°C)"_s, u"Nejvyšší\n(°C)"_s,  u"Srážky\n(mm)"_s,    u"Počasí"_s,          u"Poznámky"_s,
};

// The mark after a mean that is the plain mean of the day's readings.
const QString plainMeanMark = u" *"_s;

// What a trace of precipitation is written as.
const QString traceText = u"st."_s;

QString optionalReading(const std::optional<logbook::Tenths> &value) { return value ? readingText(*value) : QString(); }

// "7, 14, 21 h".
QString termHoursText(logbook::TermSet set)
{
    const std::array<int, 3> &hours = logbook::termHours(set);
    return u"%1, %2, %3 h"_s.arg(hours[0]).arg(hours[1]).arg(hours[2]);
}

// The stored value behind a number column, none for the hours and the two text columns. It does
// not look at the trace mark, so number() and text() test that before they use the precipitation.
std::optional<logbook::Tenths> tenthsIn(const logbook::DayRow &row, int column)
{
    switch (column) {
    case First:
    case Second:
    case Third:
        // The three terms follow one another in Column, so Third (3) less First (1) gives index 2.
        return row.atTerms[static_cast<std::size_t>(column - First)];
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

} // namespace

DayTableModel::DayTableModel(QObject *parent) : QAbstractTableModel(parent) {}

void DayTableModel::setDays(logbook::MonthDays days)
{
    // The new days may be more or fewer than the old ones, so views must drop their indexes and
    // count again. The assignment has to stay between the two calls.
    beginResetModel();
    m_days = std::move(days);
    endResetModel();
}

int DayTableModel::rowCount(const QModelIndex &parent) const
{
    // The table is flat: a valid parent is a cell, and cells have no children.
    return parent.isValid() ? 0 : static_cast<int>(m_days.rows.size());
}

int DayTableModel::columns() { return ColumnCount; }

int DayTableModel::columnCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : ColumnCount; }

// The column must be from 0 to ColumnCount - 1, as it goes straight into the array.
QString DayTableModel::heading(int column) { return headings[static_cast<std::size_t>(column)]; }

// Holds only while the number columns stand together, now 1 to 7, with no text column among them.
bool DayTableModel::isNumber(int column) { return column >= First && column <= Precipitation; }

bool DayTableModel::isMean(int column) { return column == Mean; }

std::optional<double> DayTableModel::number(const logbook::DayRow &row, int column)
{
    // A trace is written, not a number.
    if (isTrace(row, column))
        return std::nullopt;
    const std::optional<logbook::Tenths> value = tenthsIn(row, column);
    // The type is spelled out because a double and nullopt have no common type for the
    // conditional.
    return value ? std::optional<double>(readingValue(*value)) : std::nullopt;
}

bool DayTableModel::isTrace(const logbook::DayRow &row, int column) { return column == Precipitation && row.trace; }

QString DayTableModel::plainMeanNote()
{
    return plainMeanMark.trimmed() + u" průměr odečtů dne: den nemá odečet ve všech třech klimatologických termínech"_s;
}

QString DayTableModel::text(const logbook::DayRow &row, int column)
{
    // Decided before any value is looked at: a day without a record says so once, in the first
    // column, and its other cells stay blank.
    if (!row.recorded)
        return column == Hours ? u"bez záznamu"_s : QString();
    switch (column) {
    case Hours:
        // The hours where the day has a reading at any of them.
        if (!row.atTerms[0] && !row.atTerms[1] && !row.atTerms[2])
            return {};
        // Chosen for each day by itself, so rows of the same month can show different hours.
        return termHoursText(row.summerTime ? logbook::TermSet::Summer : logbook::TermSet::Winter);
    case Mean:
        return row.mean ? readingText(*row.mean) + (row.plainMean ? plainMeanMark : QString()) : QString();
    case Precipitation:
        // A trace wins over whatever amount the row holds.
        return row.trace ? traceText : optionalReading(row.precipitation);
    case First:
    case Second:
    case Third:
    case Lowest:
    case Highest:
        return optionalReading(tenthsIn(row, column));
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
        // The flags are wrapped explicitly, since QVariant has no constructor for them.
        return QVariant::fromValue((isNumber(index.column()) ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    case Qt::ForegroundRole:
        // A day without a record stands back.
        return row.recorded ? QVariant() : QVariant(QColor(0x70, 0x70, 0x70));
    case Qt::ToolTipRole:
        // Offered only on the means that carry the mark.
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
    // The number comes from the row itself, not from its position: day 15 reads "15.".
    return u"%1."_s.arg(m_days.rows[static_cast<std::size_t>(section)].day);
}

QString monthFiguresText(const logbook::MonthDays &days)
{
    const logbook::Figures &figures = days.figures;
    const int all = figures.days;
    // A missing value becomes a dash, which keeps it apart from a measured zero. The no-break
    // space holds the unit on the number's line.
    const auto reading = [](const std::optional<logbook::Tenths> &value, const QString &unit) {
        return value ? readingText(*value) + u"\u00A0"_s + unit : u"–"_s;
    };
    const auto count = [](const std::optional<int> &value) { return value ? QString::number(*value) : u"–"_s; };
    QStringList lines;
    // " (z 24 dnů z 31)", or " (průměr je neúplný, z 24 dnů z 31)": a mean
    // short of days by the WMO's rule is short of some.
    QString meanDays = fromDaysText(figures.daysWithTemperature, all);
    // mid(2) drops the opening " (" because this branch writes its own. The closing bracket still
    // comes from meanDays, which therefore must not be empty here.
    if (figures.meanIncomplete)
        meanDays = u" (průměr je neúplný, "_s + meanDays.mid(2);
    // One arg() call with all the texts fills the places in a single pass, so inserted text is not
    // searched for further places.
    lines.append(u"Průměrná teplota měsíce %1%2, průměr nejnižších odečtů dne %3, nejvyšších %4"_s.arg(
        reading(figures.meanTemperature, u"°C"_s), meanDays, reading(days.meanLowest, u"°C"_s),
        reading(days.meanHighest, u"°C"_s)));
    QStringList terms;
    // "v 7 (8) h": the preposition as Czech takes it before each hour.
    const std::array<QString, 3> prepositions{u"v"_s, u"ve"_s, u"ve"_s};
    // The same index picks the preposition, both clocks' hours, the mean and its day count. The
    // count is left out when it is zero.
    for (std::size_t i = 0; i < 3; ++i)
        terms.append(
            u"%1 %2 (%3) h "_s.arg(prepositions[i]).arg(logbook::winterTermHours[i]).arg(logbook::summerTermHours[i])
            + reading(days.termMeans[i], u"°C"_s)
            + (days.daysAtTerm[i] ? fromDaysText(days.daysAtTerm[i], all) : QString()));
    lines.append(u"Průměrná teplota "_s + terms.join(u", "_s));
    // Each arg() fills the lowest place number left, wherever it occurs, so the month's length is
    // given once and lands in both %2.
    lines.append(u"Dny se všemi třemi odečty: %1 z %2, dny se záznamem: %3 z %2"_s.arg(days.daysWithAllThree)
                     .arg(all)
                     .arg(figures.daysWithRecord));
    const QString wettest = figures.wettestDay
        ? reading(figures.wettestDay->value, u"mm"_s) + u" (%1.)"_s.arg(figures.wettestDay->day)
        : u"–"_s;
    lines.append(u"Srážky celkem %1%2, nejvíc za den %3, dny s ≥ 0,1\u00A0mm: %4, ≥ 1\u00A0mm: %5, ≥ 10\u00A0mm: %6, "
                 "se stopami: %7"_s.arg(reading(figures.precipitationTotal, u"mm"_s),
                                        fromDaysText(figures.daysWithPrecipitation, all), wettest,
                                        count(figures.daysWithPrecipitationAtLeast01),
                                        count(figures.daysWithPrecipitationAtLeast1),
                                        count(figures.daysWithPrecipitationAtLeast10), count(figures.daysWithTrace)));
    // Their rules are told in the report's definitions and the headings' tips.
    QStringList counted;
    for (std::size_t kind = 0; kind < logbook::countedDayKinds; ++kind) {
        QString heading = fromUtf8(logbook::countedDayRules[kind].heading);
        // The first heading opens the line and keeps its capital; the later ones follow a comma. A
        // heading must not be empty, as its first letter is replaced.
        if (kind > 0)
            heading[0] = heading[0].toLower();
        counted.append(u"%1: %2"_s.arg(heading, count(figures.countedDays[kind])));
    }
    // The counts share one basis, the days with a temperature, so it is told once at the end.
    lines.append(counted.join(u", "_s) + fromDaysText(figures.daysWithTemperature, all));
    QStringList named;
    for (std::size_t kind = 0; kind < logbook::phenomenonKinds; ++kind)
        named.append(fromUtf8(logbook::phenomena[kind].name) + u" "_s + count(figures.phenomenonDays[kind]));
    lines.append(u"Dny s jevy v počasí a poznámkách: "_s + named.join(u", "_s));
    return lines.join(u'\n');
}
