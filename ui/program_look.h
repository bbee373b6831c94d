// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#pragma once

// The look every window is made with: the default dialog font, and item texts
// (button captions among them) drawn whole. A small month button is 18 px
// high, and a style that keeps a margin inside its frame would otherwise cut
// the accents off "Únor", "Červen" and "Říjen". Called before any window
// exists; the system's own style stays beneath.
void applyProgramLook();
