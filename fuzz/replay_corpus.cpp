// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

// Runs the fuzz check over every file of the seed corpus, so the normal test
// run keeps the cases the fuzzer started from.
#include "fuzz/split_check.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s CORPUS_FOLDER\n", argv[0]);
        return 2;
    }
    int checked = 0;
    int failed = 0;
    for (const auto &entry : std::filesystem::directory_iterator(argv[1])) {
        if (!entry.is_regular_file())
            continue;
        std::ifstream file(entry.path(), std::ios::binary);
        if (!file) {
            std::fprintf(stderr, "%s: cannot open\n", entry.path().string().c_str());
            ++failed;
            continue;
        }
        const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
        ++checked;
        if (const std::string mismatch = splitMismatch(bytes); !mismatch.empty()) {
            std::fprintf(stderr, "%s: %s\n", entry.path().string().c_str(), mismatch.c_str());
            ++failed;
        }
    }
    std::printf("%d corpus files checked, %d failed\n", checked, failed);
    return failed == 0 && checked > 0 ? 0 : 1;
}
