// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

// The running program as its entry puts it together: the three windows in
// their order, the real error report's Cancel, and the ways the event loop
// ends: the program ending itself, and the main window closed with unsaved
// lines.
#include "app/application.h"
#include "app/program.h"
#include "support/fakes/restart_report.h"
#include "support/forms/main_window_helpers.h"
#include "support/forms/pointer_click.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>

using namespace Qt::StringLiterals;
using uitest::control;

namespace {

// Set for a copy of this executable that plays the program until its error
// report is answered with the given key: "Cancel", "Esc" or "OK".
constexpr char errorReportChildVariable[] = "OBLAKAN_TEST_ERROR_REPORT_ANSWER";

// Watches for modal boxes while a test runs the event loop: records each one
// and answers it with `key`, or closes it when there is no key to press. The
// loop is left by force after a time limit, with the code `timedOut`.
class ModalWatch : public QObject {
public:
    static constexpr int timedOut = 99;

    explicit ModalWatch(Qt::Key key = Qt::Key_unknown) : m_key(key)
    {
        m_poll.setInterval(10);
        connect(&m_poll, &QTimer::timeout, this, [this] { look(); });
        m_poll.start();
        m_limit.setSingleShot(true);
        m_limit.setInterval(30'000);
        connect(&m_limit, &QTimer::timeout, this, [] {
            if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
                dialog->done(QDialog::Rejected);
            QCoreApplication::exit(timedOut);
        });
        m_limit.start();
    }

    QStringList boxes; // "title: text" of each box seen

private:
    void look()
    {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || box == m_answered)
            return;
        m_answered = box;
        boxes.append(box->windowTitle() + u": "_s + box->text());
        if (m_key == Qt::Key_unknown)
            box->done(QDialog::Rejected);
        else
            QTest::keyClick(box, m_key);
    }

    Qt::Key m_key;
    QTimer m_poll;
    QTimer m_limit;
    QPointer<QMessageBox> m_answered;
};

// The copy that meets the error report: the program in a folder without log/,
// so that choosing a month fails. It prints the report it was shown and how
// it answered; it prints "went on" and ends with 3 only if the program goes on.
int meetTheErrorReport(int argc, char *argv[], const QByteArray &answer)
{
    Application application(argc, argv);
    Program program;
    TForm1 &window = program.mainWindow();
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 4;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&poll, &answer] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        poll.stop();
        std::printf("%s: %s\n%s\n", qPrintable(box->windowTitle()), qPrintable(box->text().section(u'\n', 0, 0)),
                    answer.constData());
        // The kill skips what buffers would write at a normal end.
        std::fflush(stdout);
        if (answer == "Esc") {
            QTest::keyClick(box, Qt::Key_Escape);
            return;
        }
        for (QAbstractButton *button : box->buttons()) {
            if (button->text().remove(u'&') == QString::fromLatin1(answer) && !testsupport::clickThroughWindow(button))
                std::_Exit(6);
        }
    });
    poll.start();
    QTimer::singleShot(30'000, [] { std::_Exit(5); });
    if (!uitest::click(control(window, u"Button4"_s)))
        return 7;
    std::printf("went on\n");
    std::fflush(stdout);
    return 3;
}

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class ProgramTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void windowsAreMadeInOrderAndBelongToTheMainWindow();
    void cancelOnTheErrorReportEndsTheProgramWithCodeZero_data();
    void cancelOnTheErrorReportEndsTheProgramWithCodeZero();
    void endingTheProgramQuitsTheEventLoop();
    void closingTheMainWindowWithUnsavedLinesAsksNothingAndWritesNothing();

private:
    std::unique_ptr<QTemporaryDir> m_folder; // the working folder, with log/
    QString m_previousFolder;
};

void ProgramTest::init()
{
    m_previousFolder = QDir::currentPath();
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_folder->isValid());
    QVERIFY(QDir(m_folder->path()).mkdir(u"log"_s));
    QVERIFY(QDir::setCurrent(m_folder->path()));
}

void ProgramTest::cleanup()
{
    QDir::setCurrent(m_previousFolder);
    m_folder.reset();
}

void ProgramTest::windowsAreMadeInOrderAndBelongToTheMainWindow()
{
    Program program;
    TForm1 &main = program.mainWindow();
    QCOMPARE(main.objectName(), u"Form1"_s);
    QCOMPARE(main.parent(), nullptr);

    // The side windows are children of the main window, in the order they
    // were made, and the program has no other windows.
    QList<QWidget *> sideWindows;
    for (QObject *child : main.children()) {
        if (auto *widget = qobject_cast<QWidget *>(child); widget && widget->isWindow())
            sideWindows.append(widget);
    }
    QCOMPARE(sideWindows.size(), 3);
    QVERIFY(qobject_cast<TForm2 *>(sideWindows.at(0)));
    QVERIFY(qobject_cast<TForm3 *>(sideWindows.at(1)));
    QVERIFY(qobject_cast<TForm4 *>(sideWindows.at(2)));
    QCOMPARE(sideWindows.at(0)->objectName(), u"Form2"_s);
    QCOMPARE(sideWindows.at(1)->objectName(), u"Form3"_s);
    QCOMPARE(sideWindows.at(2)->objectName(), u"Form4"_s);
    QList<QWidget *> windows = QApplication::topLevelWidgets();
    std::sort(windows.begin(), windows.end());
    QList<QWidget *> expected{&main, sideWindows.at(0), sideWindows.at(1), sideWindows.at(2)};
    std::sort(expected.begin(), expected.end());
    QCOMPARE(windows, expected);
    for (const QWidget *window : sideWindows)
        QVERIFY(window->isHidden());

    // They are the windows the main window opens.
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    QVERIFY(uitest::click(control(main, u"Button30"_s)));
    QVERIFY(sideWindows.at(0)->isVisible());
    QVERIFY(sideWindows.at(1)->isHidden());
    QVERIFY(uitest::click(control(main, u"Label22"_s)));
    QVERIFY(sideWindows.at(1)->isVisible());
    QVERIFY(uitest::click(control(main, u"Label23"_s)));
    QVERIFY(sideWindows.at(2)->isVisible());
}

void ProgramTest::cancelOnTheErrorReportEndsTheProgramWithCodeZero_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("output");

    const QString shown = u"ui_program_test: Unable to open file \"log/leden.oblak\".\n"_s;
    QTest::newRow("Cancel") << "Cancel"_ba << 0 << shown + u"Cancel\n"_s;
    QTest::newRow("Esc") << "Esc"_ba << 0 << shown + u"Esc\n"_s;
    QTest::newRow("OK goes on") << "OK"_ba << 3 << shown + u"OK\nwent on\n"_s;
}

void ProgramTest::cancelOnTheErrorReportEndsTheProgramWithCodeZero()
{
    QFETCH(QByteArray, answer);
    QFETCH(int, exitCode);
    QFETCH(QString, output);
    // The kill ends the whole process, so the program runs in a copy of this
    // executable, in a folder without log/.
    const QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QProcess copy;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(errorReportChildVariable), QString::fromLatin1(answer));
    copy.setProcessEnvironment(environment);
    copy.setWorkingDirectory(folder.path());
    copy.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // As text: a Windows program ends its printed lines with CR LF.
    copy.start(QCoreApplication::applicationFilePath(), {}, QIODevice::ReadOnly | QIODevice::Text);
    const auto stop = qScopeGuard([&copy] {
        copy.kill();
        copy.waitForFinished();
    });
    QVERIFY(copy.waitForFinished(60'000));

    QCOMPARE(QString::fromUtf8(copy.readAllStandardOutput()), output);
    QCOMPARE(copy.exitStatus(), QProcess::NormalExit);
    QCOMPARE(copy.exitCode(), exitCode);
}

void ProgramTest::endingTheProgramQuitsTheEventLoop()
{
    // "Zpět do menu" answered Yes ends the program; the copy it starts is
    // this executable, which only reports that it ran.
    const QTemporaryDir reportFolder;
    QVERIFY(reportFolder.isValid());
    const QString reportPath = reportFolder.filePath(u"restarted"_s);
    qputenv(testsupport::restartReportVariable, QFile::encodeName(reportPath));
    const auto unset = qScopeGuard([] { qunsetenv(testsupport::restartReportVariable); });
    Program program;
    TForm1 &window = program.mainWindow();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    ModalWatch watch(Qt::Key_Return);
    bool clicked = false;
    QTimer click;
    click.setSingleShot(true);
    connect(&click, &QTimer::timeout, this, [&] { clicked = uitest::click(control(window, u"Button29"_s)); });
    click.start(0);

    const int exitCode = QApplication::exec();

    QVERIFY(clicked);
    QCOMPARE(exitCode, 0);
    QCOMPARE(watch.boxes,
             QStringList{u"Confirmation: Opravdu zpět do menu? Stisknutím na Yes se aplikace restartuje ! "
                         "Před návratem zkontrolujte uložení vašich položek !!"_s});
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(reportPath), 30'000);
    QCOMPARE(QString::fromUtf8(bytesOf(reportPath)), QFileInfo(m_folder->path()).canonicalFilePath() + u"\n0\n"_s);
}

void ProgramTest::closingTheMainWindowWithUnsavedLinesAsksNothingAndWritesNothing()
{
    QFile month(u"log/leden.oblak"_s);
    QVERIFY(month.open(QIODevice::WriteOnly));
    QCOMPARE(month.write("uložená\r\n"), qint64(sizeof("uložená\r\n") - 1));
    month.close();
    Program program;
    TForm1 &window = program.mainWindow();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(uitest::click(control(window, u"Button4"_s)));
    uitest::type(control(window, u"Edit2"_s), u"8:00"_s);
    QVERIFY(uitest::click(control(window, u"Button3"_s)));
    QCOMPARE(uitest::rows(control<QTableView>(window, u"ListBox1"_s)).size(), 2);
    QVERIFY(control(window, u"Label12"_s)->isVisible());
    const QStringList filesBefore = QDir(u"log"_s).entryList(QDir::Files | QDir::Hidden | QDir::System);
    ModalWatch watch;
    QTimer close;
    close.setSingleShot(true);
    connect(&close, &QTimer::timeout, &window, &QWidget::close);
    close.start(0);

    const int exitCode = QApplication::exec();

    QCOMPARE(exitCode, 0);
    QVERIFY(!window.isVisible());
    QCOMPARE(watch.boxes, QStringList());
    QCOMPARE(QDir(u"log"_s).entryList(QDir::Files | QDir::Hidden | QDir::System), filesBefore);
    QCOMPARE(bytesOf(u"log/leden.oblak"_s), "uložená\r\n"_ba);
}

// A copy this test starts plays its part before it becomes a test run.
QTEST_MAIN_WRAPPER(ProgramTest,
                   OBLAKAN_REPORT_IF_RESTARTED if (
                       const char *answer = std::getenv(errorReportChildVariable)) return meetTheErrorReport(argc, argv,
                                                                                                             answer);
                   QTEST_MAIN_SETUP())

#include "program_test.moc"
