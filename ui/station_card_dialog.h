// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#pragma once

#include "logbook/station_card.h"

#include <QDialog>

#include <array>

class QComboBox;
class QLineEdit;

// The station card to fill in: each of its parts in a field of its own, its
// clock to choose, all by keyboard. Accepted, `card()` is what was typed.
class StationCardDialog : public QDialog {
    Q_OBJECT

public:
    explicit StationCardDialog(const logbook::StationCard &card, QWidget *parent = nullptr);

    logbook::StationCard card() const;

private:
    logbook::StationCard m_card; // what the fields do not show stays as it was
    std::array<QLineEdit *, 8> m_fields{};
    QComboBox *m_clock = nullptr;
};
