// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#pragma once

#include "logbook/line_list.h"

#include <QWidget>

#include <memory>

class Dialogs;
class ErrorReport;
class KeptStateListModel;
class MonthEditor;
class QLabel;
class QListView;
class QPushButton;
class QTableView;
class RecordListModel;

// The overview's page of the chosen month's kept states: each state a save
// replaced, newest first; for the one selected, the lines it has that the
// month lacks now and those the month has that it lacked, shown as the log
// screen shows lines; and the way to take it back, through the same save as
// "Uložit", so that the state it replaces is kept too.
class KeptStatesPage : public QWidget {
    Q_OBJECT

public:
    KeptStatesPage(Dialogs &dialogs, ErrorReport &errorReport, MonthEditor &editor, QWidget *parent = nullptr);
    ~KeptStatesPage() override;

    // Lists the states of month `month` (1 to 12), whose saved lines are
    // `months`' own, or not known where `unread`. A state selected before
    // stays selected while it is listed.
    void showMonth(int month, std::shared_ptr<const logbook::YearLines> months, bool unread);
    // How many states the month has.
    int stateCount() const;
    // While the overview reads the months again, what the page shows may be
    // of before: nothing is taken back meanwhile.
    void setReading(bool reading);

signals:
    // Month `month` was taken back to a state, or the save of it failed part
    // way: its files are not what the window shows.
    void takenBack(int month);

private:
    void createControls();
    void layOut();
    // Counts one state's lines at each turn of the event loop, so that no
    // state, however large, keeps the window waiting.
    void countOn();
    void showSelectedState();
    void takeBack();
    QString monthCaption() const;

    Dialogs &m_dialogs;
    ErrorReport &m_errorReport;
    MonthEditor &m_editor;
    int m_month = 0;
    std::shared_ptr<const logbook::YearLines> m_months;
    bool m_unread = false;
    bool m_reading = false;
    bool m_stateKnown = false; // the selected state's lines are shown
    bool m_counting = false;

    QLabel *m_heading = nullptr;
    KeptStateListModel *m_states = nullptr;
    QTableView *m_stateTable = nullptr;
    QLabel *m_onlyThenLabel = nullptr;
    RecordListModel *m_onlyThen = nullptr;
    QListView *m_onlyThenList = nullptr;
    QLabel *m_onlyNowLabel = nullptr;
    RecordListModel *m_onlyNow = nullptr;
    QListView *m_onlyNowList = nullptr;
    QLabel *m_stateNote = nullptr;
    QPushButton *m_takeBack = nullptr;
};
