// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#include "workbook/c_numbers.h"

#include <clocale>
#include <locale.h>

namespace workbook {

// The thread's own locale (uselocale), so nothing else the program does with
// the C library's locale changes.
struct CNumbers::Saved {
    locale_t numbers = nullptr;
    locale_t before = nullptr;
};

CNumbers::CNumbers() : m_saved(std::make_unique<Saved>())
{
    // The user's locale in all but the numbers; without memory for it, the
    // locale stays as it is.
    const locale_t current = duplocale(LC_GLOBAL_LOCALE);
    if (!current)
        return;
    m_saved->numbers = newlocale(LC_NUMERIC_MASK, "C", current);
    if (!m_saved->numbers) {
        freelocale(current);
        return;
    }
    m_saved->before = uselocale(m_saved->numbers);
}

CNumbers::~CNumbers()
{
    if (!m_saved->numbers)
        return;
    uselocale(m_saved->before);
    freelocale(m_saved->numbers);
}

} // namespace workbook
