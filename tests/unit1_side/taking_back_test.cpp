// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

// A month taken back to a state a save replaced, from the overview's page of
// kept states, as a user does it: a line deleted and saved on the entry
// screen, the state before the delete found by keyboard, its lines seen and
// copied, and taken back through the same save as "Uložit", which keeps the
// state it replaces; refused while the main window holds the month unsaved.
// What lands on disk is checked byte for byte.
#include "support/forms/main_window_helpers.h"
#include "ui/kept_state_list_model.h"
#include "ui/program_look.h"
#include "ui/unit4.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

using namespace Qt::StringLiterals;
using uitest::control;

namespace {

const QByteArray lineA = "1.1.     7:00         -6°C       0mm       jasno       ";
const QByteArray lineB = "1.1.     14:00         -2°C       0mm       oblačno       ";
const QByteArray lineC = "2.1.     7:00         -4°C       1mm       sníh       ";

QByteArray fileOf(const QList<QByteArray> &lines)
{
    QByteArray bytes;
    for (const QByteArray &line : lines)
        bytes += line + "\r\n";
    return bytes;
}

// zálohy/ as its files and their bytes.
QMap<QString, QByteArray> keptStates()
{
    QMap<QString, QByteArray> files;
    QDirIterator entries(u"zálohy"_s, QDir::Files | QDir::Hidden);
    while (entries.hasNext()) {
        QFile file(entries.next());
        files.insert(file.fileName(), file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)"));
    }
    return files;
}

void writeKeptState(const QString &name, const QByteArray &bytes)
{
    QDir().mkpath(u"zálohy"_s);
    QFile file(u"zálohy/"_s + name);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
}

QStringList listRows(const QListView *list)
{
    QStringList rows;
    for (int row = 0; row < list->model()->rowCount(); ++row)
        rows.append(list->model()->index(row, 0).data().toString());
    return rows;
}

QStringList tableRow(const QTableView *table, int row)
{
    QStringList cells;
    for (int column = 0; column < table->model()->columnCount(); ++column)
        cells.append(table->model()->index(row, column).data().toString());
    return cells;
}

// The fixture's clock, 16 December 2026 9:05 UTC, as the page shows it.
void expectTheSaveAt(const QString &shown, const QString &after = {})
{
#ifdef _WIN32
    // Under Wine the zone is the host's: the hour is whatever it makes of 9 UTC.
    QVERIFY2(QRegularExpression(u"^16\\. 12\\. 2026 \\d{1,2}:05"_s + QRegularExpression::escape(after) + u"$"_s)
                 .match(shown)
                 .hasMatch(),
             qPrintable(shown));
#else
    // In Prague, which the test's zone is.
    QCOMPARE(shown, u"16. 12. 2026 10:05"_s + after);
#endif
}

} // namespace

class TakingBackTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { applyProgramLook(); }
    void init();
    void cleanup() { m_fixture.reset(); }

    void aDeletedLineIsTakenBackAndTheStateItReplacesIsKept();
    void aMonthWithUnsavedChangesIsNotTakenBack();
    void theLogScreenShowsTheMonthTakenBack();
    void aTakingBackThatFailsPartWayLeavesTheLinesToBeSaved();
    void nothingIsTakenBackWhileTheMonthsAreReadAgain();
#ifndef _WIN32
    void theHourRepeatedWhenSummerTimeEndsIsToldApart();
#endif

private:
    [[nodiscard]] bool openOverview();
    // The overview's page of kept states, chosen by its key.
    [[nodiscard]] bool showKeptStates();
    QPushButton *mainButton(const char *name) const
    {
        return control<QPushButton>(*m_fixture->form, QString::fromLatin1(name));
    }
    template<typename Widget>
    Widget *overviewChild(const char *name) const
    {
        return m_form4->findChild<Widget *>(QString::fromLatin1(name));
    }
    QMap<QString, QByteArray> januaryFiles() const
    {
        return {{u"leden.oblak"_s, m_fixture->readLog(u"leden.oblak"_s)},
                {u"leden.csv"_s, m_fixture->readLog(u"leden.csv"_s)},
                {u"leden.txt"_s, m_fixture->readLog(u"leden.txt"_s)}};
    }
    static QMap<QString, QByteArray> januaryHolding(const QByteArray &bytes)
    {
        return {{u"leden.oblak"_s, bytes}, {u"leden.csv"_s, bytes}, {u"leden.txt"_s, bytes}};
    }

    std::unique_ptr<FormFixture> m_fixture;
    TForm4 *m_form4 = nullptr;
};

void TakingBackTest::init()
{
    m_fixture = std::make_unique<FormFixture>();
    const QByteArray january = fileOf({lineA, lineB, lineC});
    for (const QString &name : {u"leden.oblak"_s, u"leden.csv"_s, u"leden.txt"_s})
        m_fixture->writeLog(name, january);
    for (int other = 2; other <= 12; ++other)
        m_fixture->writeLog(uitest::stem(other) + u".oblak"_s, QByteArray());
    m_form4 = new TForm4(m_fixture->dialogs, m_fixture->errorReport, *m_fixture->form, m_fixture->form.get());
    m_fixture->form->setOverviewWindow(m_form4);
    QVERIFY(uitest::showForm(*m_fixture));
}

bool TakingBackTest::openOverview()
{
    if (!uitest::click(control(*m_fixture->form, u"Label23"_s)))
        return false;
    return QTest::qWaitFor([this] { return !m_form4->reading(); }) && QTest::qWaitForWindowExposed(m_form4);
}

bool TakingBackTest::showKeptStates()
{
    m_form4->activateWindow();
    if (!QTest::qWaitForWindowActive(m_form4))
        return false;
    QTest::keyClick(m_form4, Qt::Key_P, Qt::AltModifier);
    auto *pages = overviewChild<QTabWidget>("Pages");
    return pages->currentWidget() == overviewChild<QWidget>("KeptStates");
}

void TakingBackTest::aDeletedLineIsTakenBackAndTheStateItReplacesIsKept()
{
    // January chosen, its second line deleted and the month saved.
    QVERIFY(uitest::click(mainButton("Button4")));
    auto *list = control<QTableView>(*m_fixture->form, u"ListBox1"_s);
    QVERIFY(uitest::clickRow(list, 1));
    m_fixture->dialogs.answers = {true};
    QVERIFY(uitest::click(mainButton("Button2")));
    QVERIFY(uitest::click(mainButton("Button1")));
    QCOMPARE(januaryFiles(), januaryHolding(fileOf({lineA, lineC})));

    // The state before the delete, found by keyboard, lacks nothing the month has.
    QVERIFY(openOverview());
    QVERIFY(showKeptStates());
    auto *states = overviewChild<QTableView>("StateTable");
    QCOMPARE(QApplication::focusWidget(), states);
    QCOMPARE(states->model()->rowCount(), 1);
    QCOMPARE(states->currentIndex().row(), 0);
    QTRY_COMPARE(tableRow(states, 0).mid(1), (QStringList{u"3"_s, u"leden.oblak"_s}));
    expectTheSaveAt(tableRow(states, 0).first());
    auto *onlyThen = overviewChild<QListView>("OnlyThen");
    auto *onlyNow = overviewChild<QListView>("OnlyNow");
    QCOMPARE(listRows(onlyThen), QStringList{QString::fromUtf8(lineB)});
    QCOMPARE(listRows(onlyNow), QStringList{});
    QCOMPARE(overviewChild<QLabel>("OnlyThenLabel")->text(),
             u"&Ubyly od té doby, jsou jen v tomto stavu (řádků: 1):"_s);

    // Its line copied, whole, from its list.
    QTest::keyClick(m_form4, Qt::Key_U, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), onlyThen);
    QTest::keyClick(onlyThen, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(onlyThen, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QString::fromUtf8(lineB + '\n'));

    // Taken back, answered Yes: the month holds the line again, in the
    // files and in the main window, and the state the taking back replaced
    // is kept too.
    m_fixture->dialogs.answers = {true};
    QTest::keyClick(m_form4, Qt::Key_T, Qt::AltModifier);
    QTRY_COMPARE(m_fixture->dialogs.shown.size(), 2);
    QCOMPARE(m_fixture->dialogs.shown.last().kind, ScriptedDialogs::Shown::Confirmation);
    QVERIFY2(
        m_fixture->dialogs.shown.last().text.startsWith(u"Vrátit měsíc Leden do stavu před uložením 16. 12. 2026 "_s),
        qPrintable(m_fixture->dialogs.shown.last().text));
    QVERIFY(m_fixture->dialogs.shown.last().text.endsWith(
        u"? Nynější stav měsíce se přitom uloží mezi předchozí stavy."_s));
    QVERIFY(m_fixture->errorReport.messages.isEmpty());
    const QByteArray before = fileOf({lineA, lineB, lineC});
    const QByteArray afterDelete = fileOf({lineA, lineC});
    QCOMPARE(januaryFiles(), januaryHolding(before));
    QCOMPARE(keptStates(),
             (QMap<QString, QByteArray>{{u"zálohy/leden.oblak.2026-12-16-0905UTC"_s, before},
                                        {u"zálohy/leden.oblak.2026-12-16-0905UTC-2"_s, afterDelete}}));
    QCOMPARE(uitest::rows(list),
             (QStringList{QString::fromUtf8(lineA), QString::fromUtf8(lineB), QString::fromUtf8(lineC)}));
    QVERIFY(control<QLabel>(*m_fixture->form, u"Label12"_s)->isHidden());

    // The overview reads the month again: the state taken back is the same as
    // the month, and the one it replaced is listed first.
    QTRY_VERIFY(!m_form4->reading());
    QCOMPARE(states->model()->rowCount(), 2);
    QCOMPARE(states->currentIndex().row(), 1);
    QCOMPARE(listRows(onlyThen), QStringList{});
    QCOMPARE(overviewChild<QLabel>("StateNote")->text(), u"Měsíc má nyní právě řádky tohoto stavu."_s);
    auto *pages = overviewChild<QTabWidget>("Pages");
    QCOMPARE(pages->tabText(pages->currentIndex()), u"&Předchozí stavy měsíce (2)"_s);
    QTRY_COMPARE(tableRow(states, 0).mid(1), (QStringList{u"2"_s, u"leden.oblak"_s}));
    expectTheSaveAt(tableRow(states, 0).first(), u" (2. v téže minutě)"_s);

    // And taking back is itself taken back, the state chosen by keys from the
    // list of lines, where the focus was left.
    QCOMPARE(QApplication::focusWidget(), onlyThen);
    QTest::keyClick(onlyThen, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), states);
    QTest::keyClick(states, Qt::Key_Up);
    QCOMPARE(states->currentIndex().row(), 0);
    QCOMPARE(listRows(onlyNow), QStringList{QString::fromUtf8(lineB)});
    m_fixture->dialogs.answers = {true};
    QVERIFY(uitest::click(overviewChild<QPushButton>("TakeBack")));
    QCOMPARE(m_fixture->dialogs.shown.size(), 3);
    QCOMPARE(m_fixture->dialogs.shown.last().kind, ScriptedDialogs::Shown::Confirmation);
    QVERIFY(m_fixture->errorReport.messages.isEmpty());
    QCOMPARE(januaryFiles(), januaryHolding(afterDelete));
    QCOMPARE(keptStates().size(), 3);
    QCOMPARE(keptStates().value(u"zálohy/leden.oblak.2026-12-16-0905UTC-3"_s), before);
}

void TakingBackTest::aMonthWithUnsavedChangesIsNotTakenBack()
{
    const QByteArray kept = fileOf({lineA});
    writeKeptState(u"leden.oblak.2026-12-15-0800UTC"_s, kept);
    // January chosen and a line added, not saved.
    QVERIFY(uitest::click(mainButton("Button4")));
    uitest::type(control<QWidget>(*m_fixture->form, u"Edit2"_s), u"21:00"_s);
    QVERIFY(uitest::click(mainButton("Button3")));
    QVERIFY(!control<QLabel>(*m_fixture->form, u"Label12"_s)->isHidden());

    QVERIFY(openOverview());
    QVERIFY(showKeptStates());
    m_fixture->dialogs.answers = {true};
    QTest::keyClick(m_form4, Qt::Key_T, Qt::AltModifier);

    // Told, and nothing asked nor changed.
    QTRY_COMPARE(m_fixture->dialogs.shown.size(), 1);
    QCOMPARE(m_fixture->dialogs.shown.first().kind, ScriptedDialogs::Shown::Message);
    QCOMPARE(m_fixture->dialogs.shown.first().text,
             u"Měsíc Leden má v hlavním okně neuložené změny. Nejdřív je uložte tlačítkem Uložit (i ten stav "
             "se uchová mezi předchozími), potom stav vraťte."_s);
    QCOMPARE(januaryFiles(), januaryHolding(fileOf({lineA, lineB, lineC})));
    QCOMPARE(keptStates(), (QMap<QString, QByteArray>{{u"zálohy/leden.oblak.2026-12-15-0800UTC"_s, kept}}));
    QCOMPARE(uitest::rows(control<QTableView>(*m_fixture->form, u"ListBox1"_s)).size(), 4);
    QVERIFY(!control<QLabel>(*m_fixture->form, u"Label12"_s)->isHidden());
}

void TakingBackTest::theLogScreenShowsTheMonthTakenBack()
{
    const QByteArray kept = fileOf({lineC});
    writeKeptState(u"leden.oblak.2026-12-15-0800UTC"_s, kept);
    QVERIFY(uitest::click(mainButton("Button16")));
    QVERIFY(uitest::click(mainButton("Button17")));
    auto *list = control<QTableView>(*m_fixture->form, u"ListBox1"_s);
    QCOMPARE(uitest::rows(list).size(), 3);

    QVERIFY(openOverview());
    QVERIFY(showKeptStates());
    m_fixture->dialogs.answers = {true};
    QVERIFY(uitest::click(overviewChild<QPushButton>("TakeBack")));

    QCOMPARE(januaryFiles(), januaryHolding(kept));
    QCOMPARE(uitest::rows(list), QStringList{QString::fromUtf8(lineC)});
    QCOMPARE(keptStates().value(u"zálohy/leden.oblak.2026-12-16-0905UTC"_s), fileOf({lineA, lineB, lineC}));
}

void TakingBackTest::aTakingBackThatFailsPartWayLeavesTheLinesToBeSaved()
{
    const QByteArray kept = fileOf({lineC});
    writeKeptState(u"leden.oblak.2026-12-15-0800UTC"_s, kept);
    // A folder where the .csv copy goes: the save writes the primary and stops there.
    QFile::remove(m_fixture->logPath(u"leden.csv"_s));
    QVERIFY(QDir().mkdir(m_fixture->logPath(u"leden.csv"_s)));
    QVERIFY(uitest::click(mainButton("Button4")));

    QVERIFY(openOverview());
    QVERIFY(showKeptStates());
    m_fixture->dialogs.answers = {true};
    QVERIFY(uitest::click(overviewChild<QPushButton>("TakeBack")));

    QCOMPARE(m_fixture->errorReport.messages, QStringList{u"Unable to create file \"log/leden.csv\""_s});
    QCOMPARE(m_fixture->readLog(u"leden.oblak"_s), kept);
    QVERIFY(QFileInfo(m_fixture->logPath(u"leden.csv"_s)).isDir());
    QCOMPARE(m_fixture->readLog(u"leden.txt"_s), fileOf({lineA, lineB, lineC}));
    // The main window holds the lines taken back, with its reminder to save them.
    auto *list = control<QTableView>(*m_fixture->form, u"ListBox1"_s);
    QCOMPARE(uitest::rows(list), QStringList{QString::fromUtf8(lineC)});
    QVERIFY(!control<QLabel>(*m_fixture->form, u"Label12"_s)->isHidden());
    QCOMPARE(keptStates().value(u"zálohy/leden.oblak.2026-12-16-0905UTC"_s), fileOf({lineA, lineB, lineC}));
}

void TakingBackTest::nothingIsTakenBackWhileTheMonthsAreReadAgain()
{
    writeKeptState(u"leden.oblak.2026-12-15-0800UTC"_s, fileOf({lineC}));
    QVERIFY(openOverview());
    QVERIFY(showKeptStates());
    auto *takeBack = overviewChild<QPushButton>("TakeBack");
    QVERIFY(takeBack->isEnabled());

    // What the page shows may be of before until the months are read.
    m_form4->refresh(1);
    QVERIFY(m_form4->reading());
    QVERIFY(!takeBack->isEnabled());
    QTRY_VERIFY(!m_form4->reading());
    QVERIFY(takeBack->isEnabled());
}

#ifndef _WIN32
// In Prague's zone, which Wine does not take from the environment.
void TakingBackTest::theHourRepeatedWhenSummerTimeEndsIsToldApart()
{
    const auto shown = [](int day, int hour, bool utc) {
        return KeptStateListModel::replacedAt(
            {10, logbook::FileKind::Primary, "zálohy/rijen.oblak.x", {2026, 10, day, hour, 30, utc}, 1});
    };
    QCOMPARE(shown(25, 0, true), u"25. 10. 2026 2:30 letního času"_s);
    QCOMPARE(shown(25, 1, true), u"25. 10. 2026 2:30 zimního času"_s);
    QCOMPARE(shown(25, 2, true), u"25. 10. 2026 3:30"_s);
    QCOMPARE(shown(24, 23, true), u"25. 10. 2026 1:30"_s);
    // A name from before the stamps were in UTC tells no more than its time.
    QCOMPARE(shown(25, 2, false), u"25. 10. 2026 2:30"_s);
}
#endif

QTEST_MAIN(TakingBackTest)
#include "taking_back_test.moc"
