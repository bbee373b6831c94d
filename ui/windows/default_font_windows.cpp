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
    // At 9 px no accent showed over a capital (seen under Wine), and the
    // fraction of a pixel that would fit 10 px is rounded unevenly between
    // letters.
    QFont font(u"Arial"_s);
    font.setPixelSize(11);
    font.setLetterSpacing(QFont::AbsoluteSpacing, -1);
    font.setWordSpacing(1);
    return font;
}
