// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#pragma once

#include "logbook/diary_figures.h"
#include "logbook/station_card.h"

#include <QByteArray>
#include <QDate>
#include <QString>

#include <array>
#include <vector>

class YearTableModel;

// What the report for print holds: the year's table as the overview shows
// it, and each month that has records day by day, with its figures and its
// chart.
struct ReportContents {
    const YearTableModel *year = nullptr;
    std::array<logbook::MonthDays, 12> days;               // January first
    std::array<const logbook::MonthSeries *, 12> series{}; // the months' charts
    std::vector<int> unreadMonths;                         // named, never shown as empty
    QString note;                                          // what the figures are from
    QString diary;                                         // the diary's folder, in each page's header
    // The station the diary is kept at: named in each page's header where
    // it has a name, and in full over each month's days, whose pages end
    // with a line for the observer's signature.
    logbook::StationCard station;
    QDate printed;
};

// The report as a PDF on A4 at 8 to 10 points: a first page with the year's
// table and the definitions, then a page for each month that has records
// (more where its days or its chart need them);
// on every page a header saying what it is and whose, and a footer with the
// print date and "strana k z N". Tables and figures are text; the charts
// share one temperature and one precipitation scale.
QByteArray reportPdf(const ReportContents &contents);
