// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#pragma once

#include <QString>

// Where a handler's failure goes: the program's one top-level error report.
class ErrorReport {
public:
    virtual ~ErrorReport() = default;
    virtual void report(const QString &message) = 0;
};
