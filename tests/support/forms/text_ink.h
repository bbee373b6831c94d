// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

namespace uitest {

// What a line of text shows of each of its characters, drawn black on white
// in `font` as the controls draw it. Each character's ink is what drawing it
// adds to the line drawn up to it: the pixels it darkens by a quarter of
// black or more.
//
// The characters that leave no ink of their own, as "\"!\" at 23"; spaces
// are not looked at.
QStringList charactersWithoutInk(const QString &line, const QFont &font);

// Neighbouring characters that run into each other: some pixel is ink of
// both, or the nearly black cores of their strokes meet along more than a
// single pixel, with no lighter pixel between. As "\"ka\" at 12".
QStringList mergedNeighbours(const QString &line, const QFont &font);

} // namespace uitest
