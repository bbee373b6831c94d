// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#include "ui/default_font.h"

using namespace Qt::StringLiterals;

QFont defaultDialogFont()
{
    // Arial Narrow comes only with some Office versions; Arial is on every
    // Windows. At 9 px, set a quarter of a pixel tighter than it comes, its
    // widest help line and the invitation's two lines fit their boxes with
    // room to spare for the whole pixels that Windows rounds its letters to.
    QFont font(u"Arial"_s);
    font.setPixelSize(9);
    font.setLetterSpacing(QFont::AbsoluteSpacing, -0.25);
    return font;
}
