// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#pragma once

#include <string>

// A registry of the test's own while the object lives: for this process the
// classes and the current user's keys are empty scratch keys, so that neither
// the user's chosen programs nor the machine's can answer, and nothing real is
// changed. Removed again afterwards.
class ScratchRegistry {
public:
    ScratchRegistry();
    ScratchRegistry(const ScratchRegistry &) = delete;
    ScratchRegistry &operator=(const ScratchRegistry &) = delete;
    ~ScratchRegistry();

    // False when the scratch keys could not be put in place.
    bool ready() const { return m_ready; }

    // Registers `command` as the open command of the class or scheme `name`.
    bool setOpenCommand(const std::wstring &name, const std::wstring &command);
    // Records `progId` as the user's choice in Settings for `scheme`'s addresses.
    bool setUserChoice(const std::wstring &scheme, const std::wstring &progId);

private:
    bool m_ready = false;
};
