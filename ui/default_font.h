#pragma once

#include <QFont>

// The font of every text the design leaves at the toolkit's default: the
// windows were laid out for a small dialog font, and at this size every such
// text fits its designed box (Label21 in its two lines).
QFont defaultDialogFont();
