// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#pragma once

#include "logbook/line_list.h"

#include <QAbstractListModel>

// The record list behind ListBox1, and the overview's unreadable lines: lines
// as bytes, shown decoded (bytes that are not valid UTF-8 appear as the
// replacement character). A row shows the start of a very long line, as much
// as the list can hold.
class RecordListModel : public QAbstractListModel {
    Q_OBJECT

public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;

    const logbook::LineList &lines() const { return m_lines; }
    void replaceLines(logbook::LineList lines);
    void appendLine(std::string_view line);
    void removeLine(int row);

private:
    logbook::LineList m_lines;
};
