// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#include "ui/station_card_dialog.h"

#include "ui/reading_text.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The card's text parts as the dialog labels them, with their keys.
struct Field {
    QString label;
    // A pointer to the card's member, so that the constructor and card() can go through the same
    // table, one to fill the fields and the other to read them back.
    std::string logbook::StationCard::*part;
};
// The order here is the order of the rows and the index into m_fields, so both arrays must keep
// the same length. The year has to stay last: the constructor puts the example year into
// m_fields.back(). The letter after each & is the label's shortcut key and should differ from the
// others and from that of the clock's label.
const std::array<Field, 8> fields{{
    {u"&Název stanice:"_s, &logbook::StationCard::name},
    {u"Čís&lo stanice v síti:"_s, &logbook::StationCard::number},
    {u"&Místo:"_s, &logbook::StationCard::place},
    {u"Nadmořská &výška (m n. m.):"_s, &logbook::StationCard::altitude},
    {u"Zeměpisná ší&řka:"_s, &logbook::StationCard::latitude},
    {u"Zeměpisná &délka:"_s, &logbook::StationCard::longitude},
    {u"&Pozorovatel:"_s, &logbook::StationCard::observer},
    {u"&Rok deníku:"_s, &logbook::StationCard::year},
}};

QString fromStd(const std::string &text) { return fromUtf8(text); }

} // namespace

StationCardDialog::StationCardDialog(const logbook::StationCard &card, QWidget *parent) : QDialog(parent), m_card(card)
{
    setObjectName(u"StationCard"_s);
    setWindowTitle(u"Stanice"_s);
    auto *form = new QFormLayout;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        m_fields[i] = new QLineEdit(fromStd(card.*fields[i].part), this);
        auto *label = new QLabel(fields[i].label, this);
        // A label's shortcut key moves the focus to its buddy; without one the & in the caption
        // would lead nowhere.
        label->setBuddy(m_fields[i]);
        form->addRow(label, m_fields[i]);
    }
    m_fields.back()->setPlaceholderText(u"například 2026"_s);
    m_clock = new QComboBox(this);
    m_clock->setObjectName(u"Clock"_s);
    m_clock->addItem(u"letní čas v létě (termíny 8, 15 a 22 h)"_s);
    m_clock->addItem(u"zimní čas celý rok (termíny 7, 14 a 21 h)"_s);
    // The position in the list stands for the clock: 0 is summer time, 1 winter time all year.
    // card() reads it back by the same positions, so the two items can't be swapped or added to
    // without changing both places.
    m_clock->setCurrentIndex(card.clock == logbook::StationRules::Clock::WinterTimeAllYear ? 1 : 0);
    auto *clockLabel = new QLabel(u"&Hodiny stanice:"_s, this);
    clockLabel->setBuddy(m_clock);
    form->addRow(clockLabel, m_clock);

    auto *note = new QLabel(u"Karta se uloží do souboru stanice.txt ve složce deníku, vedle složky log. Podle roku a "
                            "hodin stanice se řídí termíny dnů; prázdná karta na údajích nic nemění."_s,
                            this);
    note->setWordWrap(true);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Save | QDialogButtonBox::Cancel, this);
    // Save only closes the dialog as accepted; nothing is written here, and the caller takes the
    // result from card().
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(note);
    layout->addWidget(buttons);
    setMinimumWidth(480);
}

logbook::StationCard StationCardDialog::card() const
{
    // Starts from the card the dialog was opened with, so that parts without a field are handed
    // back unchanged.
    logbook::StationCard card = m_card;
    // Surrounding spaces are dropped, so a field of spaces alone gives an empty part. The text
    // goes back as UTF-8, as fromStd read it, and is not checked: the altitude or the year may be
    // any text.
    for (std::size_t i = 0; i < fields.size(); ++i)
        card.*fields[i].part = m_fields[i]->text().trimmed().toStdString();
    card.clock = m_clock->currentIndex() == 1 ? logbook::StationRules::Clock::WinterTimeAllYear
                                              : logbook::StationRules::Clock::SummerTime;
    return card;
}
