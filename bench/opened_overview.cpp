// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#include "bench/opened_overview.h"

#include "support/files/scratch_folder.h"
#include "support/files/typical_lines.h"
#include "ui/unit4.h"

#include <QApplication>

#include <QEventLoop>
#include <QTableView>
#include <QTimer>

#include <chrono>

using namespace Qt::StringLiterals;

// Drives the event loop until a condition holds or a paint arrives, so that opening the overview
// can be timed as in the running program; runOnTypicalYear prepares the toolkit and diary for such
// runs.
bool runUntil(const std::function<bool()> &done)
{
    QEventLoop loop;
    QTimer check;
    check.setInterval(0);
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    QTimer deadline;
    deadline.setSingleShot(true);
    // Exit code 1 marks the timeout; quit() makes exec() return 0.
    QObject::connect(&deadline, &QTimer::timeout, &loop, [&] { loop.exit(1); });
    check.start();
    deadline.start(std::chrono::minutes(1));
    return loop.exec() == 0;
}

QTableView *dayTable(const ShownWindow &window) { return window.overview->findChild<QTableView *>(u"DayTable"_s); }

bool openOverview(ShownWindow &window)
{
    window.click(u"Label23"_s);
    if (!runUntil([&] { return !window.overview->reading(); }))
        return false;
    // Created after reading ends, so earlier paints of the table are not taken for the finished
    // one.
    PaintWaiter daysPainted(dayTable(window)->viewport());
    return daysPainted.wait();
}

int runOnTypicalYear(int argc, char *argv[], std::size_t linesPerMonth, const std::vector<FloorComparison> &comparisons)
{
    // Read when QApplication is constructed, so it must be set before.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    ScratchFolder folder;
    writeTypicalYear(linesPerMonth);
    return runAgainstFloors(argc, argv, comparisons);
}
