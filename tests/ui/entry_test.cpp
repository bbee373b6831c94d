// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

// The entry screen: adding, deleting and saving record lines, checked on
// screen and in the month's three files byte for byte.
#include "logbook/record_line.h"
#include "support/forms/main_window_helpers.h"
#include "ui/program_look.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using uitest::control;

namespace {

// Both texts are compared whole with what the scripted dialogs recorded, so a change of wording in
// the form fails the tests that expect them.
const QString deleteQuestion = u"Opravdu smazat záznam?"_s;
const QString emptyTimeMessage = u"Nevyplněny všechny pole !"_s;

// The order matters: first() is the primary file that the tests write for the form to load, and
// monthFiles() reads in this order, so each expected list runs .oblak, .csv, .txt. For month 1 the
// names are leden.oblak, leden.csv and leden.txt.
QStringList fileNames(int month)
{
    const QString stem = uitest::stem(month);
    return {stem + u".oblak"_s, stem + u".csv"_s, stem + u".txt"_s};
}

} // namespace

// Each test works the form through clicks and typed text, then compares the list rows, the dialogs
// shown, the reminder label and the bytes on disk. Qt Test pairs a slot ending in _data with the
// slot of the same name and runs that one once for each row; QFETCH picks the columns by name, so
// the names must match in both.
class EntryTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void addAppendsTheRecordLine_data();
    void addAppendsTheRecordLine();
    void pastedLineBreaksBecomeSpaces_data();
    void pastedLineBreaksBecomeSpaces();
    void emptyTimeOnlyShowsAMessage_data();
    void emptyTimeOnlyShowsAMessage();
    void readingNoStationMeasuresIsAskedAbout_data();
    void readingNoStationMeasuresIsAskedAbout();
    void deleteAsksFirst_data();
    void deleteAsksFirst();
    void saveWritesTheThreeFiles_data();
    void saveWritesTheThreeFiles();
    void failedSaveKeepsTheReminder_data();
    void failedSaveKeepsTheReminder();
    void bytesThatAreNotUtf8SurviveAddAndSave();
    void longPasteIsAddedAndSavedWhole();
    void monthOfOneHugeLineOpensAddsAndSaves();

private:
    // The helpers return bool because QVERIFY leaves a function with a bare return, which only a
    // void function allows. Callers wrap them in QVERIFY, so a failed click ends the test.
    [[nodiscard]] bool chooseMonth(int month);
    // Clicks each field and types its text; false when a field could not be clicked.
    [[nodiscard]] bool fill(const QStringList &texts);
    // In field order, Edit1 first, so the result compares directly with the list given to fill().
    QStringList fieldTexts() const;
    // The object name of the widget that has the keyboard focus.
    QString focused() const;
    // The bytes of each of the month's three files, null for a missing one.
    QList<QByteArray> monthFiles(int month) const;

    // Fields count from 1, in the order of the record line: 1 day, 2 time, 3 temperature, 4
    // precipitation, 5 weather, 6 notes.
    QLineEdit *field(int number) const { return control<QLineEdit>(form(), u"Edit"_s + QString::number(number)); }
    // Button1 saves, Button2 deletes and Button3 adds; the month buttons follow from Button4.
    QPushButton *button(const char *name) const { return control<QPushButton>(form(), QString::fromLatin1(name)); }
    QTableView *list() const { return control<QTableView>(form(), u"ListBox1"_s); }
    // The label reminds of changes not yet saved. isVisible() is true only while the window itself
    // is shown, so this depends on init() having shown the form.
    bool reminderShown() const { return control(form(), u"Label12"_s)->isVisible(); }
    // Valid only between init() and cleanup(), while a fixture exists.
    TForm1 &form() const { return *m_fixture->form; }

    // Replaced for each data row, so no typed text, dialog answer or error message carries over
    // from one row to the next.
    std::unique_ptr<FormFixture> m_fixture;
};

// Runs once, before init() builds the first form, so each form of the run is created with the look
// already applied.
void EntryTest::initTestCase() { applyProgramLook(); }

// Qt Test calls this before each test function and again before each data row; if the check here
// fails, that test is not run.
void EntryTest::init()
{
    m_fixture = std::make_unique<FormFixture>();
    QVERIFY(uitest::showForm(*m_fixture));
}

// Runs after a failed test too. Without the reset, the assignment in init() would build the new
// fixture while the old one still existed, as make_unique finishes before the old object is
// destroyed.
void EntryTest::cleanup() { m_fixture.reset(); }

bool EntryTest::chooseMonth(int month)
{
    // The first three buttons are save, delete and add, so January is 3 + 1 = Button4 and December
    // is 3 + 12 = Button15. The pointer from qPrintable() lives until the end of this statement,
    // long enough for button() to copy the name.
    return uitest::click(button(qPrintable(u"Button"_s + QString::number(3 + month))));
}

// Needs six texts, an empty one for a field to leave blank, because at(i) asserts on a shorter
// list. The first failed click stops the filling, with the earlier fields already typed.
bool EntryTest::fill(const QStringList &texts)
{
    for (int i = 0; i < 6; ++i) {
        if (!uitest::click(field(i + 1)))
            return false;
        uitest::type(field(i + 1), texts.at(i));
    }
    return true;
}

QStringList EntryTest::fieldTexts() const
{
    QStringList texts;
    for (int i = 1; i <= 6; ++i)
        texts.append(field(i)->text());
    return texts;
}

// With no focused widget, as when no window of the program is active, the result is "(none)", so a
// failed comparison shows a readable name and nothing dereferences null.
QString EntryTest::focused() const
{
    const QWidget *widget = QApplication::focusWidget();
    return widget ? widget->objectName() : u"(none)"_s;
}

// A null QByteArray compares equal to an empty one, so a comparison of this list cannot tell a
// missing file from an empty file. A test that needs the difference must also ask whether the file
// exists.
QList<QByteArray> EntryTest::monthFiles(int month) const
{
    QList<QByteArray> files;
    for (const QString &name : fileNames(month))
        files.append(m_fixture->readLog(name));
    return files;
}

// The expected lines spell out the format: day, month number, 5 spaces, time, 9 spaces,
// temperature with °C, 7 spaces, precipitation with mm, 7 spaces, weather, 7 spaces, notes. Empty
// fields leave their separators behind, so a line without weather and notes ends in 7 + 7 = 14
// spaces.
void EntryTest::addAppendsTheRecordLine_data()
{
    QTest::addColumn<int>("month");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QByteArray>("line");

    // The literal is split after \xB0 because a hex escape takes in every hex digit that follows,
    // and the C of °C is one. The escapes also pin the UTF-8 bytes of the letters without relying
    // on how the source is read.
    QTest::newRow("all fields") << 1 << QStringList{u"15"_s, u"8:00"_s, u"-3"_s, u"2"_s, u"jasno"_s, u"poznámka"_s}
                                << QByteArray("15.1.     8:00         -3\xC2\xB0"
                                              "C       2mm       jasno       pozn\xC3\xA1mka");
    QTest::newRow("all but the notes") << 1 << QStringList{u"15"_s, u"8:00"_s, u"-3"_s, u"2"_s, u"jasno"_s, u""_s}
                                       << QByteArray("15.1.     8:00         -3°C       2mm       jasno       ");
    QTest::newRow("only the time") << 1 << QStringList{u""_s, u"8:00"_s, u""_s, u""_s, u""_s, u""_s}
                                   << QByteArray(".1.     8:00         °C       mm              ");
    // Fields are not trimmed: the three typed spaces stand between the 5 and 9 separator spaces,
    // which makes 17 before °C.
    QTest::newRow("time of spaces counts as filled") << 2 << QStringList{u""_s, u"   "_s, u""_s, u""_s, u""_s, u""_s}
                                                     << QByteArray(".2.        "
                                                                   "         °C       mm              ");
    QTest::newRow("October, Czech letters")
        << 10 << QStringList{u"3"_s, u"12:30"_s, u"10"_s, u"0"_s, u"déšť"_s, u"vítr ze severu"_s}
        << QByteArray("3.10.     12:30         10°C       0mm       déšť       vítr ze severu");
    // Units typed by the user are not recognised, so "mm" in the precipitation field gets a second
    // mm and comes out as "mmmm".
    QTest::newRow("December, runs of spaces and units in fields")
        << 12 << QStringList{u"  1"_s, u"  7 : 00  "_s, u"°C   5"_s, u"mm"_s, u"a      b"_s, u"x °C"_s}
        << QByteArray("  1.12.       7 : 00           °C   5°C       mmmm       a      b       x °C");
}

void EntryTest::addAppendsTheRecordLine()
{
    QFETCH(int, month);
    QFETCH(QStringList, fields);
    QFETCH(QByteArray, line);
    const QString primary = fileNames(month).first();
    // Only the primary is written, so the two copies must still be missing after the add and
    // appear with the save.
    m_fixture->writeLog(primary, "stará řádka\r\n");
    QVERIFY(chooseMonth(month));
    // A selection made beforehand shows that neither adding nor saving moves it to the new line.
    QVERIFY(uitest::clickRow(list(), 0));
    QVERIFY(fill(fields));
    // Makes sure the typing arrived as meant before the add clears the fields, so a wrong line can
    // be blamed on the add.
    QCOMPARE(fieldTexts(), fields);

    QVERIFY(uitest::click(button("Button3")));

    QCOMPARE(uitest::rows(list()), (QStringList{u"stará řádka"_s, QString::fromUtf8(line)}));
    QCOMPARE(uitest::selectedRows(list()), QList<int>{0});
    QCOMPARE(fieldTexts(), QStringList(6, QString()));
    QVERIFY(reminderShown());
    // An ordinary reading is added without any question or message.
    QCOMPARE(m_fixture->dialogs.shown.size(), 0);
    // Only the list changed; the files wait for "Uložit".
    QCOMPARE(monthFiles(month), (QList<QByteArray>{"stará řádka\r\n", {}, {}}));

    QVERIFY(uitest::click(button("Button1")));

    // The three files hold the same bytes, .csv included, and each line ends in CR LF, the last
    // one too.
    const QByteArray saved = "stará řádka\r\n" + line + "\r\n";
    QCOMPARE(monthFiles(month), (QList<QByteArray>{saved, saved, saved}));
    QVERIFY(!reminderShown());
    QCOMPARE(uitest::selectedRows(list()), QList<int>{0});
    QCOMPARE(m_fixture->errorReport.messages, QStringList());
}

// Each line break character becomes one space by itself: "a\nb" gives "a b", while the two
// characters of CR LF in "x\r\ny" give two spaces, "x  y".
void EntryTest::pastedLineBreaksBecomeSpaces_data()
{
    QTest::addColumn<int>("fieldNumber");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QByteArray>("line");

    QTest::newRow("LF in the weather") << 5 << u"a\nb"_s
                                       << QByteArray("1.1.     8:00         °C       mm       a b       ");
    QTest::newRow("CR LF in the notes") << 6 << u"x\r\ny"_s
                                        << QByteArray("1.1.     8:00         °C       mm              x  y");
    QTest::newRow("CR in the time") << 2 << u"8\r00"_s << QByteArray("1.1.     8 00         °C       mm              ");
    QTest::newRow("LF in the day") << 1 << u"1\n"_s << QByteArray("1 .1.     8:00         °C       mm              ");
}

void EntryTest::pastedLineBreaksBecomeSpaces()
{
    QFETCH(int, fieldNumber);
    QFETCH(QString, pasted);
    QFETCH(QByteArray, line);
    m_fixture->writeLog(u"leden.oblak"_s, {});
    QVERIFY(chooseMonth(1));
    // The field under test is left empty here, since a paste would otherwise join the typed text.
    // The time must be filled one way or the other, or the add would only show its message.
    if (fieldNumber != 1)
        uitest::type(field(1), u"1"_s);
    if (fieldNumber != 2)
        uitest::type(field(2), u"8:00"_s);
    QGuiApplication::clipboard()->setText(pasted);
    QVERIFY(uitest::click(field(fieldNumber)));
    field(fieldNumber)->paste();
    // The edit really holds the line break: the record line must not.
    QCOMPARE(field(fieldNumber)->text(), pasted);

    QVERIFY(uitest::click(button("Button3")));
    QVERIFY(uitest::click(button("Button1")));

    QCOMPARE(uitest::rows(list()), QStringList{QString::fromUtf8(line)});
    // Nothing was selected before, and adding the first line of an empty month does not select it.
    QCOMPARE(uitest::selectedRows(list()), QList<int>());
    const QByteArray saved = line + "\r\n";
    QCOMPARE(monthFiles(1), (QList<QByteArray>{saved, saved, saved}));
}

void EntryTest::emptyTimeOnlyShowsAMessage_data()
{
    QTest::addColumn<bool>("addedBefore");
    QTest::newRow("nothing added yet") << false;
    QTest::newRow("after an unsaved add") << true;
}

void EntryTest::emptyTimeOnlyShowsAMessage()
{
    QFETCH(bool, addedBefore);
    m_fixture->writeLog(u"leden.oblak"_s, "uložená\r\n");
    QVERIFY(chooseMonth(1));
    QStringList expectedRows{u"uložená"_s};
    if (addedBefore) {
        // The time alone is enough for a line. This add also clears the fields and shows the
        // reminder, so the rejected add below starts from an unsaved state.
        uitest::type(field(2), u"6:00"_s);
        QVERIFY(uitest::click(button("Button3")));
        expectedRows.append(u".1.     6:00         °C       mm              "_s);
    }
    // Only the time is empty, so the message can have no other cause, and the filled fields show
    // whether a rejected add wipes them.
    const QStringList typed{u"15"_s, u""_s, u"-3"_s, u"2"_s, u"jasno"_s, u"vítr"_s};
    QVERIFY(fill(typed));
    const auto filesBefore = uitest::logFolder(*m_fixture);

    QVERIFY(uitest::click(button("Button3")));

    QCOMPARE(m_fixture->dialogs.shown.size(), 1);
    QCOMPARE(m_fixture->dialogs.shown.first().kind, ScriptedDialogs::Shown::Message);
    QCOMPARE(m_fixture->dialogs.shown.first().text, emptyTimeMessage);
    QCOMPARE(uitest::rows(list()), expectedRows);
    QCOMPARE(fieldTexts(), typed);
    // A rejected add neither shows the reminder nor hides one that an earlier add brought up.
    QCOMPARE(reminderShown(), addedBefore);
    QCOMPARE(m_fixture->endProgramCalls, 0);
    QCOMPARE(uitest::logFolder(*m_fixture), filesBefore);

    // The program goes on: with the time typed, the same fields make a line.
    uitest::type(field(2), u"9:00"_s);
    QVERIFY(uitest::click(button("Button3")));
    expectedRows.append(u"15.1.     9:00         -3°C       2mm       jasno       vítr"_s);
    QCOMPARE(uitest::rows(list()), expectedRows);
    QVERIFY(reminderShown());
    // Still the one message from before: the second add went through without a dialog.
    QCOMPARE(m_fixture->dialogs.shown.size(), 1);
}

// Each doubtful value adds its own sentence to a single question, in the order date, temperature,
// precipitation, with "Přesto přidat?" once at the end. The focus column names the first field in
// that order.
void EntryTest::readingNoStationMeasuresIsAskedAbout_data()
{
    QTest::addColumn<int>("month");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QString>("question");     // empty: nothing asked
    QTest::addColumn<QString>("firstInDoubt"); // the field the focus goes to on No

    const QString temperatureRange = u"je mimo rozsah, který stanice v Česku naměří (−45 až 45\u00A0°C)."_s;
    const QString precipitationRange = u"jsou mimo rozsah, který stanice v Česku naměří (0 až 300\u00A0mm)."_s;
    QTest::newRow("150 °C") << 7 << QStringList{u"15"_s, u"14:00"_s, u"150"_s, u"0"_s, u"jasno"_s, u"vedro"_s}
                            << u"Teplota 150\u00A0°C "_s + temperatureRange + u" Přesto přidat?"_s << u"Edit3"_s;
    QTest::newRow("−50 °C") << 1 << QStringList{u"20"_s, u"7:00"_s, u"-50"_s, u"0"_s, u"jasno"_s, u""_s}
                            << u"Teplota −50\u00A0°C "_s + temperatureRange + u" Přesto přidat?"_s << u"Edit3"_s;
    QTest::newRow("400 mm") << 8 << QStringList{u"3"_s, u"21:00"_s, u"18"_s, u"400"_s, u"bouřka"_s, u"průtrž"_s}
                            << u"Srážky 400\u00A0mm "_s + precipitationRange + u" Přesto přidat?"_s << u"Edit4"_s;
    QTest::newRow("−1 mm") << 5 << QStringList{u"10"_s, u"7:00"_s, u"12"_s, u"-1"_s, u"oblačno"_s, u""_s}
                           << u"Srážky −1\u00A0mm "_s + precipitationRange + u" Přesto přidat?"_s << u"Edit4"_s;
    QTest::newRow("31.11.") << 11 << QStringList{u"31"_s, u"7:00"_s, u"2"_s, u"0"_s, u"mlha"_s, u""_s}
                            << u"Datum 31.11. v kalendáři není. Přesto přidat?"_s << u"Edit1"_s;
    // All three values are in doubt, yet one dialog covers them, and the focus goes to the day
    // because the date comes first.
    QTest::newRow("day, temperature and precipitation at once")
        << 2 << QStringList{u"30"_s, u"7:00"_s, u"-60"_s, u"500"_s, u"sníh"_s, u"závěje"_s}
        << u"Datum 30.2. v kalendáři není. Teplota −60\u00A0°C "_s + temperatureRange + u" Srážky 500\u00A0mm "_s
            + precipitationRange + u" Přesto přidat?"_s
        << u"Edit1"_s;
    QTest::newRow("temperature and precipitation at once")
        << 6 << QStringList{u"1"_s, u"8:00"_s, u"46"_s, u"-2"_s, u""_s, u""_s}
        << u"Teplota 46\u00A0°C "_s + temperatureRange + u" Srážky −2\u00A0mm "_s + precipitationRange
            + u" Přesto přidat?"_s
        << u"Edit3"_s;
    QTest::newRow("a normal reading") << 1 << QStringList{u"15"_s, u"8:00"_s, u"-3"_s, u"2"_s, u"jasno"_s, u""_s}
                                      << QString() << QString();
    // The limits themselves are accepted, here and in the next row: −45 and 45 °C, 0 and 300 mm.
    // 29 February passes without a question; the record line carries no year to check it against.
    QTest::newRow("the edges: 29.2., −45 °C, 300 mm")
        << 2 << QStringList{u"29"_s, u"7:00"_s, u"-45"_s, u"300"_s, u""_s, u""_s} << QString() << QString();
    QTest::newRow("the edges: 30.4., 45 °C, 0 mm")
        << 4 << QStringList{u"30"_s, u"14:00"_s, u"45"_s, u"0"_s, u""_s, u""_s} << QString() << QString();
}

// A doubtful row clicks add twice, answering No and then Yes, so it ends with two equal questions;
// a normal row clicks once and must end with none.
void EntryTest::readingNoStationMeasuresIsAskedAbout()
{
    QFETCH(int, month);
    QFETCH(QStringList, fields);
    QFETCH(QString, question);
    QFETCH(QString, firstInDoubt);
    form().activateWindow();
    // Without an active window QApplication::focusWidget() is null and the focus checks below
    // would see "(none)".
    QVERIFY(QTest::qWaitForWindowActive(&form()));
    const QByteArray old = "stará řádka\r\n";
    m_fixture->writeLog(fileNames(month).first(), old);
    QVERIFY(chooseMonth(month));
    QVERIFY(fill(fields));
    QCOMPARE(fieldTexts(), fields);
    // The views point into these byte arrays and copy nothing, so the arrays must stay alive and
    // unchanged until recordLine() has built the line.
    std::array<QByteArray, 6> typed;
    logbook::RecordFields views;
    for (std::size_t i = 0; i < typed.size(); ++i) {
        typed[i] = fields.at(static_cast<qsizetype>(i)).toUtf8();
        views[i] = std::string_view(typed[i].constData(), static_cast<std::size_t>(typed[i].size()));
    }
    // The expected line comes from the program's own recordLine(), so this test shows that being
    // asked does not alter the line. The format itself is pinned by the literals of
    // addAppendsTheRecordLine_data().
    const QByteArray line = QByteArray::fromStdString(logbook::recordLine(views, month));
    // Collects the questions expected so far, to be compared with the full history of dialogs,
    // which also catches an extra one.
    QList<ScriptedDialogs::Shown> asked;

    if (!question.isEmpty()) {
        // No: nothing added, every field as typed, the focus where to correct.
        m_fixture->dialogs.answers = {false};
        QVERIFY(uitest::click(button("Button3")));
        asked.append({ScriptedDialogs::Shown::Confirmation, question});
        QCOMPARE(m_fixture->dialogs.shown.size(), asked.size());
        QCOMPARE(m_fixture->dialogs.shown.last().kind, ScriptedDialogs::Shown::Confirmation);
        QCOMPARE(m_fixture->dialogs.shown.last().text, question);
        QCOMPARE(uitest::rows(list()), QStringList{u"stará řádka"_s});
        QCOMPARE(fieldTexts(), fields);
        QVERIFY(!reminderShown());
        QCOMPARE(focused(), firstInDoubt);
        // No left the fields as typed, so the next click tries the same reading again, and the
        // question must come back.
        m_fixture->dialogs.answers = {true};
    }

    // Yes, or nothing asked: the line as it is built for any reading.
    QVERIFY(uitest::click(button("Button3")));

    if (!question.isEmpty())
        asked.append({ScriptedDialogs::Shown::Confirmation, question});
    QCOMPARE(m_fixture->dialogs.shown.size(), asked.size());
    for (qsizetype i = 0; i < asked.size(); ++i) {
        QCOMPARE(m_fixture->dialogs.shown.at(i).kind, asked.at(i).kind);
        QCOMPARE(m_fixture->dialogs.shown.at(i).text, asked.at(i).text);
    }
    QCOMPARE(uitest::rows(list()), (QStringList{u"stará řádka"_s, QString::fromUtf8(line)}));
    QCOMPARE(fieldTexts(), QStringList(6, QString()));
    QVERIFY(reminderShown());
    // After an add the focus returns to the day, ready for the next reading.
    QCOMPARE(focused(), u"Edit1"_s);
    QCOMPARE(monthFiles(month), (QList<QByteArray>{old, {}, {}}));

    QVERIFY(uitest::click(button("Button1")));

    const QByteArray saved = old + line + "\r\n";
    QCOMPARE(monthFiles(month), (QList<QByteArray>{saved, saved, saved}));
    QVERIFY(!reminderShown());
    QCOMPARE(m_fixture->errorReport.messages, QStringList());
}

// In every row the reminder follows the answer and not the change: Yes with nothing selected
// removes no line but still shows it, and No leaves it hidden.
void EntryTest::deleteAsksFirst_data()
{
    QTest::addColumn<bool>("answer");
    QTest::addColumn<int>("selectedRow"); // -1: none
    QTest::addColumn<QStringList>("rowsAfter");
    QTest::addColumn<bool>("reminder");

    const QStringList all{u"první"_s, u"druhý"_s, u"třetí"_s};
    QTest::newRow("Yes, middle line") << true << 1 << QStringList{u"první"_s, u"třetí"_s} << true;
    QTest::newRow("Yes, last line") << true << 2 << QStringList{u"první"_s, u"druhý"_s} << true;
    QTest::newRow("Yes, first line") << true << 0 << QStringList{u"druhý"_s, u"třetí"_s} << true;
    QTest::newRow("No") << false << 1 << all << false;
    QTest::newRow("Yes, nothing selected") << true << -1 << all << true;
    QTest::newRow("No, nothing selected") << false << -1 << all << false;
}

void EntryTest::deleteAsksFirst()
{
    QFETCH(bool, answer);
    QFETCH(int, selectedRow);
    QFETCH(QStringList, rowsAfter);
    QFETCH(bool, reminder);
    const QByteArray original = "první\r\ndruhý\r\ntřetí\r\n";
    m_fixture->writeLog(u"srpen.oblak"_s, original);
    QVERIFY(chooseMonth(8));
    // Row -1 skips the click, so the delete is asked for with no row selected.
    if (selectedRow >= 0)
        QVERIFY(uitest::clickRow(list(), selectedRow));
    m_fixture->dialogs.answers = {answer};

    QVERIFY(uitest::click(button("Button2")));

    QCOMPARE(m_fixture->dialogs.shown.size(), 1);
    QCOMPARE(m_fixture->dialogs.shown.first().kind, ScriptedDialogs::Shown::Confirmation);
    QCOMPARE(m_fixture->dialogs.shown.first().text, deleteQuestion);
    QCOMPARE(uitest::rows(list()), rowsAfter);
    QCOMPARE(reminderShown(), reminder);
    // Checked only after No, where the selection must be as it was, including none. What is
    // selected after a deletion is left open here.
    if (!answer)
        QCOMPARE(uitest::selectedRows(list()), selectedRow >= 0 ? QList<int>{selectedRow} : QList<int>());
    QCOMPARE(monthFiles(8), (QList<QByteArray>{original, {}, {}}));

    // Saved after No as well, which writes the unchanged lines to all three files, so the two
    // copies appear then too.
    QVERIFY(uitest::click(button("Button1")));

    // With "první" and "třetí" left, this gives "první\r\ntřetí\r\n". It holds because each row of
    // the table leaves at least one line; an empty list would wrongly expect a lone CR LF.
    const QByteArray saved = rowsAfter.join(u"\r\n"_s).toUtf8() + "\r\n";
    QCOMPARE(monthFiles(8), (QList<QByteArray>{saved, saved, saved}));
    QVERIFY(!reminderShown());
}

void EntryTest::saveWritesTheThreeFiles_data()
{
    QTest::addColumn<QByteArray>("primary");
    QTest::addColumn<QString>("time"); // empty: nothing added
    QTest::addColumn<QByteArray>("saved");

    // A month with no lines is saved as three empty files, without even a line end.
    QTest::newRow("empty month saved as it is") << QByteArray("") << QString() << QByteArray("");
    QTest::newRow("one line added to an empty month")
        << QByteArray("") << u"8:00"_s << QByteArray(".1.     8:00         °C       mm              \r\n");
    // LF, a lone CR and the end of the file each end a line, so "a\nb\rc" is three lines, and
    // saving gives each of them CR LF.
    QTest::newRow("lone LF and a last line without end come back with CR LF")
        << QByteArray("a\nb\rc") << QString() << QByteArray("a\r\nb\r\nc\r\n");
    // The second CR LF ends an empty line of its own, which must not be dropped as if it were only
    // the end of the file.
    QTest::newRow("an empty last line is kept") << QByteArray("a\r\n\r\n") << QString() << QByteArray("a\r\n\r\n");
}

void EntryTest::saveWritesTheThreeFiles()
{
    QFETCH(QByteArray, primary);
    QFETCH(QString, time);
    QFETCH(QByteArray, saved);
    m_fixture->writeLog(u"leden.oblak"_s, primary);
    // Old text in the copies shows that a save replaces them whole and does not append to them.
    m_fixture->writeLog(u"leden.csv"_s, "stale csv\r\n");
    m_fixture->writeLog(u"leden.txt"_s, "stale txt\r\n");
    QVERIFY(chooseMonth(1));
    if (!time.isEmpty()) {
        uitest::type(field(2), time);
        QVERIFY(uitest::click(button("Button3")));
    }
    const QStringList rowsBefore = uitest::rows(list());

    QVERIFY(uitest::click(button("Button1")));

    QCOMPARE(monthFiles(1), (QList<QByteArray>{saved, saved, saved}));
    // For an empty month monthFiles() gives equal results for empty and missing files, so this is
    // what proves that all three were written.
    for (const QString &name : fileNames(1))
        QVERIFY2(QFile::exists(m_fixture->logPath(name)), qPrintable(name));
    QVERIFY(!reminderShown());
    QCOMPARE(uitest::rows(list()), rowsBefore);

    // Saving again writes the same files and leaves the reminder hidden.
    QVERIFY(uitest::click(button("Button1")));
    QCOMPARE(monthFiles(1), (QList<QByteArray>{saved, saved, saved}));
    QVERIFY(!reminderShown());
    // No leftovers of the save beside the three files.
    QCOMPARE(QDir(u"log"_s).entryList(QDir::Files | QDir::Hidden | QDir::System),
             (QStringList{u"leden.csv"_s, u"leden.oblak"_s, u"leden.txt"_s}));
    QCOMPARE(m_fixture->errorReport.messages, QStringList());
}

// The files are written in the order .oblak, .csv, .txt and the save stops at the first that
// fails. With a folder in the way of the .csv, the primary is already new, while the .txt is not
// reached and keeps its old text.
void EntryTest::failedSaveKeepsTheReminder_data()
{
    QTest::addColumn<bool>("removeFolder");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QList<QByteArray>>("filesAfter");

    const QByteArray saved = "uložená\r\n.1.     8:00         °C       mm              \r\n";
    QTest::newRow("log folder removed") << true << u"Unable to create file \"log/leden.oblak\""_s
                                        << QList<QByteArray>{{}, {}, {}};
    QTest::newRow(".csv copy is a folder")
        << false << u"Unable to create file \"log/leden.csv\""_s << QList<QByteArray>{saved, {}, "old txt\r\n"};
}

void EntryTest::failedSaveKeepsTheReminder()
{
    QFETCH(bool, removeFolder);
    QFETCH(QString, message);
    QFETCH(QList<QByteArray>, filesAfter);
    m_fixture->writeLog(u"leden.oblak"_s, "uložená\r\n");
    m_fixture->writeLog(u"leden.txt"_s, "old txt\r\n");
    // Set up for both rows; when the whole log folder is removed, this folder goes with it.
    QVERIFY(QDir(u"log"_s).mkdir(u"leden.csv"_s));
    QVERIFY(chooseMonth(1));
    uitest::type(field(2), u"8:00"_s);
    QVERIFY(uitest::click(button("Button3")));
    QVERIFY(uitest::clickRow(list(), 1));
    // Removed only after the month was loaded and the line added, so the save is the one step that
    // can fail and a single message is expected.
    if (removeFolder)
        QVERIFY(QDir(u"log"_s).removeRecursively());

    QVERIFY(uitest::click(button("Button1")));

    QCOMPARE(m_fixture->errorReport.messages, QStringList{message});
    QVERIFY(reminderShown());
    QCOMPARE(uitest::rows(list()), (QStringList{u"uložená"_s, u".1.     8:00         °C       mm              "_s}));
    // The selected row is the unsaved one just added; a failed save must not reload the list, or
    // both the line and its selection could be lost.
    QCOMPARE(uitest::selectedRows(list()), QList<int>{1});
    QCOMPARE(monthFiles(1), filesAfter);
    QCOMPARE(m_fixture->endProgramCalls, 0);
}

void EntryTest::bytesThatAreNotUtf8SurviveAddAndSave()
{
    // The _ba suffix keeps the whole length of the joined literals. Built from a plain char
    // pointer, the array would end at the zero byte in the second line.
    const QByteArray original = "ok \xFF\xFE konec\r\n"
                                "nul\0uvnitř\r\n"
                                "\xC3\x28 půl znaku\r\n"
                                "\xED\xA0\x80 náhradník\r\n"_ba;
    // Guards the test data itself: the zero byte must really be in it, or the case would pass
    // without testing anything.
    QCOMPARE(original.count('\0'), 1);
    m_fixture->writeLog(u"duben.oblak"_s, original);
    QVERIFY(chooseMonth(4));
    // On screen the invalid bytes appear as replacement characters. The files must still get the
    // original bytes back, so a save built from the displayed text would fail here.
    const QStringList shown = uitest::rows(list());
    QCOMPARE(shown.size(), 4);
    QVERIFY(shown.at(0).contains(QChar::ReplacementCharacter));
    QVERIFY(shown.at(0).endsWith(u" konec"_s));
    QVERIFY(shown.at(2).contains(QChar::ReplacementCharacter));

    uitest::type(field(1), u"30"_s);
    uitest::type(field(2), u"21:00"_s);
    QVERIFY(uitest::click(button("Button3")));
    QVERIFY(uitest::click(button("Button1")));

    const QByteArray saved = original + "30.4.     21:00         °C       mm              \r\n";
    QCOMPARE(monthFiles(4), (QList<QByteArray>{saved, saved, saved}));
    QCOMPARE(m_fixture->errorReport.messages, QStringList());
}

// QLineEdit cuts its text at 32767 characters unless told otherwise, so a paste of 100,000
// characters also shows that the form has raised that limit.
void EntryTest::longPasteIsAddedAndSavedWhole()
{
    m_fixture->writeLog(u"leden.oblak"_s, {});
    QVERIFY(chooseMonth(1));
    uitest::type(field(2), u"8:00"_s);
    QString note;
    // The running number makes each stretch of the text different, so a piece lost, repeated or
    // moved shows in the comparison. The loop may overshoot, and truncate() then brings the length
    // to exactly 100,000.
    for (int i = 0; note.size() < 100'000; ++i)
        note += u"mlha %1 "_s.arg(i);
    note.truncate(100'000);
    QGuiApplication::clipboard()->setText(note);
    QVERIFY(uitest::click(field(6)));
    // Pastes by the key shortcut, as a user does, through the key handling of the field.
    QTest::keyClick(field(6), Qt::Key_V, Qt::ControlModifier);
    // Checked before the add, so that a paste cut short in the field is not mistaken for a loss in
    // the list or in the save.
    QCOMPARE(field(6)->text().size(), note.size());

    QVERIFY(uitest::click(button("Button3")));
    QVERIFY(uitest::click(button("Button1")));

    const QByteArray saved = ".1.     8:00         °C       mm              " + note.toUtf8() + "\r\n";
    QCOMPARE(monthFiles(1), (QList<QByteArray>{saved, saved, saved}));
}

void EntryTest::monthOfOneHugeLineOpensAddsAndSaves()
{
    // A month whose line ends were lost: 8 MB in one line, Czech letters and
    // all, and a stray byte that is not UTF-8 in the middle.
    QByteArray huge;
    huge.reserve(8 * 1024 * 1024);
    while (huge.size() < 8 * 1024 * 1024)
        huge += "1.3.     7:00         -2°C       0mm       zataženo       ";
    // 0xFF occurs nowhere in valid UTF-8, so this byte is invalid whether it lands on a plain
    // character or inside a Czech letter.
    huge[4 * 1024 * 1024] = '\xFF';
    m_fixture->writeLog(u"brezen.oblak"_s, huge);
    QVERIFY(chooseMonth(3));

    // The row shows the start of the line, on past the list's edge.
    const QStringList shown = uitest::rows(list());
    QCOMPARE(shown.size(), 1);
    // The displayed text may be shortened but must be a true beginning of the line, and the next
    // check requires it to reach past the visible width, so the cut cannot be seen.
    QVERIFY(QString::fromUtf8(huge).startsWith(shown.first()));
    QVERIFY(list()->fontMetrics().horizontalAdvance(shown.first()) > list()->viewport()->width());
    // Only that start is laid out on each repaint, not megabytes of text.
    QVERIFY(shown.first().size() < 64 * 1024);
    // repaint() draws at once instead of waiting for the event loop, so the huge row is really
    // painted during the test.
    list()->viewport()->repaint();

    uitest::type(field(2), u"12:00"_s);
    QVERIFY(uitest::click(button("Button3")));
    QVERIFY(uitest::click(button("Button1")));

    // The huge line had no line end of its own, so the save adds CR LF after it before the new
    // record. All its bytes come back, far beyond the part that was displayed.
    const QByteArray saved = huge + "\r\n.3.     12:00         °C       mm              \r\n";
    const QList<QByteArray> files = monthFiles(3);
    QCOMPARE(files.size(), 3);
    for (const QByteArray &file : files)
        QVERIFY(file == saved);
    QCOMPARE(m_fixture->errorReport.messages, QStringList());
}

// Creates the QApplication that widgets need and runs the slots. The moc output is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(EntryTest)
#include "entry_test.moc"
