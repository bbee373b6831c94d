// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#pragma once

#include "logbook/line_list.h"

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

// A path from UTF-8, as the logbook names its files: on Windows a
// std::string would be taken in the ANSI code page.
std::filesystem::path utf8Path(std::string_view path);

// Whole files as bytes, for comparing what lands on disk byte for byte.
std::string readFile(const std::filesystem::path &path);
void writeFile(const std::filesystem::path &path, std::string_view bytes);

// The names in a folder in UTF-8, sorted, hidden ones included.
std::vector<std::string> folderEntries(const std::filesystem::path &folder);
// Every file under `folder`, in folders inside it too, by its path from there
// ("a/b" on every system), with its bytes; none when there is no folder.
std::map<std::string, std::string> filesUnder(const std::filesystem::path &folder);

std::vector<std::string> linesOf(const logbook::LineList &list);
logbook::LineList lineListOf(const std::vector<std::string> &lines);

// The month's three files in save order, e.g. "log/leden.oblak", ".csv", ".txt".
std::vector<std::string> monthFiles(int month);
