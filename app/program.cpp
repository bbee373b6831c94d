// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#include "app/program.h"

#include "ui/build_settings.h"
#include "ui/program_look.h"

#include <QApplication>

#include <cstdlib>

// Builds Form1 from the member services, then the other windows on top of it, and hands them back
// through setters. Killing from the error report skips destructors and exit handlers.
Program::Program() : m_errorReport(m_dialogs, [] { std::_Exit(0); })
{
    QCoreApplication::setApplicationVersion(QString::fromLatin1(oblakan::version));
    // Before any window exists, so that every window is made with it.
    applyProgramLook();
    Form1 = std::make_unique<TForm1>(Form1Services{m_dialogs, m_errorReport, m_launcher, m_browser, m_clock,
                                                   ClockFormat::fromUserSettings(), [] { QCoreApplication::quit(); },
                                                   QString::fromUtf8(oblakan::facebookUrl)});
    // Members are destroyed in reverse order, so these children go before Form1, which would
    // otherwise delete them a second time.
    Form2 = std::make_unique<TForm2>(Form1.get());
    Form3 = std::make_unique<TForm3>(Form1.get());
    Form1->setSideWindows(Form2.get(), Form3.get());
    Form4 = std::make_unique<TForm4>(m_dialogs, m_errorReport, *Form1, Form1.get());
    Form1->setOverviewWindow(Form4.get());
}
