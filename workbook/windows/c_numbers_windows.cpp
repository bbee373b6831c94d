// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#include "workbook/c_numbers.h"

#include <clocale>
#include <locale.h>
#include <string>

namespace workbook {

// The C runtime's locale of this thread alone (_configthreadlocale), set back
// as it was.
struct CNumbers::Saved {
    int threadSetting = -1;
    std::string numbers; // the thread's numeric locale before
};

CNumbers::CNumbers() : m_saved(std::make_unique<Saved>())
{
    m_saved->threadSetting = _configthreadlocale(_ENABLE_PER_THREAD_LOCALE);
    if (const char *numbers = std::setlocale(LC_NUMERIC, nullptr))
        m_saved->numbers = numbers;
    std::setlocale(LC_NUMERIC, "C");
}

CNumbers::~CNumbers()
{
    if (!m_saved->numbers.empty())
        std::setlocale(LC_NUMERIC, m_saved->numbers.c_str());
    if (m_saved->threadSetting != -1)
        _configthreadlocale(m_saved->threadSetting);
}

} // namespace workbook
