// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#include "support/fakes/fakes.h"

#include <new>
#include <utility>

// Plays the user's part in dialogs from queues a test fills beforehand, and records what was
// asked. Confirmations and error reports draw from one queue of answers, so a test has to fill it
// in the order in which the dialogs come up.
bool ScriptedDialogs::nextAnswer()
{
    if (answers.empty())
        return false;
    const bool answer = answers.front();
    answers.pop_front();
    return answer;
}

bool ScriptedDialogs::confirm(QWidget *, const QString &question)
{
    shown.append({Shown::Confirmation, question});
    return nextAnswer();
}

void ScriptedDialogs::showMessage(QWidget *, const QString &text) { shown.append({Shown::Message, text}); }

QString ScriptedDialogs::chooseSaveFile(QWidget *, const QString &title, const QString &suggestedPath,
                                        const QString &filter)
{
    // Recorded before anything can fail, so a test sees the request even when it throws. The
    // exchange clears the flag, so just one call fails, and that call uses up no path.
    savesAsked.append({title, suggestedPath, filter});
    if (std::exchange(saveDialogOutOfMemory, false))
        throw std::bad_alloc();
    if (savePaths.empty())
        return {};
    QString path = savePaths.front();
    savePaths.pop_front();
    return path;
}

bool ScriptedDialogs::showErrorReport(QWidget *, const QString &text)
{
    shown.append({Shown::ErrorReport, text});
    return nextAnswer();
}
