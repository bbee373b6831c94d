// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

// Ends the event loop once `window` has been painted for the first time, so a
// start-up can be timed as a whole process.
class QuitOnFirstPaint : public QObject {
public:
    explicit QuitOnFirstPaint(QWidget &window) : m_window(window) { window.installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == &m_window && event->type() == QEvent::Paint)
            QCoreApplication::exit(0);
        return false;
    }

private:
    QWidget &m_window;
};
