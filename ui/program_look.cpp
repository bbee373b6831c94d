// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#include "ui/program_look.h"

#include "ui/default_font.h"

#include <QApplication>
#include <QFontDatabase>
#include <QProxyStyle>

#include <algorithm>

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

// The font with the families that the system lacks left out. Qt comes to the
// first family that the system has either way, but a missing first one has it
// ask fontconfig to rank every font on the system as that family's stand-ins.
QFont withFamiliesThatArePresent(QFont font)
{
    const QStringList present = QFontDatabase::families();
    QStringList kept;
    for (const QString &family : font.families()) {
        // A family that several foundries make is listed once for each, as "Family [Foundry]".
        const auto isThisFamily = [&family](const QString &name) {
            return name.compare(family, Qt::CaseInsensitive) == 0
                || name.startsWith(family + u" [", Qt::CaseInsensitive);
        };
        if (std::any_of(present.begin(), present.end(), isThisFamily))
            kept.append(family);
    }
    if (!kept.isEmpty())
        font.setFamilies(kept);
    return font;
}

} // namespace

void applyProgramLook()
{
    // Made once per application: a program made again keeps the style it has.
    if (!dynamic_cast<const UnclippedCaptionStyle *>(QApplication::style()))
        QApplication::setStyle(new UnclippedCaptionStyle(QApplication::style()->name()));
    // After the style, which brings back the system's fonts for some kinds of
    // widget (item views on Windows): a font set for all replaces those.
    QApplication::setFont(withFamiliesThatArePresent(defaultDialogFont()));
}
