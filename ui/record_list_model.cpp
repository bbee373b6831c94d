#include "record_list_model.h"

int RecordListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_lines.size());
}

QVariant RecordListModel::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole || !checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const std::string_view line = m_lines[static_cast<std::size_t>(index.row())];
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
