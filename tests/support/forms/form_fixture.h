// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#pragma once

#include "support/fakes/fakes.h"
#include "ui/unit1.h"
#include "ui/unit2.h"
#include "ui/unit3.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <memory>

// A main window with its help and calendar windows, started in a fresh working
// folder that holds an empty log/ folder, with fakes for everything outside.
// The working folder is restored when the fixture ends.
class FormFixture {
public:
    explicit FormFixture(QString pageAddress = QStringLiteral("https://www.facebook.com/oblakan"));
    ~FormFixture();

    // Writes `bytes` to log/<name> in the working folder.
    void writeLog(const QString &name, const QByteArray &bytes) const;
    // The bytes of log/<name>, or a null array when it does not exist.
    QByteArray readLog(const QString &name) const;
    QString logPath(const QString &name) const;

    template<typename Widget>
    Widget *find(const char *name) const
    {
        return form->findChild<Widget *>(QString::fromLatin1(name));
    }

    QTemporaryDir folder;
    ScriptedDialogs dialogs;
    RecordingErrorReport errorReport;
    RecordingLauncher launcher;
    FixedBrowser browser;
    FixedClock clock;
    int endProgramCalls = 0;
    std::unique_ptr<TForm1> form;
    TForm2 *form2 = nullptr;
    TForm3 *form3 = nullptr;

private:
    QString m_previousFolder;
};
