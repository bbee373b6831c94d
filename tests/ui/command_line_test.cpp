// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

// The program reads no command line: the toolkit's own options, given to the
// executable, change nothing, while what the toolkit reads from the
// environment (the platform, here) still counts.
#include "app/application.h"
#include "app/program.h"

#include <QScreen>
#include <QStyle>
#include <QStyleFactory>
#include <QTemporaryFile>
#include <QTest>

using namespace Qt::StringLiterals;

class CommandLineTest : public QObject {
    Q_OBJECT

public:
    explicit CommandLineTest(QString defaultStyle) : m_defaultStyle(std::move(defaultStyle)) {}

private slots:
    void toolkitOptionsChangeNothing();

private:
    QString m_defaultStyle;
};

void CommandLineTest::toolkitOptionsChangeNothing()
{
    QCOMPARE(QGuiApplication::platformName(), u"offscreen"_s);
    QCOMPARE(QCoreApplication::arguments(), QStringList{u"oblakan"_s});
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    QCOMPARE(qApp->styleSheet(), QString());
    QCOMPARE(QApplication::style()->name(), m_defaultStyle);

    Program program;
    TForm1 &window = program.mainWindow();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.windowTitle(), u"Oblakan"_s);
    QCOMPARE(window.size(), QSize(486, 479));
    QCOMPARE(window.layoutDirection(), Qt::LeftToRight);
    QCOMPARE(window.frameGeometry().center(), window.screen()->availableGeometry().center());
}

int main(int argc, char *argv[])
{
    // The platform the environment names, set from inside: Wine hands no QT_
    // variable on to the programs it runs. Offscreen, since it needs no window.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryFile styleSheet;
    if (!styleSheet.open() || styleSheet.write("QWidget { background: red; }") < 0)
        return 2;
    styleSheet.close();
    const QByteArray styleSheetPath = styleSheet.fileName().toLocal8Bit();
    // The style the toolkit picks for this platform with no option given.
    const QString defaultStyle = [] {
        char name[] = "oblakan";
        char *plainArguments[] = {name, nullptr};
        Application plain(1, plainArguments);
        return QApplication::style()->name();
    }();
    const QString otherStyle = defaultStyle == u"windows"_s ? u"fusion"_s : u"windows"_s;
    if (!QStyleFactory::keys().contains(otherStyle, Qt::CaseInsensitive))
        return 2;

    QByteArrayList options{
        "oblakan",   "-reverse", "-stylesheet",      styleSheetPath, "-style",        otherStyle.toLatin1(),
        "-platform", "minimal",  "-qwindowgeometry", "100x100+0+0",  "-qwindowtitle", "Jiný"};
    std::vector<char *> programArguments;
    for (QByteArray &option : options)
        programArguments.push_back(option.data());
    programArguments.push_back(nullptr);

    Application application(static_cast<int>(options.size()), programArguments.data());
    CommandLineTest test(defaultStyle);
    // The test's own command line (its report format) is the test runner's.
    return QTest::qExec(&test, argc, argv);
}

#include "command_line_test.moc"
