// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

// Leaving the menu: choosing a month for entry, and the way back by restarting.
#include "support/fakes/restart_report.h"
#include "support/forms/main_window_helpers.h"
#include "ui/program_look.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QScopeGuard>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstdlib>
#include <memory>

using namespace Qt::StringLiterals;
using uitest::control;

namespace {

// Both restart tests compare the dialog's text with this string exactly, spaces before the
// exclamation marks included. The two adjacent literals join into one string with no line break
// between them.
const QString restartQuestion = u"Opravdu zpět do menu? Stisknutím na Yes se aplikace restartuje ! "
                                "Před návratem zkontrolujte uložení vašich položek !!"_s;

// Every month's file holds lines naming the month, with each kind of line end.
QByteArray monthFileBytes(int month)
{
    // The stem goes into each line so that a list filled from the wrong month's file cannot match.
    // The four lines end in CR LF, LF, a lone CR and nothing at all, so the last one also tests a
    // file that stops without a line end.
    const QByteArray stem = uitest::stem(month).toUtf8();
    return stem + " první\r\n" + stem + " druhý\n" + stem + " třetí\r" + stem + " poslední";
}

// What the list has to show for monthFileBytes(month): the same four texts without their line
// ends. CR LF must not give an empty row and a lone CR must split, so a change to one function
// needs the same change in the other.
QStringList monthRows(int month)
{
    const QString stem = uitest::stem(month);
    return {stem + u" první"_s, stem + u" druhý"_s, stem + u" třetí"_s, stem + u" poslední"_s};
}

enum class Screen { Menu, Entry, Log };

} // namespace

// Qt Test passes column values by metatype, which the Screen columns and their QFETCH rely on. The
// macro has to stand outside any namespace, after the enum.
Q_DECLARE_METATYPE(Screen)

class ScreenFlowTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls initTestCase() once, and init() and cleanup() around each data row, so a row
    // starts with a new window and newly written month files.
    void initTestCase();
    void init();
    void cleanup();

    void choosingAMonthShowsTheEntryScreenWithItsLines_data();
    void choosingAMonthShowsTheEntryScreenWithItsLines();
    void unreadableMonthLeavesTheEntryScreenWithAnEmptyList_data();
    void unreadableMonthLeavesTheEntryScreenWithAnEmptyList();
    void restartAnsweredNoChangesNothing_data();
    void restartAnsweredNoChangesNothing();
    void restartAnsweredYesStartsAFreshCopyAndEnds_data();
    void restartAnsweredYesStartsAFreshCopyAndEnds();
    void restartedCopyRunsInTheSameFolder();

private:
    // Brings the window to `screen` the way a user would, with some unsaved work on the entry screen.
    bool reach(Screen screen);
    // Looks in the fixture's window. restartedCopyRunsInTheSameFolder() builds a second window and
    // therefore calls control() with that one instead.
    QPushButton *button(const QString &name) const { return control<QPushButton>(form(), name); }
    TForm1 &form() const { return *m_fixture->form; }

    std::unique_ptr<FormFixture> m_fixture;
};

void ScreenFlowTest::initTestCase() { applyProgramLook(); }

void ScreenFlowTest::init()
{
    // A file is written for each of the twelve months, so a month that fails to open does so
    // because a test removed its file.
    m_fixture = std::make_unique<FormFixture>();
    for (int month = 1; month <= 12; ++month)
        m_fixture->writeLog(uitest::stem(month) + u".oblak"_s, monthFileBytes(month));
    QVERIFY(uitest::showForm(*m_fixture));
}

// Destroys the old fixture before init() makes the next one; the assignment there alone would
// build the new fixture while the old one still existed.
void ScreenFlowTest::cleanup() { m_fixture.reset(); }

// Returns false at the first click that fails, and the callers wrap the call in QVERIFY. QVERIFY
// cannot be used in here, since on failure it returns without a value.
bool ScreenFlowTest::reach(Screen screen)
{
    switch (screen) {
    // init() leaves the window on the menu.
    case Screen::Menu:
        return true;
    case Screen::Entry:
        // Button6 opens month 3, by the 3 + month numbering of the month buttons.
        if (!uitest::click(button(u"Button6"_s)))
            return false;
        // The typed text, the press of Button3 and the selected second row (index 1) give the
        // restart tests a screen that differs from a month just opened.
        uitest::type(control(form(), u"Edit2"_s), u"7:00"_s);
        return uitest::click(button(u"Button3"_s)) && uitest::clickRow(control<QTableView>(form(), u"ListBox1"_s), 1);
    case Screen::Log:
        // Button16 comes first because the log screen's month buttons are hidden on the menu. They
        // count from Button17, so Button27 is month 11.
        return uitest::click(button(u"Button16"_s)) && uitest::click(button(u"Button27"_s));
    }
    return false;
}

void ScreenFlowTest::choosingAMonthShowsTheEntryScreenWithItsLines_data()
{
    QTest::addColumn<int>("month");
    // Months count from 1 and captions from 0, hence month - 1. The caption becomes the row's
    // name, so a failure names the month.
    for (int month = 1; month <= 12; ++month)
        QTest::addRow("%s", qPrintable(uitest::monthCaptions().at(month - 1))) << month;
}

void ScreenFlowTest::choosingAMonthShowsTheEntryScreenWithItsLines()
{
    QFETCH(int, month);
    const auto before = uitest::logFolder(*m_fixture);
    // Month 1 gives Button4 and month 12 gives Button15. The caption check that follows ties this
    // arithmetic to the right month.
    QPushButton *monthButton = button(u"Button"_s + QString::number(3 + month));
    QCOMPARE(monthButton->text(), uitest::monthCaptions().at(month - 1));

    QVERIFY(uitest::click(monthButton));

    QCOMPARE(form().mesic, month);
    // The first list holds the controls that must be visible, the second those that must be
    // hidden. Comparing the result with an empty list makes a failure print what differs.
    QCOMPARE(uitest::visibilityMismatches(form(), uitest::entryScreen() + uitest::bottomStrip(),
                                          uitest::menuScreen() + uitest::logScreenButtons()
                                              + QStringList{u"Label12"_s, u"Label20"_s, u"Image2"_s, u"Label15"_s}),
             QStringList());
    const auto *list = control<QTableView>(form(), u"ListBox1"_s);
    QCOMPARE(list->geometry(), QRect(128, 40, 352, 301));
    QCOMPARE(uitest::rows(list), monthRows(month));
    QCOMPARE(uitest::selectedRows(list), QList<int>());
    // Typing starts at the day, whichever month button had the focus.
    QCOMPARE(QApplication::focusWidget(), control(form(), u"Edit1"_s));
    QCOMPARE(m_fixture->errorReport.messages, QStringList());
    // Opening a month may read its file but must leave the log folder as it was before the click.
    QCOMPARE(uitest::logFolder(*m_fixture), before);
}

void ScreenFlowTest::unreadableMonthLeavesTheEntryScreenWithAnEmptyList_data()
{
    QTest::addColumn<int>("month");
    QTest::addColumn<bool>("folderToo");
    QTest::newRow("January's file missing") << 1 << false;
    QTest::newRow("October's file missing") << 10 << false;
    QTest::newRow("log folder missing") << 12 << true;
}

void ScreenFlowTest::unreadableMonthLeavesTheEntryScreenWithAnEmptyList()
{
    QFETCH(int, month);
    QFETCH(bool, folderToo);
    // The relative path serves twice: it finds the file under the working folder, and it must
    // appear unchanged in the error message.
    const QString path = u"log/"_s + uitest::stem(month) + u".oblak"_s;
    // Checking the removal proves that the file was there, so the error reported later comes from
    // its absence.
    QVERIFY(QFile::remove(path));
    if (folderToo)
        QVERIFY(QDir(u"log"_s).removeRecursively());

    QVERIFY(uitest::click(button(u"Button"_s + QString::number(3 + month))));

    QCOMPARE(m_fixture->errorReport.messages, QStringList{u"Unable to open file \"%1\""_s.arg(path)});
    // The month stays chosen and the entry screen opens even though nothing could be read.
    QCOMPARE(form().mesic, month);
    QCOMPARE(uitest::visibilityMismatches(form(), uitest::entryScreen() + uitest::bottomStrip(),
                                          uitest::menuScreen() + uitest::logScreenButtons()
                                              + QStringList{u"Label12"_s, u"Label20"_s}),
             QStringList());
    QCOMPARE(uitest::rows(control<QTableView>(form(), u"ListBox1"_s)), QStringList());
    QCOMPARE(m_fixture->endProgramCalls, 0);
}

void ScreenFlowTest::restartAnsweredNoChangesNothing_data()
{
    QTest::addColumn<Screen>("screen");
    QTest::newRow("menu") << Screen::Menu;
    QTest::newRow("entry") << Screen::Entry;
    QTest::newRow("log") << Screen::Log;
}

void ScreenFlowTest::restartAnsweredNoChangesNothing()
{
    QFETCH(Screen, screen);
    QVERIFY(reach(screen));
    // Taken after reach(), so the unsaved work is part of what must survive the answer No.
    const QStringList before = uitest::describe(form());
    const auto filesBefore = uitest::logFolder(*m_fixture);
    // The answer has to be in place before the click, because the question is asked while the
    // click is handled.
    m_fixture->dialogs.answers = {false};

    QVERIFY(uitest::click(button(u"Button29"_s)));

    QCOMPARE(m_fixture->dialogs.shown.size(), 1);
    QCOMPARE(m_fixture->dialogs.shown.first().kind, ScriptedDialogs::Shown::Confirmation);
    QCOMPARE(m_fixture->dialogs.shown.first().text, restartQuestion);
    QCOMPARE(uitest::describe(form()), before);
    QCOMPARE(m_fixture->launcher.starts.size(), 0);
    QCOMPARE(m_fixture->endProgramCalls, 0);
    QCOMPARE(uitest::logFolder(*m_fixture), filesBefore);
}

void ScreenFlowTest::restartAnsweredYesStartsAFreshCopyAndEnds_data()
{
    QTest::addColumn<Screen>("screen");
    QTest::addColumn<int>("startResult");
    QTest::newRow("menu") << Screen::Menu << 0;
    QTest::newRow("entry, unsaved line") << Screen::Entry << 0;
    QTest::newRow("log") << Screen::Log << 0;
    // The fake launcher reports ENOENT here. The checks do not branch on it: the program still
    // ends once and shows no error.
    QTest::newRow("new copy cannot start") << Screen::Entry << ENOENT;
}

void ScreenFlowTest::restartAnsweredYesStartsAFreshCopyAndEnds()
{
    QFETCH(Screen, screen);
    QFETCH(int, startResult);
    QVERIFY(reach(screen));
    const auto filesBefore = uitest::logFolder(*m_fixture);
    const QString workingFolder = QDir::currentPath();
    m_fixture->launcher.result = startResult;
    m_fixture->dialogs.answers = {true};

    QVERIFY(uitest::click(button(u"Button29"_s)));

    QCOMPARE(m_fixture->dialogs.shown.size(), 1);
    QCOMPARE(m_fixture->dialogs.shown.first().text, restartQuestion);
    QCOMPARE(m_fixture->launcher.starts.size(), 1);
    QCOMPARE(m_fixture->launcher.starts.first().program, QCoreApplication::applicationFilePath());
    QCOMPARE(m_fixture->launcher.starts.first().arguments, QStringList());
    QCOMPARE(form().fullprogpath, QCoreApplication::applicationFilePath());
    // Ending is only counted in the fixture, so the test process goes on and can check what
    // happened.
    QCOMPARE(m_fixture->endProgramCalls, 1);
    // This copy stays where it runs (where the new one starts is checked with
    // the real process start), and nothing is saved on the way out.
    QCOMPARE(QDir::currentPath(), workingFolder);
    QCOMPARE(uitest::logFolder(*m_fixture), filesBefore);
    QCOMPARE(m_fixture->errorReport.messages, QStringList());
}

void ScreenFlowTest::restartedCopyRunsInTheSameFolder()
{
    // A working folder that is not the program's own, with a space and Czech
    // letters in its name.
    const QString folder = m_fixture->folder.filePath(u"deník s mezerou"_s);
    QVERIFY(QDir().mkpath(folder + u"/log"_s));
    QVERIFY(QDir::setCurrent(folder));
    // A separate folder keeps the report out of the working folder under test.
    const QTemporaryDir reportFolder;
    QVERIFY(reportFolder.isValid());
    const QString reportPath = reportFolder.filePath(u"restarted copy"_s);
    // The new process inherits the environment, so the variable must be set before the restart is
    // clicked.
    qputenv(testsupport::restartReportVariable, QFile::encodeName(reportPath));
    // A failed check returns from the function early; the guard removes the variable on that path
    // too.
    const auto unset = qScopeGuard([] { qunsetenv(testsupport::restartReportVariable); });
    // The real process start, which starts this test's executable again.
    SystemProcessLauncher launcher;
    int ended = 0;
    // This window shares the fixture's fakes except for the launcher and the end callback, which
    // counts in a local variable declared before the window so that it outlives it.
    TForm1 window({m_fixture->dialogs, m_fixture->errorReport, launcher, m_fixture->browser, m_fixture->clock,
                   ClockFormat::fromLocale(QLocale::c()), [&ended] { ++ended; }, QString()});
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    m_fixture->dialogs.answers = {true};

    QVERIFY(uitest::click(control<QPushButton>(window, u"Button29"_s)));

    QCOMPARE(ended, 1);
    QCOMPARE(m_fixture->errorReport.messages, QStringList());
    // The copy is a separate process that writes in its own time, so the test polls for the file,
    // for up to 30 seconds.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(reportPath), 30'000);
    QFile report(reportPath);
    QVERIFY(report.open(QIODevice::ReadOnly));
    // The folder is compared in canonical form, with symbolic links resolved, since the path of a
    // temporary folder may contain one.
    QCOMPARE(QString::fromUtf8(report.readAll()), QFileInfo(folder).canonicalFilePath() + u"\n0\n"_s);
}

// The copy a restart starts reports and ends before it becomes a test run.
QTEST_MAIN_WRAPPER(ScreenFlowTest, OBLAKAN_REPORT_IF_RESTARTED QTEST_MAIN_SETUP())
#include "screen_flow_test.moc"
