// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#pragma once

#include <QString>

#include <exception>
#include <functional>

// Where a handler's failure goes: the program's one top-level error report.
class ErrorReport {
public:
    virtual ~ErrorReport() = default;
    virtual void report(const QString &message) = 0;
};

// Runs a handler; any failure it lets out goes to `errorReport`, and the
// program goes on without the rest of the handler.
inline void runReported(ErrorReport &errorReport, const std::function<void()> &handler)
{
    try {
        handler();
    } catch (const std::exception &failure) {
        errorReport.report(QString::fromUtf8(failure.what()));
    }
}
