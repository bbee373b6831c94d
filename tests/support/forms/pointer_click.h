// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#pragma once

#include <QByteArray>
#include <QPoint>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <cstdio>

namespace testsupport {

// A left click as a user makes it: at `at` in the control, sent to the
// control's window at that place, so that it lands on whatever is topmost
// there. Sending the events to the control itself would skip that and click a
// control that another one covers. False, with nothing sent, when the control
// is not shown or another control lies over that point.
[[nodiscard]] inline bool clickThroughWindow(QWidget *control, QPoint at)
{
    if (!control || !control->isVisible())
        return false;
    QWidget *window = control->window();
    QWindow *handle = window->windowHandle();
    if (!handle)
        return false;
    const QPoint inWindow = control->mapTo(window, at);
    QWidget *topmost = window->childAt(inWindow);
    if (topmost != control && !control->isAncestorOf(topmost)) {
        std::fprintf(stderr, "the click on %s lands on %s\n", qPrintable(control->objectName()),
                     topmost ? qPrintable(topmost->objectName()) : "the bare window");
        return false;
    }
    QTest::mouseClick(handle, Qt::LeftButton, {}, inWindow);
    return true;
}

// The same click at the control's centre.
[[nodiscard]] inline bool clickThroughWindow(QWidget *control)
{
    return control && clickThroughWindow(control, control->rect().center());
}

} // namespace testsupport
