// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#pragma once

#include "logbook/diary_figures.h"

#include <QString>
#include <QWidget>

class QPainter;
class QRectF;

// Draws a month's chart into `area`, for the screen and for paper alike:
// each temperature reading as a dot at its day and hour with a line for each
// day's range, each day's precipitation as a hatched bar, both axes labelled
// with their units. Temperature and precipitation differ in shape and pattern
// as well as in colour.
void drawMonthChart(QPainter &painter, const QRectF &area, const logbook::MonthSeries &series, const QString &title);

// The chart of the month chosen in the overview.
class MonthChart : public QWidget {
    Q_OBJECT

public:
    explicit MonthChart(QWidget *parent = nullptr);

    void setSeries(const logbook::MonthSeries &series, const QString &title);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    logbook::MonthSeries m_series;
    QString m_title;
};
