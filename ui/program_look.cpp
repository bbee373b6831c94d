// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#include "ui/program_look.h"

#include "ui/default_font.h"
#include "ui/present_families.h"

#include <QApplication>
#include <QProxyStyle>

namespace {

// The application's style with item texts left unclipped: a caption taller
// than the room inside its button's frame overflows into that margin instead
// of losing its top. A widget's own edges still clip what it paints.
class UnclippedCaptionStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    void drawItemText(QPainter *painter, const QRect &rect, int flags, const QPalette &palette, bool enabled,
                      const QString &text, QPalette::ColorRole textRole) const override
    {
        QProxyStyle::drawItemText(painter, rect, flags | Qt::TextDontClip, palette, enabled, text, textRole);
    }
};

} // namespace

void applyProgramLook()
{
    // Made once per application: a program made again keeps the style it has.
    if (!dynamic_cast<const UnclippedCaptionStyle *>(QApplication::style()))
        QApplication::setStyle(new UnclippedCaptionStyle(QApplication::style()->name()));
    // After the style, which brings back the system's fonts for some kinds of
    // widget (item views on Windows): a font set for all replaces those.
    QApplication::setFont(withFirstPresentFamily(defaultDialogFont()));
}
