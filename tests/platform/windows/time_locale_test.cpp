// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#include "platform/time_locale.h"

#include <gtest/gtest.h>

#include <cstdlib>

// Wine gives programs the locale that the Unix environment names as the
// user's, as Windows gives the one the user chose. The test runs once for
// each such environment, told the name it must see.
TEST(TimeLocale, IsTheLocaleTheUserChose)
{
    const char *expected = std::getenv("OBLAKAN_EXPECTED_TIME_LOCALE");
    ASSERT_NE(expected, nullptr) << "run by ctest, which sets the locale and the name expected";
    EXPECT_EQ(platform::timeLocaleName(), expected);
}
