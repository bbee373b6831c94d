// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#pragma once

#include <memory>

namespace workbook {

// While it lives, the C library writes numbers on this thread as a workbook
// needs them, with a decimal point, whatever the user's locale (which the
// toolkit set for the whole program) says.
class CNumbers {
public:
    CNumbers();
    ~CNumbers();
    CNumbers(const CNumbers &) = delete;
    CNumbers &operator=(const CNumbers &) = delete;

private:
    struct Saved;
    std::unique_ptr<Saved> m_saved;
};

} // namespace workbook
