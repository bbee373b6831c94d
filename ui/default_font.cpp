/*
 * Builds the dialog font from a family name and a size in pixels, not points, so the size does not
 * follow the screen's DPI.
 */
#include "default_font.h"

using namespace Qt::StringLiterals;

QFont defaultDialogFont()
{
    QFont font(u"Arial"_s);
    font.setPixelSize(10);
    return font;
}
