// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

// The help and calendar windows: opened from the main window, never modal,
// one of each, centred on every show, only hidden when closed.
#include "support/forms/form_fixture.h"
#include "support/forms/pointer_click.h"
#include "support/forms/window_frame.h"
#include "ui/build_settings.h"
#include "ui/program_look.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QStyle>
#include <QTableView>
#include <QTest>

#include <algorithm>
#include <cstdlib>

using namespace Qt::StringLiterals;

// Runs against the real forms that FormFixture builds. The tests that hold for both windows are
// driven by rows naming an opener and the window class it should show; the rest look at one
// window's own layout and text. Every test makes a fresh fixture, so no position, date or open
// window carries over from one to the next.
class SideWindowsTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs the private slots as tests. This one runs once before the others, and a slot
    // ending in _data supplies the rows for the test of the same name.
    void initTestCase();
    void opensOneWindowAndLeavesTheMainWindowUsable_data();
    void opensOneWindowAndLeavesTheMainWindowUsable();
    void centresTheWindowOnEveryShow_data();
    void centresTheWindowOnEveryShow();
    void anOpenWindowStaysWhereTheUserLeftIt_data();
    void anOpenWindowStaysWhereTheUserLeftIt();
    void closingOnlyHides_data();
    void closingOnlyHides();
    void helpWindowAsDesigned();
    void helpTextKeepsItsDesignedLines();
    void calendarWindowAsDesigned();
    void calendarKeepsThePickedDateAcrossClose();
    void calendarTextsFitInEveryLocale_data();
    void calendarTextsFitInEveryLocale();

private:
    // Private but not slots, so Qt Test does not run these helpers as tests.
    static void addOpeners();
    static QWidget *sideWindow(const FormFixture &fixture, const QString &windowClass);
    static int visibleWindowsOf(const char *windowClass);
    // Clicks the opener as a user does; false when it is not there to click.
    [[nodiscard]] static bool open(const FormFixture &fixture, const QString &opener);
};

// Has to come before the first fixture, because the tests below compare fonts, sizes and text
// widths that depend on the program's look.
void SideWindowsTest::initTestCase() { applyProgramLook(); }

// The rows shared by the four tests that run for both windows. An opener is given by its object
// name on the main window, and otherClass names the window that must stay closed. A test that has
// no use for otherClass simply does not fetch it.
void SideWindowsTest::addOpeners()
{
    QTest::addColumn<QString>("opener");
    QTest::addColumn<QString>("windowClass");
    QTest::addColumn<QString>("otherClass");
    QTest::newRow("Jak nastavit nový rok") << u"Button30"_s << u"TForm2"_s << u"TForm3"_s;
    QTest::newRow("Kalendář") << u"Label22"_s << u"TForm3"_s << u"TForm2"_s;
}

// Any class name other than TForm2 gives the calendar window, so a new row in addOpeners for a
// third window needs a branch here too. The cast gives both arms of the conditional a common
// pointer type.
QWidget *SideWindowsTest::sideWindow(const FormFixture &fixture, const QString &windowClass)
{
    return windowClass == u"TForm2"_s ? static_cast<QWidget *>(fixture.form2) : fixture.form3;
}

// Looks through the whole application's top-level widgets and not just the fixture's two pointers,
// so a second copy made by a click would be counted too. Hidden windows do not count.
int SideWindowsTest::visibleWindowsOf(const char *windowClass)
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    return static_cast<int>(std::count_if(windows.cbegin(), windows.cend(), [windowClass](const QWidget *window) {
        return window->inherits(windowClass) && window->isVisible();
    }));
}

bool SideWindowsTest::open(const FormFixture &fixture, const QString &opener)
{
    // Only direct children of the main window are searched; an opener moved into a panel would no
    // longer be found, and the tests would fail at their first click.
    return testsupport::clickThroughWindow(fixture.form->findChild<QWidget *>(opener, Qt::FindDirectChildrenOnly));
}

void SideWindowsTest::opensOneWindowAndLeavesTheMainWindowUsable_data() { addOpeners(); }

void SideWindowsTest::opensOneWindowAndLeavesTheMainWindowUsable()
{
    QFETCH(QString, opener);
    QFETCH(QString, windowClass);
    QFETCH(QString, otherClass);
    FormFixture fixture;
    fixture.form->show();
    QVERIFY(QTest::qWaitForWindowExposed(fixture.form.get()));
    // The starting count, so that a window seen later can only come from the click.
    QCOMPARE(visibleWindowsOf(qPrintable(windowClass)), 0);

    QVERIFY(open(fixture, opener));
    QWidget *window = sideWindow(fixture, windowClass);
    QVERIFY(window->isVisible());
    QVERIFY(window->isWindow());
    QCOMPARE(window->windowModality(), Qt::NonModal);
    // Covers any modal widget in the application, not just the window that was opened.
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(visibleWindowsOf(qPrintable(otherClass)), 0);

    // A second click while the window is already open must neither add another window nor hide the
    // first: the count stays 1.
    QVERIFY(open(fixture, opener));
    QCOMPARE(visibleWindowsOf(qPrintable(windowClass)), 1);
    QVERIFY(window->isVisible());

    // The main window goes on taking clicks while the side window is open.
    QVERIFY(testsupport::clickThroughWindow(fixture.find<QPushButton>("Button16")));
    // Button17 showing is the proof that the main window acted on the click, beyond the click
    // having been delivered.
    QVERIFY(fixture.find<QPushButton>("Button17")->isVisible());
    QVERIFY(window->isVisible());
    QVERIFY(fixture.errorReport.messages.isEmpty());
}

void SideWindowsTest::centresTheWindowOnEveryShow_data() { addOpeners(); }

void SideWindowsTest::centresTheWindowOnEveryShow()
{
    QFETCH(QString, opener);
    QFETCH(QString, windowClass);
    FormFixture fixture;
    fixture.form->show();
    // The window exists, hidden, before its opener is first clicked, so the pointer can be taken
    // here and stays good for the whole test.
    QWidget *window = sideWindow(fixture, windowClass);
    // The available geometry leaves out areas such as a task bar, so this can differ from the
    // centre of the full screen.
    const QPoint screenCentre = window->screen()->availableGeometry().center();

    QVERIFY(open(fixture, opener));
    // The frame's size is only dependable once the window is really on screen, and the centre
    // below is that of the frame, caption included.
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QCOMPARE(window->frameGeometry().center(), screenCentre);

    // The user drags it into a corner, closes it and opens it again.
    window->move(3, 4);
    // Makes sure the move took effect. Otherwise the window could still be sitting in the centre
    // and the last check would pass without any new centring.
    QCOMPARE(window->frameGeometry().topLeft(), QPoint(3, 4));
    QVERIFY(window->close());
    QVERIFY(open(fixture, opener));
    QVERIFY(window->isVisible());
    QCOMPARE(window->frameGeometry().center(), screenCentre);
}

void SideWindowsTest::anOpenWindowStaysWhereTheUserLeftIt_data() { addOpeners(); }

// The counterpart of centresTheWindowOnEveryShow: centring belongs to going from hidden to shown,
// so a click on the opener of a visible window must leave its position alone.
void SideWindowsTest::anOpenWindowStaysWhereTheUserLeftIt()
{
    QFETCH(QString, opener);
    QFETCH(QString, windowClass);
    FormFixture fixture;
    fixture.form->show();
    QWidget *window = sideWindow(fixture, windowClass);
    QVERIFY(open(fixture, opener));
    QVERIFY(QTest::qWaitForWindowExposed(window));

    // Moved aside, then the main window is used and the opener clicked again.
    window->move(3, 4);
    fixture.form->activateWindow();
    // The main window must really be the active one first; if the side window had stayed active,
    // the wait for it further down would prove nothing.
    QVERIFY(QTest::qWaitForWindowActive(fixture.form.get()));
    QVERIFY(open(fixture, opener));
    QVERIFY(window->isVisible());
    QCOMPARE(window->frameGeometry().topLeft(), QPoint(3, 4));
    // It comes to the front.
    QVERIFY(QTest::qWaitForWindowActive(window));
    QCOMPARE(visibleWindowsOf(qPrintable(windowClass)), 1);
}

void SideWindowsTest::closingOnlyHides_data() { addOpeners(); }

void SideWindowsTest::closingOnlyHides()
{
    QFETCH(QString, opener);
    QFETCH(QString, windowClass);
    FormFixture fixture;
    fixture.form->show();
    // A QPointer turns null when its object is destroyed, which is how the checks below tell a
    // hidden window from a deleted one.
    const QPointer<QWidget> window = sideWindow(fixture, windowClass);

    QVERIFY(open(fixture, opener));
    QVERIFY(window->isVisible());
    QVERIFY(window->close());
    // A window that deletes itself on close does so through a posted event, and no event loop runs
    // here to deliver it. Sending those events now, for all receivers, makes the next check
    // meaningful.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(window);
    QVERIFY(!window->isVisible());
    // Closing the side window must not take the main window with it.
    QVERIFY(fixture.form->isVisible());

    QVERIFY(open(fixture, opener));
    QVERIFY(window);
    QVERIFY(window->isVisible());
    // The same object is shown again, and no replacement has been made beside it.
    QCOMPARE(visibleWindowsOf(qPrintable(windowClass)), 1);
}

void SideWindowsTest::helpWindowAsDesigned()
{
    FormFixture fixture;
    TForm2 *help = fixture.form2;
    QCOMPARE(help->objectName(), u"Form2"_s);
    QVERIFY(help->isHidden());
    QCOMPARE(help->windowTitle(), u"Nastavení"_s);
    QCOMPARE(help->windowType(), Qt::Tool);
    // Size, minimum and maximum are all equal, which is what keeps the user from resizing the
    // window.
    QCOMPARE(help->size(), QSize(249, 225));
    QCOMPARE(help->minimumSize(), QSize(249, 225));
    QCOMPARE(help->maximumSize(), QSize(249, 225));
    // A tool window: a small caption bar with only the close button, before
    // and after it is first shown.
    QCOMPARE(testsupport::frameHints(*help), u"Tool: title close"_s);
    help->show();
    QVERIFY(QTest::qWaitForWindowExposed(help));
    QCOMPARE(testsupport::frameHints(*help), u"Tool: title close"_s);

    const auto *text = help->findChild<QLabel *>(u"Label1"_s);
    QVERIFY(text);
    // Leaves one pixel free at the right and at the bottom: 8 + 240 = 248 of 249, and 8 + 216 =
    // 224 of 225.
    QCOMPARE(text->geometry(), QRect(8, 8, 240, 216));
    QVERIFY(text->wordWrap());
    QCOMPARE(text->font(), help->font());
    // The whole text is compared, line breaks included, since helpTextKeepsItsDesignedLines relies
    // on them. The author's address comes from the build settings, so changing it there does not
    // break this test.
    QCOMPARE(text->text(),
             u"Jestliže je konec roku a vy potřebujete přenastavit složku\n"
             "se zápisy, udělejte to následovně:\n"
             "\n"
             "\n"
             "1. Soubory ve složce log zkopírujte do nějaké složky\n"
             "2. Ze složky prázdné logy zkopírujte soubory a nahrajte je\n"
             "do složky log\n"
             "\n"
             "\n"
             "Pokud máte nějaký problém nebo nechápete tento návod,\n"
             "napište autorovi "_s
                 + QString::fromUtf8(oblakan::authorEmail) + u". Děkujeme."_s);
}

// The label has word wrap on, so a line too wide for it would break again and push the text down.
// The widths are checked line by line first, then the height of the whole.
void SideWindowsTest::helpTextKeepsItsDesignedLines()
{
    FormFixture fixture;
    const auto *text = fixture.form2->findChild<QLabel *>(u"Label1"_s);
    QVERIFY(text);
    const QFontMetrics metrics(text->font());
    const int width = text->contentsRect().width();
    // Collects the lines that are too wide instead of stopping at the first, so one failed run
    // names them all with their widths.
    QStringList tooWide;
    for (const QString &line : text->text().split(u'\n')) {
        if (metrics.horizontalAdvance(line) > width)
            tooWide.append(line + u" ("_s + QString::number(metrics.horizontalAdvance(line)) + u" px)"_s);
    }
    QVERIFY2(tooWide.isEmpty(),
             qPrintable(u"wider than "_s + QString::number(width) + u" px: "_s + tooWide.join(u", "_s)));
    // Laid out at its width, the text is no taller than its lines unwrapped:
    // no line breaks a second time.
    const int unwrapped = metrics.boundingRect(QRect(0, 0, 10000, 10000), Qt::AlignLeft, text->text()).height();
    QCOMPARE(text->heightForWidth(width), unwrapped);
    QVERIFY(unwrapped <= text->contentsRect().height());
}

void SideWindowsTest::calendarWindowAsDesigned()
{
    FormFixture fixture;
    TForm3 *calendarWindow = fixture.form3;
    QCOMPARE(calendarWindow->objectName(), u"Form3"_s);
    QVERIFY(calendarWindow->isHidden());
    QCOMPARE(calendarWindow->windowTitle(), u"Kalendář"_s);
    QCOMPARE(calendarWindow->windowType(), Qt::Tool);
    QCOMPARE(calendarWindow->size(), QSize(155, 153));
    QCOMPARE(calendarWindow->minimumSize(), QSize(155, 153));
    QCOMPARE(calendarWindow->maximumSize(), QSize(155, 153));
    QCOMPARE(testsupport::frameHints(*calendarWindow), u"Tool: title close"_s);

    fixture.form->show();
    // Opened by its opener rather than by show(), so the focus and date checked below are those
    // the user meets.
    QVERIFY(open(fixture, u"Label22"_s));
    QVERIFY(QTest::qWaitForWindowExposed(calendarWindow));
    QCOMPARE(testsupport::frameHints(*calendarWindow), u"Tool: title close"_s);
    const auto *calendar = calendarWindow->findChild<QCalendarWidget *>(u"Calendar1"_s);
    QVERIFY(calendar);
    QVERIFY(calendar->isVisible());
    // The keys pick days from the start, not the month arrows.
    QCOMPARE(calendarWindow->focusWidget(), calendar->findChild<QWidget *>(u"qt_calendar_calendarview"_s));
    QCOMPARE(calendar->geometry(), QRect(0, 0, 155, 153));
    QCOMPARE(calendar->verticalHeaderFormat(), QCalendarWidget::NoVerticalHeader);
    QVERIFY(calendar->horizontalHeaderFormat() != QCalendarWidget::NoHorizontalHeader);
    QVERIFY(calendar->isNavigationBarVisible());
    QCOMPARE(calendar->selectedDate(), QDate(2011, 9, 17));
    // The page shown is separate from the selected date and can be turned without it, so both are
    // checked.
    QCOMPARE(calendar->yearShown(), 2011);
    QCOMPARE(calendar->monthShown(), 9);
}

void SideWindowsTest::calendarKeepsThePickedDateAcrossClose()
{
    FormFixture fixture;
    fixture.form->show();
    QVERIFY(open(fixture, u"Label22"_s));
    auto *calendar = fixture.form3->findChild<QCalendarWidget *>(u"Calendar1"_s);
    QVERIFY(QTest::qWaitForWindowExposed(fixture.form3));

    // The user walks the selection with the keys: two days on, one week on.
    auto *days = calendar->findChild<QWidget *>(u"qt_calendar_calendarview"_s);
    QVERIFY(days);
    // From the 17th the two steps right give 17 + 2 = 19 and the step down adds a week, 19 + 7 =
    // 26, still within September.
    QTest::keyClick(days, Qt::Key_Right);
    QTest::keyClick(days, Qt::Key_Right);
    QTest::keyClick(days, Qt::Key_Down);
    QCOMPARE(calendar->selectedDate(), QDate(2011, 9, 26));
    // Then looks at the next month without picking a day there.
    QVERIFY(testsupport::clickThroughWindow(calendar->findChild<QWidget *>(u"qt_calendar_nextmonth"_s)));
    QCOMPARE(calendar->monthShown(), 10);

    QVERIFY(fixture.form3->close());
    QVERIFY(open(fixture, u"Label22"_s));
    QVERIFY(fixture.form3->isVisible());
    // Selection and page now lie in different months, so a reopening that reset either one, or
    // turned the page back to the selected day, would show here.
    QCOMPARE(calendar->selectedDate(), QDate(2011, 9, 26));
    QCOMPARE(calendar->yearShown(), 2011);
    QCOMPARE(calendar->monthShown(), 10);
}

void SideWindowsTest::calendarTextsFitInEveryLocale_data()
{
    // The rows carry the QLocale itself, and their names are the locale codes, so a failure says
    // which language did not fit.
    QTest::addColumn<QLocale>("locale");
    for (const QString &name : {u"C"_s, u"cs_CZ"_s, u"de_DE"_s, u"en_US"_s, u"fr_FR"_s, u"pl_PL"_s, u"ru_RU"_s,
                                u"el_GR"_s, u"hu_HU"_s, u"pt_BR"_s, u"fi_FI"_s})
        QTest::newRow(qPrintable(name)) << QLocale(name);
}

void SideWindowsTest::calendarTextsFitInEveryLocale()
{
    QFETCH(QLocale, locale);
    // Holds the default locale as it was. The guard puts it back on every way out, including the
    // early return of a failed check, so later rows and tests do not inherit it.
    const QLocale before;
    // Set before the fixture is built, because widgets take up the default locale when they are
    // created. The fixture is also declared after the guard, so it is destroyed before the old
    // locale returns.
    QLocale::setDefault(locale);
    const auto restore = qScopeGuard([&before] { QLocale::setDefault(before); });
    FormFixture fixture;
    fixture.form->show();
    QVERIFY(open(fixture, u"Label22"_s));
    QVERIFY(QTest::qWaitForWindowExposed(fixture.form3));
    auto *calendar = fixture.form3->findChild<QCalendarWidget *>(u"Calendar1"_s);
    QVERIFY(calendar);
    QCOMPARE(calendar->locale(), locale);
    QCOMPARE(calendar->size(), QSize(155, 153));

    // The day names, in the heading row of the days, each within its cell as
    // the cells draw it: inside a margin on either side.
    auto *days = calendar->findChild<QTableView *>(u"qt_calendar_calendarview"_s);
    QVERIFY(days);
    // One pixel more than the style's focus margin, on both sides: a margin of 2 gives 2 * (2 + 1)
    // = 6 pixels that the text cannot use.
    const int margins = 2 * (days->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, days) + 1);
    QStringList cut;
    // Row 0 holds the day names, and columns 0 to 6 are the seven days because the calendar shows
    // no week numbers; a week-number column would shift them by one.
    for (int column = 0; column < 7; ++column) {
        const QModelIndex heading = days->model()->index(0, column);
        const QVariant font = heading.data(Qt::FontRole);
        // The heading may have a font of its own, and a bold one is wider, so the view's font
        // serves only when the model gives none.
        const QFontMetrics metrics(font.isValid() ? font.value<QFont>() : days->font());
        const QString name = heading.data().toString();
        const int room = days->columnWidth(column) - margins;
        // An empty name has no width and would always fit, so it is counted as a failure on its
        // own.
        if (name.isEmpty() || metrics.horizontalAdvance(name) > room)
            cut.append(u"%1 (%2 of %3 px)"_s.arg(name).arg(metrics.horizontalAdvance(name)).arg(room));
    }
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u", "_s)));

    // The month heading, for every month: each button at least as wide as its
    // text needs, in order between the two arrows.
    const auto *previous = calendar->findChild<QWidget *>(u"qt_calendar_prevmonth"_s);
    const auto *month = calendar->findChild<QWidget *>(u"qt_calendar_monthbutton"_s);
    const auto *year = calendar->findChild<QWidget *>(u"qt_calendar_yearbutton"_s);
    const auto *next = calendar->findChild<QWidget *>(u"qt_calendar_nextmonth"_s);
    QVERIFY(previous && month && year && next);
    // Month names differ in length, so a heading that fits in May may not fit in September; the
    // year stays 2011 throughout.
    for (int shown = 1; shown <= 12; ++shown) {
        calendar->setCurrentPage(2011, shown);
        // A new month text only asks for a new layout. Delivering that request now gives the
        // buttons their new places; without it the widths measured could still be those of the
        // month before.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        // Used only to name the month in a failure message.
        const QString where = locale.standaloneMonthName(shown);
        QVERIFY2(month->width() >= month->sizeHint().width(), qPrintable(where));
        QVERIFY2(year->width() >= year->sizeHint().width(), qPrintable(where));
        // right() is the last pixel inside a rectangle, so the strict comparison allows neighbours
        // to touch but not overlap: a button from 0 with width 20 ends at 19, and the next may
        // begin at 20.
        QVERIFY2(previous->geometry().right() < month->geometry().left(), qPrintable(where));
        QVERIFY2(month->geometry().right() < year->geometry().left(), qPrintable(where));
        QVERIFY2(year->geometry().right() < next->geometry().left(), qPrintable(where));
        // The last arrow must end inside the window: with a width of 155, at pixel 154 or before.
        QVERIFY2(next->geometry().right() < calendar->width(), qPrintable(where));
    }
}

// Supplies main() with a QApplication, which the widgets need. The generated code is included
// after it because the Q_OBJECT class is defined in this source and not in a header.
QTEST_MAIN(SideWindowsTest)
#include "side_windows_test.moc"
