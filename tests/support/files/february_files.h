// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#pragma once

#include "support/files/file_bytes.h"

#include <map>
#include <string>

// February with other bytes in each of its three files, so that a test sees
// which of them a save kept.
inline const std::map<std::string, std::string> &februaryFiles()
{
    static const std::map<std::string, std::string> files{
        {"unor.csv", "csv\r\n"}, {"unor.oblak", "primary\r\n"}, {"unor.txt", "txt\r\n"}};
    return files;
}

inline void writeFebruary()
{
    for (const auto &[name, bytes] : februaryFiles())
        writeFile("log/" + name, bytes);
}
