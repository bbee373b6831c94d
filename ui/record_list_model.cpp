// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#include "ui/record_list_model.h"

namespace {

// More than any row of the list can show. Laying out a whole line of
// megabytes on every repaint would freeze the window, so only its start is
// drawn; the line itself stays whole.
constexpr std::size_t shownBytes = 2 * 1024;

// The start of `line` that is drawn, ending on a character boundary.
std::string_view shownPart(std::string_view line)
{
    if (line.size() <= shownBytes)
        return line;
    std::size_t end = shownBytes;
    const auto isContinuation = [&line](std::size_t at) {
        return (static_cast<unsigned char>(line[at]) & 0xC0) == 0x80;
    };
    for (int back = 0; back < 3 && end > 0 && isContinuation(end); ++back)
        --end;
    return line.substr(0, end);
}

} // namespace

int RecordListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_lines.size());
}

QVariant RecordListModel::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole || !checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const std::string_view line = shownPart(m_lines[static_cast<std::size_t>(index.row())]);
    return QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size()));
}

void RecordListModel::replaceLines(logbook::LineList lines)
{
    beginResetModel();
    m_lines = std::move(lines);
    endResetModel();
}

void RecordListModel::appendLine(std::string_view line)
{
    const int row = rowCount();
    beginInsertRows({}, row, row);
    m_lines.append(line);
    endInsertRows();
}

void RecordListModel::removeLine(int row)
{
    beginRemoveRows({}, row, row);
    m_lines.erase(static_cast<std::size_t>(row));
    endRemoveRows();
}
