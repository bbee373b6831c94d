// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

// The Like picture: it starts the real default-browser lookup and process
// start, here against a fake xdg-open on PATH that records its arguments.
#include "support/forms/link_window.h"
#include "ui/browser_launch.h"
#include "ui/build_settings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// Sets PATH for one test and puts the old value back.
class PathOverride {
public:
    // The old value is saved in the initializer, so it is read before the body overwrites PATH. A
    // process started while this object lives inherits the changed PATH.
    explicit PathOverride(const QString &folders) : m_previous(qgetenv("PATH"))
    {
        qputenv("PATH", QFile::encodeName(folders));
    }
    ~PathOverride() { qputenv("PATH", m_previous); }
    PathOverride(const PathOverride &) = delete;
    PathOverride &operator=(const PathOverride &) = delete;

private:
    // Kept as the raw bytes of the environment, so putting it back involves no decoding.
    QByteArray m_previous;
};

// A folder, with a space in its name, holding an xdg-open that appends one
// line per start to a record: the number of arguments, then each in brackets.
// A browser that stays open waits until something is written to a pipe, then
// records "ended".
class FakeBrowser {
public:
    enum Kind { Quick, StaysOpen };

    // The six X's are replaced with a unique ending, and the folder is deleted with its contents
    // when m_folder is destroyed.
    explicit FakeBrowser(Kind kind = Quick) : m_folder(QDir::tempPath() + u"/oblakan link XXXXXX"_s)
    {
        QDir(m_folder.path()).mkdir(u"bin dir"_s);
        // Without the single quotes the shell would end the file name at the first space in the
        // folder's name.
        const QByteArray record = "'" + QFile::encodeName(recordPath()) + "'";
        QByteArray text = "#!/bin/sh\n"
                          "line=\"$#\"\n"
                          "for argument in \"$@\"; do line=\"$line [$argument]\"; done\n"
                          "printf '%s\\n' \"$line\" >> "
            + record + "\n";
        if (kind == StaysOpen) {
            // The pipe has to exist before the script can run, because the script only opens it
            // for reading.
            if (::mkfifo(QFile::encodeName(closePipePath()).constData(), 0600) != 0)
                qFatal("cannot make the fake browser's pipe");
            // Opening the pipe for reading blocks until something opens it for writing, and read
            // then returns on a newline or on end of file. Either one lets the script go on to
            // record "ended".
            text += "read ignored < '" + QFile::encodeName(closePipePath())
                + "'\n"
                  "printf 'ended\\n' >> "
                + record + "\n";
        }
        // The file closes when the constructor ends, which writes out any buffered text before a
        // test can start or copy the script.
        QFile script(binFolder() + u"/xdg-open"_s);
        if (!script.open(QIODevice::WriteOnly) || script.write(text) != text.size())
            qFatal("cannot write the fake xdg-open");
        script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }

    // A browser still open when a test failed is let go rather than left waiting.
    ~FakeBrowser()
    {
        // O_NONBLOCK makes the open fail at once when nothing is reading, where a plain open would
        // hang. It also fails for a Quick browser, which has no pipe. When a script is waiting,
        // opening and closing gives it end of file. This body runs before m_folder is destroyed,
        // so the path still exists.
        const int pipe = ::open(QFile::encodeName(closePipePath()).constData(), O_WRONLY | O_NONBLOCK);
        if (pipe >= 0)
            ::close(pipe);
    }
    FakeBrowser(const FakeBrowser &) = delete;
    FakeBrowser &operator=(const FakeBrowser &) = delete;

    QString binFolder() const { return m_folder.filePath(u"bin dir"_s); }
    QString recordPath() const { return m_folder.filePath(u"starts.txt"_s); }
    QString closePipePath() const { return m_folder.filePath(u"close"_s); }
    QString emptyFolder() const
    {
        // A second call finds the folder already there; mkdir's result is ignored and the same
        // path is returned.
        QDir(m_folder.path()).mkdir(u"empty"_s);
        return m_folder.filePath(u"empty"_s);
    }

    // A record that doesn't exist yet reads as empty, so tests can poll this until the script has
    // written, or compare it with an empty string to show that nothing ran.
    QString recorded() const
    {
        QFile record(recordPath());
        if (!record.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(record.readAll());
    }

private:
    QTemporaryDir m_folder;
};

using testsupport::LinkWindow;

// With WNOHANG, waitpid returns 0 for a child still running and its process ID for one that has
// ended but was not collected. Only -1 with ECHILD means there is no child of either sort, so a
// started browser must not remain a child of the test.
bool noChildLeft() { return ::waitpid(-1, nullptr, WNOHANG) == -1 && errno == ECHILD; }

} // namespace

class FacebookLinkTest : public QObject {
    Q_OBJECT

private slots:
    void clickOpensThePageOnce_data();
    void clickOpensThePageOnce();
    void twoClicksStartTwoBrowsers();
    void clickDoesNotWaitForTheBrowser();
    void noBrowserIsReported_data();
    void noBrowserIsReported();
    void addressGoesIntoTheTemplate_data();
    void addressGoesIntoTheTemplate();
};

void FacebookLinkTest::clickOpensThePageOnce_data()
{
    QTest::addColumn<QString>("address");
    QTest::newRow("the build's page") << QString::fromUtf8(oblakan::facebookUrl);
    // The double space would be lost if the address were split and joined again.
    QTest::newRow("address with spaces") << u"https://example.org/a page with  spaces"_s;
}

void FacebookLinkTest::clickOpensThePageOnce()
{
    QFETCH(QString, address);
    FakeBrowser browser;
    // The first folder on PATH holds no xdg-open, so the lookup has to carry on to the second.
    // PATH is set before the window is made and restored before the fake's folder goes.
    const PathOverride path(browser.emptyFolder() + u':' + browser.binFolder());
    LinkWindow window(address);

    QVERIFY(window.clickLike());
    // The script runs in its own process and may write after the click returns, hence the polling.
    QTRY_COMPARE(browser.recorded(), u"1 ["_s + address + u"]\n"_s);
    QVERIFY(window.dialogs.shown.isEmpty());
    QVERIFY(noChildLeft());
}

void FacebookLinkTest::twoClicksStartTwoBrowsers()
{
    FakeBrowser browser;
    const PathOverride path(browser.binFolder());
    const QString address = QString::fromUtf8(oblakan::facebookUrl);
    LinkWindow window(address);

    QVERIFY(window.clickLike());
    QVERIFY(window.clickLike());
    const QString line = u"1 ["_s + address + u"]\n"_s;
    // Both starts record the same line, so the order in which the two processes write doesn't
    // matter.
    QTRY_COMPARE(browser.recorded(), line + line);
    QVERIFY(window.dialogs.shown.isEmpty());
    QVERIFY(noChildLeft());
}

void FacebookLinkTest::clickDoesNotWaitForTheBrowser()
{
    FakeBrowser browser(FakeBrowser::StaysOpen);
    const PathOverride path(browser.binFolder());
    const QString address = QString::fromUtf8(oblakan::facebookUrl);
    LinkWindow window(address);

    // The click has returned while the browser is still open.
    QVERIFY(window.clickLike());
    const QString started = u"1 ["_s + address + u"]\n"_s;
    // The script records its start before it waits on the pipe, and nothing has been written there
    // yet, so "ended" cannot appear here.
    QTRY_COMPARE(browser.recorded(), started);

    QFile closePipe(browser.closePipePath());
    // This open waits, if need be, until the script has reached its read.
    QVERIFY(closePipe.open(QIODevice::WriteOnly));
    QCOMPARE(closePipe.write("\n"), 1);
    // Closing flushes the buffered newline into the pipe.
    closePipe.close();
    QTRY_COMPARE(browser.recorded(), started + u"ended\n"_s);
    QVERIFY(window.dialogs.shown.isEmpty());
    QVERIFY(noChildLeft());
}

void FacebookLinkTest::noBrowserIsReported_data()
{
    QTest::addColumn<bool>("unrunnableXdgOpen");
    QTest::newRow("no xdg-open on PATH") << false;
    QTest::newRow("xdg-open on PATH not executable") << true;
}

void FacebookLinkTest::noBrowserIsReported()
{
    QFETCH(bool, unrunnableXdgOpen);
    FakeBrowser browser;
    const QString folder = browser.emptyFolder();
    if (unrunnableXdgOpen) {
        QVERIFY(QFile::copy(browser.binFolder() + u"/xdg-open"_s, folder + u"/xdg-open"_s));
        // The copy has the script's full text but no execute permission. The expected error is
        // still 2, as for a missing file, not the 13 of a refused permission: the lookup must pass
        // over a file it cannot run.
        QVERIFY(QFile::setPermissions(folder + u"/xdg-open"_s, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    }
    const PathOverride path(folder);
    const QString address = QString::fromUtf8(oblakan::facebookUrl);
    LinkWindow window(address);

    QVERIFY(window.clickLike());
    // An empty program path, a space and the filled template; ENOENT.
    QCOMPARE(window.dialogs.shown.size(), 1);
    QCOMPARE(window.dialogs.shown[0].kind, ScriptedDialogs::Shown::ErrorReport);
    QCOMPARE(window.dialogs.shown[0].text,
             u"Failed to execute  "_s + address
                 + u" : 2.\n\nPress OK to ignore and risk data corruption.\n"
                   "Press Cancel to kill the program."_s);
    QCOMPARE(window.kills, 0);
    QVERIFY(noChildLeft());

    // OK: the program goes on, and the next click fails the same way.
    QVERIFY(window.clickLike());
    QCOMPARE(window.dialogs.shown.size(), 2);
    QCOMPARE(window.dialogs.shown[1].text, window.dialogs.shown[0].text);
    // Neither click ran the fake, though its runnable script still exists outside PATH.
    QCOMPARE(browser.recorded(), QString());
}

void FacebookLinkTest::addressGoesIntoTheTemplate_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("parameterTemplate");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("argumentText");

    const QString page = u"https://www.facebook.com/oblakan"_s;
    QTest::newRow("xdg-open") << u"/usr/bin/xdg-open"_s << u"%s"_s << page << page;
    QTest::newRow("inside an argument among others")
        << u"/opt/Web Browser/browser"_s << u"--new-window --url=%s&from=app --private"_s << page
        << u"--new-window --url=https://www.facebook.com/oblakan&from=app --private"_s;
    QTest::newRow("quotes kept as written") << u"C:\\Browser\\b.exe"_s << u"-osint -url \"%s\""_s << page
                                            << u"-osint -url \"https://www.facebook.com/oblakan\""_s;
    // The second marker stays as literal text.
    QTest::newRow("only the first %s") << u"/usr/bin/b"_s << u"%s --fallback=%s"_s << page
                                       << u"https://www.facebook.com/oblakan --fallback=%s"_s;
    QTest::newRow("no %s: address in front of a template that starts with a space")
        << u"/usr/bin/b"_s << u" --new-tab"_s << page << u"https://www.facebook.com/oblakan --new-tab"_s;
    // A space is added only when the template doesn't begin with one, so this row and the one
    // before give the same text.
    QTest::newRow("no %s: address and a space in front")
        << u"/usr/bin/b"_s << u"--new-tab"_s << page << u"https://www.facebook.com/oblakan --new-tab"_s;
    // Nothing follows the address, not even a space.
    QTest::newRow("empty template") << u"/usr/bin/b"_s << QString() << page << page;
    QTest::newRow("address with spaces") << u"/usr/bin/b"_s << u"-a %s -b"_s << u"https://example.org/a b  c"_s
                                         << u"-a https://example.org/a b  c -b"_s;
    // The inserted address is not searched again: its own %s and the template's second one both
    // survive.
    QTest::newRow("address holding %s") << u"/usr/bin/b"_s << u"%s %s"_s << u"https://example.org/?q=%s"_s
                                        << u"https://example.org/?q=%s %s"_s;
    // With an empty program the command line begins with the separating space, which accounts for
    // the double space in the message noBrowserIsReported expects.
    QTest::newRow("no browser") << QString() << u"%s"_s << page << page;
}

void FacebookLinkTest::addressGoesIntoTheTemplate()
{
    QFETCH(QString, program);
    QFETCH(QString, parameterTemplate);
    QFETCH(QString, address);
    QFETCH(QString, argumentText);

    // Only the texts are built and compared here; no window or fake browser is involved, so the
    // program paths need not exist.
    const BrowserLaunch launch = browserLaunch({program.toStdString(), parameterTemplate.toStdString()}, address);
    QCOMPARE(launch.program, program);
    QCOMPARE(launch.argumentText, argumentText);
    // The program, one space and the filled template.
    QCOMPARE(launch.commandLine, program + u' ' + argumentText);
}

QTEST_MAIN(FacebookLinkTest)
#include "facebook_link_test.moc"
