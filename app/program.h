// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#pragma once

#include "app/error_report_box.h"
#include "ui/clock.h"
#include "ui/default_browser.h"
#include "ui/dialogs.h"
#include "ui/process_launcher.h"
#include "ui/unit1.h"
#include "ui/unit2.h"
#include "ui/unit3.h"
#include "ui/unit4.h"

#include <memory>

// The running program: what its windows use from outside, and its windows,
// created in the order Form1, Form2, Form3, then the overview Form4. Needs a
// QApplication.
class Program {
public:
    Program();

    TForm1 &mainWindow() { return *Form1; }

private:
    MessageBoxDialogs m_dialogs;
    ErrorReportBox m_errorReport;
    SystemProcessLauncher m_launcher;
    const SystemDefaultBrowser m_browser;
    const SystemClock m_clock;
    std::unique_ptr<TForm1> Form1;
    std::unique_ptr<TForm2> Form2; // child window of Form1
    std::unique_ptr<TForm3> Form3; // child window of Form1
    std::unique_ptr<TForm4> Form4; // child window of Form1: the overview
};
