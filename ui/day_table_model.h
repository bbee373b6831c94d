// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#pragma once

#include "logbook/diary_figures.h"

#include <QAbstractTableModel>

// A month day by day as a table: a row for each day of the month, days
// without a record among them, a column for the climatological hours'
// readings, the day's mean, extremes, precipitation, weather and notes.
class DayTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit DayTableModel(QObject *parent = nullptr);

    void setDays(logbook::MonthDays days);
    const logbook::MonthDays &days() const { return m_days; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // The text of one cell, as the table and the report show it.
    static QString text(const logbook::DayRow &row, int column);
    // How many columns a day has, as the window and the report show them.
    static int columns();
    static QString heading(int column);
    // Whether the column holds numbers, which stand right-aligned.
    static bool isNumber(int column);
    // The number in a number column, none where the cell is empty.
    static std::optional<double> number(const logbook::DayRow &row, int column);
    // Whether a column's cell is a trace of precipitation, which is written "st.".
    static bool isTrace(const logbook::DayRow &row, int column);
    // Whether a column's number is the day's mean, which may be a plain one.
    static bool isMean(int column);
    // What the mark after a plain mean says.
    static QString plainMeanNote();

private:
    logbook::MonthDays m_days;
};

// The month's figures under its days, a line for each kind, each saying
// from how many days it is where that is not all of them.
QString monthFiguresText(const logbook::MonthDays &days);
