// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

// Bottom strip: the clock, the help, calendar and overview windows, the
// licence bubble and the link to the Facebook page.
#include "ui/unit1.h"

#include "ui/browser_launch.h"
#include "ui/default_browser.h"
#include "ui/error_report.h"
#include "ui/process_launcher.h"
#include "ui/unit4.h"
#include "ui/window_placement.h"

#include <QLabel>
#include <QMouseEvent>
#include <QUrl>

#include <stdexcept>

void TForm1::Timer1Timer()
{
    Label17->setText(m_services.clockFormat.time(m_services.clock.now().time()));
    Label17->adjustSize();
    Label19->setText(m_services.clockFormat.date(m_services.clock.now().date()));
    Label19->adjustSize();
}

void TForm1::showSideWindow(QWidget *window, const std::function<void()> &place)
{
    // Placed each time it becomes visible; one that is open stays where the
    // user left it and only comes to the front. Shown first, so that its frame
    // is part of the placement.
    if (!window->isVisible()) {
        window->show();
        place();
    }
    window->raise();
    window->activateWindow();
}

// "Jak nastavit nový rok": the help window.
void TForm1::Button30Click()
{
    showSideWindow(m_form2, [this] { centreOnScreen(m_form2); });
}

// "Kalendář"
void TForm1::Label22Click()
{
    showSideWindow(m_form3, [this] { centreOnScreen(m_form3); });
}

// "Přehled": the figures of the saved months, on the month open on the entry
// or log screen.
void TForm1::Label23Click()
{
    if (!m_form4)
        return;
    m_form4->refresh(mesic ? mesic : (m_logMonth ? m_logMonth : 1));
    // Beside the main window, as large as the screen lets it be.
    showSideWindow(m_form4, [this] { placeBeside(m_form4, m_form4->sizeHint(), this); });
}

void TForm1::Image1MouseMove()
{
    Image2->show();
    Label15->show();
}

void TForm1::FormMouseMove()
{
    Image2->hide();
    Label15->hide();
}

void TForm1::mouseMoveEvent(QMouseEvent *event)
{
    // A move a child left unhandled is passed up to us as well; only the bare
    // surface of the window counts.
    if (!childAt(event->position().toPoint()))
        guard([this] { FormMouseMove(); });
    QWidget::mouseMoveEvent(event);
}

void TForm1::Image3Click()
{
    const QString scheme = QUrl(m_services.pageAddress).scheme();
    const BrowserLaunch launch = browserLaunch(m_services.browser.find(scheme.toStdString()), m_services.pageAddress);
    const int error = m_services.launcher.startDetachedWithArgumentText(launch.program, launch.argumentText);
    if (error != 0)
        throw std::runtime_error("Failed to execute " + launch.commandLine.toStdString() + " : "
                                 + std::to_string(error));
}
