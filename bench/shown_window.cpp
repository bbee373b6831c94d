// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#include "bench/shown_window.h"

#include "ui/unit2.h"
#include "ui/unit3.h"
#include "ui/unit4.h"

#include <QLocale>
#include <QTableView>
#include <QTest>

#include <chrono>
#include <stdexcept>
#include <utility>

using namespace Qt::StringLiterals;

PaintWaiter::PaintWaiter(QWidget *widget) : m_widget(widget)
{
    // The filter sees each event before the widget does, so a paint is noted even when it comes
    // outside wait().
    widget->installEventFilter(this);
    m_deadline.setSingleShot(true);
    m_deadline.setInterval(std::chrono::seconds(30));
    connect(&m_deadline, &QTimer::timeout, &m_loop, &QEventLoop::quit);
}

bool PaintWaiter::wait()
{
    // A paint since the last wait already counts: the flag is set, and the loop isn't entered at
    // all.
    if (!m_painted) {
        m_deadline.start();
        m_loop.exec();
        m_deadline.stop();
    }
    // Clearing the flag makes the next wait need a new paint; after a timeout it is still false.
    return std::exchange(m_painted, false);
}

bool PaintWaiter::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_widget && event->type() == QEvent::Paint) {
        m_painted = true;
        // Quitting takes effect only once this event has been dispatched, so the widget has
        // handled its paint when wait() returns.
        m_loop.quit();
    }
    // False passes the event on; true would keep the widget from painting.
    return false;
}

ShownWindow::ShownWindow()
    : form({dialogs, errorReport, launcher, browser, clock, ClockFormat::fromLocale(QLocale::c()), [] {},
            u"https://www.facebook.com/oblakan"_s})
{
    auto *form2 = new TForm2(&form);
    auto *form3 = new TForm3(&form);
    form.setSideWindows(form2, form3);
    overview = new TForm4(dialogs, errorReport, form, &form);
    form.setOverviewWindow(overview);
    // Installed before show(), so the first paint can't be missed.
    PaintWaiter windowPainted(&form);
    form.show();
    if (!windowPainted.wait())
        throw std::runtime_error("the main window is never painted");
    // Watches the viewport, where the view paints its rows, and only from here on: earlier paints
    // don't count.
    listPainted = std::make_unique<PaintWaiter>(list()->viewport());
}

QTableView *ShownWindow::list() { return form.findChild<QTableView *>(u"ListBox1"_s); }

void ShownWindow::click(const QString &control)
{
    QTest::mouseClick(form.findChild<QWidget *>(control, Qt::FindDirectChildrenOnly), Qt::LeftButton);
}
