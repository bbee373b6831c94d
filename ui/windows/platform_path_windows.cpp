// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#include "ui/platform_path.h"

// Not QFile::encodeName, which gives the ANSI code page: a Czech letter would
// be lost there, or be no UTF-8.
std::string platformPath(const QString &path) { return path.toStdString(); }
