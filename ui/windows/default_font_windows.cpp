// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#include "ui/default_font.h"

using namespace Qt::StringLiterals;

QFont defaultDialogFont()
{
    // Arial Narrow comes only with some Office versions; Arial is on every
    // Windows. At 11 px, the size of the dialog font the windows were drawn
    // for, set a pixel tighter between letters but not between words, its
    // widest help line and the invitation's two lines fit their boxes.
    // Smaller sizes lose the accents over capitals, and a fraction of a pixel
    // is rounded unevenly between letters.
    QFont font(u"Arial"_s);
    font.setPixelSize(11);
    font.setLetterSpacing(QFont::AbsoluteSpacing, -1);
    font.setWordSpacing(1);
    return font;
}
