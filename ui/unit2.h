// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#pragma once

#include <QWidget>

class QLabel;

// The help window: how to start a new year of logs.
class TForm2 : public QWidget {
    Q_OBJECT

public:
    explicit TForm2(QWidget *parent = nullptr);

private:
    QLabel *Label1 = nullptr; // the help text
};
