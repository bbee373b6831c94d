// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#include "ui/kept_states_page.h"

#include "logbook/kept_states.h"
#include "logbook/line_difference.h"
#include "logbook/logbook_error.h"
#include "logbook/month_table.h"
#include "ui/dialogs.h"
#include "ui/error_report.h"
#include "ui/kept_state_list_model.h"
#include "ui/month_editor.h"
#include "ui/record_list_model.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalBlocker>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// A list of lines as the log screen shows them, whose selected lines can be
// copied whole, by Ctrl+C or its menu.
QListView *lineList(QWidget *parent, RecordListModel *lines, const QString &name, const QString &accessibleName)
{
    auto *view = new QListView(parent);
    view->setObjectName(name);
    // The view does not own its model; both are children of the page.
    view->setModel(lines);
    view->setAccessibleName(accessibleName);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    view->setTextElideMode(Qt::ElideNone);
    // Lays the lines out in batches, so that a long list does not hold up the event loop.
    view->setLayoutMode(QListView::Batched);
    auto *copy = new QAction(u"&Kopírovat"_s, view);
    copy->setShortcut(QKeySequence::Copy);
    // The page has two such lists, each with its own Ctrl+C; bound to the widget, the shortcut
    // acts only in the list with the focus.
    copy->setShortcutContext(Qt::WidgetShortcut);
    view->addAction(copy);
    view->setContextMenuPolicy(Qt::ActionsContextMenu);
    QObject::connect(copy, &QAction::triggered, view, [view, lines] {
        QModelIndexList selected = view->selectionModel()->selectedRows();
        // Nothing selected yet: the line the keyboard is on.
        if (selected.isEmpty() && view->currentIndex().isValid())
            selected.append(view->currentIndex());
        // The selection comes in no promised order; sorted, the lines are copied from the top
        // down.
        std::sort(selected.begin(), selected.end());
        QString text;
        for (const QModelIndex &row : selected) {
            // The whole line, also where the list shows only its start.
            const std::string_view line = lines->lines()[static_cast<std::size_t>(row.row())];
            text += QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size())) + u'\n';
        }
        // With nothing to copy, the clipboard keeps what it held.
        if (!text.isEmpty())
            QGuiApplication::clipboard()->setText(text);
    });
    return view;
}

QLabel *wrappedLabel(QWidget *parent, const QString &name)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setWordWrap(true);
    return label;
}

QString linesCounted(std::size_t count) { return u"(řádků: %1)"_s.arg(static_cast<qulonglong>(count)); }

} // namespace

// createControls() has to run first: the layout places its widgets, and the table has a selection
// model to connect to only once its model is set. Both handlers run through runReported(), so that
// a standard exception ends in the error report instead of escaping into Qt's event loop.
KeptStatesPage::KeptStatesPage(Dialogs &dialogs, ErrorReport &errorReport, MonthEditor &editor, QWidget *parent)
    : QWidget(parent), m_dialogs(dialogs), m_errorReport(errorReport), m_editor(editor)
{
    setObjectName(u"KeptStates"_s);
    createControls();
    layOut();
    connect(m_stateTable->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this] { runReported(m_errorReport, [this] { showSelectedState(); }); });
    connect(m_takeBack, &QPushButton::clicked, this, [this] { runReported(m_errorReport, [this] { takeBack(); }); });
}

KeptStatesPage::~KeptStatesPage() = default;

void KeptStatesPage::createControls()
{
    m_heading = wrappedLabel(this, u"KeptStatesHeading"_s);

    m_states = new KeptStateListModel(this);
    m_stateTable = new QTableView(this);
    m_stateTable->setObjectName(u"StateTable"_s);
    m_stateTable->setModel(m_states);
    m_stateTable->setAccessibleName(u"Předchozí stavy měsíce, nejnovější nahoře"_s);
    m_stateTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_stateTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_stateTable->setSelectionMode(QAbstractItemView::SingleSelection);
    // Tab leaves the table for the next control instead of walking through its cells.
    m_stateTable->setTabKeyNavigation(false);
    m_stateTable->setWordWrap(false);
    m_stateTable->verticalHeader()->hide();
    // A state a line of text high, as the days are.
    m_stateTable->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_stateTable->verticalHeader()->setDefaultSectionSize(m_stateTable->fontMetrics().height() + 4);
    m_stateTable->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_stateTable->horizontalHeader()->setStretchLastSection(true);
    // The page shows the table first, as the tab is chosen.
    setFocusProxy(m_stateTable);

    m_onlyThen = new RecordListModel(this);
    m_onlyThenList = lineList(this, m_onlyThen, u"OnlyThen"_s, u"Řádky tohoto stavu, které měsíc nyní nemá"_s);
    m_onlyThenLabel = wrappedLabel(this, u"OnlyThenLabel"_s);
    // The '&' letter in the label's text, set in showSelectedState(), moves the focus to this
    // list.
    m_onlyThenLabel->setBuddy(m_onlyThenList);
    m_onlyNow = new RecordListModel(this);
    m_onlyNowList = lineList(this, m_onlyNow, u"OnlyNow"_s, u"Řádky, které měsíc má nyní a tento stav neměl"_s);
    m_onlyNowLabel = wrappedLabel(this, u"OnlyNowLabel"_s);
    m_onlyNowLabel->setBuddy(m_onlyNowList);
    m_stateNote = wrappedLabel(this, u"StateNote"_s);

    m_takeBack = new QPushButton(u"Vrátit &tento stav…"_s, this);
    m_takeBack->setObjectName(u"TakeBack"_s);
    m_takeBack->setAutoDefault(true);
    // Stays off until showSelectedState() has read a state.
    m_takeBack->setEnabled(false);
}

void KeptStatesPage::layOut()
{
    // The page takes the room the other pages leave; it asks for no more,
    // so that the window is as large as before it, but for a few lines each.
    for (QAbstractItemView *view :
         std::initializer_list<QAbstractItemView *>{m_stateTable, m_onlyThenList, m_onlyNowList}) {
        // Ignored drops the view's own height hint, so only the minimum below counts: with text 16
        // pixels high and a frame of 1, that is 4 * 16 + 2 * 1 = 66.
        view->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
        view->setMinimumHeight(4 * view->fontMetrics().height() + 2 * view->frameWidth());
    }
    auto *lists = new QHBoxLayout;
    for (const auto &[label, list] :
         {std::pair(m_onlyThenLabel, m_onlyThenList), std::pair(m_onlyNowLabel, m_onlyNowList)}) {
        auto *column = new QVBoxLayout;
        column->addWidget(label);
        column->addWidget(list, 1);
        lists->addLayout(column, 1);
    }
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_stateNote, 1);
    buttons->addWidget(m_takeBack, 0, Qt::AlignTop);
    auto *page = new QVBoxLayout(this);
    page->addWidget(m_heading);
    // Spare height is shared 2 to 3 between the table and the two lists; the heading and the
    // button row get none.
    page->addWidget(m_stateTable, 2);
    page->addLayout(lists, 3);
    page->addLayout(buttons);
}

QString KeptStatesPage::monthCaption() const { return QString::fromUtf8(logbook::month(m_month).caption); }

int KeptStatesPage::stateCount() const { return m_states->rowCount(); }

void KeptStatesPage::showMonth(int month, std::shared_ptr<const logbook::YearLines> months, bool unread)
{
    // Noted by path before setStates() resets the model, which drops the current row. A state of
    // another month is not carried over.
    std::string selected;
    const QModelIndex current = m_stateTable->currentIndex();
    if (month == m_month && current.isValid())
        selected = m_states->state(current.row()).path;
    m_month = month;
    // The page holds its own share of the year's lines, so they stay alive for later comparisons
    // when another row is chosen.
    m_months = std::move(months);
    m_unread = unread;
    m_states->setStates(logbook::keptStatesOf(month));
    const QString caption = monthCaption();
    m_heading->setText(
        stateCount()
            ? u"Stavy měsíce %1, jaké byly před uloženími, která je nahradila, nejnovější nahoře."_s.arg(caption)
            : u"Ve složce zálohy není žádný předchozí stav měsíce %1."_s.arg(caption));
    if (stateCount()) {
        // The lines are shown once below, for the month shown now.
        const QSignalBlocker quiet(m_stateTable->selectionModel());
        // Looked up by path, as a newer state shifts the rows: the one at row 2 may now be at row
        // 3. If it is no longer listed, or none was selected, the newest is chosen.
        m_stateTable->setCurrentIndex(m_states->index(m_states->rowOf(selected).value_or(0), 0));
    }
    // Called also when the month has no states, so that the lists, note and button of the month
    // shown before are cleared.
    showSelectedState();
    // One chain of timers is enough: if one is still running, it goes on with the new rows, as
    // setStates() put the counting back to the top.
    if (!m_counting) {
        m_counting = true;
        QTimer::singleShot(0, this, &KeptStatesPage::countOn);
    }
}

void KeptStatesPage::setReading(bool reading)
{
    m_reading = reading;
    // The same condition as at the end of showSelectedState(), so the button comes out right
    // whichever of the two runs last.
    m_takeBack->setEnabled(m_stateKnown && !m_reading);
}

void KeptStatesPage::countOn()
{
    // A timer of 0 ms lets waiting events run before the next state is counted. When none is left
    // the flag is cleared, so that the next showMonth() can start a new chain.
    if (m_states->countNext())
        QTimer::singleShot(0, this, &KeptStatesPage::countOn);
    else
        m_counting = false;
}

// Gathers the lines, the note and the known flag in locals first and writes them to the widgets at
// the end, so that a state that cannot be read, or no selection at all, also replaces what was
// shown before.
void KeptStatesPage::showSelectedState()
{
    const QModelIndex current = m_stateTable->currentIndex();
    logbook::LineList onlyThen;
    logbook::LineList onlyNow;
    QString note;
    bool known = false;
    if (current.isValid() && m_months) {
        try {
            // Read before `known` is set: if it throws, both lists stay empty and the button stays
            // off.
            const logbook::LineList state = logbook::loadKeptState(m_states->state(current.row()));
            // Months run from 1 and the array from 0: December, 12, is at index 11.
            const logbook::LineList &now = (*m_months)[static_cast<std::size_t>(m_month - 1)];
            known = true;
            // There is nothing to compare with, so all of the state's lines are listed. The state
            // itself is known, so it can still be taken back.
            if (m_unread) {
                onlyThen = state;
                note = u"Soubor měsíce se nepodařilo přečíst: co má nyní, není známo."_s;
            } else {
                onlyThen = logbook::linesLacking(state, now);
                onlyNow = logbook::linesLacking(now, state);
                if (onlyThen.empty() && onlyNow.empty())
                    note = u"Měsíc má nyní právě řádky tohoto stavu."_s;
            }
        } catch (const logbook::LogbookError &) {
            // Only a LogbookError becomes a note. Other exceptions leave the method before any
            // widget is changed, and go to the caller.
            note = u"Tento stav se nepodařilo přečíst (je to třeba složka, nebo soubor, ke kterému nemáte "
                   "přístup)."_s;
        }
    }
    // Decides the wording of both labels: "gone since" and "added since" are claimed only when
    // both sides were read.
    const bool compared = known && !m_unread;
    m_onlyThenLabel->setText(
        (compared ? u"&Ubyly od té doby, jsou jen v tomto stavu %1:"_s : u"Řádky tohoto stavu %1:"_s)
            .arg(linesCounted(onlyThen.size())));
    m_onlyNowLabel->setText(compared
                                ? u"Př&ibyly od té doby, tento stav je neměl %1:"_s.arg(linesCounted(onlyNow.size()))
                                : u"Př&ibyly od té doby: není známo"_s);
    // A screen reader hears the counts and the note too.
    m_onlyThenList->setAccessibleDescription(QString(m_onlyThenLabel->text()).remove(u'&'));
    // The '&' only marks the shortcut letter and does not belong in the spoken text.
    m_onlyNowList->setAccessibleDescription(QString(m_onlyNowLabel->text()).remove(u'&'));
    m_takeBack->setAccessibleDescription(note);
    // The lists are moved away only here, after the labels above have taken their sizes.
    m_onlyThen->replaceLines(std::move(onlyThen));
    m_onlyNow->replaceLines(std::move(onlyNow));
    m_stateNote->setText(note);
    m_stateKnown = known;
    m_takeBack->setEnabled(m_stateKnown && !m_reading);
}

// Refuses while the month has unsaved changes, then asks, reads the state and saves it through the
// editor. Whatever fails on the way is thrown out to runReported() in the button's handler.
void KeptStatesPage::takeBack()
{
    const QModelIndex current = m_stateTable->currentIndex();
    if (!current.isValid())
        return;
    // A copy, not a reference: the dialogs below run their own event loop, and a reference into
    // the model's rows would not survive a setStates() in the meantime.
    const logbook::KeptState state = m_states->state(current.row());
    const QString caption = monthCaption();
    if (m_editor.hasUnsavedChanges(m_month)) {
        m_dialogs.showMessage(this,
                              u"Měsíc %1 má v hlavním okně neuložené změny. Nejdřív je uložte tlačítkem "
                              "Uložit (i ten stav se uchová mezi předchozími), potom stav vraťte."_s.arg(caption));
        return;
    }
    // The question names the file only when it is not the primary one, as in " souboru
    // leden.oblak".
    const QString ofFile = state.file == logbook::FileKind::Primary
        ? QString()
        : u" souboru %1"_s.arg(KeptStateListModel::fileName(state));
    if (!m_dialogs.confirm(this,
                           u"Vrátit měsíc %1 do stavu%2 před uložením %3? Nynější stav měsíce se přitom "
                           "uloží mezi předchozí stavy."_s.arg(caption, ofFile, KeptStateListModel::replacedAt(state))))
        return;
    // Read from the file again, not taken from the lists, which may show only the differing lines.
    // If this throws, nothing has been saved and takenBack() is not emitted, as the guard is not
    // set up yet.
    const logbook::LineList lines = logbook::loadKeptState(state);
    // Copied so that the save and the signal after it name the same month, even if the page's
    // month changes during the save.
    const int month = m_month;
    // Also after a save that failed part way: the window shows what the files hold.
    const auto told = qScopeGuard([this, month] { emit takenBack(month); });
    // If the save throws, the guard emits takenBack() while the exception unwinds, so the window
    // is told before runReported() shows the error.
    m_editor.saveTakenBack(month, lines, m_unread);
}
