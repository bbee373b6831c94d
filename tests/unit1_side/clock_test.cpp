// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

// The clock in the bottom strip: how the time and date are written for the
// user's regional settings, and the labels the one-second tick fills.
#include "support/forms/form_fixture.h"
#include "support/forms/pointer_click.h"
#include "ui/clock.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <array>
#include <utility>

using namespace Qt::StringLiterals;

// Checks the clock at two levels. The data-driven cases build a ClockFormat, from a given QLocale
// or from the environment, and compare the strings it makes of a time and a date. The others build
// a FormFixture, which stands in for the system's clock through fixture.clock, raise Timer1's
// timeout by hand and read Label17 for the time and Label19 for the date. Only the last one waits
// for a real tick. Where a test leaves fixture.clock unset, the labels are expected to show
// 9:05:07 and 12/16/26.
class ClockTest : public QObject {
    Q_OBJECT

private slots:
    void formatsForTheRegionalSettings_data();
    void formatsForTheRegionalSettings();
#ifndef Q_OS_WIN
    // POSIX keeps the time locale in the environment; Windows keeps the
    // user's choice (tested in the platform tests).
    void takesTheTimeLocaleFromTheEnvironment_data();
    void takesTheTimeLocaleFromTheEnvironment();
#endif
    void labelsWaitForTheFirstTick();
    void everyTickShowsTheClockOnEveryScreen();
    void dateChangesOnTheFirstTickAfterMidnight();
    void realTimerFillsTheLabels();

private:
    static QTimer *timerOf(const FormFixture &fixture);
    // Timer1, stopped, for a test that ticks it by hand: a real tick in
    // between, as a slow run can bring, would fill the labels instead.
    static QTimer *stoppedTimerOf(const FormFixture &fixture);
    static QString textOf(const FormFixture &fixture, const char *label);
};

QTimer *ClockTest::timerOf(const FormFixture &fixture) { return fixture.form->findChild<QTimer *>(u"Timer1"_s); }

QTimer *ClockTest::stoppedTimerOf(const FormFixture &fixture)
{
    QTimer *timer = timerOf(fixture);
    // A timer that was not found is handed back as null, so the caller's QVERIFY reports it
    // instead of the test crashing on stop().
    if (timer)
        timer->stop();
    return timer;
}

QString ClockTest::textOf(const FormFixture &fixture, const char *label) { return fixture.find<QLabel>(label)->text(); }

void ClockTest::formatsForTheRegionalSettings_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QDateTime>("moment");
    QTest::addColumn<QString>("time");
    QTest::addColumn<QString>("date");

    // The single digits of 9:05:07 tell a padded hour from an unpadded one, while minutes and
    // seconds keep their zero. The second after midnight tells a 24-hour clock, 0:00:01, from a
    // 12-hour one, 12:00:01, and has a one-digit day and month for the date's padding.
    const QDateTime morning(QDate(2026, 12, 16), QTime(9, 5, 7));
    const QDateTime lastSecond(QDate(2026, 12, 31), QTime(23, 59, 59));
    const QDateTime afterMidnight(QDate(2027, 1, 1), QTime(0, 0, 1));

    // No regional setting: ":" and the month before the day, neither padded.
    QTest::newRow("C morning") << QLocale::c() << morning << u"9:05:07"_s << u"12/16/26"_s;
    QTest::newRow("C last second") << QLocale::c() << lastSecond << u"23:59:59"_s << u"12/31/26"_s;
    QTest::newRow("C after midnight") << QLocale::c() << afterMidnight << u"0:00:01"_s << u"1/1/27"_s;
    // "h:mm AP": 12-hour with AM/PM after the time; the clock stays 24-hour.
    const QLocale us(u"en_US"_s);
    QTest::newRow("en_US morning") << us << morning << u"9:05:07"_s << u"12/16/26"_s;
    QTest::newRow("en_US last second") << us << lastSecond << u"23:59:59"_s << u"12/31/26"_s;
    QTest::newRow("en_US after midnight") << us << afterMidnight << u"0:00:01"_s << u"1/1/27"_s;
    // "H:mm", "dd.MM.yy".
    const QLocale czech(u"cs_CZ"_s);
    QTest::newRow("cs_CZ morning") << czech << morning << u"9:05:07"_s << u"16.12.26"_s;
    QTest::newRow("cs_CZ last second") << czech << lastSecond << u"23:59:59"_s << u"31.12.26"_s;
    QTest::newRow("cs_CZ after midnight") << czech << afterMidnight << u"0:00:01"_s << u"01.01.27"_s;
    // "HH:mm": hours with a leading zero.
    const QLocale german(u"de_DE"_s);
    QTest::newRow("de_DE morning") << german << morning << u"09:05:07"_s << u"16.12.26"_s;
    QTest::newRow("de_DE last second") << german << lastSecond << u"23:59:59"_s << u"31.12.26"_s;
    QTest::newRow("de_DE after midnight") << german << afterMidnight << u"00:00:01"_s << u"01.01.27"_s;
    // "AP h:mm": 12-hour with AM/PM in front of the hour.
    const QLocale korean(u"ko_KR"_s);
    // The date runs year, month, day with a full stop after each part, the last included, so 1
    // January 2027 becomes "27. 1. 1.".
    QTest::newRow("ko_KR morning") << korean << morning << u"9:05:07"_s << u"26. 12. 16."_s;
    QTest::newRow("ko_KR last second") << korean << lastSecond << u"23:59:59"_s << u"26. 12. 31."_s;
    QTest::newRow("ko_KR after midnight") << korean << afterMidnight << u"0:00:01"_s << u"27. 1. 1."_s;
    // "H.mm" and "HH.mm": a full stop between hours, minutes and seconds.
    const QLocale finnish(u"fi_FI"_s);
    QTest::newRow("fi_FI morning") << finnish << morning << u"9.05.07"_s << u"16.12.2026"_s;
    QTest::newRow("fi_FI after midnight") << finnish << afterMidnight << u"0.00.01"_s << u"1.1.2027"_s;
    // Shares the full stop with Finnish but pads the hour: the same morning is 09.05.07 here and
    // 9.05.07 there.
    const QLocale danish(u"da_DK"_s);
    QTest::newRow("da_DK morning") << danish << morning << u"09.05.07"_s << u"16.12.2026"_s;
    QTest::newRow("da_DK last second") << danish << lastSecond << u"23.59.59"_s << u"31.12.2026"_s;
}

void ClockTest::formatsForTheRegionalSettings()
{
    QFETCH(QLocale, locale);
    QFETCH(QDateTime, moment);
    QFETCH(QString, time);
    QFETCH(QString, date);

    const ClockFormat format = ClockFormat::fromLocale(locale);
    // The locale patterns quoted beside the rows have no seconds, yet the expected texts do, so
    // the format must add them with the locale's own separator: "H.mm" gives 9.05.07.
    QCOMPARE(format.time(moment.time()), time);
    QCOMPARE(format.date(moment.date()), date);
}

#ifndef Q_OS_WIN
void ClockTest::takesTheTimeLocaleFromTheEnvironment_data()
{
    // The three variables the C library looks at for times, in its order; a
    // null value means unset.
    QTest::addColumn<QByteArray>("lcAll");
    QTest::addColumn<QByteArray>("lcTime");
    QTest::addColumn<QByteArray>("lang");
    QTest::addColumn<QString>("time");
    QTest::addColumn<QString>("date");

    // A default-constructed QByteArray is null, which the test turns into qunsetenv; a value that
    // is not null goes in through qputenv.
    const QByteArray unset;
    QTest::newRow("LC_TIME over LANG") << unset << "de_DE.UTF-8"_ba
                                       << "C.UTF-8"_ba << u"09:05:07"_s << u"16.12.26"_s;
    // The date decides this row: German and Czech both write 16.12.26, so 12/16/26 can come only
    // from LC_ALL. The time alone would not do, since Czech also gives 9:05:07.
    QTest::newRow("LC_ALL over LC_TIME") << "C"_ba
                                         << "de_DE.UTF-8"_ba
                                         << "cs_CZ.UTF-8"_ba << u"9:05:07"_s << u"12/16/26"_s;
    QTest::newRow("LC_ALL alone") << "en_GB.UTF-8"_ba << unset << unset << u"09:05:07"_s << u"16/12/2026"_s;
    // LC_TIME has to win here. Both remaining locales write the same date, so the hour tells them
    // apart: 9:05:07 is Czech, while German from LANG would give 09:05:07.
    QTest::newRow("empty LC_ALL counts as unset") << ""_ba
                                                  << "cs_CZ.UTF-8"_ba
                                                  << "de_DE.UTF-8"_ba << u"9:05:07"_s << u"16.12.26"_s;
    QTest::newRow("LANG alone") << unset << unset << "da_DK.UTF-8"_ba << u"09.05.07"_s << u"16.12.2026"_s;
    QTest::newRow("POSIX over LANG") << unset << "POSIX"_ba
                                     << "de_DE.UTF-8"_ba << u"9:05:07"_s << u"12/16/26"_s;
    QTest::newRow("nothing set") << unset << unset << unset << u"9:05:07"_s << u"12/16/26"_s;
    // A name that matches no locale is expected to end in the same format as no setting at all.
    QTest::newRow("unknown locale") << unset << "xx_YY.UTF-8"_ba << unset << u"9:05:07"_s << u"12/16/26"_s;
}

void ClockTest::takesTheTimeLocaleFromTheEnvironment()
{
    QFETCH(QByteArray, lcAll);
    QFETCH(QByteArray, lcTime);
    QFETCH(QByteArray, lang);
    QFETCH(QString, time);
    QFETCH(QString, date);
    const std::array<std::pair<const char *, QByteArray>, 3> settings{
        {{"LC_ALL", lcAll}, {"LC_TIME", lcTime}, {"LANG", lang}}};
    std::array<QByteArray, 3> before;
    for (std::size_t i = 0; i < settings.size(); ++i) {
        // A null entry records that the variable was unset, so that the second loop removes it
        // again rather than leaving it behind with an empty value.
        before[i] = qEnvironmentVariableIsSet(settings[i].first) ? qgetenv(settings[i].first) : QByteArray();
        if (settings[i].second.isNull())
            qunsetenv(settings[i].first);
        else
            qputenv(settings[i].first, settings[i].second);
    }

    // Read while the row's variables are in place. The comparisons come after these are put back,
    // so they pass only if the format keeps what it found here.
    const ClockFormat format = ClockFormat::fromUserSettings();

    // The environment is restored before the first QCOMPARE, because a failing QCOMPARE returns
    // from the function at once and would leave this row's settings to whatever runs next.
    for (std::size_t i = 0; i < settings.size(); ++i) {
        if (before[i].isNull())
            qunsetenv(settings[i].first);
        else
            qputenv(settings[i].first, before[i]);
    }
    const QDateTime morning(QDate(2026, 12, 16), QTime(9, 5, 7));
    QCOMPARE(format.time(morning.time()), time);
    QCOMPARE(format.date(morning.date()), date);
}
#endif

void ClockTest::labelsWaitForTheFirstTick()
{
    FormFixture fixture;
    QTimer *timer = timerOf(fixture);
    QVERIFY(timer);
    // The timer's own settings are checked before it is stopped; afterwards isActive() would be
    // false.
    QCOMPARE(timer->interval(), 1000);
    QVERIFY(timer->isActive());
    QVERIFY(!timer->isSingleShot());
    // Stopped before the window shows, which can take a second in a slow run.
    QVERIFY(stoppedTimerOf(fixture));
    fixture.form->show();
    QVERIFY(QTest::qWaitForWindowExposed(fixture.form.get()));

    // Showing the window and handling what is pending brings no time yet.
    QCoreApplication::processEvents();
    // With the timer stopped, the events just processed cannot include a tick, so the placeholder
    // must still be there.
    QCOMPARE(textOf(fixture, "Label17"), u"zjišťuji..."_s);
    QCOMPARE(textOf(fixture, "Label19"), u"zjišťuji..."_s);

    // QTimer's timeout is a private signal that outside code cannot emit directly, so it is
    // invoked by name, which works on a stopped timer too. Timer and test share a thread, so the
    // call is direct and the labels can be read on the next line without waiting.
    QMetaObject::invokeMethod(timer, "timeout");
    QCOMPARE(textOf(fixture, "Label17"), u"9:05:07"_s);
    QCOMPARE(textOf(fixture, "Label19"), u"12/16/26"_s);
}

void ClockTest::everyTickShowsTheClockOnEveryScreen()
{
    FormFixture fixture;
    fixture.writeLog(u"leden.oblak"_s, {});
    QTimer *timer = stoppedTimerOf(fixture);
    QVERIFY(timer);
    fixture.form->show();
    QVERIFY(QTest::qWaitForWindowExposed(fixture.form.get()));

    QMetaObject::invokeMethod(timer, "timeout");
    QCOMPARE(textOf(fixture, "Label17"), u"9:05:07"_s);

    // The entry screen.
    QVERIFY(testsupport::clickThroughWindow(fixture.find<QPushButton>("Button4")));
    // Shows that the click took effect before the clock moves on; otherwise the next tick might
    // test the menu screen a second time.
    QCOMPARE(fixture.form->mesic, 1);
    // A time other than the first tick's, so that a label left at 9:05:07 cannot pass. The
    // afternoon hour also shows that the label stays on 24 hours.
    fixture.clock.time = QDateTime(QDate(2026, 12, 16), QTime(14, 30, 0));
    QMetaObject::invokeMethod(timer, "timeout");
    QCOMPARE(textOf(fixture, "Label17"), u"14:30:00"_s);
    // Text can be read from a hidden label as well, so visibility on this screen needs a check of
    // its own.
    QVERIFY(fixture.find<QLabel>("Label17")->isVisible());
    QVERIFY(fixture.find<QLabel>("Label19")->isVisible());
    QVERIFY(fixture.errorReport.messages.isEmpty());

    // The log screen, in a window of its own since the screens lead one way.
    FormFixture logFixture;
    QTimer *logTimer = stoppedTimerOf(logFixture);
    QVERIFY(logTimer);
    logFixture.form->show();
    QVERIFY(QTest::qWaitForWindowExposed(logFixture.form.get()));
    QVERIFY(testsupport::clickThroughWindow(logFixture.find<QPushButton>("Button16")));
    QVERIFY(logFixture.find<QPushButton>("Button17")->isVisible());
    // Both the day and the time differ from the fixture's starting values, so each label must have
    // been refreshed by this tick. The month stands first, unpadded: 5 March gives 3/5/27.
    logFixture.clock.time = QDateTime(QDate(2027, 3, 5), QTime(8, 0, 9));
    QMetaObject::invokeMethod(logTimer, "timeout");
    QCOMPARE(textOf(logFixture, "Label17"), u"8:00:09"_s);
    QCOMPARE(textOf(logFixture, "Label19"), u"3/5/27"_s);
}

void ClockTest::dateChangesOnTheFirstTickAfterMidnight()
{
    FormFixture fixture;
    QTimer *timer = stoppedTimerOf(fixture);
    QVERIFY(timer);
    fixture.form->show();

    fixture.clock.time = QDateTime(QDate(2026, 12, 31), QTime(23, 59, 59));
    QMetaObject::invokeMethod(timer, "timeout");
    QCOMPARE(textOf(fixture, "Label17"), u"23:59:59"_s);
    QCOMPARE(textOf(fixture, "Label19"), u"12/31/26"_s);

    // One second later day, month and year all change, from 12/31/26 to 1/1/27. A date worked out
    // once and kept would fail here, as would one refreshed a tick late.
    fixture.clock.time = QDateTime(QDate(2027, 1, 1), QTime(0, 0, 0));
    QMetaObject::invokeMethod(timer, "timeout");
    QCOMPARE(textOf(fixture, "Label17"), u"0:00:00"_s);
    QCOMPARE(textOf(fixture, "Label19"), u"1/1/27"_s);
}

void ClockTest::realTimerFillsTheLabels()
{
    FormFixture fixture;
    // Set before any tick can read it, and left fixed, so the expected text stays the same however
    // many ticks a slow run lets through.
    fixture.clock.time = QDateTime(QDate(2026, 6, 1), QTime(12, 34, 56));
    fixture.form->show();
    // Read straight after show(), without waiting: the first tick is due only a second after the
    // timer starts.
    QCOMPARE(textOf(fixture, "Label17"), u"zjišťuji..."_s);
    // The macro runs the event loop while it waits, which lets the timer fire. Its 5000 ms allow
    // for five of the timer's 1000 ms intervals.
    QTRY_COMPARE_WITH_TIMEOUT(textOf(fixture, "Label17"), u"12:34:56"_s, 5000);
    // Compared without a wait of its own, so the tick that filled in the time must have filled in
    // the date too.
    QCOMPARE(textOf(fixture, "Label19"), u"6/1/26"_s);
}

QTEST_MAIN(ClockTest)
#include "clock_test.moc"
