#pragma once

#include <QString>

// Where a handler's failure goes: the program's one top-level error report.
class FailureReport {
public:
    virtual ~FailureReport() = default;
    virtual void report(const QString &message) = 0;
};
