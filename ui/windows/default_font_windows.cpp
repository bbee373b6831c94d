// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#include "ui/default_font.h"

using namespace Qt::StringLiterals;

QFont defaultDialogFont()
{
    // Arial Narrow comes only with some Office versions; Arial is on every
    // Windows, and at 9 px its widest help line and the invitation's two
    // lines fit their boxes.
    QFont font(u"Arial"_s);
    font.setPixelSize(9);
    return font;
}
