// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#include "ui/default_font.h"

#include <QApplication>
#include <QStringList>

using namespace Qt::StringLiterals;

QFont defaultDialogFont()
{
    QFont font;
    // Liberation Sans Narrow has the metrics of Arial Narrow where that is missing.
    font.setFamilies(QStringList{u"Arial Narrow"_s, u"Liberation Sans Narrow"_s});
    font.setPixelSize(11);
    return font;
}

// Narrow already: the help lines and the calendar fit at the program's own font.
QFont compactDialogFont() { return QApplication::font(); }
