// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#pragma once

#include <QString>

#include <memory>

// The system's own way of making a month's primary file, in the working
// folder, one that its user's program cannot read, while the object lives:
// on POSIX a file its user may write but not read (the test then acts as an
// ordinary user), on Windows a file another program holds open with no
// sharing.
class UnreadablePrimary {
public:
    explicit UnreadablePrimary(const QString &path);
    UnreadablePrimary(const UnreadablePrimary &) = delete;
    UnreadablePrimary &operator=(const UnreadablePrimary &) = delete;
    ~UnreadablePrimary();

    // Whether the file is unreadable now.
    bool made() const;
    // Whether a save can move the file aside meanwhile, or must refuse.
    static const bool keptWhileHeld;
    // What the case is called in a test row.
    static const char *const name;

private:
    struct Held;
    std::unique_ptr<Held> m_held;
};
