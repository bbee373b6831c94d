// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#pragma once

#include "logbook/diary_figures.h"

#include <QString>
#include <QWidget>

#include <vector>

class QPainter;
class QRectF;

// The scales of a chart: temperature from `low` to `high` °C in steps of
// `temperatureStep`, precipitation from 0 to `precipitationTop` mm in steps
// of `precipitationStep`.
struct ChartScale {
    double low = 0;
    double high = 0;
    double temperatureStep = 1;
    double precipitationTop = 0;
    double precipitationStep = 1;
    bool operator==(const ChartScale &) const = default;
};

// Scales that take in every reading of `series` that a station can measure
// (logbook::temperatureRange, logbook::precipitationRange), round, with 0 °C
// always in: charts drawn with the same scales compare at a glance, and one
// mistyped reading flattens none of them.
ChartScale chartScaleOf(const std::vector<const logbook::MonthSeries *> &series);

// Draws a month's chart into `area`, for the screen and for paper alike:
// each temperature reading as a dot at its day and hour with a line for each
// day's range, drawn over each day's precipitation as a hatched bar and a
// mark on the axis where 0 mm was measured, dashed where only a trace was;
// days without a record shaded;
// both axes labelled with their units. Temperature and precipitation differ
// in shape and pattern as well as in colour. A value beyond `scale` is drawn
// at the edge of the plot it is beyond, with a mark pointing out of it (a
// triangle for a temperature, an arrow for precipitation) that the legend
// then explains; nothing of the readings is drawn outside the plot.
void drawMonthChart(QPainter &painter, const QRectF &area, const logbook::MonthSeries &series, const QString &title,
                    const ChartScale &scale);

// The chart of the month chosen in the overview.
class MonthChart : public QWidget {
    Q_OBJECT

public:
    explicit MonthChart(QWidget *parent = nullptr);

    void setSeries(const logbook::MonthSeries &series, const QString &title);
    // A month whose days are not known: `notice` says so instead of a chart
    // of days without records.
    void setUnknown(const QString &notice);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    logbook::MonthSeries m_series;
    QString m_title;
    QString m_notice;
};
