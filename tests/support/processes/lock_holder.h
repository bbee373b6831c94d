// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#pragma once

#include <memory>
#include <string>

enum class LockMode { Shared, Exclusive, Alone };

// Another program holding a file, as a second copy of Oblakan or a spreadsheet
// showing the file would, until the object goes: shared lets others read it,
// exclusive lets nobody in. Alone is Windows' way of holding a file that no
// other handle may open for anything, nor move (on POSIX, where no lock keeps
// a reader out, it is exclusive).
class LockHolder {
public:
    LockHolder(const std::string &path, LockMode mode);
    LockHolder(const LockHolder &) = delete;
    LockHolder &operator=(const LockHolder &) = delete;
    ~LockHolder();

    // Whether the file could be held.
    bool holding() const;

private:
    struct Held;
    std::unique_ptr<Held> m_held;
};
