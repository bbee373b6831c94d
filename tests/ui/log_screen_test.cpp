// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

// The log screen: reading any month's saved lines, without writing anything.
#include "support/forms/main_window_helpers.h"
#include "ui/program_look.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <sys/stat.h>

#include <memory>

using namespace Qt::StringLiterals;
using uitest::control;

namespace {

// January and the months after March have lines, February is empty, March is missing.
constexpr int withLines = 1;
constexpr int emptyMonth = 2;
constexpr int missingMonth = 3;

// Three rows that carry the month's number or stem, so a button that read another month's file
// would be caught. The first ends in spaces and the second has them at both ends, which the list
// must keep.
QStringList monthRows(int month)
{
    const QString stem = uitest::stem(month);
    return {u"1.%1.     7:00         -2°C       0mm       jasno       "_s.arg(month),
            u"  "_s + stem + u"  s mezerami  "_s, stem + u" poslední"_s};
}

// The rows joined with mixed line ends: CR LF after the first, a bare LF after the second and
// nothing after the third. The list is still expected to show exactly the three rows of
// monthRows(), with no stray CR and no lost last line.
QByteArray monthFileBytes(int month)
{
    const QStringList rows = monthRows(month);
    return rows.at(0).toUtf8() + "\r\n" + rows.at(1).toUtf8() + "\n" + rows.at(2).toUtf8();
}

// Each file's bytes and inode: a save replaces the file, so even a rewrite
// with the same bytes shows.
QStringList filesOnDisk(const FormFixture &fixture)
{
    QStringList files;
    const auto contents = uitest::logFolder(fixture);
    for (auto file = contents.cbegin(); file != contents.cend(); ++file) {
        struct stat status {};
        const int result = ::stat(QFile::encodeName(fixture.logPath(file.key())).constData(), &status);
        // A file whose stat() fails is given inode 0 and still keeps its entry. The hex keeps line
        // ends and other bytes visible when two lists differ.
        files.append(u"%1 inode %2 %3"_s.arg(file.key())
                         .arg(result == 0 ? static_cast<qulonglong>(status.st_ino) : 0)
                         .arg(QString::fromLatin1(file.value().toHex())));
    }
    return files;
}

} // namespace

// QtTest runs init() and cleanup() around each test and each data row, so every case starts with a
// new form and fresh month files; the tests then go on to the log screen by clicking Button16.
class LogScreenTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void openingShowsTheSmallMonthButtonsAndAWideEmptyList();
    void smallMonthButtonsShowTheAccentsOverCapitals();
    void eachMonthButtonShowsItsMonth_data();
    void eachMonthButtonShowsItsMonth();
    void monthsOneAfterAnother_data();
    void monthsOneAfterAnother();
    void eachClickReadsTheFileAgain();

private:
    // Months count from 1, so January is Button17 (16 + 1) and December Button28 (16 + 12).
    QPushButton *logButton(int month) const
    {
        return control<QPushButton>(form(), u"Button"_s + QString::number(16 + month));
    }
    QTableView *list() const { return control<QTableView>(form(), u"ListBox1"_s); }
    // Takes the list's place when the chosen month's file is empty.
    QWidget *noRecords() const { return control(form(), u"Label20"_s); }
    TForm1 &form() const { return *m_fixture->form; }

    std::unique_ptr<FormFixture> m_fixture;
};

void LogScreenTest::initTestCase() { applyProgramLook(); }

void LogScreenTest::init()
{
    m_fixture = std::make_unique<FormFixture>();
    for (int month = 1; month <= 12; ++month) {
        // An empty file is still written for February, while March gets none: the first case shows
        // the no-records label, the second an error message.
        if (month == emptyMonth)
            m_fixture->writeLog(uitest::stem(month) + u".oblak"_s, {});
        else if (month != missingMonth)
            m_fixture->writeLog(uitest::stem(month) + u".oblak"_s, monthFileBytes(month));
    }
    QVERIFY(uitest::showForm(*m_fixture));
}

void LogScreenTest::cleanup() { m_fixture.reset(); }

void LogScreenTest::openingShowsTheSmallMonthButtonsAndAWideEmptyList()
{
    QVERIFY(uitest::click(control(form(), u"Button16"_s)));

    // The list serves both the entry and the log screen, so it is taken out of the names that must
    // be hidden.
    QStringList entryWithoutList = uitest::entryScreen();
    entryWithoutList.removeOne(u"ListBox1"_s);
    const QStringList shown = uitest::logScreenButtons() + uitest::bottomStrip() + QStringList{u"ListBox1"_s};
    QCOMPARE(uitest::visibilityMismatches(
                 form(), shown, uitest::menuScreen() + entryWithoutList + QStringList{u"Label12"_s, u"Label20"_s}),
             QStringList());
    QCOMPARE(list()->geometry(), QRect(10, 40, 470, 336));
    QCOMPARE(uitest::rows(list()), QStringList());
    // The keys choose a month at once, not the empty list.
    QCOMPARE(QApplication::focusWidget(), control(form(), u"Button17"_s));
    // Opening the entry screen for a month sets this to the month's number; the log screen must
    // leave it at 0.
    QCOMPARE(form().mesic, 0);
}

void LogScreenTest::smallMonthButtonsShowTheAccentsOverCapitals()
{
    QVERIFY(uitest::click(control(form(), u"Button16"_s)));
    // 18 px high, they leave the least room above a capital.
    QCOMPARE(uitest::captionsWithTheirFirstAccentDrawn(form(), uitest::numbered(u"Button"_s, 17, 28)),
             QStringList({u"Únor"_s, u"Červen"_s, u"Červenec"_s, u"Říjen"_s}));
}

void LogScreenTest::eachMonthButtonShowsItsMonth_data()
{
    QTest::addColumn<int>("month");
    for (int month = 1; month <= 12; ++month) {
        if (month != emptyMonth && month != missingMonth)
            QTest::addRow("%s", qPrintable(uitest::monthCaptions().at(month - 1))) << month;
    }
}

void LogScreenTest::eachMonthButtonShowsItsMonth()
{
    QFETCH(int, month);
    // Taken before the log screen opens, so the comparison at the end covers the opening as well
    // as the month click.
    const QStringList filesBefore = filesOnDisk(*m_fixture);
    QVERIFY(uitest::click(control(form(), u"Button16"_s)));
    // Ties the button number to the month it names, so a shifted numbering fails here instead of
    // looking like a wrong file.
    QCOMPARE(logButton(month)->text(), uitest::monthCaptions().at(month - 1));

    QVERIFY(uitest::click(logButton(month)));

    QCOMPARE(uitest::rows(list()), monthRows(month));
    QVERIFY(list()->isVisible());
    QVERIFY(!noRecords()->isVisible());
    QCOMPARE(list()->geometry(), QRect(10, 40, 470, 336));
    QCOMPARE(form().mesic, 0);
    QCOMPARE(m_fixture->errorReport.messages, QStringList());
    QCOMPARE(filesOnDisk(*m_fixture), filesBefore);
}

// Each row is a series of clicks and the state after the last one. A missing month reports an
// error and leaves the list as it was: after January its three rows stay visible, after February
// the list stays hidden, and as the first click it leaves the empty list that the opening showed.
void LogScreenTest::monthsOneAfterAnother_data()
{
    QTest::addColumn<QList<int>>("months");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<bool>("listShown");
    QTest::addColumn<QStringList>("failures");

    const QStringList none;
    const QStringList missing{u"Unable to open file \"log/brezen.oblak\""_s};
    QTest::newRow("empty month") << QList<int>{emptyMonth} << none << false << none;
    QTest::newRow("month with lines") << QList<int>{withLines} << monthRows(withLines) << true << none;
    QTest::newRow("empty, then lines") << QList<int>{emptyMonth, withLines} << monthRows(withLines) << true << none;
    QTest::newRow("lines, then empty") << QList<int>{withLines, emptyMonth} << none << false << none;
    QTest::newRow("same month twice") << QList<int>{withLines, withLines} << monthRows(withLines) << true << none;
    QTest::newRow("two months with lines") << QList<int>{withLines, 12} << monthRows(12) << true << none;
    QTest::newRow("missing after lines") << QList<int>{withLines, missingMonth} << monthRows(withLines) << true
                                         << missing;
    QTest::newRow("missing after empty") << QList<int>{emptyMonth, missingMonth} << none << false << missing;
    QTest::newRow("missing first") << QList<int>{missingMonth} << none << true << missing;
    QTest::newRow("missing, then lines") << QList<int>{missingMonth, withLines} << monthRows(withLines) << true
                                         << missing;
}

void LogScreenTest::monthsOneAfterAnother()
{
    QFETCH(QList<int>, months);
    QFETCH(QStringList, rows);
    QFETCH(bool, listShown);
    QFETCH(QStringList, failures);
    const QStringList filesBefore = filesOnDisk(*m_fixture);
    QVERIFY(uitest::click(control(form(), u"Button16"_s)));

    for (int month : months) {
        QVERIFY(uitest::click(logButton(month)));
        QVERIFY2(!(list()->isVisible() && noRecords()->isVisible()), "the no-records message shows with the list");
        // A missing month is exempt here because it shows nothing of its own; listShown settles
        // the outcome after the last click.
        QVERIFY(list()->isVisible() || noRecords()->isVisible() || month == missingMonth);
    }

    QCOMPARE(uitest::rows(list()), rows);
    QCOMPARE(list()->isVisible(), listShown);
    QCOMPARE(noRecords()->isVisible(), !listShown);
    QCOMPARE(m_fixture->errorReport.messages, failures);
    // The list and the no-records label are in neither set of names, because their visibility
    // depends on the data row and is checked above.
    QCOMPARE(
        uitest::visibilityMismatches(
            form(), uitest::logScreenButtons() + uitest::bottomStrip(),
            uitest::menuScreen() + QStringList{u"Button1"_s, u"Button2"_s, u"Button3"_s, u"Edit1"_s, u"Label12"_s}),
        QStringList());
    QCOMPARE(form().mesic, 0);
    // A missing month must be reported without ending the program.
    QCOMPARE(m_fixture->endProgramCalls, 0);
    QCOMPARE(filesOnDisk(*m_fixture), filesBefore);
}

void LogScreenTest::eachClickReadsTheFileAgain()
{
    QVERIFY(uitest::click(control(form(), u"Button16"_s)));
    QVERIFY(uitest::click(logButton(withLines)));
    QCOMPARE(uitest::rows(list()), monthRows(withLines));

    // Another copy of the program saved in the meantime.
    m_fixture->writeLog(u"leden.oblak"_s, "nový řádek\r\n");
    // The same button again: rows kept from the first read would still be January's three.
    QVERIFY(uitest::click(logButton(withLines)));

    QCOMPARE(uitest::rows(list()), QStringList{u"nový řádek"_s});
    QCOMPARE(uitest::selectedRows(list()), QList<int>());
}

QTEST_MAIN(LogScreenTest)
#include "log_screen_test.moc"
