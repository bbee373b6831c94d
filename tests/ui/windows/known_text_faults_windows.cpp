// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#include "known_text_faults.h"

#include <windows.h>

using namespace Qt::StringLiterals;

namespace {

// Wine's own ntdll names its version; that of Windows does not.
bool underWine()
{
    const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    return ntdll && GetProcAddress(ntdll, "wine_get_version") != nullptr;
}

} // namespace

QString knownTextFault(const QString &row)
{
    // No font every Windows has is narrow enough at 11 px for the help
    // window's longest designed lines (Arial 282 px, Tahoma 303 px under Wine,
    // for 240 px): they fit a pixel tighter between letters, and then
    // neighbouring letters meet.
    if (row == u"Form2 Label1"_s)
        return u"the help text is drawn a pixel tighter so that its designed lines fit"_s;
    // Wine draws Arial with Liberation Sans, unsmoothed at 11 px, and puts the
    // caron of "ď" against the "t" of "Uveďte"; Windows' own Arial, with
    // hinting of its own, is not measured here.
    if (row == u"Form1 Label15"_s && underWine())
        return u"Wine's Arial puts the caron of \"ď\" against the next \"t\""_s;
    return {};
}
