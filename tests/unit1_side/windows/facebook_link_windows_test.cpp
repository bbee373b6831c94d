// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

// The Like picture on Windows: the real lookup of the browser the registry
// names and the real process start, against a stand-in browser registered the
// way real browsers register themselves, in a registry of the test's own. The
// stand-in writes the arguments it got, one a line, to "started.txt" in its
// working folder, which is ours.
#include "support/files/scratch_folder.h"
#include "support/forms/link_window.h"
#include "support/registry/scratch_registry.h"
#include "ui/build_settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <windows.h>

using namespace Qt::StringLiterals;

namespace {

using testsupport::LinkWindow;

// What the stand-in wrote, once it has; empty when it did not in time.
QString startedArguments()
{
    QFile started(u"started.txt"_s);
    if (!QTest::qWaitFor([&started] { return started.exists(); }, 30000) || !started.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(started.readAll());
}

std::wstring wide(const QString &text) { return text.toStdWString(); }

} // namespace

class FacebookLinkWindowsTest : public QObject {
    Q_OBJECT

private slots:
    void browserGetsTheBareAddress_data();
    void browserGetsTheBareAddress();
    void noBrowserIsReported();
};

void FacebookLinkWindowsTest::browserGetsTheBareAddress_data()
{
    // "{quoted}" is the stand-in in a folder with spaces and Czech letters,
    // "{plain}" the stand-in at a path without spaces.
    QTest::addColumn<QString>("classesCommand");
    QTest::addColumn<QString>("chosenCommand"); // the user's choice in Settings, if any
    QTest::addColumn<QString>("chosenScheme");
    QTest::addColumn<QStringList>("arguments");

    const QString page = QString::fromUtf8(oblakan::facebookUrl);
    QTest::newRow("the address quoted, as Wine's own browser")
        << u"\"{quoted}\" \"%1\""_s << QString() << QString() << QStringList{page};
    QTest::newRow("Firefox's form") << u"\"{quoted}\" -osint -url \"%1\""_s << QString() << QString()
                                    << QStringList{u"-osint"_s, u"-url"_s, page};
    QTest::newRow("Chrome's and Edge's form") << u"\"{quoted}\" --single-argument %1"_s << QString() << QString()
                                              << QStringList{u"--single-argument"_s, page};
    QTest::newRow("an unquoted path without spaces") << u"{plain} %1"_s << QString() << QString() << QStringList{page};
    QTest::newRow("a command without %1") << u"\"{quoted}\""_s << QString() << QString() << QStringList{page};
    QTest::newRow("the user's choice for https wins")
        << u"\"{quoted}\" --classes \"%1\""_s << u"\"{quoted}\" --chosen \"%1\""_s << u"https"_s
        << QStringList{u"--chosen"_s, page};
    QTest::newRow("the user's choice for http, when https has none")
        << u"\"{quoted}\" --classes \"%1\""_s << u"\"{plain}\" --chosen-for-http %1"_s << u"http"_s
        << QStringList{u"--chosen-for-http"_s, page};
}

void FacebookLinkWindowsTest::browserGetsTheBareAddress()
{
    QFETCH(QString, classesCommand);
    QFETCH(QString, chosenCommand);
    QFETCH(QString, chosenScheme);
    QFETCH(QStringList, arguments);

    // Made absolute while the build's folder, on its own drive, is the working one.
    const QString standIn = QFileInfo(QString::fromUtf8(STARTED_CHILD_PATH)).absoluteFilePath();
    ScratchFolder folder;
    const QString here = QDir::currentPath();
    QVERIFY(QDir(here).mkpath(u"prohlížeč s mezerou"_s) && QDir(here).mkpath(u"plain"_s));
    const QString quoted = QDir::toNativeSeparators(here + u"/prohlížeč s mezerou/browser.exe"_s);
    const QString plain = QDir::toNativeSeparators(here + u"/plain/browser.exe"_s);
    QVERIFY(!plain.contains(u' '));
    QVERIFY(QFile::copy(standIn, quoted));
    QVERIFY(QFile::copy(standIn, plain));
    const auto filled = [&](QString command) {
        return wide(command.replace(u"{quoted}"_s, quoted).replace(u"{plain}"_s, plain));
    };

    ScratchRegistry registry;
    QVERIFY(registry.ready());
    // The same command for both schemes, as browsers register it.
    QVERIFY(registry.setOpenCommand(L"https", filled(classesCommand)));
    QVERIFY(registry.setOpenCommand(L"http", filled(classesCommand)));
    if (!chosenCommand.isEmpty()) {
        QVERIFY(registry.setOpenCommand(L"OblakanTestURL", filled(chosenCommand)));
        QVERIFY(registry.setUserChoice(wide(chosenScheme), L"OblakanTestURL"));
    }

    LinkWindow window(QString::fromUtf8(oblakan::facebookUrl));
    QVERIFY(window.clickLike());
    // A start that failed was reported at once.
    QVERIFY2(window.dialogs.shown.isEmpty(), qPrintable(window.dialogs.shown.value(0).text));
    QCOMPARE(startedArguments(), arguments.join(u'\n') + u'\n');
}

void FacebookLinkWindowsTest::noBrowserIsReported()
{
    ScratchFolder folder;
    ScratchRegistry registry;
    QVERIFY(registry.ready());
    LinkWindow window(QString::fromUtf8(oblakan::facebookUrl));

    QVERIFY(window.clickLike());
    // An empty program path, a space and the filled template.
    QCOMPARE(window.dialogs.shown.size(), 1);
    QCOMPARE(window.dialogs.shown[0].kind, ScriptedDialogs::Shown::ErrorReport);
    QCOMPARE(window.dialogs.shown[0].text,
             u"Failed to execute  "_s + QString::fromUtf8(oblakan::facebookUrl) + u" : "_s
                 + QString::number(ERROR_INVALID_NAME)
                 + u".\n\nPress OK to ignore and risk data corruption.\nPress Cancel to kill the program."_s);
    QCOMPARE(window.kills, 0);
    QVERIFY(!QFile::exists(u"started.txt"_s));
}

QTEST_MAIN(FacebookLinkWindowsTest)
#include "facebook_link_windows_test.moc"
