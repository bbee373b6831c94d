// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#include "ui/toolkit_translation.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

using namespace Qt::StringLiterals;

// The folder beside the program is tried first, and the first folder with a file that loads ends
// the search.
bool installToolkitTranslation(QCoreApplication &application)
{
    const QString folders[] = {QDir(QCoreApplication::applicationDirPath()).filePath(u"translations"_s),
                               QLibraryInfo::path(QLibraryInfo::TranslationsPath)};
    // Installing a translator does not hand over its ownership, so the application is its parent
    // and keeps it alive while it is in use.
    auto *translator = new QTranslator(&application);
    for (const QString &folder : folders) {
        if (translator->load(QLocale(QLocale::Czech, QLocale::CzechRepublic), u"qtbase"_s, u"_"_s, folder))
            return QCoreApplication::installTranslator(translator);
    }
    delete translator;
    return false;
}
