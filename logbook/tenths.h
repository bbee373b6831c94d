// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#pragma once

#include <cstdint>
#include <optional>

namespace logbook {

// A figure in tenths of a degree or of a millimetre, as it is shown: 244 is
// 24,4. Figures are computed from the readings exactly and rounded once,
// halves away from zero, as a person does by hand; binary floating point
// would take 24,35 for 24,3499… and round it down.
using Tenths = std::int64_t;

// `numerator` / `denominator` (above 0) to the nearest whole number, halves
// away from zero.
__extension__ using WideInteger = __int128; // a day of millions of nine-digit readings outgrows 64 bits
inline std::int64_t roundedQuotient(WideInteger numerator, WideInteger denominator)
{
    const WideInteger magnitude = numerator < 0 ? -numerator : numerator;
    const WideInteger rounded = (2 * magnitude + denominator) / (2 * denominator);
    return static_cast<std::int64_t>(numerator < 0 ? -rounded : rounded);
}

// Readings are kept exactly, in billionths of their unit: every digit an
// observer may type (nine before the decimal comma and nine after it).
inline constexpr std::int64_t exactPerUnit = 1'000'000'000;
inline constexpr std::int64_t exactPerTenth = exactPerUnit / 10;

// A reading kept exactly, in tenths.
inline Tenths tenthsOf(std::int64_t exact) { return roundedQuotient(exact, exactPerTenth); }

// Values added up exactly, and their mean.
class ExactSum {
public:
    void add(std::int64_t value)
    {
        m_total += value;
        ++m_count;
    }
    int count() const { return m_count; }
    WideInteger total() const { return m_total; }
    // The mean to the nearest whole unit, of units `scale` times larger than
    // the values' (exactPerTenth for readings in tenths); none of no values.
    std::optional<std::int64_t> mean(std::int64_t scale = 1) const
    {
        if (m_count == 0)
            return std::nullopt;
        return roundedQuotient(m_total, WideInteger(m_count) * scale);
    }

private:
    WideInteger m_total = 0;
    int m_count = 0;
};

} // namespace logbook
