// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

// The licence bubble: the pointer over the badge shows it, the pointer over
// the window's bare surface hides it, and while shown it takes the clicks
// meant for what lies under it. The pointer is moved with QTest::mouseMove on
// the window, which reaches the control under the pointer as a real pointer's
// movement does, at once on every platform (moving the system's cursor would
// reach a real window only later).
#include "support/forms/form_fixture.h"
#include "support/forms/pointer_click.h"

#include <QCursor>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QWindow>

using namespace Qt::StringLiterals;

class LicenceBubbleTest : public QObject {
    Q_OBJECT

private slots:
    void movementDecidesWhetherTheBubbleStays_data();
    void movementDecidesWhetherTheBubbleStays();
    void bubbleComesAndGoesOnEveryScreen_data();
    void bubbleComesAndGoesOnEveryScreen();
    void leavingTheWindowOverTheBubbleKeepsIt();
    void bubbleTakesTheClicksOfWhatItCovers();

private:
    static bool showWindow(const FormFixture &fixture);
    static QString bubble(const FormFixture &fixture);
    static void hover(const FormFixture &fixture, QPoint at);
    static QPoint centreOf(const FormFixture &fixture, const char *control);
    static QString controlAt(const FormFixture &fixture, QPoint at);
};

bool LicenceBubbleTest::showWindow(const FormFixture &fixture)
{
    fixture.form->show();
    return QTest::qWaitForWindowExposed(fixture.form.get());
}

// "shown", "hidden", or which half of the bubble is left.
QString LicenceBubbleTest::bubble(const FormFixture &fixture)
{
    const bool picture = fixture.find<QLabel>("Image2")->isVisible();
    const bool notice = fixture.find<QLabel>("Label15")->isVisible();
    if (picture == notice)
        return picture ? u"shown"_s : u"hidden"_s;
    return picture ? u"picture only"_s : u"notice only"_s;
}

void LicenceBubbleTest::hover(const FormFixture &fixture, QPoint at)
{
    QTest::mouseMove(fixture.form->windowHandle(), at);
}

QPoint LicenceBubbleTest::centreOf(const FormFixture &fixture, const char *control)
{
    const QWidget *widget = fixture.find<QWidget>(control);
    return widget->geometry().center();
}

// The name of the main window's control at `at` (the list, not its viewport),
// or an empty string over bare surface.
QString LicenceBubbleTest::controlAt(const FormFixture &fixture, QPoint at)
{
    QWidget *widget = fixture.form->childAt(at);
    while (widget && widget->parentWidget() != fixture.form.get())
        widget = widget->parentWidget();
    return widget ? widget->objectName() : QString();
}

void LicenceBubbleTest::movementDecidesWhetherTheBubbleStays_data()
{
    QTest::addColumn<QString>("screenButton"); // empty for the menu screen
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QString>("under"); // the control at that point, empty for bare surface
    QTest::addColumn<bool>("staysShown");

    const QString menu;
    QTest::newRow("bare surface right of the month buttons") << menu << QPoint(440, 200) << QString() << false;
    QTest::newRow("bare surface above the line") << menu << QPoint(300, 370) << QString() << false;
    QTest::newRow("strip between badge and bubble, left") << menu << QPoint(100, 420) << QString() << false;
    QTest::newRow("strip between badge and bubble, right") << menu << QPoint(101, 430) << QString() << false;
    QTest::newRow("welcome text") << menu << QPoint(100, 20) << u"Label13"_s << true;
    QTest::newRow("bubble picture") << menu << QPoint(110, 470) << u"Image2"_s << true;
    QTest::newRow("bubble picture at the window's edge") << menu << QPoint(484, 440) << u"Image2"_s << true;
    QTest::newRow("licence notice") << menu << QPoint(200, 430) << u"Label15"_s << true;
    QTest::newRow("Zobrazit logy") << menu << QPoint(40, 360) << u"Button16"_s << true;
    QTest::newRow("Zpět do menu") << menu << QPoint(50, 460) << u"Button29"_s << true;
    QTest::newRow("badge again") << menu << QPoint(50, 420) << u"Image1"_s << true;
    // Edit fields and the list track the pointer themselves.
    QTest::newRow("edit field") << u"Button4"_s << QPoint(40, 50) << u"Edit1"_s << true;
    QTest::newRow("record list") << u"Button4"_s << QPoint(300, 200) << u"ListBox1"_s << true;
    QTest::newRow("heading") << u"Button4"_s << QPoint(30, 25) << u"Label1"_s << true;
    QTest::newRow("bare surface of the entry screen") << u"Button4"_s << QPoint(110, 125) << QString() << false;
}

void LicenceBubbleTest::movementDecidesWhetherTheBubbleStays()
{
    QFETCH(QString, screenButton);
    QFETCH(QPoint, at);
    QFETCH(QString, under);
    QFETCH(bool, staysShown);
    FormFixture fixture;
    fixture.writeLog(u"leden.oblak"_s, "1.1.     7:00\r\n");
    QVERIFY(showWindow(fixture));
    if (!screenButton.isEmpty())
        QVERIFY(testsupport::clickThroughWindow(fixture.form->findChild<QPushButton *>(screenButton)));
    QCOMPARE(bubble(fixture), u"hidden"_s);

    hover(fixture, centreOf(fixture, "Image1"));
    QCOMPARE(bubble(fixture), u"shown"_s);

    QCOMPARE(controlAt(fixture, at), under);
    hover(fixture, at);
    QCOMPARE(bubble(fixture), staysShown ? u"shown"_s : u"hidden"_s);
    QVERIFY(fixture.errorReport.messages.isEmpty());
}

void LicenceBubbleTest::bubbleComesAndGoesOnEveryScreen_data()
{
    QTest::addColumn<QString>("screenButton"); // empty for the menu screen
    QTest::addColumn<QPoint>("bare");
    QTest::newRow("menu") << QString() << QPoint(440, 200);
    QTest::newRow("entry") << u"Button4"_s << QPoint(110, 125);
    QTest::newRow("log") << u"Button16"_s << QPoint(300, 395);
}

void LicenceBubbleTest::bubbleComesAndGoesOnEveryScreen()
{
    QFETCH(QString, screenButton);
    QFETCH(QPoint, bare);
    FormFixture fixture;
    fixture.writeLog(u"leden.oblak"_s, {});
    QVERIFY(showWindow(fixture));
    if (!screenButton.isEmpty())
        QVERIFY(testsupport::clickThroughWindow(fixture.form->findChild<QPushButton *>(screenButton)));
    QCOMPARE(controlAt(fixture, bare), QString());

    for (int round = 0; round < 2; ++round) {
        hover(fixture, centreOf(fixture, "Image1") + QPoint(round, 0));
        QCOMPARE(bubble(fixture), u"shown"_s);
        hover(fixture, bare + QPoint(round, 0));
        QCOMPARE(bubble(fixture), u"hidden"_s);
    }
    QVERIFY(fixture.errorReport.messages.isEmpty());
}

void LicenceBubbleTest::leavingTheWindowOverTheBubbleKeepsIt()
{
    FormFixture fixture;
    QVERIFY(showWindow(fixture));
    hover(fixture, centreOf(fixture, "Image1"));
    hover(fixture, QPoint(480, 440));
    QCOMPARE(bubble(fixture), u"shown"_s);

    // Out past the window's right edge: the system's pointer itself leaves
    // the window, which then sees no movement at all.
    const QPoint outside = fixture.form->mapToGlobal(QPoint(fixture.form->width() + 20, 440));
    QCursor::setPos(fixture.form->screen(), outside);
    QTRY_COMPARE(QCursor::pos(fixture.form->screen()), outside);
    QVERIFY(!fixture.form->rect().contains(fixture.form->mapFromGlobal(QCursor::pos())));
    QCOMPARE(bubble(fixture), u"shown"_s);

    // Back in over the bubble, then over bare surface.
    hover(fixture, QPoint(470, 440));
    QCOMPARE(bubble(fixture), u"shown"_s);
    hover(fixture, QPoint(440, 200));
    QCOMPARE(bubble(fixture), u"hidden"_s);
}

void LicenceBubbleTest::bubbleTakesTheClicksOfWhatItCovers()
{
    FormFixture fixture;
    QVERIFY(showWindow(fixture));
    QWindow *window = fixture.form->windowHandle();
    const QPoint calendarLink = centreOf(fixture, "Label22");
    const QPoint like = centreOf(fixture, "Image3");

    // Without the bubble the same clicks reach the controls.
    QTest::mouseClick(window, Qt::LeftButton, {}, calendarLink);
    QTRY_VERIFY(fixture.form3->isVisible());
    QTest::mouseClick(window, Qt::LeftButton, {}, like);
    QTRY_COMPARE(fixture.launcher.starts.size(), 1);
    QVERIFY(fixture.form3->close());

    hover(fixture, centreOf(fixture, "Image1"));
    QCOMPARE(bubble(fixture), u"shown"_s);
    QTest::mouseClick(window, Qt::LeftButton, {}, calendarLink);
    QTest::mouseClick(window, Qt::LeftButton, {}, like);
    QCoreApplication::processEvents();
    QVERIFY(!fixture.form3->isVisible());
    QCOMPARE(fixture.launcher.starts.size(), 1);
    QCOMPARE(bubble(fixture), u"shown"_s);
    QVERIFY(fixture.errorReport.messages.isEmpty());
}

QTEST_MAIN(LicenceBubbleTest)
#include "licence_bubble_test.moc"
