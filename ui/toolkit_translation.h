// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#pragma once

class QCoreApplication;

// Qt's own words (the file dialog's, an edit field's menu, ...) in Czech like
// the program's: Qt's Czech translation, from a "translations" folder beside
// the program where it carries one (on Windows), else from Qt's own
// translations (on Debian, qt6-translations-l10n). False when neither has it:
// Qt's words then stay English. The program's own texts, its dialogs' buttons
// among them, are its own and never translated.
bool installToolkitTranslation(QCoreApplication &application);
