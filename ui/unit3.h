// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#pragma once

#include <QWidget>

class QCalendarWidget;

// The calendar window.
class TForm3 : public QWidget {
    Q_OBJECT

public:
    explicit TForm3(QWidget *parent = nullptr);

    void setVisible(bool visible) override;

private:
    void createCalendar();

    QCalendarWidget *Calendar1 = nullptr; // month calendar filling the window
};
