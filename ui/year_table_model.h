// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#pragma once

#include "logbook/diary_figures.h"

#include <QAbstractTableModel>

// The year's figures as a table: a row for each month and one for the year,
// a column for each figure, with Czech headings and decimal commas.
class YearTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit YearTableModel(QObject *parent = nullptr);

    void setFigures(logbook::YearFigures figures);
    const logbook::YearFigures &figures() const { return m_figures; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    static QString heading(int column);
    // How many figures a month has, as the window shows them.
    static int columns();
    // A figure as a number, for a workbook: none where the table's cell is
    // empty; `isCount` says whether it is a whole number, `isIncompleteMean`
    // whether it is a mean short of days, which the table says in words.
    static std::optional<double> number(const logbook::Figures &figures, int column);
    static bool isCount(int column);
    static bool isIncompleteMean(const logbook::Figures &figures, int column);
    // What " (neúplný)" after a mean says.
    static QString incompleteMeanNote();
    // The day of a column's reading ("1." in a month, "1. 2." in the year),
    // empty for a column without one; its heading, empty for such a column.
    static QString day(const logbook::Figures &figures, int column, bool year);
    static QString dayHeading(int column);
    // The row's heading: the month's caption, or "Rok".
    static QString rowHeading(int row);
    // The row's heading as the table shows it, with what could not be read
    // and the months the year lacks: "Březen (nepřečteno)", "Rok (chybí
    // Březen, Listopad)".
    static QString rowCaption(int row, const logbook::YearFigures &figures);

private:
    // The text of one figure, as the table shows it.
    static QString text(const logbook::Figures &figures, int column, bool year);

    logbook::YearFigures m_figures;
};
