// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#include <cstdio>
#include <fstream>

// Started by the process tests: writes the arguments it got, one a line, to
// "started.txt" in its working folder, whole or not at all.
int main(int argc, char **argv)
{
    {
        std::ofstream out("started.part", std::ios::binary);
        for (int i = 1; i < argc; ++i)
            out << argv[i] << '\n';
        if (!out.flush())
            return 1;
    }
    return std::rename("started.part", "started.txt") == 0 ? 0 : 1;
}
