// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#pragma once

#include <QFont>

// The font asked for by the first of its families that the system has alone
// (unchanged where the system has none of them): the family Qt comes to
// either way, but a missing first one has it ask fontconfig to rank every font
// on the system as that family's stand-ins, and a second family makes it look
// up the first one's fallbacks, at each font's first use.
QFont withFirstPresentFamily(QFont font);

// Arial, or where the system lacks it Liberation Sans, made to Arial's
// metrics, asked for by the name the system has; looked up once.
QFont arialFamily();
