// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#pragma once

#include <QString>

#include <string>

// A path as the platform layer takes it: the file system's own bytes on POSIX,
// UTF-8 on Windows, where the layer hands the system UTF-16. Each system has
// its own (posix/, windows/).
std::string platformPath(const QString &path);
