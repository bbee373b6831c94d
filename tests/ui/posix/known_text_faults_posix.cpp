// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#include "known_text_faults.h"

// The narrow default font draws every text apart.
QString knownTextFault(const QString &) { return {}; }
