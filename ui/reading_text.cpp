// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#include "ui/reading_text.h"

#include <QLocale>

#include <cmath>

using namespace Qt::StringLiterals;

QString readingText(double value)
{
    static const QLocale czech(QLocale::Czech, QLocale::CzechRepublic);
    // Rounded first, so that -0,04 shows as 0,0 rather than -0,0.
    const double rounded = std::round(value * 10) / 10;
    return czech.toString(rounded == 0 ? 0.0 : rounded, 'f', 1);
}

QString fromDaysText(int count, int days)
{
    if (count >= days)
        return {};
    return u" (z %1 %2 z %3)"_s.arg(count).arg(count == 1 ? u"dne"_s : u"dnů"_s).arg(days);
}
