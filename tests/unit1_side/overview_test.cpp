// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

// The overview: opened by "Přehled" on every screen, the figures of the saved
// months, the month's chart, the unreadable lines, and the exports, checked
// on screen and on disk byte for byte, with the month files untouched.
#include "logbook/record_line.h"
#include "support/forms/main_window_helpers.h"
#include "ui/program_look.h"
#include "ui/station_card_dialog.h"
#include "ui/unit4.h"
#include "ui/year_table_model.h"

#include <QComboBox>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QListView>
#include <QLocale>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;
using uitest::control;

namespace {

// January as an observer keeps it: three readings on the 1st (at 7, 14 and
// 21 o'clock), one on the 2nd, and a line typed by hand.
const QByteArray january = "1.1.     7:00         -6°C       0mm       jasno       \r\n"
                           "1.1.     14:00         -2°C       0,05mm              \r\n"
                           "1.1.     21:00         -3°C       0.05mm              \r\n"
                           "2.1.     8:00         2°C       12mm       déšť       \r\n"
                           "poznámka psaná rukou\r\n";
// The one March reading tests what the parser must accept and the exports must handle: a
// typographic minus (U+2212) with a decimal comma, a precipitation that is a word, and a note that
// opens with "=".
const QByteArray march = "15.3.     7:00         −0,4°C       stopy mm       mlha       =ranní\r\n";

// A month file as found on disk. The time is kept beside the bytes because a rewrite with
// identical content would pass a comparison of bytes alone.
struct MonthFile {
    QByteArray bytes;
    QDateTime modified;
    // QMap's own comparison needs this, and with it a single QCOMPARE covers names, bytes and
    // times of the whole folder.
    bool operator==(const MonthFile &) const = default;
};

} // namespace

class OverviewTest : public QObject {
    Q_OBJECT

private slots:
    // QtTest calls this once before the first test, so the forms that init() builds later already
    // have the program's look.
    void initTestCase() { applyProgramLook(); }
    void init();
    void cleanup();

    void opensOnTheMonthOfTheScreen_data();
    void opensOnTheMonthOfTheScreen();
    void showsTheFiguresOfTheSavedMonths();
    void aMonthThatCannotBeReadIsNamedAndHasNoFigures();
    void aMonthThatCannotBeReadIsNamedInTheExports();
    void theExportsWaitUntilEveryMonthIsRead();
    void opensOneWindowAndClosingOnlyHides();
    void aSaveOnTheEntryScreenIsInTheOpenOverview();
    void aSaveThatFailsPartWayIsInTheOpenOverview();
    void aMonthLargerThanMemoryIsReportedAndTheOtherMonthsAreRead();
    void aFailedExportDialogIsReportedAndTheWindowGoesOn();
    void savesTheTableForASpreadsheet();
    void savesTheYearAsAWorkbookByKeyboard();
    void aBigYearIsWrittenToTheWorkbookAPartAtATime();
    void aRefreshWhileTheWorkbookIsWrittenLeavesItAsItStarted();
    void aWorkbookThatCannotBeWrittenIsToldAndTheWindowGoesOn();
    void savesThePdfReport();
    void aLongWordInTheReportStaysOnThePage();
    void aReadingNoStationMeasuresFlattensNoOtherMonthsChart();
    void aFailedExportIsToldAndTheWindowGoesOn();
    void theMonthIsChosenWithTheKeyboard();
    void showsTheChosenMonthDayByDay();
    void julyIsTheSameInTheWindowTheReportAndTheWorkbook();
    void theStationCardIsFilledInByKeyboardAndTheFiguresFollowIt();
    void aStationCardThatCannotBeReadIsNeverSavedOver();
    void theReportNamesTheStationAndHasALineToSign();
    void saysWhereAnExportWent();
    void numbersRoundedToZeroHaveNoMinus();
    void aBigMonthIsAddedUpWhole();
    void aRefreshWhileReadingStartsOver();

private:
    // Clicks "Přehled" and waits until the saved months are read.
    [[nodiscard]] bool openOverview() { return uitest::click(control(form(), u"Label23"_s)) && figuresShown(); }
    [[nodiscard]] bool figuresShown() const
    {
        return QTest::qWaitFor([this] { return !m_form4->reading(); });
    }
    QString cell(int row, int column) const
    {
        return m_form4->findChild<QTableView *>(u"YearTable"_s)->model()->index(row, column).data().toString();
    }
    QString rowHeading(int row) const
    {
        return m_form4->findChild<QTableView *>(u"YearTable"_s)->model()->headerData(row, Qt::Vertical).toString();
    }
    QComboBox *month() const { return m_form4->findChild<QComboBox *>(u"Month"_s); }
    // Clicks the tab of page `page`: 0 the month's days, 1 its chart, 2 the unreadable lines.
    [[nodiscard]] bool showPage(int page) const
    {
        auto *pages = m_form4->findChild<QTabWidget *>(u"Pages"_s);
        QTest::mouseClick(pages->tabBar(), Qt::LeftButton, {}, pages->tabBar()->tabRect(page).center());
        return pages->currentIndex() == page;
    }
    // Saves an export through its button to `path` and gives its bytes.
    QByteArray exported(const char *button, const QString &path);
    // The text of a PDF as pdftotext lays it out (or its words' boxes with
    // "-bbox"); null where there is no pdftotext.
    static QString pdfText(const QString &path, const QString &layout = u"-layout"_s);
    // The pages of that text, the form feed after the last page left out.
    static QStringList pdfPages(const QString &text);
    // Page `page` (from 1) of a PDF as pdftoppm draws it at 100 dots to the
    // inch; null where it could not be drawn.
    static QImage pdfPage(const QString &path, int page);
    // A copy of the PDF at `path` beside it as report.pdf, as the host may
    // not read a command line from Wine as UTF-8.
    [[nodiscard]] static bool copyAsReport(const QString &path);
    // Whether the host has `program`; under Wine, the host's.
    static bool hostHas(const QString &program);
    // What `command` writes, run by the host's shell in `folder`; null where it fails.
    static QByteArray hostOutput(const QString &folder, const QString &command);
    // The sheets of a workbook as the format stores them, read by the tests'
    // reader of the format (read_workbook.py) with the host's Python.
    static QJsonArray workbookSheets(const QString &path);
    // Types a line into the entry screen's fields and adds it.
    [[nodiscard]] bool addLine(const QStringList &texts);
    // January of `records` record lines and a line of a megabyte that is none.
    void writeBigJanuary(int records);
    // A reading on the 1st of each month but January and March.
    void writeEveryOtherMonth();
    // Chooses month `month` (1 to 12) by keyboard, as a user does.
    [[nodiscard]] bool chooseMonth(int month);
    // The month files' bytes and times, to see that nothing here writes them.
    QMap<QString, MonthFile> monthFiles() const;
    TForm1 &form() const { return *m_fixture->form; }

    std::unique_ptr<FormFixture> m_fixture;
    // Not owned here and not deleted by the tests. It is set by init() and is valid only while
    // m_fixture lives.
    TForm4 *m_form4 = nullptr;
};

void OverviewTest::init()
{
    m_fixture = std::make_unique<FormFixture>();
    m_fixture->writeLog(u"leden.oblak"_s, january);
    m_fixture->writeLog(u"brezen.oblak"_s, march);
    for (int other = 2; other <= 12; ++other) {
        if (other != 3)
            m_fixture->writeLog(uitest::stem(other) + u".oblak"_s, QByteArray());
    }
    m_form4 = new TForm4(m_fixture->dialogs, m_fixture->errorReport, *m_fixture->form, m_fixture->form.get());
    form().setOverviewWindow(m_form4);
    QVERIFY(uitest::showForm(*m_fixture));
}

void OverviewTest::cleanup()
{
    // The form goes first, then the pointer is cleared, so no test can start with a pointer into
    // the fixture of the one before.
    m_fixture.reset();
    m_form4 = nullptr;
}

QMap<QString, MonthFile> OverviewTest::monthFiles() const
{
    QMap<QString, MonthFile> files;
    // Folders are left out, so only files count. The map sorts by name, which makes two snapshots
    // comparable whatever order the file system lists them in.
    for (const QFileInfo &file : QDir(m_fixture->logPath(QString())).entryInfoList(QDir::Files))
        files.insert(file.fileName(), {m_fixture->readLog(file.fileName()), file.lastModified()});
    return files;
}

void OverviewTest::opensOnTheMonthOfTheScreen_data()
{
    QTest::addColumn<QString>("opener"); // null: the menu screen
    QTest::addColumn<QString>("logMonth");
    QTest::addColumn<int>("shown");
    // An empty name means that click is skipped. The menu screen has no month of its own, so
    // January is expected.
    QTest::newRow("menu screen") << QString() << QString() << 1;
    QTest::newRow("entry screen of March") << u"Button6"_s << QString() << 3;
    QTest::newRow("log screen on March") << u"Button16"_s << u"Button19"_s << 3;
    // The log screen is open but no month has been picked on it, so the overview falls back to
    // January as from the menu.
    QTest::newRow("log screen before a month") << u"Button16"_s << QString() << 1;
}

void OverviewTest::opensOnTheMonthOfTheScreen()
{
    QFETCH(QString, opener);
    QFETCH(QString, logMonth);
    QFETCH(int, shown);
    if (!opener.isEmpty())
        QVERIFY(uitest::click(control(form(), opener)));
    if (!logMonth.isEmpty())
        QVERIFY(uitest::click(control(form(), logMonth)));

    QVERIFY(openOverview());

    QVERIFY(m_form4->isVisible());
    QCOMPARE(m_form4->windowTitle(), u"Přehled"_s);
    // The box counts from 0 and the data from 1: March is 3 in the table and index 2 here.
    QCOMPARE(month()->currentIndex(), shown - 1);
}

void OverviewTest::showsTheFiguresOfTheSavedMonths()
{
    QVERIFY(openOverview());

    // January: four records on two days; the 1st's climatological mean is
    // (-6 + -2 + 2 * -3) / 4 = -3,5, the 2nd's 2 (its reading at 8 o'clock
    // is no term in winter), so the month's is -0,75, away from zero -0,8,
    // and short of days.
    QCOMPARE(YearTableModel::rowHeading(0), u"Leden"_s);
    const QStringList januaryRow{u"4"_s,      u"2 z 31"_s, u"-6,0 (1.)"_s, u"2,0 (2.)"_s, u"-0,8 (neúplný)"_s,
                                 u"2 z 31"_s, u"12,1"_s,   u"12,0 (2.)"_s, u"2"_s,        u"1"_s,
                                 u"1"_s,      u"0"_s,      u"1"_s,         u"1"_s,        u"0"_s,
                                 u"0"_s,      u"0"_s,      u"0"_s,         u"1"_s};
    QStringList shownRow;
    for (int column = 0; column < januaryRow.size(); ++column)
        shownRow.append(cell(0, column));
    QCOMPARE(shownRow, januaryRow);
    // March's one reading, with a trace of precipitation: 0 mm, a day of its own.
    QCOMPARE(cell(2, 2), u"-0,4 (15.)"_s);
    QCOMPARE(cell(2, 6), u"0,0"_s);
    QCOMPARE(cell(2, 11), u"1"_s);
    // A month without lines: no figures, not figures of 0; the year names it.
    QCOMPARE(cell(1, 0), u"0"_s);
    for (int column = 1; column < januaryRow.size() - 1; ++column)
        QCOMPARE(cell(1, column), QString());
    QCOMPARE(rowHeading(12), u"Rok\n(chybí Únor, Duben–Prosinec)"_s);
    QCOMPARE(cell(12, 0), u"5"_s);
    QCOMPARE(cell(12, 1), u"3 z 365"_s);
    QCOMPARE(cell(12, 2), u"-6,0 (1. 1.)"_s);
    // The whole year in view as the window opens: the year's row and the last column.
    auto *table = m_form4->findChild<QTableView *>(u"YearTable"_s);
    const QModelIndex lastCell = table->model()->index(12, table->model()->columnCount() - 1);
    QVERIFY(QTest::qWaitFor([&] { return table->viewport()->rect().contains(table->visualRect(lastCell)); }));

    // The lines that are no record, with their month, and the note.
    const QAbstractItemModel *unreadable = m_form4->findChild<QListView *>(u"Unreadable"_s)->model();
    QCOMPARE(unreadable->rowCount(), 1);
    QCOMPARE(unreadable->index(0, 0).data().toString(), u"Leden: řádek nemá tvar záznamu: poznámka psaná rukou"_s);
    QCOMPARE(m_form4->findChild<QTabWidget *>(u"Pages"_s)->tabText(2), u"&Nečitelné údaje roku (1)"_s);
    QVERIFY(m_form4->findChild<QLabel *>(u"Note"_s)->text().contains(u"z uložených měsíců"_s));
    QVERIFY(m_form4->findChild<QLabel *>(u"MonthFigures"_s)->text().contains(u"Mrazové dny: 1, ledové dny: 1"_s));
}

void OverviewTest::aMonthThatCannotBeReadIsNamedAndHasNoFigures()
{
    writeEveryOtherMonth();
    QVERIFY(QFile::remove(m_fixture->logPath(u"zari.oblak"_s)));
    QVERIFY(openOverview());

    const QAbstractItemModel *unreadable = m_form4->findChild<QListView *>(u"Unreadable"_s)->model();
    QCOMPARE(unreadable->rowCount(), 2);
    QCOMPARE(unreadable->index(0, 0).data().toString(), u"Září: soubor měsíce se nepodařilo přečíst"_s);
    // No figures at all, not figures of 0; the year's say they lack it.
    QCOMPARE(rowHeading(8), u"Září (nepřečteno)"_s);
    for (int column = 0; column < m_form4->findChild<QTableView *>(u"YearTable"_s)->model()->columnCount(); ++column)
        QCOMPARE(cell(8, column), QString());
    QCOMPARE(rowHeading(12), u"Rok\n(chybí Září)"_s);
    QCOMPARE(cell(12, 0), u"14"_s);
    QVERIFY(m_form4->findChild<QLabel *>(u"Note"_s)->text().endsWith(
        u"Nepřečtené měsíce (jejich soubor se nepodařilo přečíst, v údajích roku chybí): Září."_s));

    // Read again once it is back.
    m_fixture->writeLog(u"zari.oblak"_s, QByteArray());
    QVERIFY(openOverview());
    QCOMPARE(rowHeading(8), u"Září"_s);
    QCOMPARE(cell(8, 0), u"0"_s);
    // Now without lines.
    QCOMPARE(rowHeading(12), u"Rok\n(chybí Září)"_s);
}

QByteArray OverviewTest::exported(const char *button, const QString &path)
{
    // One path answers one save dialog. With the list used up, the next dialog counts as
    // cancelled, which aFailedExportIsToldAndTheWindowGoesOn relies on.
    m_fixture->dialogs.savePaths = {path};
    if (!uitest::click(m_form4->findChild<QPushButton *>(QString::fromLatin1(button))))
        return {};
    QFile file(path);
    // A file that cannot be opened gives empty bytes, the same as a failed click, so the callers'
    // checks on the content fail in both cases.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool OverviewTest::hostHas(const QString &program)
{
#ifdef Q_OS_WIN
    // Under Wine, Z: is the host's root.
    return QFileInfo::exists(u"Z:/usr/bin/"_s + program);
#else
    return !QStandardPaths::findExecutable(program).isEmpty();
#endif
}

QByteArray OverviewTest::hostOutput(const QString &folder, const QString &command)
{
#ifdef Q_OS_WIN
    // Wine starts a program of the host without a handle to wait on or pipes
    // to read, so the host's shell writes the output to a file and renames it
    // into place when it is whole.
    const QDir where(folder);
    QFile::remove(where.filePath(u"host-output.txt"_s));
    if (!QProcess::startDetached(
            u"Z:/bin/sh"_s, {u"-c"_s, u"(%1) >host-output.part && mv host-output.part host-output.txt"_s.arg(command)},
            folder))
        return {};
    QFile output(where.filePath(u"host-output.txt"_s));
    QDeadlineTimer deadline(std::chrono::seconds(30));
    while (!output.exists() && !deadline.hasExpired())
        QTest::qWait(20);
    return output.open(QIODevice::ReadOnly) ? output.readAll() : QByteArray();
#else
    QProcess shell;
    shell.setWorkingDirectory(folder);
    shell.start(u"/bin/sh"_s, {u"-c"_s, command});
    if (!shell.waitForFinished(30000) || shell.exitCode() != 0)
        return {};
    return shell.readAllStandardOutput();
#endif
}

bool OverviewTest::copyAsReport(const QString &path)
{
    const QDir folder = QFileInfo(path).absoluteDir();
    QFile::remove(folder.filePath(u"report.pdf"_s));
    return QFile::copy(path, folder.filePath(u"report.pdf"_s));
}

QString OverviewTest::pdfText(const QString &path, const QString &layout)
{
    if (!hostHas(u"pdftotext"_s))
        return {};
    if (!copyAsReport(path))
        return u"(the PDF could not be copied)"_s;
    const QByteArray text = hostOutput(QFileInfo(path).absolutePath(), u"pdftotext %1 report.pdf -"_s.arg(layout));
    return text.isNull() ? u"(pdftotext failed)"_s : QString::fromUtf8(text);
}

QImage OverviewTest::pdfPage(const QString &path, int page)
{
    const QDir folder = QFileInfo(path).absoluteDir();
    QFile::remove(folder.filePath(u"page.png"_s));
    if (!copyAsReport(path))
        return {};
    // pdftoppm writes nothing to its output, so only its picture tells whether it ran.
    hostOutput(folder.path(), u"pdftoppm -f %1 -l %1 -r 100 -png -singlefile report.pdf page"_s.arg(page));
    return QImage(folder.filePath(u"page.png"_s));
}

QStringList OverviewTest::pdfPages(const QString &text)
{
    QStringList pages = text.split(u'\f');
    pages.removeLast();
    return pages;
}

QJsonArray OverviewTest::workbookSheets(const QString &path)
{
    const QDir folder = QFileInfo(path).absoluteDir();
    QFile::remove(folder.filePath(u"workbook.xlsx"_s));
    if (!QFile::copy(path, folder.filePath(u"workbook.xlsx"_s)))
        return {};
    const QByteArray json = hostOutput(
        folder.path(), u"python3 '%1' workbook.xlsx /dev/stdout"_s.arg(QString::fromUtf8(WORKBOOK_READER_PATH)));
    return QJsonDocument::fromJson(json).array();
}

void OverviewTest::aMonthThatCannotBeReadIsNamedInTheExports()
{
    writeEveryOtherMonth();
    QVERIFY(QFile::remove(m_fixture->logPath(u"zari.oblak"_s)));
    QVERIFY(openOverview());
    const QDir folder(m_fixture->folder.path());

    QVERIFY(exported("SaveTable", folder.filePath(u"tabulka.csv"_s))
                .contains("3;15;7:00;-0,4;stopy ;mlha;'=ranní\r\n"
                          "4;1;7:00;5;;;\r\n"
                          "5;1;7:00;5;;;\r\n"
                          "6;1;7:00;5;;;\r\n"
                          "7;1;7:00;5;;;\r\n"
                          "8;1;7:00;5;;;\r\n"
                          "9;;;;;;Září: soubor měsíce se nepodařilo přečíst, jeho řádky tu nejsou\r\n"
                          "10;1;7:00;5;;;\r\n"));

    const QString pdf = folder.filePath(u"přehled.pdf"_s);
    QVERIFY(exported("SavePdf", pdf).startsWith("%PDF-"));
    const QString text = pdfText(pdf);
    if (text.isNull())
        QSKIP("no pdftotext here to read the PDF's text with");
    // September's row holds its name alone.
    const QStringList lines = text.split(u'\n');
    const auto september = std::find_if(lines.begin(), lines.end(),
                                        [](const QString &line) { return line.trimmed().startsWith(u"Září"_s); });
    QVERIFY(september != lines.end());
    QCOMPARE(september->trimmed(), u"Září (nepřečteno)"_s);
    // The year's row names it under its name.
    QVERIFY(text.contains(u"(chybí Září)"_s));
    QVERIFY(text.simplified().contains(u"v údajích roku chybí): Září."_s));
}

void OverviewTest::theExportsWaitUntilEveryMonthIsRead()
{
    // Clicked directly and not through openOverview(), which would wait until the reading is over
    // and leave nothing to observe.
    QVERIFY(uitest::click(control(form(), u"Label23"_s)));
    auto *saveTable = m_form4->findChild<QPushButton *>(u"SaveTable"_s);
    QVERIFY(m_form4->reading());
    // An export at this point would hold only some of the months, so the button is off until the
    // last one is read.
    QVERIFY(!saveTable->isEnabled());
    // The main window goes on meanwhile, a month at a time.
    QVERIFY(uitest::click(control(form(), u"Button16"_s)));
    QVERIFY(figuresShown());
    QVERIFY(saveTable->isEnabled());
    QCOMPARE(cell(12, 0), u"5"_s);
}

void OverviewTest::opensOneWindowAndClosingOnlyHides()
{
    QVERIFY(openOverview());
    QVERIFY(openOverview());
    int overviews = 0;
    // Each visible overview adds 1. Hidden ones are not counted, so this is about what the user
    // sees.
    for (QWidget *window : QApplication::topLevelWidgets())
        overviews += window->isVisible() && qobject_cast<TForm4 *>(window);
    QCOMPARE(overviews, 1);

    // March is chosen so that the check after reopening means something: without it the box would
    // be at January anyway.
    month()->setCurrentIndex(2);
    QVERIFY(m_form4->close());
    QVERIFY(m_form4->isHidden());
    QVERIFY(openOverview());
    // Shown again on the month of the screen, from the files as they are now.
    QCOMPARE(month()->currentIndex(), 0);
}

bool OverviewTest::addLine(const QStringList &texts)
{
    for (int i = 0; i < texts.size(); ++i) {
        // The first text goes to Edit1, the second to Edit2 and so on. Each field is clicked first
        // to give it the focus, and an empty text leaves it as it is.
        auto *edit = control(form(), u"Edit"_s + QString::number(i + 1));
        if (!uitest::click(edit))
            return false;
        uitest::type(edit, texts.at(i));
    }
    // This adds the line to the screen only. Writing it to the month file takes a further click on
    // Button1.
    return uitest::click(control(form(), u"Button3"_s));
}

void OverviewTest::aSaveOnTheEntryScreenIsInTheOpenOverview()
{
    // Button5 leads to February's entry screen, whose file init() left empty. That is row 1 of the
    // year's table.
    QVERIFY(uitest::click(control(form(), u"Button5"_s)));
    QVERIFY(openOverview());
    QCOMPARE(cell(1, 0), u"0"_s);
    QVERIFY(addLine({u"3"_s, u"7:00"_s, u"1"_s, u"0"_s, u""_s, u""_s}));
    // Added but not saved: not in the figures.
    QCOMPARE(cell(1, 0), u"0"_s);
    // The chart stays on the month the user chose there.
    month()->setCurrentIndex(2);

    QVERIFY(uitest::click(control(form(), u"Button1"_s)));

    // The save itself started the new reading, as nothing here clicked "Přehled" again.
    QVERIFY(m_form4->reading());
    QVERIFY(figuresShown());
    QCOMPARE(cell(1, 0), u"1"_s);
    QCOMPARE(cell(1, 2), u"1,0 (3.)"_s);
    // A refresh after a save keeps the chosen month, unlike opening the window, which goes to the
    // month of the screen.
    QCOMPARE(month()->currentIndex(), 2);
}

void OverviewTest::aSaveThatFailsPartWayIsInTheOpenOverview()
{
    QVERIFY(uitest::click(control(form(), u"Button5"_s)));
    QVERIFY(openOverview());
    // A folder where the .csv copy goes: the primary is written, then the save fails.
    QVERIFY(QDir(m_fixture->logPath(QString())).mkdir(u"unor.csv"_s));
    QVERIFY(addLine({u"3"_s, u"7:00"_s, u"1"_s, u"0"_s, u""_s, u""_s}));

    QVERIFY(uitest::click(control(form(), u"Button1"_s)));

    // Exactly one report, for the copy that could not be made.
    QCOMPARE(m_fixture->errorReport.messages, QStringList{u"Unable to create file \"log/unor.csv\""_s});
    // The overview reads again even after a failed save, because the primary file may have changed
    // by then, as the count of 1 below shows.
    QVERIFY(m_form4->reading());
    QVERIFY(figuresShown());
    QCOMPARE(cell(1, 0), u"1"_s);
}

void OverviewTest::aMonthLargerThanMemoryIsReportedAndTheOtherMonthsAreRead()
{
#ifdef __SANITIZE_ADDRESS__
    QSKIP("AddressSanitizer ends the program where memory runs out instead of failing the allocation");
#endif
#ifdef Q_OS_WIN
    QSKIP("Wine hands out memory it does not have, and reading the month would fill it");
#endif
    // April far larger than memory, on a file system that keeps it sparse.
    if (!QFile::resize(m_fixture->logPath(u"duben.oblak"_s), qint64(8) << 40))
        QSKIP("this file system has no room for a sparse file of 8 TiB");
    QVERIFY(openOverview());
    // The failed allocation is reported once and the reading goes on. April is then treated like a
    // month whose file is missing, and the year still has its 5 records.
    QCOMPARE(m_fixture->errorReport.messages, QStringList{u"std::bad_alloc"_s});
    QCOMPARE(rowHeading(3), u"Duben (nepřečteno)"_s);
    QCOMPARE(cell(0, 0), u"4"_s);
    QCOMPARE(cell(12, 0), u"5"_s);
}

void OverviewTest::aFailedExportDialogIsReportedAndTheWindowGoesOn()
{
    QVERIFY(openOverview());
    for (const char *button : {"SavePdf", "SaveTable"}) {
        // Set anew for each button. The export at the end works without anything here clearing it,
        // so it holds for one dialog only.
        m_fixture->dialogs.saveDialogOutOfMemory = true;
        QVERIFY(uitest::click(m_form4->findChild<QPushButton *>(QString::fromLatin1(button))));
    }
    QCOMPARE(m_fixture->errorReport.messages, (QStringList{u"std::bad_alloc"_s, u"std::bad_alloc"_s}));
    QVERIFY(m_form4->isVisible());
    // The three bytes are the UTF-8 byte order mark, enough to show that the same window can still
    // export after both failures.
    QVERIFY(
        exported("SaveTable", QDir(m_fixture->folder.path()).filePath(u"tabulka.csv"_s)).startsWith("\xEF\xBB\xBF"));
}

void OverviewTest::savesTheTableForASpreadsheet()
{
    // Taken before the overview opens, so the comparison at the end covers the reading as well as
    // the export.
    const QMap<QString, MonthFile> before = monthFiles();
    QVERIFY(openOverview());
    const QString path = QDir(m_fixture->folder.path()).filePath(u"jinde/tabulka.csv"_s);
    QVERIFY(QDir(m_fixture->folder.path()).mkdir(u"jinde"_s));
    m_fixture->dialogs.savePaths = {path};

    QVERIFY(uitest::click(m_form4->findChild<QPushButton *>(u"SaveTable"_s)));

    QCOMPARE(m_fixture->dialogs.savesAsked.size(), 1);
    // The dialog proposes a file in the current folder; the test then answers with a different
    // path.
    QCOMPARE(m_fixture->dialogs.savesAsked.first().suggestedPath, QDir::current().filePath(u"oblakan-záznamy.csv"_s));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Temperatures are written as "-6" and not "-6,0" as on screen, 0,05 and 0.05 come out alike,
    // and the typographic minus becomes a plain one. The apostrophe before "=ranní" makes a
    // spreadsheet take it as text and not as a formula. A line that is no record keeps its month
    // and stands whole in the last column.
    QCOMPARE(file.readAll(),
             QByteArray("\xEF\xBB\xBF"
                        "Měsíc;Den;Čas;Teplota (°C);Srážky (mm);Počasí;Poznámky\r\n"
                        "1;1;7:00;-6;0;jasno;\r\n"
                        "1;1;14:00;-2;0,05;;\r\n"
                        "1;1;21:00;-3;0,05;;\r\n"
                        "1;2;8:00;2;12;déšť;\r\n"
                        "1;;;;;;poznámka psaná rukou\r\n"
                        "3;15;7:00;-0,4;stopy ;mlha;'=ranní\r\n"));
    QCOMPARE(monthFiles(), before);
}

void OverviewTest::savesTheYearAsAWorkbookByKeyboard()
{
    const QMap<QString, MonthFile> before = monthFiles();
    QVERIFY(openOverview());
    const QString path = QDir(m_fixture->folder.path()).filePath(u"roční sešit.xlsx"_s);
    m_fixture->dialogs.savePaths = {path};
    auto *saved = m_form4->findChild<QLabel *>(u"Saved"_s);
    QVERIFY(QTest::qWaitForWindowActive(m_form4));

    QTest::keyClick(m_form4, Qt::Key_S, Qt::AltModifier);

    QTRY_COMPARE(m_fixture->dialogs.savesAsked.size(), 1);
    QCOMPARE(m_fixture->dialogs.savesAsked.first().title, u"Uložit sešit"_s);
    QCOMPARE(m_fixture->dialogs.savesAsked.first().suggestedPath, QDir::current().filePath(u"oblakan-sešit.xlsx"_s));
    QCOMPARE(m_fixture->dialogs.savesAsked.first().filter, u"Sešit Excelu (*.xlsx)"_s);
    QVERIFY(QTest::qWaitFor([this] { return !m_form4->writingWorkbook(); }));
    QCOMPARE(saved->text(), u"Uloženo do "_s + QDir::toNativeSeparators(path));
    QVERIFY(m_form4->findChild<QPushButton *>(u"SaveWorkbook"_s)->isEnabled());
    QCOMPARE(m_fixture->errorReport.messages, QStringList());
    QVERIFY(m_fixture->dialogs.shown.isEmpty());
    QCOMPARE(monthFiles(), before);

    if (!hostHas(u"python3"_s))
        QSKIP("no Python here to read the workbook with");
    const QJsonArray sheets = workbookSheets(path);
    QCOMPARE(sheets.size(), 3);
    const QJsonArray records = sheets[0][u"rows"_s].toArray();
    // Each cell as [kind, value]; the tests' reader gives times as H:MM:SS.
    const auto row = [&records](int number) {
        return QJsonDocument(records[number].toArray()).toJson(QJsonDocument::Compact);
    };
    QCOMPARE(records.size(), 7);
    QCOMPARE(
        row(1),
        "[[\"number\",1],[\"number\",1],[\"time\",\"7:00:00\"],[\"number\",-6],[\"number\",0],[\"text\",\"jasno\"]]");
    QCOMPARE(row(2), "[[\"number\",1],[\"number\",1],[\"time\",\"14:00:00\"],[\"number\",-2],[\"number\",0.05]]");
    QCOMPARE(
        row(4),
        "[[\"number\",1],[\"number\",2],[\"time\",\"8:00:00\"],[\"number\",2],[\"number\",12],[\"text\",\"déšť\"]]");
    QCOMPARE(row(5), "[[\"number\",1],null,null,null,null,null,[\"text\",\"poznámka psaná rukou\"]]");
    QCOMPARE(row(6),
             "[[\"number\",3],[\"number\",15],[\"time\",\"7:00:00\"],[\"number\",-0.4],[\"text\",\"stopy "
             "\"],[\"text\",\"mlha\"],[\"text\",\"=ranní\"]]");
    QCOMPARE(sheets[1][u"name"_s].toString(), u"Přehled"_s);
    // January's days, its records, its days with a record and with a
    // temperature, its lowest reading with its day, its mean short of days:
    // numbers as numbers, shown as in the window.
    const QJsonArray january = sheets[1][u"rows"_s][1].toArray();
    QCOMPARE(
        QJsonDocument(QJsonArray{january[0], january[1], january[2], january[3], january[4], january[5], january[8]})
            .toJson(QJsonDocument::Compact),
        "[[\"text\",\"Leden\"],[\"number\",31,\"0\"],[\"number\",4,\"0\"],[\"number\",2,\"0\"],"
        "[\"number\",-6,\"0.0\"],[\"text\",\"1.\"],[\"number\",-0.8,\"0.0\\\" (neúplný)\\\"\"]]");
    QCOMPARE(sheets[2][u"name"_s].toString(), u"Dny"_s);
}

void OverviewTest::aBigYearIsWrittenToTheWorkbookAPartAtATime()
{
    // Lines for more than two turns of writing, and a line of a megabyte.
    const int records = 2 * static_cast<int>(TForm4::workbookLinesPerTurn) + 1;
    writeBigJanuary(records);
    QVERIFY(openOverview());
    const QString path = QDir(m_fixture->folder.path()).filePath(u"sešit.xlsx"_s);
    m_fixture->dialogs.savePaths = {path};
    auto *saved = m_form4->findChild<QLabel *>(u"Saved"_s);
    QStringList shown;
    QVERIFY(uitest::click(m_form4->findChild<QPushButton *>(u"SaveWorkbook"_s)));
    // While it is written, no other export is started.
    QVERIFY(m_form4->writingWorkbook());
    for (const char *button : {"SaveWorkbook", "SaveTable", "SavePdf"})
        QVERIFY(!m_form4->findChild<QPushButton *>(QString::fromLatin1(button))->isEnabled());
    // The window is painted between the parts, each time with how far it is.
    QVERIFY(QTest::qWaitFor([&] {
        if (shown.isEmpty() || shown.last() != saved->text())
            shown.append(saved->text());
        return !m_form4->writingWorkbook();
    }));
    QVERIFY2(shown.contains(u"Ukládám sešit… 49 %"_s), qPrintable(shown.join(u" | "_s)));
    QCOMPARE(shown.last(), u"Uloženo do "_s + QDir::toNativeSeparators(path));

    if (!hostHas(u"python3"_s))
        QSKIP("no Python here to read the workbook with");
    const QJsonArray rows = workbookSheets(path)[0][u"rows"_s].toArray();
    // The heading, every record, the long line to the most a cell holds, and March's line.
    QCOMPARE(rows.size(), records + 3);
    // The last record, of the day its number gives.
    QCOMPARE(QJsonDocument(rows[records].toArray()).toJson(QJsonDocument::Compact),
             "[[\"number\",1],[\"number\"," + QByteArray::number((records - 1) % 31 + 1)
                 + "],[\"time\",\"7:00:00\"],[\"number\",1]]");
    const QString longLine = rows[records + 1].toArray()[6].toArray()[1].toString();
    QCOMPARE(longLine.size(), 32767);
    QVERIFY(longLine.endsWith(u"xx…"_s));
}

void OverviewTest::aRefreshWhileTheWorkbookIsWrittenLeavesItAsItStarted()
{
    const int records = 2 * static_cast<int>(TForm4::workbookLinesPerTurn) + 1;
    writeBigJanuary(records);
    QVERIFY(openOverview());
    const QString path = QDir(m_fixture->folder.path()).filePath(u"sešit.xlsx"_s);
    m_fixture->dialogs.savePaths = {path};
    QVERIFY(uitest::click(m_form4->findChild<QPushButton *>(u"SaveWorkbook"_s)));
    QVERIFY(m_form4->writingWorkbook());
    // January saved again, shorter, and the overview read again meanwhile.
    m_fixture->writeLog(u"leden.oblak"_s, january);
    m_form4->refresh(1);
    QVERIFY(QTest::qWaitFor([this] { return !m_form4->writingWorkbook() && !m_form4->reading(); }));
    QCOMPARE(cell(0, 0), u"4"_s);
    QCOMPARE(m_fixture->dialogs.shown.size(), 0);

    if (!hostHas(u"python3"_s))
        QSKIP("no Python here to read the workbook with");
    // The workbook has the lines it started from: the heading, every record,
    // the long line and March's.
    QCOMPARE(workbookSheets(path)[0][u"rows"_s].toArray().size(), records + 3);
}

void OverviewTest::savesThePdfReport()
{
    const QMap<QString, MonthFile> before = monthFiles();
    QVERIFY(openOverview());
    const QString path = QDir(m_fixture->folder.path()).filePath(u"výkaz.pdf"_s);

    const QByteArray pdf = exported("SavePdf", path);

    QCOMPARE(m_fixture->dialogs.savesAsked.first().suggestedPath, QDir::current().filePath(u"oblakan-výkaz.pdf"_s));
    QVERIFY(pdf.startsWith("%PDF-"));
    QVERIFY(pdf.trimmed().endsWith("%%EOF"));
    QCOMPARE(monthFiles(), before);

    // The figures are text in it, as a reader of the PDF finds them: the
    // year's page, then a page for January and one for March, the months
    // with records, each with its header and "strana k z N".
    const QString text = pdfText(path);
    if (text.isNull())
        QSKIP("no pdftotext here to read the PDF's text with");
    const QStringList pages = pdfPages(text);
    QCOMPARE(pages.size(), 3);
    const QStringList subjects{u"rok"_s, u"Leden"_s, u"Březen"_s};
    const QString diary = QDir(m_fixture->folder.path()).dirName();
    const QString printed = QLocale(QLocale::Czech).toString(QDate::currentDate(), u"d. M. yyyy"_s);
    for (int page = 0; page < pages.size(); ++page) {
        const QString shown = pages.at(page).simplified();
        const QStringList frame{u"Oblakan – výkaz deníku: "_s + subjects.at(page), u"deník: "_s + diary,
                                u"Vytištěno "_s + printed, u"strana %1 z 3"_s.arg(page + 1)};
        for (const QString &expected : frame)
            QVERIFY2(shown.contains(expected), qPrintable(u"page %1: %2"_s.arg(page + 1).arg(expected)));
    }
    const QString year = pages.at(0).simplified();
    for (const QString &expected :
         {u"Rok po měsících"_s,
          u"Leden 4 2 z 31 -6,0 2,0 -0,8 2 z 31 12,1 12,0 2 1 1 0 1 1 0 0 0 0 1 (1.) (2.) (neúplný) (2.)"_s,
          u"(chybí Únor,"_s, u"Prosinec)"_s, u"(t1 + t2 + 2·t3) / 4"_s,
          u"tropická noc má nejnižší odečet 20 °C a víc"_s, u"pětka od nuly"_s})
        QVERIFY2(year.contains(expected), qPrintable(expected));
    const QString january = pages.at(1).simplified();
    for (const QString &expected :
         {u"Leden po dnech"_s, u"1. 7, 14, 21 h -6,0 -2,0 -3,0 -3,5 -6,0 -2,0 0,1 jasno"_s,
          u"2. 2,0 * 2,0 2,0 12,0 déšť"_s, u"3. bez záznamu 4. bez záznamu"_s, u"31. bez záznamu"_s,
          u"Průměrná teplota měsíce -0,8 °C (průměr je neúplný, z 2 dnů z 31)"_s,
          u"Dny se všemi třemi odečty: 1 z 31, dny se záznamem: 2 z 31"_s, u"* průměr odečtů dne"_s,
          u"Leden: teploty a srážky"_s, u"den v měsíci"_s})
        QVERIFY2(january.contains(expected), qPrintable(expected));
    QVERIFY(pages.at(2).simplified().contains(u"15. 7, 14, 21 h -0,4 -0,4 * -0,4 -0,4 st. mlha =ranní"_s));

    // Every word of it at 8 points or more. A word's box is as high as its
    // font's ascent and descent, which the font descriptors give in
    // thousandths of the type: the tallest of them, so no size is overstated.
    static const QRegularExpression extent(u"/Ascent ([0-9.]+)\\s*/Descent -([0-9.]+)"_s);
    double boxPerPoint = 0;
    for (const QRegularExpressionMatch &font : extent.globalMatch(QString::fromLatin1(pdf)))
        boxPerPoint = std::max(boxPerPoint, (font.captured(1).toDouble() + font.captured(2).toDouble()) / 1000);
    QVERIFY(boxPerPoint > 0.5);
    const QString words = pdfText(path, u"-bbox"_s);
    static const QRegularExpression box(u"yMin=\"([0-9.]+)\" xMax=\"[0-9.]+\" yMax=\"([0-9.]+)\">([^<]*)<"_s);
    int counted = 0;
    for (const QRegularExpressionMatch &word : box.globalMatch(words)) {
        const double points = (word.captured(2).toDouble() - word.captured(1).toDouble()) / boxPerPoint;
        QVERIFY2(points >= 7.9, qPrintable(word.captured(3) + u": "_s + QString::number(points)));
        ++counted;
    }
    QVERIFY(counted > 500);
}

void OverviewTest::aLongWordInTheReportStaysOnThePage()
{
    const std::string address = "https://www.example.org/pozorovani/" + std::string(80, 'x');
    const std::string line = logbook::recordLine({"9", "7:00", "5", "0", "jasno", address}, 3) + "\r\n";
    m_fixture->writeLog(u"brezen.oblak"_s, march + QByteArray::fromStdString(line));
    QVERIFY(openOverview());
    const QString path = QDir(m_fixture->folder.path()).filePath(u"výkaz.pdf"_s);
    QVERIFY(exported("SavePdf", path).startsWith("%PDF-"));

    // Every word within its page's right margin of 14 mm.
    const QString words = pdfText(path, u"-bbox"_s);
    if (words.isNull())
        QSKIP("no pdftotext here to read the PDF's text with");
    static const QRegularExpression page(u"<page width=\"([0-9.]+)\""_s);
    static const QRegularExpression box(u"xMax=\"([0-9.]+)\" yMax=\"[0-9.]+\">([^<]*)<"_s);
    const QStringList pages = words.split(u"</page>"_s);
    int seen = 0;
    for (const QString &shown : pages) {
        const QRegularExpressionMatch size = page.match(shown);
        if (!size.hasMatch())
            continue;
        const double right = size.captured(1).toDouble() - 14 / 25.4 * 72 + 1;
        for (const QRegularExpressionMatch &word : box.globalMatch(shown)) {
            QVERIFY2(word.captured(1).toDouble() <= right,
                     qPrintable(word.captured(2) + u" ends at "_s + word.captured(1)));
            seen += word.captured(2).contains(u"xxxx"_s);
        }
    }
    QVERIFY(seen > 0);
}

void OverviewTest::aReadingNoStationMeasuresFlattensNoOtherMonthsChart()
{
    QVERIFY(openOverview());
    const QDir folder(m_fixture->folder.path());
    const QString plain = folder.filePath(u"výkaz.pdf"_s);
    QVERIFY(exported("SavePdf", plain).startsWith("%PDF-"));
    // March with a reading typed as 999999999 °C.
    const std::string typo = logbook::recordLine({"16", "7:00", "999999999", "0", "", ""}, 3) + "\r\n";
    m_fixture->writeLog(u"brezen.oblak"_s, march + QByteArray::fromStdString(typo));
    QVERIFY(openOverview());
    const QString mistyped = folder.filePath(u"výkaz s překlepem.pdf"_s);
    QVERIFY(exported("SavePdf", mistyped).startsWith("%PDF-"));

    if (!hostHas(u"pdftoppm"_s) || !hostHas(u"pdftotext"_s))
        QSKIP("no pdftoppm or pdftotext here to read the PDF with");
    // The pages of each month, from 1, as pdftotext finds their headers.
    const auto pagesOf = [](const QString &text, const QString &month) {
        QList<int> found;
        const QStringList pages = text.split(u'\f');
        for (int page = 0; page < pages.size(); ++page) {
            if (pages.at(page).contains(u"Oblakan – výkaz deníku: "_s + month))
                found.append(page + 1);
        }
        return found;
    };
    const QString plainText = pdfText(plain);
    const QString mistypedText = pdfText(mistyped);
    QCOMPARE(pagesOf(plainText, u"Leden"_s).size(), 1);
    QCOMPARE(pagesOf(mistypedText, u"Leden"_s).size(), 1);

    // January's page with its chart on the scales the report's months share,
    // as it is without the reading, above its footer: March's figures, wider
    // by the reading, may take another page and change the count of pages.
    const auto aboveFooter = [](const QImage &page) {
        // The footer's rule: the lowest row dark across most of the page.
        for (int y = page.height() - 1; y >= 0; --y) {
            int dark = 0;
            for (int x = 0; x < page.width(); ++x)
                dark += qGray(page.pixel(x, y)) < 0xC0;
            if (dark > page.width() / 2)
                return page.copy(0, 0, page.width(), y);
        }
        return QImage();
    };
    const QImage january = aboveFooter(pdfPage(plain, pagesOf(plainText, u"Leden"_s).first()));
    QVERIFY(!january.isNull());
    QVERIFY(aboveFooter(pdfPage(mistyped, pagesOf(mistypedText, u"Leden"_s).first())) == january);

    // March's chart marks the reading, and its legend says what the mark is,
    // within the page's right margin of 14 mm; January's has no such entry.
    const QStringList mistypedPages = mistypedText.split(u'\f');
    QVERIFY(!mistypedPages.at(pagesOf(mistypedText, u"Leden"_s).first() - 1).contains(u"mimo rozsah grafu"_s));
    QVERIFY(mistypedPages.at(pagesOf(mistypedText, u"Březen"_s).last() - 1).contains(u"mimo rozsah grafu"_s));
    QVERIFY(!plainText.contains(u"mimo rozsah grafu"_s));
    static const QRegularExpression width(u"<page width=\"([0-9.]+)\""_s);
    static const QRegularExpression box(u"xMax=\"([0-9.]+)\" yMax=\"[0-9.]+\">grafu<"_s);
    const QStringList boxes = pdfText(mistyped, u"-bbox"_s).split(u"</page>"_s);
    const QString marchChart = boxes.value(pagesOf(mistypedText, u"Březen"_s).last() - 1);
    const QRegularExpressionMatch page = width.match(marchChart);
    const QRegularExpressionMatch word = box.match(marchChart);
    QVERIFY(page.hasMatch() && word.hasMatch());
    QCOMPARE_LE(word.captured(1).toDouble(), page.captured(1).toDouble() - 14 / 25.4 * 72 + 1);
}

void OverviewTest::aFailedExportIsToldAndTheWindowGoesOn()
{
    QVERIFY(openOverview());
    const QString folderInTheWay = QDir(m_fixture->folder.path()).filePath(u"tabulka.csv"_s);
    QVERIFY(QDir().mkdir(folderInTheWay));
    m_fixture->dialogs.savePaths = {folderInTheWay};

    QVERIFY(uitest::click(m_form4->findChild<QPushButton *>(u"SaveTable"_s)));

    QCOMPARE(m_fixture->dialogs.shown.size(), 1);
    QCOMPARE(m_fixture->dialogs.shown.first().text,
             u"Soubor se nepodařilo uložit: Unable to create file \""_s + folderInTheWay + u"\"."_s);
    QVERIFY(m_form4->isVisible());

    // The log folder holds the month files and their copies alone.
    const QMap<QString, MonthFile> before = monthFiles();
    m_fixture->dialogs.savePaths = {m_fixture->logPath(u"leden.csv"_s)};
    QVERIFY(uitest::click(m_form4->findChild<QPushButton *>(u"SaveTable"_s)));
    QCOMPARE(m_fixture->dialogs.shown.size(), 2);
    QCOMPARE(m_fixture->dialogs.shown.last().text,
             u"Soubor se nepodařilo uložit: do složky log patří jen soubory měsíců."_s);
    QCOMPARE(monthFiles(), before);

    // Nor does an export replace a kept state, in zálohy/ or in a folder
    // kept there whole.
    const QDir folder(m_fixture->folder.path());
    const QString keptState = u"zálohy/leden.oblak.2026-12-16-0905UTC"_s;
    const QString keptFolder = u"zálohy/unor.oblak.2026-12-16-0905UTC"_s;
    QVERIFY(folder.mkpath(keptFolder));
    QFile kept(folder.filePath(keptState));
    QVERIFY(kept.open(QIODevice::WriteOnly) && kept.write("kept\r\n") == 6);
    kept.close();
    for (const QString &path : {keptState, QString(keptFolder + u"/oblakan-záznamy.csv"_s)}) {
        m_fixture->dialogs.savePaths = {folder.filePath(path)};
        QVERIFY(uitest::click(m_form4->findChild<QPushButton *>(u"SaveTable"_s)));
        QCOMPARE(m_fixture->dialogs.shown.last().text,
                 u"Soubor se nepodařilo uložit: do složky zálohy patří jen předchozí stavy měsíců."_s);
    }
    QCOMPARE(m_fixture->dialogs.shown.size(), 4);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray("kept\r\n"));
    QVERIFY(!QFileInfo::exists(folder.filePath(keptFolder + u"/oblakan-záznamy.csv"_s)));

    // Cancelled, nothing is written and nothing is told.
    m_fixture->dialogs.savePaths.clear();
    QVERIFY(uitest::click(m_form4->findChild<QPushButton *>(u"SaveTable"_s)));
    QCOMPARE(m_fixture->dialogs.shown.size(), 4);
}

void OverviewTest::aWorkbookThatCannotBeWrittenIsToldAndTheWindowGoesOn()
{
    QVERIFY(openOverview());
    auto *save = m_form4->findChild<QPushButton *>(u"SaveWorkbook"_s);
    auto *saved = m_form4->findChild<QLabel *>(u"Saved"_s);
    const QDir folder(m_fixture->folder.path());
    const QString folderInTheWay = folder.filePath(u"sešit.xlsx"_s);
    QVERIFY(QDir().mkdir(folderInTheWay));
    m_fixture->dialogs.savePaths = {folderInTheWay};

    QVERIFY(uitest::click(save));
    QVERIFY(QTest::qWaitFor([this] { return !m_form4->writingWorkbook(); }));
    QCOMPARE(m_fixture->dialogs.shown.size(), 1);
    QCOMPARE(m_fixture->dialogs.shown.first().text,
             u"Soubor se nepodařilo uložit: Unable to create file \""_s + folderInTheWay + u"\"."_s);
    QVERIFY(save->isEnabled());
    QCOMPARE(saved->text(), QString());

    // The system's folder for scratch files gone: the workbook is first written there.
#ifdef Q_OS_WIN
    const char *scratchVariable = "TMP";
#else
    const char *scratchVariable = "TMPDIR";
#endif
    const QByteArray scratch = qgetenv(scratchVariable);
    qputenv(scratchVariable, QFile::encodeName(folder.filePath(u"není"_s)));
    const QString path = folder.filePath(u"roční sešit.xlsx"_s);
    m_fixture->dialogs.savePaths = {path};
    QVERIFY(uitest::click(save));
    QVERIFY(QTest::qWaitFor([this] { return !m_form4->writingWorkbook(); }));
    qputenv(scratchVariable, scratch);
    QCOMPARE(m_fixture->dialogs.shown.size(), 2);
    // Named where the system names it (on Debian, Qt finds none).
    const QString told = m_fixture->dialogs.shown.last().text;
    QVERIFY2(told.startsWith(u"Soubor se nepodařilo uložit: The system's folder for temporary files is missing"_s),
             qPrintable(told));
    QVERIFY(!QFileInfo::exists(path));
    // Nothing is left beside the diary, where the program runs.
    QCOMPARE(QDir().entryList({u"*.xlsx"_s}, QDir::Files), QStringList());
    QVERIFY(save->isEnabled());
    QCOMPARE(saved->text(), QString());
}

void OverviewTest::numbersRoundedToZeroHaveNoMinus()
{
    // A mean of -0,045 is 0,0; a reading of -0,05 is -0,1, away from zero.
    std::array<logbook::LineList, 12> months;
    months[0].append(logbook::recordLine({"3", "ráno", "-0,04", "", "", ""}, 1));
    months[0].append(logbook::recordLine({"3", "večer", "-0,05", "", "", ""}, 1));
    YearTableModel model;
    model.setFigures(logbook::yearFigures(months));
    QCOMPARE(model.headerData(4, Qt::Horizontal).toString(), u"Průměrná\nteplota (°C)"_s);
    QCOMPARE(model.index(0, 4).data().toString(), u"0,0 (neúplný)"_s);
    QCOMPARE(model.headerData(2, Qt::Horizontal).toString(), u"Nejnižší\nteplota (°C)"_s);
    QCOMPARE(model.index(0, 2).data().toString(), u"-0,1 (3.)"_s);
}

void OverviewTest::writeEveryOtherMonth()
{
    for (int other = 2; other <= 12; ++other) {
        if (other != 3)
            m_fixture->writeLog(
                uitest::stem(other) + u".oblak"_s,
                QByteArray::fromStdString(logbook::recordLine({"1", "7:00", "5", "", "", ""}, other) + "\r\n"));
    }
}

void OverviewTest::writeBigJanuary(int records)
{
    QByteArray big;
    for (int line = 0; line < records; ++line) {
        // The days run 1 to 31 and start again, so from 31 records on each day of January has a
        // reading. recordLine() gives the lines the form of a month file.
        const std::string record = logbook::recordLine({std::to_string(line % 31 + 1), "7:00", "1", "", "", ""}, 1);
        big += QByteArray::fromStdString(record) + "\r\n";
    }
    // A single line of 1 MiB of "x" at the end, which must be listed as unreadable and not
    // counted.
    big += QByteArray(1024 * 1024, 'x') + "\r\n";
    // Replaces the January from init(), so its handwritten line is gone as well. Call this before
    // the overview is opened.
    m_fixture->writeLog(u"leden.oblak"_s, big);
}

void OverviewTest::aBigMonthIsAddedUpWhole()
{
    // More lines than are added up at one turn, twice over and one more, a
    // reading on each day of the month; then a line of a megabyte, no record,
    // and in December a short one.
    const int records = 2 * static_cast<int>(TForm4::linesPerTurn) + 1;
    writeBigJanuary(records);
    m_fixture->writeLog(u"prosinec.oblak"_s, "ručně\r\n");

    QVERIFY(openOverview());
    QCOMPARE(cell(0, 0), QString::number(records));
    QCOMPARE(cell(0, 1), u"31 z 31"_s);
    QCOMPARE(cell(12, 0), QString::number(records + 1));
    auto *list = m_form4->findChild<QListView *>(u"Unreadable"_s);
    const QAbstractItemModel *unreadable = list->model();
    QCOMPARE(unreadable->rowCount(), 2);
    QVERIFY(unreadable->index(0, 0).data().toString().startsWith(u"Leden: řádek nemá tvar záznamu: xxx"_s));
    QCOMPARE(unreadable->index(1, 0).data().toString(), u"Prosinec: řádek nemá tvar záznamu: ručně"_s);
    // The long line can be scrolled along, though a short one follows it.
    QVERIFY(showPage(2));
    QVERIFY(QTest::qWaitFor([list] { return list->horizontalScrollBar()->maximum() > list->width(); }));
}

void OverviewTest::aRefreshWhileReadingStartsOver()
{
    const int records = 2 * static_cast<int>(TForm4::linesPerTurn) + 1;
    writeBigJanuary(records);
    // Not openOverview(), which would wait for the end; the refresh has to come in the middle of
    // the reading.
    QVERIFY(uitest::click(control(form(), u"Label23"_s)));
    // January loaded and a part of it added up, then read again from the start.
    for (int turn = 0; turn < 2; ++turn)
        QCoreApplication::processEvents();
    // Makes sure the two turns did not finish the reading, or the test would prove nothing about a
    // restart.
    QVERIFY(m_form4->reading());
    // 3 is March, counted from 1, though the window was opened on January.
    m_form4->refresh(3);

    QVERIFY(figuresShown());
    // The exact number shows that what had been added up before the restart was dropped: kept, it
    // would make the sum too large.
    QCOMPARE(cell(0, 0), QString::number(records));
    QCOMPARE(cell(12, 0), QString::number(records + 1));
    QCOMPARE(m_form4->chartMonth(), 3);
    QCOMPARE(month()->currentIndex(), 2);
}

void OverviewTest::theMonthIsChosenWithTheKeyboard()
{
    QVERIFY(openOverview());
    QVERIFY(QTest::qWaitForWindowActive(m_form4));
    // Alt+M goes to the month; Down chooses the next.
    QTest::keyClick(m_form4, Qt::Key_M, Qt::AltModifier);
    QTRY_COMPARE(QApplication::focusWidget(), month());
    QTest::keyClick(month(), Qt::Key_Down);
    QCOMPARE(month()->currentIndex(), 1);
    // February has no lines: nothing counted, not 0.
    QVERIFY(m_form4->findChild<QLabel *>(u"MonthFigures"_s)->text().contains(u"Mrazové dny: –, ledové dny: –"_s));
}

void OverviewTest::showsTheChosenMonthDayByDay()
{
    // July read at 7, 14 and 21 o'clock on the 1st, by summer time at 8, 15
    // and 22 on the 2nd, twice on the 3rd, not on the 4th.
    m_fixture->writeLog(u"cervenec.oblak"_s,
                        "1.7.     7:00         15°C       0mm       jasno       \r\n"
                        "1.7.     14:00         25°C       mm       jasno       vítr\r\n"
                        "1.7.     21:00         17°C       mm              \r\n"
                        "2.7.     8:00         16°C       mm              \r\n"
                        "2.7.     15:00         28°C       3,5mm       bouřka       \r\n"
                        "2.7.     22:00         20°C       1mm              \r\n"
                        "3.7.     7:00         14°C       mm              \r\n"
                        "3.7.     14:00         22°C       mm              \r\n");
    QVERIFY(openOverview());
    QVERIFY(QTest::qWaitForWindowActive(m_form4));
    QTest::keyClick(m_form4, Qt::Key_M, Qt::AltModifier);
    QTRY_COMPARE(QApplication::focusWidget(), month());
    for (int down = 0; down < 6; ++down)
        QTest::keyClick(month(), Qt::Key_Down);
    QCOMPARE(month()->currentText(), u"Červenec"_s);

    auto *table = m_form4->findChild<QTableView *>(u"DayTable"_s);
    QVERIFY(table->isVisible());
    const QAbstractItemModel *days = table->model();
    QCOMPARE(days->rowCount(), 31);
    const auto row = [days](int day) {
        QStringList cells{days->headerData(day - 1, Qt::Vertical).toString()};
        for (int column = 0; column < days->columnCount(); ++column)
            cells.append(days->index(day - 1, column).data().toString());
        return cells;
    };
    QCOMPARE(row(1),
             (QStringList{u"1."_s, u"7, 14, 21 h"_s, u"15,0"_s, u"25,0"_s, u"17,0"_s, u"18,5"_s, u"15,0"_s, u"25,0"_s,
                          u"0,0"_s, u"jasno"_s, u"vítr"_s}));
    QCOMPARE(row(2),
             (QStringList{u"2."_s, u"8, 15, 22 h"_s, u"16,0"_s, u"28,0"_s, u"20,0"_s, u"21,0"_s, u"16,0"_s, u"28,0"_s,
                          u"4,5"_s, u"bouřka"_s, QString()}));
    QCOMPARE(row(3),
             (QStringList{u"3."_s, u"7, 14, 21 h"_s, u"14,0"_s, u"22,0"_s, QString(), u"18,0 *"_s, u"14,0"_s, u"22,0"_s,
                          QString(), QString(), QString()}));
    QCOMPARE(row(4),
             (QStringList{u"4."_s, u"bez záznamu"_s, QString(), QString(), QString(), QString(), QString(), QString(),
                          QString(), QString(), QString()}));
    QCOMPARE(row(31).at(0), u"31."_s);
    const QString figures = m_form4->findChild<QLabel *>(u"MonthFigures"_s)->text();
    QVERIFY2(figures.contains(u"v 7 (8) h 15,0\u00A0°C (z 3 dnů z 31)"_s), qPrintable(figures));
    QVERIFY2(figures.contains(u"Dny se všemi třemi odečty: 2 z 31, dny se záznamem: 3 z 31"_s), qPrintable(figures));
    // The year's table takes the same means: (18,5 + 21 + 18) / 3.
    QCOMPARE(cell(6, 4), u"19,2 (neúplný)"_s);
}

bool OverviewTest::chooseMonth(int chosen)
{
    if (!QTest::qWaitForWindowActive(m_form4))
        return false;
    QTest::keyClick(m_form4, Qt::Key_M, Qt::AltModifier);
    if (!QTest::qWaitFor([this] { return QApplication::focusWidget() == month(); }))
        return false;
    QTest::keyClick(month(), Qt::Key_Home);
    for (int down = 1; down < chosen; ++down)
        QTest::keyClick(month(), Qt::Key_Down);
    return month()->currentIndex() == chosen - 1;
}

void OverviewTest::julyIsTheSameInTheWindowTheReportAndTheWorkbook()
{
    // July as a volunteer station keeps it: the 1st at 7, 14 and 21 o'clock
    // (winter time on the clock), the 2nd at 8, 15 and 22 (summer time), the
    // 3rd a mean of exactly 24,35, the 4th without its evening term, the 5th
    // read every hour from 6 to 22 o'clock, the 6th with 150 °C typed at
    // 21:30, the 8th a trace of rain, the 9th a number with words after it.
    QByteArray july = "1.7.     7:00         15°C       0mm       jasno       \r\n"
                      "1.7.     14:00         25°C       mm       jasno       vítr\r\n"
                      "1.7.     21:00         17°C       mm              \r\n"
                      "2.7.     8:00         16°C       mm              \r\n"
                      "2.7.     15:00         28°C       3,5mm       bouřka       \r\n"
                      "2.7.     22:00         20°C       1mm              \r\n"
                      "3.7.     8:00         18,4°C       mm              \r\n"
                      "3.7.     15:00         31,2°C       mm              \r\n"
                      "3.7.     22:00         23,9°C       mm              \r\n"
                      "4.7.     8:00         16°C       mm              \r\n"
                      "4.7.     15:00         28°C       mm              \r\n";
    for (int hour = 6; hour <= 22; ++hour) {
        const char *reading = hour == 8 ? "15" : hour == 15 ? "30" : hour == 22 ? "20" : "10";
        july += QByteArray::fromStdString(
            logbook::recordLine({"5", std::to_string(hour) + ":00", reading, "", "", ""}, 7) + "\r\n");
    }
    july += "6.7.     7:00         20°C       mm              \r\n"
            "6.7.     14:00         30°C       mm              \r\n"
            "6.7.     21:00         22°C       mm              \r\n"
            "6.7.     21:30         150°C       mm              \r\n"
            "8.7.     7:00         12°C       st.mm              \r\n"
            "9.7.     7:00         13°C       3,8 sníhmm              \r\n";
    m_fixture->writeLog(u"cervenec.oblak"_s, july);
    QVERIFY(openOverview());
    QVERIFY(chooseMonth(7));

    // Each day as a person computes it: (t1 + t2 + 2·t3) / 4, halves away from zero.
    const QList<QStringList> days{
        {u"1."_s, u"7, 14, 21 h"_s, u"15,0"_s, u"25,0"_s, u"17,0"_s, u"18,5"_s, u"15,0"_s, u"25,0"_s, u"0,0"_s},
        {u"2."_s, u"8, 15, 22 h"_s, u"16,0"_s, u"28,0"_s, u"20,0"_s, u"21,0"_s, u"16,0"_s, u"28,0"_s, u"4,5"_s},
        {u"3."_s, u"8, 15, 22 h"_s, u"18,4"_s, u"31,2"_s, u"23,9"_s, u"24,4"_s, u"18,4"_s, u"31,2"_s, QString()},
        {u"4."_s, u"8, 15, 22 h"_s, u"16,0"_s, u"28,0"_s, QString(), u"22,0 *"_s, u"16,0"_s, u"28,0"_s, QString()},
        {u"5."_s, u"8, 15, 22 h"_s, u"15,0"_s, u"30,0"_s, u"20,0"_s, u"21,3"_s, u"10,0"_s, u"30,0"_s, QString()},
        {u"6."_s, u"7, 14, 21 h"_s, u"20,0"_s, u"30,0"_s, u"22,0"_s, u"23,5"_s, u"20,0"_s, u"150,0"_s, QString()},
        {u"8."_s, u"7, 14, 21 h"_s, u"12,0"_s, QString(), QString(), u"12,0 *"_s, u"12,0"_s, u"12,0"_s, u"st."_s},
        {u"9."_s, u"7, 14, 21 h"_s, u"13,0"_s, QString(), QString(), u"13,0 *"_s, u"13,0"_s, u"13,0"_s, u"3,8"_s},
    };
    const QAbstractItemModel *table = m_form4->findChild<QTableView *>(u"DayTable"_s)->model();
    for (const QStringList &day : days) {
        const int row = day.first().chopped(1).toInt() - 1;
        QStringList shown{table->headerData(row, Qt::Vertical).toString()};
        for (int column = 0; column < day.size() - 1; ++column)
            shown.append(table->index(row, column).data().toString());
        QCOMPARE(shown, day);
    }
    // The month: the days' means (18,5 + 21 + 24,4 + 22 + 21,3 + 23,5 + 12 +
    // 13) / 8 = 19,4625, short of days; the terms' means over the days with them.
    QCOMPARE(cell(6, 4), u"19,5 (neúplný)"_s);
    QCOMPARE(cell(6, 6), u"8,3"_s);
    const QString figures = m_form4->findChild<QLabel *>(u"MonthFigures"_s)->text();
    for (const QString &expected :
         {u"Průměrná teplota měsíce 19,5\u00A0°C (průměr je neúplný, z 8 dnů z 31)"_s,
          u"v 7 (8) h 15,7\u00A0°C (z 8 dnů z 31)"_s, u"ve 14 (15) h 28,7\u00A0°C (z 6 dnů z 31)"_s,
          u"ve 21 (22) h 20,6\u00A0°C (z 5 dnů z 31)"_s, u"Srážky celkem 8,3\u00A0mm (z 4 dnů z 31)"_s,
          u"se stopami: 1"_s})
        QVERIFY2(figures.contains(expected), qPrintable(expected + u" in "_s + figures));
    // 150 °C is listed for a second look.
    auto *pages = m_form4->findChild<QTabWidget *>(u"Pages"_s);
    auto *outOfRange = m_form4->findChild<QListView *>(u"OutOfRange"_s);
    QCOMPARE(pages->tabText(pages->indexOf(outOfRange)), u"Mimo &rozsah (1)"_s);
    QCOMPARE(outOfRange->model()->index(0, 0).data().toString(),
             u"Červenec: teplota 150\u00A0°C je mimo rozsah, který stanice v Česku naměří (\u221245 až "
             "45\u00A0°C): 6.7.     21:30         150°C       mm              "_s);

    // The report's July page, as a reader of the PDF finds its text.
    const QDir folder(m_fixture->folder.path());
    const QString pdf = folder.filePath(u"výkaz.pdf"_s);
    QVERIFY(exported("SavePdf", pdf).startsWith("%PDF-"));
    const QString text = pdfText(pdf);
    if (!text.isNull()) {
        const QString page = text.split(u'\f').filter(u"Červenec po dnech"_s).join(u' ').simplified();
        QVERIFY(!page.isEmpty());
        for (const QStringList &day : days)
            QVERIFY2(page.contains(QStringList(day).filter(QRegularExpression(u"."_s)).join(u' ')),
                     qPrintable(day.join(u' ')));
        QVERIFY(page.contains(u"Průměrná teplota měsíce 19,5 °C (průměr je neúplný, z 8 dnů z 31)"_s));
    }

    // The workbook's cells: the numbers as shown.
    const QString workbook = folder.filePath(u"sešit.xlsx"_s);
    m_fixture->dialogs.savePaths = {workbook};
    QVERIFY(uitest::click(m_form4->findChild<QPushButton *>(u"SaveWorkbook"_s)));
    QVERIFY(QTest::qWaitFor([this] { return !m_form4->writingWorkbook(); }));
    if (!hostHas(u"python3"_s))
        QSKIP("no Python here to read the workbook with");
    const QJsonArray sheets = workbookSheets(workbook);
    QCOMPARE(sheets.size(), 3);
    QJsonArray julyRow;
    for (const QJsonValue &row : sheets[1][u"rows"_s].toArray()) {
        if (row.toArray().first().toArray().last() == u"Červenec"_s)
            julyRow = row.toArray();
    }
    QCOMPARE(QJsonDocument(QJsonArray{julyRow[8]}).toJson(QJsonDocument::Compact),
             "[[\"number\",19.5,\"0.0\\\" (neúplný)\\\"\"]]");
    const auto dayRow = [&sheets](int day) {
        for (const QJsonValue &row : sheets[2][u"rows"_s].toArray()) {
            const QJsonArray cells = row.toArray();
            if (cells.size() > 1 && cells[0].toArray().last() == u"Červenec"_s && cells[1].toArray().last() == day)
                return QJsonDocument(QJsonArray{cells[3], cells[4], cells[5], cells[6], cells[9]})
                    .toJson(QJsonDocument::Compact);
        }
        return QByteArray();
    };
    QCOMPARE(dayRow(3),
             "[[\"number\",18.4,\"0.0\"],[\"number\",31.2,\"0.0\"],[\"number\",23.9,\"0.0\"],[\"number\","
             "24.4,\"0.0\"],null]");
    QCOMPARE(dayRow(5),
             "[[\"number\",15,\"0.0\"],[\"number\",30,\"0.0\"],[\"number\",20,\"0.0\"],[\"number\",21.3,"
             "\"0.0\"],null]");
    QCOMPARE(dayRow(8), "[[\"number\",12,\"0.0\"],null,null,[\"number\",12,\"0.0\\\" *\\\"\"],[\"text\",\"st.\"]]");
}

void OverviewTest::theStationCardIsFilledInByKeyboardAndTheFiguresFollowIt()
{
    // A July day read at 8, 15 and 22 o'clock: summer time's terms.
    m_fixture->writeLog(u"cervenec.oblak"_s,
                        "2.7.     8:00         16°C       mm              \r\n"
                        "2.7.     15:00         28°C       mm              \r\n"
                        "2.7.     22:00         20°C       mm              \r\n");
    QVERIFY(openOverview());
    QVERIFY(chooseMonth(7));
    const QAbstractItemModel *days = m_form4->findChild<QTableView *>(u"DayTable"_s)->model();
    QCOMPARE(days->index(1, 0).data().toString(), u"8, 15, 22 h"_s);
    QCOMPARE(days->index(1, 4).data().toString(), u"21,0"_s);

    // The button's key clicks it as a mouse would, a moment later.
    QTest::keyClick(m_form4, Qt::Key_A, Qt::AltModifier);
    StationCardDialog *dialog = nullptr;
    QTRY_VERIFY((dialog = m_form4->findChild<StationCardDialog *>(u"StationCard"_s)));
    QTRY_VERIFY(dialog->isVisible());
    QCOMPARE(dialog->windowTitle(), u"Stanice"_s);
    QTRY_VERIFY(dialog->focusWidget());
    QTest::keyClicks(dialog->focusWidget(), u"Libus"_s);
    QTest::keyClick(dialog, Qt::Key_R, Qt::AltModifier);
    QTest::keyClicks(dialog->focusWidget(), u"2026"_s);
    QTest::keyClick(dialog, Qt::Key_H, Qt::AltModifier);
    QTest::keyClick(dialog->focusWidget(), Qt::Key_Down);
    QTest::keyClick(dialog->focusWidget(), Qt::Key_Return);

    // Saved beside log/, and the figures read again by its rules: a station
    // on winter time all year has no terms at 8, 15 and 22 o'clock.
    QTRY_VERIFY(!m_form4->findChild<StationCardDialog *>(u"StationCard"_s));
    QVERIFY(figuresShown());
    QFile card(QDir(m_fixture->folder.path()).filePath(u"stanice.txt"_s));
    QVERIFY(card.open(QIODevice::ReadOnly));
    const QByteArray bytes = card.readAll();
    QVERIFY2(bytes.contains("Název stanice: Libus\r\n") && bytes.contains("Rok deníku: 2026\r\n")
                 && bytes.contains("Hodiny: zimní čas celý rok (termíny 7, 14 a 21 h)\r\n"),
             bytes.constData());
    QCOMPARE(days->index(1, 0).data().toString(), QString());
    QCOMPARE(days->index(1, 4).data().toString(), u"21,3 *"_s);
    QCOMPARE(m_fixture->errorReport.messages, QStringList());

    // Opened again, by its button, it shows what it holds; cancelled, it changes nothing.
    QVERIFY(uitest::click(m_form4->findChild<QPushButton *>(u"Station"_s)));
    QTRY_VERIFY((dialog = m_form4->findChild<StationCardDialog *>(u"StationCard"_s)));
    QTRY_VERIFY(dialog->isVisible());
    QCOMPARE(dialog->card().name, "Libus");
    QTest::keyClick(dialog, Qt::Key_Escape);
    QTRY_VERIFY(!m_form4->findChild<StationCardDialog *>(u"StationCard"_s));
    QVERIFY(card.seek(0));
    QCOMPARE(card.readAll(), bytes);
}

void OverviewTest::aStationCardThatCannotBeReadIsNeverSavedOver()
{
    // A folder in the card's place: no file to read.
    QVERIFY(QDir(m_fixture->folder.path()).mkdir(u"stanice.txt"_s));
    QVERIFY(openOverview());
    QVERIFY2(m_form4->findChild<QLabel *>(u"Note"_s)->text().contains(u"Soubor karty stanice se nepodařilo přečíst"_s),
             qPrintable(m_form4->findChild<QLabel *>(u"Note"_s)->text()));
    QVERIFY(uitest::click(m_form4->findChild<QPushButton *>(u"Station"_s)));
    QCOMPARE(m_fixture->dialogs.shown.size(), 1);
    QVERIFY2(m_fixture->dialogs.shown.first().text.startsWith(u"Kartu stanice se nepodařilo přečíst: "_s),
             qPrintable(m_fixture->dialogs.shown.first().text));
    QVERIFY(!m_form4->findChild<StationCardDialog *>(u"StationCard"_s));
    QVERIFY(QFileInfo(QDir(m_fixture->folder.path()).filePath(u"stanice.txt"_s)).isDir());
}

void OverviewTest::theReportNamesTheStationAndHasALineToSign()
{
    QFile card(QDir(m_fixture->folder.path()).filePath(u"stanice.txt"_s));
    QVERIFY(card.open(QIODevice::WriteOnly));
    card.write("Název stanice: Praha-Libuš\r\nČíslo stanice: P1PLIB01\r\nMísto: Praha 4\r\n"
               "Nadmořská výška (m n. m.): 303\r\nPozorovatel: Jana Nováková\r\nRok deníku: 2026\r\n");
    card.close();
    QVERIFY(openOverview());
    const QString path = QDir(m_fixture->folder.path()).filePath(u"výkaz.pdf"_s);
    QVERIFY(exported("SavePdf", path).startsWith("%PDF-"));
    const QString text = pdfText(path);
    if (text.isNull())
        QSKIP("no pdftotext here to read the PDF's text with");
    const QStringList pages = pdfPages(text);
    QCOMPARE(pages.size(), 3);
    for (const QString &page : pages)
        QVERIFY2(page.simplified().contains(u"stanice: Praha-Libuš"_s), qPrintable(page));
    // The year's page tells the terms by the card's year.
    QVERIFY2(pages.at(0).simplified().contains(u"8, 15 a 22 h v letním čase roku 2026"_s), qPrintable(pages.at(0)));
    const QString january = pages.at(1).simplified();
    for (const QString &expected :
         {u"Leden 2026 po dnech"_s,
          u"Stanice Praha-Libuš (č. P1PLIB01), Praha 4, 303 m n. m.; pozorovatel Jana Nováková"_s,
          u"Podpis pozorovatele:"_s, u"Datum:"_s})
        QVERIFY2(january.contains(expected), qPrintable(expected + u" in "_s + january));
}

void OverviewTest::saysWhereAnExportWent()
{
    QVERIFY(openOverview());
    auto *saved = m_form4->findChild<QLabel *>(u"Saved"_s);
    QVERIFY(saved->text().isEmpty());
    const QString path = QDir(m_fixture->folder.path()).filePath(u"záznamy.csv"_s);

    QVERIFY(!exported("SaveTable", path).isEmpty());

    QCOMPARE(saved->text(), u"Uloženo do "_s + QDir::toNativeSeparators(path));
    QVERIFY(saved->isVisible());
    QCOMPARE(m_fixture->dialogs.shown.size(), 0);
    // Read again after a save, the figures are no longer those it holds.
    m_form4->refresh(m_form4->chartMonth());
    QVERIFY(figuresShown());
    QCOMPARE(saved->text(), QString());
    QCOMPARE(m_form4->findChild<QPushButton *>(u"SaveTable"_s)->text(), u"Uložit &záznamy (CSV)…"_s);
    QCOMPARE(m_form4->findChild<QPushButton *>(u"SavePdf"_s)->text(), u"Uložit &výkaz (PDF)…"_s);
}

// Supplies main() with a QApplication, which the widgets need. The .moc below is included because
// the class with Q_OBJECT is declared in this source and not in a header.
QTEST_MAIN(OverviewTest)
#include "overview_test.moc"
