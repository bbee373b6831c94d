// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#pragma once

#include <QString>
#include <QStringList>

// Starts other programs; tests put a recording launcher in its place.
class ProcessLauncher {
public:
    virtual ~ProcessLauncher() = default;
    // Starts `program` with `arguments` without waiting; 0 or the system's error number.
    virtual int startDetached(const QString &program, const QStringList &arguments) = 0;
    // The same with the text that follows the program on its command line, read
    // by the system's own rule (platform::startDetachedWithArgumentText).
    virtual int startDetachedWithArgumentText(const QString &program, const QString &argumentText) = 0;
};

class SystemProcessLauncher : public ProcessLauncher {
public:
    int startDetached(const QString &program, const QStringList &arguments) override;
    int startDetachedWithArgumentText(const QString &program, const QString &argumentText) override;
};
