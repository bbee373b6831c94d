// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#include "support/forms/form_fixture.h"

#include <QDir>
#include <QFile>
#include <QLocale>

// Sets up the main window and its two side windows in a temporary working folder, and gives tests
// the bytes of the files in log/. The folder is made current before the form is built, so relative
// paths resolve inside it from the start.
FormFixture::FormFixture(QString pageAddress) : m_previousFolder(QDir::currentPath())
{
    QDir(folder.path()).mkdir(QStringLiteral("log"));
    QDir::setCurrent(folder.path());
    form = std::make_unique<TForm1>(Form1Services{dialogs, errorReport, launcher, browser, clock,
                                                  ClockFormat::fromLocale(QLocale::c()), [this] { ++endProgramCalls; },
                                                  std::move(pageAddress)});
    form2 = new TForm2(form.get());
    form3 = new TForm3(form.get());
    form->setSideWindows(form2, form3);
}

FormFixture::~FormFixture()
{
    // The form goes while the temporary folder is still current. The folder itself is removed
    // after this body, when members are destroyed, and Windows would not remove a current folder.
    form.reset();
    QDir::setCurrent(m_previousFolder);
}

QString FormFixture::logPath(const QString &name) const { return folder.filePath(QStringLiteral("log/") + name); }

void FormFixture::writeLog(const QString &name, const QByteArray &bytes) const
{
    QFile file(logPath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write the test log %s", qPrintable(name));
}

QByteArray FormFixture::readLog(const QString &name) const
{
    QFile file(logPath(name));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}
