// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#include "ui/default_font.h"

using namespace Qt::StringLiterals;

QFont defaultDialogFont()
{
    // Arial Narrow comes only with some Office versions; Arial is on every
    // Windows. At 11 px, the size of the dialog font the windows were drawn
    // for, with the typeface's own spacing, so that no two letters touch; at
    // 9 px no accent showed over a capital (seen under Wine). Smoothed as
    // ClearType smooths, Windows' own default: Wine, which draws its Arial
    // (Liberation Sans) unsmoothed at this size otherwise, drops the stroke
    // of "!" unless asked so.
    QFont font(u"Arial"_s);
    font.setPixelSize(11);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

QFont compactDialogFont()
{
    // Arial is wider than the narrow font the help window's lines were
    // written for: a pixel tighter between letters but not between words,
    // its widest line fits. The fraction of a pixel that would do is rounded
    // unevenly between letters.
    QFont font = defaultDialogFont();
    font.setLetterSpacing(QFont::AbsoluteSpacing, -1);
    font.setWordSpacing(1);
    return font;
}
