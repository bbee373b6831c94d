// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#pragma once

#include <QApplication>

namespace detail {

// The command line the toolkit is given: the program's name alone. A program
// started without even a name gets its own.
struct ProgramNameOnly {
    ProgramNameOnly(int argc, char *argv[]) : argv{argc > 0 && argv[0] ? argv[0] : ownName, nullptr} {}
    static inline char ownName[] = "oblakan";
    int argc = 1;
    char *argv[2];
};

} // namespace detail

// The toolkit, started for a program that reads no command line: options the
// toolkit would take from it (-style, -stylesheet, -reverse, -platform, ...)
// change nothing. What it reads from the environment still counts.
class Application : private detail::ProgramNameOnly, public QApplication {
public:
    Application(int argc, char *argv[])
        : ProgramNameOnly(argc, argv), QApplication(ProgramNameOnly::argc, ProgramNameOnly::argv)
    {}
};
