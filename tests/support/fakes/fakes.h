// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#pragma once

#include "ui/clock.h"
#include "ui/default_browser.h"
#include "ui/dialogs.h"
#include "ui/error_report.h"
#include "ui/process_launcher.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <deque>

// Dialogs answered from a script; every question asked is recorded.
class ScriptedDialogs : public Dialogs {
public:
    struct Shown {
        enum Kind { Confirmation, Message, ErrorReport } kind;
        QString text;
    };

    std::deque<bool> answers; // next answers to confirmations and error reports; empty means No / Cancel
    QList<Shown> shown;
    struct SaveAsked {
        QString title;
        QString suggestedPath;
        QString filter;
    };
    std::deque<QString> savePaths; // next paths the save dialog gives; empty means Cancel
    QList<SaveAsked> savesAsked;
    bool saveDialogOutOfMemory = false; // the next save dialog fails as when memory runs out

    bool confirm(QWidget *parent, const QString &question) override;
    void showMessage(QWidget *parent, const QString &text) override;
    bool showErrorReport(QWidget *parent, const QString &text) override;
    QString chooseSaveFile(QWidget *parent, const QString &title, const QString &suggestedPath,
                           const QString &filter) override;

private:
    bool nextAnswer();
};

// Records the failures handlers report instead of showing a box.
class RecordingErrorReport : public ErrorReport {
public:
    QStringList messages;
    void report(const QString &message) override { messages.append(message); }
};

// Records the programs it is asked to start and starts nothing.
class RecordingLauncher : public ProcessLauncher {
public:
    struct Start {
        QString program;
        QStringList arguments;
        QString argumentText; // for a start with the text of a command line
    };
    QList<Start> starts;
    int result = 0;
    int startDetached(const QString &program, const QStringList &arguments) override
    {
        starts.append({program, arguments, {}});
        return result;
    }
    int startDetachedWithArgumentText(const QString &program, const QString &argumentText) override
    {
        starts.append({program, {}, argumentText});
        return result;
    }
};

// A browser the test names; by default xdg-open, as most systems have.
class FixedBrowser : public DefaultBrowser {
public:
    platform::BrowserCommand command{"/usr/bin/xdg-open", "%s"};
    platform::BrowserCommand find(std::string_view) const override { return command; }
};

// A clock the test sets, in UTC, so that what it stamps is the same in
// every time zone.
class FixedClock : public Clock {
public:
    QDateTime time{QDate(2026, 12, 16), QTime(9, 5, 7), Qt::UTC};
    QDateTime now() const override { return time; }
};
