// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#pragma once

#include "ui/error_report.h"

#include <functional>

class Dialogs;

// The top-level error report for every failure a handler does not deal with:
// OK goes on with the program, Cancel (or Esc, or closing the box) ends it.
class ErrorReportBox : public ErrorReport {
public:
    ErrorReportBox(Dialogs &dialogs, std::function<void()> killProgram);

    void report(const QString &message) override;

    // The text the box shows for a failure's message.
    static QString reportText(const QString &message);

private:
    Dialogs &m_dialogs;
    std::function<void()> m_killProgram; // ends the program at once with exit code 0
    bool m_showing = false;
};
