// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#pragma once

#include "app/error_report_box.h"
#include "support/fakes/fakes.h"
#include "support/forms/pointer_click.h"
#include "ui/default_browser.h"
#include "ui/unit1.h"

#include <QLabel>
#include <QLocale>
#include <QTest>

namespace testsupport {

// The main window with the real browser lookup, process start and top-level
// error report, for the tests of the Like picture.
struct LinkWindow {
    explicit LinkWindow(const QString &address)
        : form(Form1Services{dialogs, report, launcher, browser, clock, ClockFormat::fromLocale(QLocale::c()), [] {},
                             address})
    {
        dialogs.answers = {true, true};
        form.show();
    }

    // False when the picture is not on screen to be clicked.
    [[nodiscard]] bool clickLike()
    {
        return QTest::qWaitForWindowExposed(&form)
            && clickThroughWindow(form.findChild<QLabel *>(QStringLiteral("Image3")));
    }

    ScriptedDialogs dialogs;
    int kills = 0;
    ErrorReportBox report{dialogs, [this] { ++kills; }};
    SystemProcessLauncher launcher;
    const SystemDefaultBrowser browser;
    FixedClock clock;
    TForm1 form;
};

} // namespace testsupport
