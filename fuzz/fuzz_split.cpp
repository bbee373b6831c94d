// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

// libFuzzer entry: any mismatch between the splitter, the reference and the
// save encoding is a crash for the fuzzer to keep and minimise.
#include "fuzz/split_check.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string mismatch = splitMismatch({reinterpret_cast<const char *>(data), size});
    if (!mismatch.empty()) {
        std::fprintf(stderr, "%s\n", mismatch.c_str());
        std::abort();
    }
    return 0;
}
