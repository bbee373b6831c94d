// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#pragma once

#include "logbook/line_list.h"

#include <string>

// What the overview needs of the window where months are entered and saved.
class MonthEditor {
public:
    virtual ~MonthEditor() = default;
    // Whether month `month` is open for entry with changes not yet saved.
    virtual bool hasUnsavedChanges(int month) const = 0;
    // Saves `lines` as month `month` as "Uložit" saves, keeping the state it
    // replaces, and shows them where the month is open. `monthUnread`: the
    // month's files could not be read. Throws as that save does.
    virtual void saveTakenBack(int month, const logbook::LineList &lines, bool monthUnread) = 0;
    // The stamp of a save made now, by the program's clock, in the names of
    // the states it keeps (logbook::keptStateStamp()).
    virtual std::string saveStamp() const = 0;
};
