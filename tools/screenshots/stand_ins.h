#pragma once

#include "clock.h"
#include "dialogs.h"
#include "failure_report.h"
#include "process_launcher.h"

#include <QString>

// What the main window needs from outside while it is only being pictured:
// no dialog is answered, nothing is started, and the clock stands still.
class NoDialogs : public Dialogs {
public:
    bool confirm(QWidget *, const QString &) override { return false; }
    void showMessage(QWidget *, const QString &) override {}
    bool showErrorReport(QWidget *, const QString &) override { return false; }
};

// A failure means the picture would not show what it claims to.
class FailureCount : public FailureReport {
public:
    int failures = 0;
    void report(const QString &message) override;
};

class NoLauncher : public ProcessLauncher {
public:
    int startDetached(const QString &, const QStringList &) override { return 0; }
};

class StillClock : public Clock {
public:
    QDateTime now() const override { return {QDate(2026, 12, 16), QTime(9, 5, 7)}; }
};
