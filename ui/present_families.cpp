// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#include "ui/present_families.h"

#include <QFontDatabase>
#include <QStringList>

#include <algorithm>

using namespace Qt::StringLiterals;

QFont withFirstPresentFamily(QFont font)
{
    const QStringList present = QFontDatabase::families();
    for (const QString &family : font.families()) {
        // A family that several foundries make is listed once for each, as "Family [Foundry]".
        const auto isThisFamily = [&family](const QString &name) {
            return name.compare(family, Qt::CaseInsensitive) == 0
                || name.startsWith(family + u" ["_s, Qt::CaseInsensitive);
        };
        if (std::any_of(present.begin(), present.end(), isThisFamily)) {
            font.setFamilies({family});
            break;
        }
    }
    return font;
}

QFont arialFamily()
{
    static const QFont family = withFirstPresentFamily(QFont(QStringList{u"Arial"_s, u"Liberation Sans"_s}));
    return family;
}
