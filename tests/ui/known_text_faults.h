// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#pragma once

#include <QString>

// Why this system is known to draw the text of `row` (a row of
// texts_drawn_test, "Form2 Label1") with letters run together; empty for a
// text it must draw whole and apart. Each system has its own (posix/,
// windows/).
QString knownTextFault(const QString &row);
