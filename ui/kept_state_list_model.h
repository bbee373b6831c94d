// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#pragma once

#include "logbook/kept_states.h"

#include <QAbstractTableModel>

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

// The states kept of one month's files, newest first: when the save that
// replaced each was made, whose file it was, and how many lines it has,
// counted a state at a time.
class KeptStateListModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { ReplacedColumn, LinesColumn, FileColumn, ColumnCount };

    using QAbstractTableModel::QAbstractTableModel;

    void setStates(std::vector<logbook::KeptState> states);
    const logbook::KeptState &state(int row) const;
    // The row of the state kept at `path`, if it is listed.
    std::optional<int> rowOf(const std::string &path) const;
    // Counts the lines of the next state whose lines are not counted yet;
    // false when all are. A state's count is kept for when it is listed
    // again: nothing writes a kept state after it has its name.
    bool countNext();

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // When the save that replaced a state was made, in local time:
    // "18. 12. 2026 9:30", and "(2. v téže minutě)" after a later save of
    // the same minute.
    static QString replacedAt(const logbook::KeptState &state);
    // The name of the file a state was kept of: "leden.oblak".
    static QString fileName(const logbook::KeptState &state);

private:
    struct Count {
        std::size_t lines = 0;
        bool unreadable = false;
    };
    struct Row {
        logbook::KeptState state;
        std::optional<Count> count; // none until counted
    };
    std::vector<Row> m_rows;
    std::size_t m_nextCounted = 0;
    std::unordered_map<std::string, Count> m_counts; // by path
};
