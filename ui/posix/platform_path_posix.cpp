// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#include "ui/platform_path.h"

#include <QFile>

std::string platformPath(const QString &path) { return QFile::encodeName(path).toStdString(); }
