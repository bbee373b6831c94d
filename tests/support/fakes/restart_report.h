// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#pragma once

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace testsupport {

// Set for the copy of a test executable that a restart starts: that copy only
// writes to the file named here the folder it runs in (in UTF-8, with "/"
// between its parts, as Qt writes paths) and how many arguments it got, and
// ends before it becomes a test run.
inline constexpr char restartReportVariable[] = "OBLAKAN_TEST_RESTART_REPORT";

// What that copy does in place of its tests; its exit code.
inline int reportWhereThisCopyRuns(const char *reportPath, int argc)
{
    // Written beside and then renamed, so the test never reads half a report.
    const std::string part = std::string(reportPath) + ".part";
    {
        std::ofstream report(part, std::ios::binary);
        const std::u8string folder = std::filesystem::current_path().generic_u8string();
        report << std::string(folder.begin(), folder.end()) << '\n' << argc - 1 << '\n';
        if (!report.flush())
            return 1;
    }
    return std::rename(part.c_str(), reportPath) == 0 ? 0 : 1;
}

} // namespace testsupport

// The start of main() in a test executable that a restart may start again.
#define OBLAKAN_REPORT_IF_RESTARTED                                                                                    \
    if (const char *restartReport = std::getenv(testsupport::restartReportVariable))                                   \
        return testsupport::reportWhereThisCopyRuns(restartReport, argc);
