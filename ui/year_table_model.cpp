// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#include "ui/year_table_model.h"

#include "logbook/month_table.h"
#include "ui/month_caption.h"
#include "ui/reading_text.h"

#include <utility>
#include <variant>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

using logbook::Figures;
using Count = int Figures::*;
using OptionalCount = std::optional<int> Figures::*;
using Reading = std::optional<logbook::Tenths> Figures::*;
using DatedReading = std::optional<logbook::DayValue> Figures::*;
// Days with a reading of a kind, said with the days there are: "24 z 31".
struct DaysOf {
    Count days;
};
struct CountedDay {
    // Indexes both logbook::countedDayRules, for the heading and the rule, and
    // Figures::countedDays, for the count.
    std::size_t kind;
};
// Lines and fields the figures could not read.
struct Unreadable {};

// A column: its heading, over up to three lines so that the table fits on a
// screen 1280 pixels wide, the figure it shows, and for a reading with its day the heading of
// that day where it stands apart (in a workbook).
struct Column {
    QString heading;
    // The alternative held decides how number() and text() read the figure; a plain member pointer
    // selects it by the member's own type. A new alternative needs its own branch in number(),
    // whose last step takes what is left for a DatedReading and would throw
    // std::bad_variant_access.
    std::variant<Count, OptionalCount, Reading, DatedReading, DaysOf, CountedDay, Unreadable> figure;
    // Filled just for the DatedReading columns. YearWorkbook adds a second column wherever it is
    // not empty, so it has to agree with the kind of figure.
    QString dayHeading = {};
};

// Built once, at the first call. The order here is the order of the table's columns, and a column
// number anywhere in this class is an index into it.
const std::vector<Column> &figureColumns()
{
    static const std::vector<Column> columns = [] {
        std::vector<Column> made{
            // The days with a reading of each kind say what the figures are from.
            {u"Záznamy"_s, &Figures::records},
            {u"Dny s\nodečtem\nteploty"_s, DaysOf{&Figures::daysWithTemperature}},
            {u"Nejnižší\nteplota (°C)"_s, &Figures::lowestTemperature, u"Den nejnižší\nteploty"_s},
            {u"Nejvyšší\nteplota (°C)"_s, &Figures::highestTemperature, u"Den nejvyšší\nteploty"_s},
            {u"Průměrná\nteplota (°C)"_s, &Figures::meanTemperature},
            {u"Dny s\nodečtem\nsrážek"_s, DaysOf{&Figures::daysWithPrecipitation}},
            {u"Srážky\ncelkem (mm)"_s, &Figures::precipitationTotal},
            {u"Nejvíc\nsrážek za\nden (mm)"_s, &Figures::wettestDay, u"Den nejvíc\nsrážek"_s},
            {u"Dny se\nsrážkami\n≥ 0,1 mm"_s, &Figures::daysWithPrecipitationAtLeast01},
            {u"Dny se\nsrážkami\n≥ 1 mm"_s, &Figures::daysWithPrecipitationAtLeast1},
            {u"Dny se\nsrážkami\n≥ 10 mm"_s, &Figures::daysWithPrecipitationAtLeast10},
            {u"Dny se\nstopami"_s, &Figures::daysWithTrace},
        };
        // "Mrazové\ndny", a line each word.
        for (std::size_t kind = 0; kind < logbook::countedDayKinds; ++kind)
            made.push_back({fromUtf8(logbook::countedDayRules[kind].heading).replace(u' ', u'\n'), CountedDay{kind}});
        made.push_back({u"Nečitelné\núdaje"_s, Unreadable{}});
        return made;
    }();
    return columns;
}

// No range check: `column` has to be from 0 to columns() - 1.
const Column &columnAt(int column) { return figureColumns()[static_cast<std::size_t>(column)]; }

// Rows 0 to 11 are January to December and row 12 is the year. Months are numbered from 1 in
// isUnread(), hence the `row + 1` in the calls to it.
constexpr int yearRow = 12;

} // namespace

YearTableModel::YearTableModel(QObject *parent) : QAbstractTableModel(parent) {}

void YearTableModel::setFigures(logbook::YearFigures figures)
{
    // The reset makes attached views drop what they hold and ask again. Captions and tips depend
    // on the figures as well as the cells, so a change signal for the cells alone would leave old
    // headings.
    beginResetModel();
    m_figures = std::move(figures);
    endResetModel();
}

// The table is flat: a valid parent is a cell, and a cell has no rows or columns under it.
int YearTableModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : yearRow + 1; }

int YearTableModel::columnCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : columns(); }

int YearTableModel::columns() { return static_cast<int>(figureColumns().size()); }

QString YearTableModel::heading(int column) { return columnAt(column).heading; }

QString YearTableModel::rowHeading(int row)
{
    return row == yearRow ? u"Rok"_s : monthCaption(logbook::monthTable[static_cast<std::size_t>(row)]);
}

// Tries the kinds of figure in turn. A plain count is returned even when it is 0, while a figure
// that may be missing gives no number, so that the cell stays empty instead of showing 0.
std::optional<double> YearTableModel::number(const Figures &figures, int column)
{
    const auto &figure = columnAt(column).figure;
    if (const Count *count = std::get_if<Count>(&figure))
        return figures.*(*count);
    // A month without lines has no days of readings to count.
    if (const DaysOf *days = std::get_if<DaysOf>(&figure))
        return figures.records ? std::optional<double>(figures.*(days->days)) : std::nullopt;
    // A month without lines has nothing to read either.
    if (std::holds_alternative<Unreadable>(figure)) {
        // Unreadable lines count even where no record was read: 0 records with 2 unreadable lines
        // give 2, 0 records with none give an empty cell, and 5 records with none give 0.
        const int unreadable = figures.unreadableLines + figures.unreadableFields;
        return figures.records || unreadable ? std::optional<double>(unreadable) : std::nullopt;
    }
    if (const OptionalCount *count = std::get_if<OptionalCount>(&figure))
        return figures.*(*count);
    if (const CountedDay *counted = std::get_if<CountedDay>(&figure))
        return figures.countedDays[counted->kind];
    if (const Reading *reading = std::get_if<Reading>(&figure)) {
        const std::optional<logbook::Tenths> &value = figures.*(*reading);
        return value ? std::optional<double>(readingValue(*value)) : std::nullopt;
    }
    // DatedReading is the one kind left here. Its day is dropped; day() gives it separately.
    const std::optional<logbook::DayValue> &value = figures.*std::get<DatedReading>(figure);
    return value ? std::optional<double>(readingValue(value->value)) : std::nullopt;
}

bool YearTableModel::isCount(int column)
{
    const auto &figure = columnAt(column).figure;
    return !std::holds_alternative<Reading>(figure) && !std::holds_alternative<DatedReading>(figure);
}

bool YearTableModel::isIncompleteMean(const Figures &figures, int column)
{
    const Reading *reading = std::get_if<Reading>(&columnAt(column).figure);
    // Compares the member pointer itself, because other columns, such as the total precipitation,
    // are a Reading too and must not be marked as an incomplete mean.
    return reading && *reading == &Figures::meanTemperature && figures.meanIncomplete;
}

QString YearTableModel::incompleteMeanNote()
{
    return u"Průměr označený „neúplný“ má měsíc, jemuž chybí teplota víc než 5 dnů nebo víc než 3 dny za sebou "
           "(pravidlo Světové meteorologické organizace), a rok, v němž některý měsíc průměr nemá nebo ho má "
           "neúplný."_s;
}

QString YearTableModel::day(const Figures &figures, int column, bool year)
{
    const DatedReading *dated = std::get_if<DatedReading>(&columnAt(column).figure);
    // `*dated` is the member pointer and `figures.**dated` the optional it leads to. An empty one
    // means that there was no reading, so there is no day either.
    if (!dated || !(figures.**dated))
        return QString();
    const logbook::DayValue &value = *(figures.**dated);
    return year ? u"%1. %2."_s.arg(value.day).arg(value.month) : u"%1."_s.arg(value.day);
}

QString YearTableModel::dayHeading(int column) { return columnAt(column).dayHeading; }

// Kinds with a form of their own are written first: days with a reading as "24 z 31", readings
// through readingText(), dated ones with their day. What falls through to number() is a whole
// number made from an int, so the cast back loses nothing.
QString YearTableModel::text(const Figures &figures, int column, bool year)
{
    const auto &figure = columnAt(column).figure;
    if (const DaysOf *days = std::get_if<DaysOf>(&figure))
        return number(figures, column) ? u"%1 z %2"_s.arg(figures.*(days->days)).arg(figures.days) : QString();
    if (const Reading *reading = std::get_if<Reading>(&figure)) {
        const std::optional<logbook::Tenths> &value = figures.*(*reading);
        if (!value)
            return QString();
        return readingText(*value) + (isIncompleteMean(figures, column) ? u" (neúplný)"_s : QString());
    }
    // A reading with its day: "−6,0 (1.)", in the year "−6,0 (1. 2.)".
    if (const DatedReading *dated = std::get_if<DatedReading>(&figure)) {
        const std::optional<logbook::DayValue> &value = figures.**dated;
        return value ? readingText(value->value) + u" ("_s + day(figures, column, year) + u")"_s : QString();
    }
    const std::optional<double> count = number(figures, column);
    return count ? QString::number(static_cast<int>(*count)) : QString();
}

QVariant YearTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    // Answered before the figures are looked at, so that the cells of an unread month are aligned
    // like the others.
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    // The year is told apart first: its row has no entry in `months`, and `row + 1` would be 13,
    // no month's number.
    const bool year = index.row() == yearRow;
    // A month that could not be read has no figures, not figures of 0.
    if (!year && m_figures.isUnread(index.row() + 1))
        return role == Qt::DisplayRole || role == Qt::AccessibleTextRole ? QVariant(QString()) : QVariant();
    const Figures &figures = year ? m_figures.year : m_figures.months[static_cast<std::size_t>(index.row())];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return text(figures, index.column(), year);
    case Qt::ToolTipRole:
        return isIncompleteMean(figures, index.column()) ? QVariant(incompleteMeanNote()) : QVariant();
    default:
        return {};
    }
}

QVariant YearTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // A counted day's rule in its heading's tip.
    if (role == Qt::ToolTipRole && orientation == Qt::Horizontal) {
        // `section` is a column only in the horizontal heading, which is why the orientation is
        // tested before it is used as one.
        const CountedDay *counted = std::get_if<CountedDay>(&columnAt(section).figure);
        if (!counted)
            return {};
        const logbook::CountedDayRule &rule = logbook::countedDayRules[counted->kind];
        return QString(fromUtf8(rule.heading) + u": "_s + fromUtf8(logbook::countedDayRuleText(rule)));
    }
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Horizontal)
        return heading(section);
    // The months the year lacks under its name, which keeps the table narrow.
    QString caption = rowCaption(section, m_figures);
    // "Rok (chybí Březen)" becomes two lines, "Rok" and "(chybí Březen)". A month's "(nepřečteno)"
    // stays on the line of its name, as the replacement is for the year's row alone.
    if (section == yearRow)
        caption.replace(u" ("_s, u"\n("_s);
    return caption;
}

QString YearTableModel::rowCaption(int row, const logbook::YearFigures &figures)
{
    if (row < yearRow)
        return figures.isUnread(row + 1) ? rowHeading(row) + u" (nepřečteno)"_s : rowHeading(row);
    // The year's row names the missing months, while a missing month's own row just says that it
    // was not read.
    const std::vector<int> missing = figures.missingMonths();
    return missing.empty() ? rowHeading(row) : rowHeading(row) + u" (chybí "_s + monthsText(missing) + u")"_s;
}
