// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

// The top-level error report: its text, and what OK, Cancel and a second
// failure while it is up do to the program.
#include "app/error_report_box.h"
#include "support/fakes/fakes.h"
#include "support/forms/main_window_helpers.h"

#include <QApplication>
#include <QDir>
#include <QScopeGuard>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Follows the full stop of every report: a blank line, then what the two buttons do.
const QString pressLines = u"\n\nPress OK to ignore and risk data corruption.\nPress Cancel to kill the program."_s;

// A box that, while it is up, lets another failure reach the report.
class FailingAgainDialogs : public ScriptedDialogs {
public:
    // Both pointers are set after construction, because ErrorReportBox itself needs the dialogs
    // first. They must be set before the first report, since showErrorReport() uses them
    // unchecked.
    ErrorReportBox *report = nullptr;
    const int *kills = nullptr;
    // Stays -1 if the box was never shown, which no real count can be.
    int killsWhileUp = -1;

    bool showErrorReport(QWidget *parent, const QString &text) override
    {
        // The base class records the box and takes the scripted answer first. The nested report
        // then arrives before that answer is returned, so the outer report() still counts its box
        // as up.
        const bool answer = ScriptedDialogs::showErrorReport(parent, text);
        report->report(u"Stream write error"_s);
        // Read before the first box returns, so a kill caused by its own Cancel is not in this
        // number.
        killsWhileUp = *kills;
        return answer;
    }
};

} // namespace

// Most tests here call ErrorReportBox directly, with scripted answers for the box and a counter in
// place of the kill. The last one goes through a real form, to show that a failure inside a button
// handler ends up in the same report.
class ErrorReportTest : public QObject {
    Q_OBJECT

private slots:
    void textAddsAFullStopAndTheTwoChoices_data();
    void textAddsAFullStopAndTheTwoChoices();
    void okGoesOnAndCancelKills_data();
    void okGoesOnAndCancelKills();
    void secondFailureWhileTheBoxIsUpKillsAtOnce_data();
    void secondFailureWhileTheBoxIsUpKillsAtOnce();
    void handlerFailureReachesTheReport_data();
    void handlerFailureReachesTheReport();
};

void ErrorReportTest::textAddsAFullStopAndTheTwoChoices_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("text");

    QTest::newRow("missing file") << u"Unable to open file \"log/leden.oblak\""_s
                                  << u"Unable to open file \"log/leden.oblak\"."_s + pressLines;
    // A message that already ends in a full stop gets no second one. The next row shows that a
    // full stop elsewhere, as in "leden.csv", does not count.
    QTest::newRow("already ends in a full stop") << u"Stream write error."_s << u"Stream write error."_s + pressLines;
    QTest::newRow("full stop inside only") << u"log/leden.csv"_s << u"log/leden.csv."_s + pressLines;
    QTest::newRow("empty message") << QString() << u"."_s + pressLines;
}

void ErrorReportTest::textAddsAFullStopAndTheTwoChoices()
{
    QFETCH(QString, message);
    QFETCH(QString, text);
    ScriptedDialogs dialogs;
    dialogs.answers = {true};
    int kills = 0;
    ErrorReportBox report(dialogs, [&kills] { ++kills; });

    report.report(message);

    QCOMPARE(dialogs.shown.size(), 1);
    QCOMPARE(dialogs.shown.first().kind, ScriptedDialogs::Shown::ErrorReport);
    QCOMPARE(dialogs.shown.first().text, text);
    // reportText() called on its own must give the same text the box was handed.
    QCOMPARE(ErrorReportBox::reportText(message), text);
    QCOMPARE(kills, 0);
}

void ErrorReportTest::okGoesOnAndCancelKills_data()
{
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("kills");
    QTest::newRow("OK") << true << 0;
    QTest::newRow("Cancel") << false << 1;
}

void ErrorReportTest::okGoesOnAndCancelKills()
{
    QFETCH(bool, ok);
    QFETCH(int, kills);
    ScriptedDialogs dialogs;
    dialogs.answers = {ok};
    int killCalls = 0;
    ErrorReportBox report(dialogs, [&killCalls] { ++killCalls; });

    report.report(u"Unable to create file \"log/leden.csv\""_s);
    QCOMPARE(killCalls, kills);

    // A later failure, once the box is gone, gets a box of its own.
    dialogs.answers = {true};
    report.report(u"Stream write error"_s);
    QCOMPARE(dialogs.shown.size(), 2);
    QCOMPARE(dialogs.shown.last().text, u"Stream write error."_s + pressLines);
    // The second box is answered OK, so the count stays at what the first answer made it: 0 or 1.
    QCOMPARE(killCalls, kills);
}

void ErrorReportTest::secondFailureWhileTheBoxIsUpKillsAtOnce_data()
{
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("kills");
    QTest::newRow("first box then OK") << true << 1;
    // The nested failure kills once whatever the first answer is; Cancel on the first box then
    // adds its own, which makes 2.
    QTest::newRow("first box then Cancel") << false << 2;
}

void ErrorReportTest::secondFailureWhileTheBoxIsUpKillsAtOnce()
{
    QFETCH(bool, ok);
    QFETCH(int, kills);
    FailingAgainDialogs dialogs;
    // The second answer would serve a second box. Were one shown, its OK would kill nothing and
    // killsWhileUp would be 0, not 1.
    dialogs.answers = {ok, true};
    int killCalls = 0;
    ErrorReportBox report(dialogs, [&killCalls] { ++killCalls; });
    dialogs.report = &report;
    dialogs.kills = &killCalls;

    report.report(u"Unable to open file \"log/leden.oblak\""_s);

    QCOMPARE(dialogs.killsWhileUp, 1);
    // The second failure shows no box of its own.
    QCOMPARE(dialogs.shown.size(), 1);
    // The real kill never returns; the recording one lets the first box finish.
    QCOMPARE(killCalls, kills);
}

void ErrorReportTest::handlerFailureReachesTheReport_data()
{
    QTest::addColumn<bool>("ok");
    QTest::newRow("OK") << true;
    QTest::newRow("Cancel") << false;
}

void ErrorReportTest::handlerFailureReachesTheReport()
{
    QFETCH(bool, ok);
    QTemporaryDir folder;
    // log/ exists but is empty, so choosing a month fails at opening its primary.
    QVERIFY(QDir(folder.path()).mkdir(u"log"_s));
    const QString previousFolder = QDir::currentPath();
    QVERIFY(QDir::setCurrent(folder.path()));
    // Restores the working folder on an early return from a failed check too. Being declared after
    // the temporary folder, it runs before that folder is removed, which some systems refuse while
    // it is the current one.
    const auto restoreFolder = qScopeGuard([&] { QDir::setCurrent(previousFolder); });

    ScriptedDialogs dialogs;
    dialogs.answers = {ok};
    int kills = 0;
    ErrorReportBox report(dialogs, [&kills] { ++kills; });
    RecordingLauncher launcher;
    FixedBrowser browser;
    FixedClock clock;
    // The form gets the real ErrorReportBox here. The objects handed to it are declared before it,
    // so they are destroyed after it.
    TForm1 form({dialogs, report, launcher, browser, clock, ClockFormat::fromLocale(QLocale::c()), [] {}, QString()});
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    QVERIFY(uitest::click(uitest::control(form, u"Button4"_s)));

    QCOMPARE(dialogs.shown.size(), 1);
    QCOMPARE(dialogs.shown.first().text, u"Unable to open file \"log/leden.oblak\"."_s + pressLines);
    // The handler's failure gives one report, and the answer decides as in the direct calls: OK
    // goes on, Cancel kills once.
    QCOMPARE(kills, ok ? 0 : 1);
    // What the handler did before the failure stays done.
    QCOMPARE(form.mesic, 1);
    QVERIFY(uitest::control(form, u"Edit1"_s)->isVisible());
    // Nothing could be loaded, so the list is empty although the month is chosen and the fields
    // are on screen.
    QCOMPARE(uitest::rows(uitest::control<QTableView>(form, u"ListBox1"_s)), QStringList());
}

QTEST_MAIN(ErrorReportTest)
#include "error_report_test.moc"
