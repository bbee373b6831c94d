// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#include "ui/unit4.h"

#include "logbook/export_file.h"
#include "logbook/kept_states.h"
#include "logbook/logbook_error.h"
#include "logbook/month_log.h"
#include "logbook/spreadsheet_export.h"
#include "logbook/station_card.h"
#include "ui/day_table_model.h"
#include "ui/dialogs.h"
#include "ui/error_report.h"
#include "ui/kept_states_page.h"
#include "ui/month_chart.h"
#include "ui/month_editor.h"
#include "ui/month_report.h"
#include "ui/record_list_model.h"
#include "ui/station_card_dialog.h"
#include "ui/year_table_model.h"
#include "ui/year_workbook.h"

#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

const QString unreadableTabText = u"&Nečitelné údaje roku (%1)"_s;
const QString outOfRangeTabText = u"Mimo &rozsah (%1)"_s;

// A listed line as the overview shows it: "Leden: teplota „?“ není číslo:
// 15.1. …", the line's own bytes after it, valid UTF-8 or not.
std::string listedLineText(const logbook::ListedLine &line)
{
    std::string shown = QString(YearTableModel::rowHeading(line.month - 1) + u": "_s).toStdString();
    shown += line.reason;
    shown += ": ";
    shown += line.line;
    return shown;
}

// Reads the twelve saved months in small turns, adds them up and shows the year, one month by days
// and in a chart, and the lines that could not be read. refresh() resets the state and queues
// readOn(), which runs readTurn() and queues itself again until m_readMonth passes 12;
// showFigures() then fills the controls and enables the exports. The CSV export takes the raw
// lines kept in m_months, while the PDF takes m_tally and m_figures. The controls are made once,
// at the first show or refresh, and a null m_table means they are not there yet.
const QString savedMonthsNote = u"Údaje jsou z uložených měsíců: přidané, ale neuložené řádky v nich nejsou. Počty "
                                "dnů jsou z odečtů zapsaných v deníku, ne z maximálního a minimálního teploměru."_s;

} // namespace

TForm4::TForm4(Dialogs &dialogs, ErrorReport &errorReport, MonthEditor &editor, QWidget *parent)
    : QWidget(parent, Qt::Tool), m_dialogs(dialogs), m_errorReport(errorReport), m_editor(editor)
{
    setObjectName(u"Form4"_s);
    setWindowTitle(u"Přehled"_s);
}

TForm4::~TForm4() = default;

void TForm4::setVisible(bool visible)
{
    // The controls come before the window shows: children added to a visible parent stay hidden
    // until shown themselves, and layOut() also sets the window's first size.
    if (visible && !m_table)
        createControls();
    QWidget::setVisible(visible);
}

void TForm4::createControls()
{
    createYearTable();
    createMonthPages();
    createUnreadableList();
    createKeptStatesPage();
    createButtons();
    layOut();
    connect(m_month, &QComboBox::currentIndexChanged, this, [this](int index) {
        m_chartMonth = index + 1;
        // While reading, the month is shown once the figures are.
        if (!m_reading)
            guard([this] { showMonth(m_chartMonth); });
    });
    connect(m_saveWorkbook, &QPushButton::clicked, this, [this] { guard([this] { saveWorkbook(); }); });
    connect(m_saveTable, &QPushButton::clicked, this, [this] { guard([this] { saveTable(); }); });
    connect(m_savePdf, &QPushButton::clicked, this, [this] { guard([this] { savePdf(); }); });
    connect(m_station, &QPushButton::clicked, this, [this] { guard([this] { editStationCard(); }); });
}

void TForm4::createYearTable()
{
    m_note = new QLabel(this);
    m_note->setObjectName(u"Note"_s);
    m_note->setWordWrap(true);
    m_note->setText(savedMonthsNote);

    m_figures = new YearTableModel(this);
    m_table = new QTableView(this);
    m_table->setObjectName(u"YearTable"_s);
    m_table->setModel(m_figures);
    m_table->setAccessibleName(u"Přehled roku po měsících"_s);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectItems);
    m_table->setTabKeyNavigation(false);
    m_table->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Narrowed, it scrolls, and makes room for its scroll bar.
    m_table->installEventFilter(this);
}

void TForm4::createMonthPages()
{
    m_monthLabel = new QLabel(u"&Měsíc:"_s, this);
    m_month = new QComboBox(this);
    m_month->setObjectName(u"Month"_s);
    // Rows 0 to 11 are the months; row 12 of the same headings is the year, which has no days to
    // show.
    for (int row = 0; row < 12; ++row)
        m_month->addItem(YearTableModel::rowHeading(row));
    // The buddy makes the label's Alt shortcut move the focus to the combo box.
    m_monthLabel->setBuddy(m_month);
    m_month->setAccessibleName(u"Měsíc dnů a grafu"_s);

    // The chosen month day by day with its figures under the days, and its chart.
    m_days = new DayTableModel(this);
    m_dayTable = new QTableView(this);
    m_dayTable->setObjectName(u"DayTable"_s);
    m_dayTable->setModel(m_days);
    m_dayTable->setAccessibleName(u"Měsíc po dnech"_s);
    m_dayTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_dayTable->setTabKeyNavigation(false);
    m_dayTable->setWordWrap(false);
    m_dayTable->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    m_dayTable->horizontalHeader()->setStretchLastSection(true);
    // A day a line of text high.
    m_dayTable->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_dayTable->verticalHeader()->setDefaultSectionSize(m_dayTable->fontMetrics().height() + 4);
    m_monthFigures = new QLabel(this);
    m_monthFigures->setObjectName(u"MonthFigures"_s);
    m_monthFigures->setWordWrap(true);
    m_monthFigures->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto *daysPage = new QWidget(this);
    auto *daysLayout = new QVBoxLayout(daysPage);
    daysLayout->setContentsMargins(0, 0, 0, 0);
    // The stretch of 1 gives spare height to the table; the figures below take only what their
    // text needs.
    daysLayout->addWidget(m_dayTable, 1);
    daysLayout->addWidget(m_monthFigures);

    m_chart = new MonthChart(this);
    m_chart->setObjectName(u"Chart"_s);
    m_pages = new QTabWidget(this);
    m_pages->setObjectName(u"Pages"_s);
    m_pages->addTab(daysPage, u"&Dny měsíce"_s);
    m_pages->addTab(m_chart, u"&Graf měsíce"_s);
}

QListView *TForm4::createLineList(RecordListModel *model, const QString &objectName, const QString &accessibleName)
{
    auto *view = new QListView(this);
    view->setObjectName(objectName);
    view->setModel(model);
    // Thousands of lines laid out a hundred at a turn of the event loop; each
    // row measures only the start of a long line, and scrolls along it.
    view->setLayoutMode(QListView::Batched);
    view->setTextElideMode(Qt::ElideNone);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setAccessibleName(accessibleName);
    return view;
}

void TForm4::createUnreadableList()
{
    m_unreadableLines = new RecordListModel(this);
    m_unreadable = createLineList(m_unreadableLines, u"Unreadable"_s, u"Nečitelné údaje roku, nejsou v údajích"_s);
    m_pages->addTab(m_unreadable, unreadableTabText.arg(0));
    // Readings no station measures, which the figures keep but the charts' scales do not.
    m_outOfRangeLines = new RecordListModel(this);
    m_outOfRange =
        createLineList(m_outOfRangeLines, u"OutOfRange"_s, u"Odečty roku mimo rozsah, který stanice v Česku naměří"_s);
    m_pages->addTab(m_outOfRange, outOfRangeTabText.arg(0));
}

void TForm4::createKeptStatesPage()
{
    m_keptStates = new KeptStatesPage(m_dialogs, m_errorReport, m_editor, this);
    m_pages->addTab(m_keptStates, u"&Předchozí stavy měsíce"_s);
    // The month's files changed: everything the window shows is read again.
    connect(m_keptStates, &KeptStatesPage::takenBack, this, [this](int month) { refresh(month); });
    // Chosen by its key, the page is for the keyboard at once.
    connect(m_pages, &QTabWidget::currentChanged, this, [this] {
        if (m_pages->currentWidget() == m_keptStates && !m_pages->tabBar()->hasFocus())
            m_keptStates->setFocus();
    });
}

void TForm4::createButtons()
{
    // The workbook first: it is what Excel opens with every cell as typed.
    m_saveWorkbook = new QPushButton(u"Uložit &sešit (Excel)…"_s, this);
    m_saveWorkbook->setObjectName(u"SaveWorkbook"_s);
    m_saveTable = new QPushButton(u"Uložit &záznamy (CSV)…"_s, this);
    m_saveTable->setObjectName(u"SaveTable"_s);
    m_savePdf = new QPushButton(u"Uložit &výkaz (PDF)…"_s, this);
    m_savePdf->setObjectName(u"SavePdf"_s);
    m_station = new QPushButton(u"St&anice…"_s, this);
    m_station->setObjectName(u"Station"_s);
    for (QPushButton *button : {m_saveWorkbook, m_saveTable, m_savePdf, m_station})
        button->setAutoDefault(true);
    // Where the last export went, said in the window rather than a dialog.
    m_saved = new QLabel(this);
    m_saved->setObjectName(u"Saved"_s);
    m_saved->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // A long path never makes the window wider than the screen.
    m_saved->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
}

void TForm4::layOut()
{
    auto *monthRow = new QHBoxLayout;
    monthRow->addWidget(m_monthLabel);
    monthRow->addWidget(m_month);
    monthRow->addStretch(1);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_saved, 1);
    buttons->addWidget(m_station);
    buttons->addWidget(m_saveWorkbook);
    buttons->addWidget(m_saveTable);
    buttons->addWidget(m_savePdf);
    // Everything but the buttons in one scrolled area: on a small screen the
    // window is smaller than its contents, never larger than the screen, and
    // its buttons stay in view.
    auto *contents = new QWidget;
    auto *scrolled = new QScrollArea(this);
    scrolled->setObjectName(u"Contents"_s);
    scrolled->setFrameShape(QFrame::NoFrame);
    scrolled->setWidgetResizable(true);
    auto *window = new QVBoxLayout(this);
    window->setContentsMargins(0, 0, 0, 0);
    window->addWidget(scrolled, 1);
    auto *layout = new QVBoxLayout(contents);
    layout->addWidget(m_note);
    layout->addWidget(m_table);
    layout->addLayout(monthRow);
    layout->addWidget(m_pages, 1);
    buttons->setContentsMargins(layout->contentsMargins().left(), 0, layout->contentsMargins().right(),
                                layout->contentsMargins().bottom());
    window->addLayout(buttons);
    m_tableMargins = layout->contentsMargins().left() + layout->contentsMargins().right();
    m_preferredSize = QSize(std::max(900, tableWidth()), 720);
    scrolled->setWidget(contents);
    resize(m_preferredSize);
}

int TForm4::tableWidth() const
{
    // Wide enough for every column where the system's font makes them wider.
    m_table->resizeColumnsToContents();
    return m_table->verticalHeader()->sizeHint().width() + m_table->horizontalHeader()->length()
        + 2 * m_table->frameWidth() + m_table->verticalScrollBar()->sizeHint().width() + m_tableMargins;
}

QSize TForm4::sizeHint() const { return m_preferredSize.isValid() ? m_preferredSize : QWidget::sizeHint(); }

void TForm4::guard(const std::function<void()> &handler) { runReported(m_errorReport, handler); }

void TForm4::refresh(int month)
{
    if (!m_table)
        createControls();
    m_chartMonth = month;
    // Where the last export went is said only while it holds the figures shown.
    if (!m_workbook)
        m_saved->clear();
    m_readMonth = 1;
    m_nextLine.reset();
    // The station card is read with the months, and only here.
    try {
        m_card = logbook::loadStationCard();
        m_cardUnread = false;
    } catch (const logbook::LogbookError &) {
        m_card = {};
        m_cardUnread = true;
    }
    m_tally = logbook::YearTally(m_card.rules());
    if (m_months.use_count() > 1)
        m_months = std::make_shared<logbook::YearLines>();
    // A refresh while reading starts the reading over.
    if (!m_reading) {
        m_reading = true;
        QTimer::singleShot(0, this, &TForm4::readOn);
    }
    enableButtons();
}

void TForm4::enableButtons()
{
    // One export at a time, each told in the window's one line when it is done.
    const bool enabled = !m_reading && !m_workbook;
    for (QPushButton *button : {m_saveWorkbook, m_saveTable, m_savePdf, m_station})
        button->setEnabled(enabled);
    m_keptStates->setReading(m_reading);
}

void TForm4::readOn()
{
    // Exceptions must not pass through Qt's event loop, so they end here. skipMonth() also moves
    // m_readMonth on, otherwise the same month would fail again at each turn without end.
    try {
        readTurn();
    } catch (const std::exception &failure) {
        // Memory run out on a huge month, say: the other months are read on.
        skipMonth();
        m_errorReport.report(QString::fromUtf8(failure.what()));
    }
    if (m_readMonth <= 12) {
        // Queued rather than looped, so that painting and input are handled between two turns.
        QTimer::singleShot(0, this, &TForm4::readOn);
        return;
    }
    // Cleared before the figures are shown: should showing them fail, the next refresh() can still
    // start a new reading.
    m_reading = false;
    guard([this] { showFigures(); });
}

void TForm4::readTurn()
{
    logbook::LineList &lines = (*m_months)[static_cast<std::size_t>(m_readMonth - 1)];
    if (!m_nextLine) {
        try {
            lines = logbook::loadMonth(m_readMonth);
        } catch (const logbook::LogbookError &) {
            // Named among the months the figures lack.
            skipMonth();
            return;
        }
        m_nextLine = 0;
    } else {
        const std::size_t end = std::min(*m_nextLine + linesPerTurn, lines.size());
        m_tally.addLines(m_readMonth, lines, *m_nextLine, end);
        m_nextLine = end;
    }
    if (*m_nextLine == lines.size()) {
        m_nextLine.reset();
        ++m_readMonth;
    }
}

void TForm4::skipMonth()
{
    (*m_months)[static_cast<std::size_t>(m_readMonth - 1)] = {};
    m_tally.setUnread(m_readMonth);
    m_nextLine.reset();
    ++m_readMonth;
}

void TForm4::showFigures()
{
    logbook::YearFigures figures = m_tally.figures();
    logbook::LineList unreadable;
    QStringList unreadMonths;
    for (int month : figures.unreadMonths) {
        const QString caption = YearTableModel::rowHeading(month - 1);
        unreadable.append(QString(caption + u": soubor měsíce se nepodařilo přečíst"_s).toStdString());
        unreadMonths.append(caption);
    }
    for (const logbook::ListedLine &line : figures.unreadable)
        unreadable.append(listedLineText(line));
    const std::size_t unreadableCount = unreadable.size();
    m_unreadableLines->replaceLines(std::move(unreadable));
    m_pages->setTabText(m_pages->indexOf(m_unreadable), unreadableTabText.arg(static_cast<qsizetype>(unreadableCount)));
    logbook::LineList outOfRange;
    for (const logbook::ListedLine &line : figures.outOfRange)
        outOfRange.append(listedLineText(line));
    const std::size_t outOfRangeCount = outOfRange.size();
    m_outOfRangeLines->replaceLines(std::move(outOfRange));
    m_pages->setTabText(m_pages->indexOf(m_outOfRange), outOfRangeTabText.arg(static_cast<qsizetype>(outOfRangeCount)));
    // The note, which the report prints too, names the months the figures lack.
    QString note = savedMonthsNote;
    if (!unreadMonths.isEmpty())
        note += u" Nepřečtené měsíce (jejich soubor se nepodařilo přečíst, v údajích roku chybí): %1."_s.arg(
            unreadMonths.join(u", "_s));
    if (m_cardUnread)
        note += u" Soubor karty stanice se nepodařilo přečíst: údaje se neřídí jejím rokem ani hodinami."_s;
    m_note->setText(note);
    // The table's figures take the year's own copy; its lines are in the list.
    m_figures->setFigures(std::move(figures));
    showWholeTable();
    const QSignalBlocker quiet(m_month);
    m_month->setCurrentIndex(m_chartMonth - 1);
    showMonth(m_chartMonth);
    enableButtons();
}

void TForm4::showWholeTable()
{
    // Every row in view, the year's last, and no more: the chart takes the
    // rest. The window is made as wide as the columns; narrowed, the table
    // scrolls.
    m_table->resizeRowsToContents();
    fitTableHeight();
    // Figures wider than the headings widen a window the user left as it
    // opened, as far as its screen has room.
    const int wanted = tableWidth();
    if (wanted > m_preferredSize.width()) {
        const bool asOpened = width() == m_preferredSize.width();
        m_preferredSize.setWidth(wanted);
        if (asOpened) {
            const QRect room = screen()->availableGeometry();
            const int frame = frameGeometry().width() - width();
            resize(std::min(wanted, room.width() - frame), height());
            if (frameGeometry().right() > room.right())
                move(std::max(room.left(), room.right() - frameGeometry().width() + 1), y());
        }
    }
}

void TForm4::fitTableHeight()
{
    // A table narrower than its columns has its scroll bar under its last row.
    const int columns = m_table->verticalHeader()->sizeHint().width() + m_table->horizontalHeader()->length();
    const bool scrolls = columns > m_table->width() - 2 * m_table->frameWidth();
    m_table->setFixedHeight(m_table->horizontalHeader()->sizeHint().height() + m_table->verticalHeader()->length()
                            + 2 * m_table->frameWidth()
                            + (scrolls ? m_table->horizontalScrollBar()->sizeHint().height() : 0));
}

bool TForm4::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_table && event->type() == QEvent::Resize)
        fitTableHeight();
    return QWidget::eventFilter(watched, event);
}

void TForm4::showMonth(int month)
{
    const QString caption = YearTableModel::rowHeading(month - 1);
    m_keptStates->showMonth(month, m_months, m_figures->figures().isUnread(month));
    m_pages->setTabText(m_pages->indexOf(m_keptStates),
                        u"&Předchozí stavy měsíce (%1)"_s.arg(m_keptStates->stateCount()));
    m_chart->setAccessibleDescription(u"Teploty a srážky měsíce %1 po dnech"_s.arg(caption));
    if (m_figures->figures().isUnread(month)) {
        // Its days are not known, not empty.
        const QString unknown = u"Soubor měsíce %1 se nepodařilo přečíst: jeho dny nejsou známy."_s.arg(caption);
        m_chart->setUnknown(unknown);
        m_days->setDays({});
        m_monthFigures->setText(unknown);
        return;
    }
    m_chart->setSeries(m_tally.series(month), caption);
    m_days->setDays(m_tally.monthDays(month));
    m_dayTable->resizeColumnsToContents();
    m_monthFigures->setText(monthFiguresText(m_days->days()));
}

void TForm4::saveWorkbook()
{
    const QString path = chooseExportPath(u"Uložit sešit"_s, u"oblakan-sešit.xlsx"_s, u"Sešit Excelu (*.xlsx)"_s);
    if (path.isEmpty())
        return;
    WorkbookContents contents;
    contents.months = m_months;
    contents.figures = m_figures->figures();
    contents.days = m_tally.yearDays();
    contents.note = m_note->text();
    try {
        m_workbook = std::make_unique<YearWorkbook>(std::move(contents), QDir::tempPath());
    } catch (const std::exception &failure) {
        tellExportFailed(failure);
        return;
    }
    m_workbookPath = path;
    enableButtons();
    m_saved->setText(u"Ukládám sešit…"_s);
    QTimer::singleShot(0, this, &TForm4::writeWorkbook);
}

void TForm4::writeWorkbook()
{
    std::string bytes;
    try {
        if (m_workbook->writeLines(workbookLinesPerTurn)) {
            m_saved->setText(u"Ukládám sešit… %1 %"_s.arg(m_workbook->percentWritten()));
            QTimer::singleShot(0, this, &TForm4::writeWorkbook);
            return;
        }
        // Closing the workbook packs it in one piece, which in a year of
        // many lines takes a while: the window says so first.
        m_saved->setText(u"Ukládám sešit… 100 %"_s);
        m_saved->repaint();
        bytes = m_workbook->finish();
    } catch (const std::exception &failure) {
        // A full disk or memory run out, say: the window goes on without the workbook.
        m_workbook.reset();
        enableButtons();
        tellExportFailed(failure);
        return;
    }
    m_workbook.reset();
    enableButtons();
    writeExport(m_workbookPath, bytes);
}

void TForm4::saveTable()
{
    const QString path = chooseExportPath(u"Uložit záznamy"_s, u"oblakan-záznamy.csv"_s, u"Tabulka CSV (*.csv)"_s);
    if (!path.isEmpty())
        writeExport(path, logbook::spreadsheetBytes(*m_months, m_figures->figures().unreadMonths));
}

void TForm4::savePdf()
{
    const QString path = chooseExportPath(u"Uložit výkaz"_s, u"oblakan-výkaz.pdf"_s, u"Dokument PDF (*.pdf)"_s);
    if (path.isEmpty())
        return;
    const QByteArray report = pdfReport();
    writeExport(path, std::string_view(report.constData(), static_cast<std::size_t>(report.size())));
}

void TForm4::editStationCard()
{
    logbook::StationCard card;
    try {
        card = logbook::loadStationCard();
    } catch (const logbook::LogbookError &failure) {
        // A card that cannot be read is never saved over.
        m_dialogs.showMessage(this,
                              u"Kartu stanice se nepodařilo přečíst: "_s + QString::fromUtf8(failure.what()) + u"."_s);
        return;
    }
    auto *dialog = new StationCardDialog(card, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::accepted, this, [this, dialog] {
        guard([this, dialog] {
            try {
                logbook::saveStationCard(dialog->card(), m_editor.saveStamp());
            } catch (const logbook::LogbookError &failure) {
                m_dialogs.showMessage(
                    this, u"Kartu stanice se nepodařilo uložit: "_s + QString::fromUtf8(failure.what()) + u"."_s);
                return;
            }
            refresh(m_chartMonth);
        });
    });
    dialog->open();
}

QString TForm4::chooseExportPath(const QString &title, const QString &name, const QString &filter)
{
    const QString path = m_dialogs.chooseSaveFile(this, title, QDir::current().filePath(name), filter);
    if (path.isEmpty())
        return {};
    // The month files, their copies and the states kept of them are the
    // diary's own: no export replaces one, nor lands beside them.
    const QString keptStates =
        QString::fromUtf8(logbook::keptStatesFolder.data(), static_cast<qsizetype>(logbook::keptStatesFolder.size()));
    const std::pair<QString, QString> ownFolders[] = {
        {u"log"_s, u"Soubor se nepodařilo uložit: do složky log patří jen soubory měsíců."_s},
        {keptStates, u"Soubor se nepodařilo uložit: do složky %1 patří jen předchozí stavy měsíců."_s.arg(keptStates)},
    };
    const QString chosenFolder = QFileInfo(QFileInfo(path).absolutePath()).canonicalFilePath();
    for (const auto &[folder, refusal] : ownFolders) {
        const QString own = QFileInfo(folder).canonicalFilePath();
        if (!own.isEmpty() && (chosenFolder == own || chosenFolder.startsWith(own + u'/'))) {
            m_dialogs.showMessage(this, refusal);
            return {};
        }
    }
    m_saved->clear();
    return path;
}

void TForm4::tellExportFailed(const std::exception &failure)
{
    m_saved->clear();
    m_dialogs.showMessage(this, u"Soubor se nepodařilo uložit: "_s + QString::fromUtf8(failure.what()) + u"."_s);
}

void TForm4::writeExport(const QString &path, std::string_view bytes)
{
    try {
        logbook::saveExport(path.toStdString(), bytes);
    } catch (const logbook::LogbookError &failure) {
        tellExportFailed(failure);
        return;
    }
    m_saved->setText(u"Uloženo do %1"_s.arg(QDir::toNativeSeparators(path)));
}

QByteArray TForm4::pdfReport() const
{
    ReportContents contents;
    contents.year = m_figures;
    contents.days = m_tally.yearDays();
    for (int month = 1; month <= 12; ++month)
        contents.series[static_cast<std::size_t>(month - 1)] = &m_tally.series(month);
    contents.unreadMonths = m_figures->figures().unreadMonths;
    contents.note = m_note->text();
    // The program runs in the diary's folder.
    contents.diary = QDir::current().dirName();
    contents.station = m_card;
    contents.printed = QDate::currentDate();
    return reportPdf(contents);
}
