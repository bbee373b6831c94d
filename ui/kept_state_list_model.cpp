// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#include "ui/kept_state_list_model.h"

#include "logbook/logbook_error.h"

#include <QDateTime>

using namespace Qt::StringLiterals;

// Keeps the listed states as table rows and fills in their line counts bit by bit. setStates()
// replaces the rows and gives each a count already known for its path; countNext() then loads one
// uncounted state per call, stores the result both in the row and by path, and announces the
// changed cell. Until then data() shows "…" in that cell. state() and rowOf() translate between
// rows and states, so a caller can find a state again after the rows were replaced.
void KeptStateListModel::setStates(std::vector<logbook::KeptState> states)
{
    beginResetModel();
    m_rows.clear();
    for (logbook::KeptState &state : states) {
        const auto counted = m_counts.find(state.path);
        m_rows.push_back({std::move(state), counted == m_counts.end() ? std::nullopt : std::optional(counted->second)});
    }
    // Counting starts over from the top; countNext() steps past the rows that got their count just
    // now.
    m_nextCounted = 0;
    endResetModel();
}

const logbook::KeptState &KeptStateListModel::state(int row) const
{
    // A row out of range throws, a negative one too, as the cast makes it huge. The reference
    // holds only until setStates() replaces the rows.
    return m_rows.at(static_cast<std::size_t>(row)).state;
}

std::optional<int> KeptStateListModel::rowOf(const std::string &path) const
{
    for (std::size_t row = 0; row < m_rows.size(); ++row) {
        if (m_rows[row].state.path == path)
            return static_cast<int>(row);
    }
    return std::nullopt;
}

bool KeptStateListModel::countNext()
{
    // With rows 0 and 2 already counted, one call counts row 1 and the next goes on to row 3.
    while (m_nextCounted < m_rows.size() && m_rows[m_nextCounted].count)
        ++m_nextCounted;
    if (m_nextCounted >= m_rows.size())
        return false;
    Row &row = m_rows[m_nextCounted];
    Count count;
    try {
        count.lines = logbook::loadKeptState(row.state).size();
    } catch (const std::exception &) {
        // A folder kept whole, a file that cannot be read now, or one too
        // large for the memory left.
        count.unreadable = true;
    }
    // A failure is stored like a count, so that the state is not tried again and the next call
    // moves on.
    row.count = count;
    m_counts[row.state.path] = count;
    const QModelIndex counted = index(static_cast<int>(m_nextCounted), LinesColumn);
    ++m_nextCounted;
    emit dataChanged(counted, counted, {Qt::DisplayRole});
    return true;
}

int KeptStateListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int KeptStateListModel::columnCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : ColumnCount; }

QVariant KeptStateListModel::data(const QModelIndex &index, int role) const
{
    // Turns away indexes of another model or outside the table, which the unchecked row access
    // below relies on.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const Row &row = m_rows[static_cast<std::size_t>(index.row())];
    if (role == Qt::TextAlignmentRole && index.column() == LinesColumn)
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole)
        return {};
    switch (index.column()) {
    case ReplacedColumn:
        return replacedAt(row.state);
    case FileColumn:
        return fileName(row.state);
    case LinesColumn:
        if (!row.count)
            return u"…"_s;
        return row.count->unreadable ? u"nelze přečíst"_s : QString::number(row.count->lines);
    }
    return {};
}

QVariant KeptStateListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case ReplacedColumn:
        return u"Stav před uložením"_s;
    case FileColumn:
        return u"Soubor"_s;
    case LinesColumn:
        return u"Řádků"_s;
    }
    return {};
}

// A time that is not valid falls back to the path after its first '/'. Without a '/', npos + 1
// wraps to 0 and the whole path is shown.
QString KeptStateListModel::replacedAt(const logbook::KeptState &state)
{
    const logbook::KeptStateTime &kept = state.kept;
    // A time told in UTC is moved to local time: 8:30 UTC on 18 December is 9:30 in Czech winter
    // time.
    const QDateTime when = QDateTime(QDate(kept.year, kept.month, kept.day), QTime(kept.hour, kept.minute),
                                     kept.utc ? Qt::UTC : Qt::LocalTime)
                               .toLocalTime();
    // A name of the right shape but no time in it is shown as it stands.
    if (!when.isValid())
        return QString::fromUtf8(state.path.substr(state.path.find('/') + 1));
    // Only the minute is padded, to two digits: five past nine reads "9:05".
    QString text = u"%1. %2. %3 %4:%5"_s.arg(when.date().day())
                       .arg(when.date().month())
                       .arg(when.date().year())
                       .arg(when.time().hour())
                       .arg(when.time().minute(), 2, 10, QChar(u'0'));
    // The hour repeated when summer time ends is told by its time; a name in
    // local time does not tell which it was.
    const auto sameClock = [&when](int hours) {
        // addSecs() moves by time elapsed, not by the clock: an hour after 2:30 summer time the
        // clock can read 2:30 again, now in winter time.
        const QDateTime other = when.addSecs(hours * 3600);
        return other.date() == when.date() && other.time() == when.time();
    };
    // The hour before matches for the second pass of the repeated hour, the hour after for the
    // first.
    if (kept.utc && (sameClock(-1) || sameClock(1)))
        text += when.isDaylightTime() ? u" letního času"_s : u" zimního času"_s;
    if (state.attempt > 1)
        text += u" (%1. v téže minutě)"_s.arg(state.attempt);
    return text;
}

QString KeptStateListModel::fileName(const logbook::KeptState &state)
{
    return QString::fromStdString(logbook::monthFileName(logbook::month(state.month).stem, state.file));
}
