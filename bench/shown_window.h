// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#pragma once

#include "support/fakes/fakes.h"
#include "ui/unit1.h"

#include <QEventLoop>
#include <QObject>
#include <QString>
#include <QTimer>

#include <memory>

class QTableView;
class TForm4;

// Runs the event loop until a widget has been painted once more.
class PaintWaiter : public QObject {
public:
    explicit PaintWaiter(QWidget *widget);

    // False when no paint came before the deadline.
    bool wait();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_widget;
    QEventLoop m_loop;
    QTimer m_deadline;
    bool m_painted = false;
};

// A main window as the program builds it, with its side windows and the
// overview, and fakes for everything outside; shown and painted.
struct ShownWindow {
    ScriptedDialogs dialogs;
    RecordingErrorReport errorReport;
    RecordingLauncher launcher;
    FixedBrowser browser;
    FixedClock clock;
    TForm1 form;
    TForm4 *overview = nullptr;
    std::unique_ptr<PaintWaiter> listPainted;

    ShownWindow();

    QTableView *list();
    void click(const QString &control);
};
