// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#include "app/error_report_box.h"

#include "ui/dialogs.h"

#include <QApplication>

using namespace Qt::StringLiterals;

ErrorReportBox::ErrorReportBox(Dialogs &dialogs, std::function<void()> killProgram)
    : m_dialogs(dialogs), m_killProgram(std::move(killProgram))
{}

QString ErrorReportBox::reportText(const QString &message)
{
    const QString sentence = message.endsWith(u'.') ? message : message + u'.';
    return sentence + u"\n\nPress OK to ignore and risk data corruption.\nPress Cancel to kill the program."_s;
}

void ErrorReportBox::report(const QString &message)
{
    // A failure while the box is up: the program is in no state to go on.
    if (m_showing) {
        m_killProgram();
        return;
    }
    m_showing = true;
    const bool ignore = m_dialogs.showErrorReport(QApplication::activeWindow(), reportText(message));
    m_showing = false;
    if (!ignore)
        m_killProgram();
}
