// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

// Entry screen: adding, deleting and saving record lines.
#include "ui/unit1.h"

#include "logbook/kept_states.h"
#include "logbook/logbook_error.h"
#include "logbook/month_log.h"
#include "logbook/reading_ranges.h"
#include "logbook/record_line.h"
#include "ui/dialogs.h"
#include "ui/record_list_model.h"
#include "ui/unit4.h"

#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QTableView>

#include <chrono>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

using namespace Qt::StringLiterals;

// "Přidat"
void TForm1::Button3Click()
{
    if (Edit2->text().isEmpty()) {
        // Only a message: ending the program here would lose every unsaved line.
        m_services.dialogs.showMessage(this, u"Nevyplněny všechny pole !"_s);
        return;
    }
    const std::array<QLineEdit *, 6> fields{Edit1, Edit2, Edit3, Edit4, Edit5, Edit6};
    std::array<QByteArray, 6> texts;
    logbook::RecordFields views;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        texts[i] = fields[i]->text().toUtf8();
        views[i] = std::string_view(texts[i].constData(), static_cast<std::size_t>(texts[i].size()));
    }
    if (!doubtsConfirmed(views[0], views[2], views[3]))
        return;
    m_records->appendLine(logbook::recordLine(views, mesic));
    for (QLineEdit *field : fields)
        field->clear();
    Label12->show();
    Edit1->setFocus();
}

bool TForm1::doubtsConfirmed(std::string_view day, std::string_view temperature, std::string_view precipitation)
{
    const std::vector<logbook::Doubt> doubts = logbook::doubtsAboutRecord(day, temperature, precipitation, mesic);
    if (doubts.empty())
        return true;
    QString question;
    for (const logbook::Doubt &doubt : doubts)
        question += QString::fromStdString(doubt.sentence) + u' ';
    question += u"Přesto přidat?"_s;
    if (m_services.dialogs.confirm(this, question))
        return true;
    // The first field in doubt, to correct at once.
    switch (doubts.front().field) {
    case logbook::Doubt::Field::Day:
        Edit1->setFocus();
        break;
    case logbook::Doubt::Field::Temperature:
        Edit3->setFocus();
        break;
    case logbook::Doubt::Field::Precipitation:
        Edit4->setFocus();
        break;
    }
    return false;
}

// "Smazat"
void TForm1::Button2Click()
{
    if (!m_services.dialogs.confirm(this, u"Opravdu smazat záznam?"_s))
        return;
    const QModelIndexList selected = ListBox1->selectionModel()->selectedIndexes();
    if (!selected.isEmpty())
        m_records->removeLine(selected.first().row());
    Label12->show();
}

// "Uložit"
void TForm1::Button1Click()
{
    // An open overview shows what the files hold now, also after a save that
    // failed part way.
    const auto refreshOverview = qScopeGuard([this] {
        if (m_form4 && m_form4->isVisible())
            m_form4->refresh(m_form4->chartMonth());
    });
    logbook::saveMonth(mesic, m_records->lines(), {saveStamp(), m_monthUnread});
    // Only a save that went through has replaced the files nobody read; until
    // then they may yet come back (a log folder on a stick plugged in again).
    m_monthUnread = false;
    Label12->hide();
}

std::string TForm1::saveStamp() const
{
    return logbook::keptStateStamp(
        std::chrono::system_clock::time_point(std::chrono::milliseconds(m_services.clock.now().toMSecsSinceEpoch())));
}

bool TForm1::hasUnsavedChanges(int month) const { return mesic == month && !Label12->isHidden(); }

void TForm1::saveTakenBack(int month, const logbook::LineList &lines, bool monthUnread)
{
    const bool open = mesic == month;
    std::exception_ptr failure;
    try {
        logbook::saveMonth(month, lines, {saveStamp(), monthUnread || (open && m_monthUnread)});
    } catch (const logbook::LogbookError &) {
        failure = std::current_exception();
    }
    // The month open for entry holds the lines taken back; where the save
    // failed, with the reminder that they are not all saved, for a save again
    // to put them in every file. The log screen shows what the files hold.
    if (open) {
        m_records->replaceLines(lines);
        m_monthUnread = m_monthUnread && failure;
        Label12->setVisible(failure != nullptr);
    } else if (!mesic && m_logMonth == month) {
        try {
            showMonthLog(month);
        } catch (const logbook::LogbookError &) {
            // Where the save failed, that is the failure to report.
            if (!failure)
                throw;
        }
    }
    if (failure)
        std::rethrow_exception(failure);
}
