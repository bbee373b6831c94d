// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#pragma once

#include "logbook/diary_figures.h"
#include "logbook/line_list.h"
#include "logbook/station_card.h"

#include <QWidget>

#include <array>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

class DayTableModel;
class Dialogs;
class ErrorReport;
class KeptStatesPage;
class MonthChart;
class MonthEditor;
class QComboBox;
class QLabel;
class QListView;
class QPushButton;
class QTabWidget;
class QTableView;
class RecordListModel;
class YearTableModel;
class YearWorkbook;

// The overview: the year's figures from the saved month files, a chart of one
// month, its kept states, and the exports for a spreadsheet and for print.
// The month files are only ever read here; a kept state is taken back
// through `editor`, which saves as "Uložit" does.
class TForm4 : public QWidget {
    Q_OBJECT

public:
    // Every failure of its handlers goes to `errorReport`, as the main window's do.
    TForm4(Dialogs &dialogs, ErrorReport &errorReport, MonthEditor &editor, QWidget *parent = nullptr);
    ~TForm4() override;

    // Reads the saved months again, a month's load or a part of its lines at
    // each turn of the event loop, so that no window waits longer than for
    // the load of one month, then shows the figures with month `month` (1 to
    // 12) in the chart.
    void refresh(int month);
    // Lines added up at one turn of the event loop: far less work than
    // loading a month of them, so that a month of many thousand lines
    // freezes no window.
    static constexpr std::size_t linesPerTurn = 4000;

    // Whether the months are being read; the exports wait until they are.
    bool reading() const { return m_reading; }
    // Whether a workbook is being written.
    bool writingWorkbook() const { return m_workbook != nullptr; }
    // Lines of the workbook written at one turn of the event loop: they take
    // about as long as loading a month of many lines.
    static constexpr std::size_t workbookLinesPerTurn = 2000;
    // The month the day table and the chart show.
    int chartMonth() const { return m_chartMonth; }

    void setVisible(bool visible) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    // Wide enough for the year table's columns; a smaller screen gets less,
    // and what does not fit scrolls.
    QSize sizeHint() const override;

private:
    // The report for print, as the PDF writer makes it.
    QByteArray pdfReport() const;
    // Most sessions never open the overview: its controls are made when it
    // is first needed, not at start.
    void createControls();
    void createYearTable();
    void createMonthPages();
    void createUnreadableList();
    QListView *createLineList(RecordListModel *model, const QString &objectName, const QString &accessibleName);
    void createKeptStatesPage();
    void createButtons();
    void layOut();
    // The width that shows every column of the year's table.
    int tableWidth() const;
    // Runs a handler; any failure reaches the error report, and the window goes on.
    void guard(const std::function<void()> &handler);
    void readOn();
    // One turn of the reading: a month loaded, or a part of its lines added up.
    void readTurn();
    // The month being read counts as one that could not be read; the next is read on.
    void skipMonth();
    void showFigures();
    void showWholeTable();
    // The year's table as high as its rows, and its scroll bar where it scrolls.
    void fitTableHeight();
    void showMonth(int month);
    void saveWorkbook();
    // One turn of writing the workbook.
    void writeWorkbook();
    void saveTable();
    void savePdf();
    // The station card to fill in; saved, the figures follow it.
    void editStationCard();
    // Asks where an export goes: empty when the user cancels or chose the
    // diary's own folder, which is told.
    QString chooseExportPath(const QString &title, const QString &name, const QString &filter);
    // Writes an export's bytes to `path`; a failure is told and the window goes on.
    void writeExport(const QString &path, std::string_view bytes);
    // Says that an export could not be saved, and why.
    void tellExportFailed(const std::exception &failure);
    void enableButtons();

    Dialogs &m_dialogs;
    ErrorReport &m_errorReport;
    MonthEditor &m_editor;
    // The year's lines, shared with a workbook being written: a refresh then
    // reads into a new year and leaves that one as the workbook started.
    std::shared_ptr<logbook::YearLines> m_months = std::make_shared<logbook::YearLines>();
    logbook::YearTally m_tally;
    bool m_reading = false;
    int m_readMonth = 1; // the month being read while reading
    // Of that month, the first line not yet added up; none until it is loaded.
    std::optional<std::size_t> m_nextLine;
    int m_chartMonth = 1; // the month the chart is to show

    QLabel *m_note = nullptr;
    YearTableModel *m_figures = nullptr;
    QTableView *m_table = nullptr;
    QLabel *m_monthLabel = nullptr;
    QComboBox *m_month = nullptr;
    // The month's days and its chart, the year's unreadable lines and readings out of range.
    QTabWidget *m_pages = nullptr;
    DayTableModel *m_days = nullptr;
    QTableView *m_dayTable = nullptr;
    QLabel *m_monthFigures = nullptr;
    MonthChart *m_chart = nullptr;
    KeptStatesPage *m_keptStates = nullptr;
    RecordListModel *m_unreadableLines = nullptr;
    QListView *m_unreadable = nullptr;
    RecordListModel *m_outOfRangeLines = nullptr;
    QListView *m_outOfRange = nullptr;
    QLabel *m_saved = nullptr;
    QPushButton *m_saveWorkbook = nullptr;
    QPushButton *m_saveTable = nullptr;
    QPushButton *m_savePdf = nullptr;
    QPushButton *m_station = nullptr;
    // The station's card as the figures shown were read with it, which they
    // and the report follow; whether its file could not be read.
    logbook::StationCard m_card;
    bool m_cardUnread = false;
    QSize m_preferredSize;
    int m_tableMargins = 0; // of the layout around the year's table
    // The workbook being written, and where it goes.
    std::unique_ptr<YearWorkbook> m_workbook;
    QString m_workbookPath;
};
