// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

// The overview opened from the main window on a small screen at the scale the
// build gives (OVERVIEW_SCALE, in percent): its whole frame on the screen, its
// save buttons in view, what does not fit scrolled, and beside the main
// window where the screen has room for it.
#include "support/forms/main_window_helpers.h"
#include "ui/program_look.h"
#include "ui/unit4.h"

#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableView>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

constexpr double scale = OVERVIEW_SCALE / 100.0;

const QByteArray january = "1.1.     7:00         -6°C       0mm       jasno       \r\n"
                           "2.1.     14:00         -2°C       1mm       déšť       \r\n";

QString described(const QRect &rect)
{
    return u"%1,%2 %3 x %4"_s.arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

} // namespace

class OverviewOnScreenTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase() { m_fixture.reset(); }
    void theWholeFrameIsOnTheScreen();
    void theSaveButtonsAreInView();
    void theYearsRowsAreAllInView();
    void itStandsBesideTheMainWindowWhereThereIsRoom();

private:
    std::unique_ptr<FormFixture> m_fixture;
    TForm4 *m_form4 = nullptr;
};

void OverviewOnScreenTest::initTestCase()
{
    applyProgramLook();
    m_fixture = std::make_unique<FormFixture>();
    m_form4 = uitest::openOverviewOnJanuary(*m_fixture, january);
    QVERIFY(m_form4);
    qInfo("screen %s at %g, overview %s", qPrintable(described(m_form4->screen()->availableGeometry())), scale,
          qPrintable(described(m_form4->frameGeometry())));
}

void OverviewOnScreenTest::theWholeFrameIsOnTheScreen()
{
    const QRect available = m_form4->screen()->availableGeometry();
    QVERIFY2(available.contains(m_form4->frameGeometry()),
             qPrintable(described(m_form4->frameGeometry()) + u" on "_s + described(available)));
    // Not made small for nothing: as large as its contents want where the screen has room.
    QCOMPARE(m_form4->size(), m_form4->sizeHint().boundedTo(m_form4->size()));
    QVERIFY(m_form4->width() == m_form4->sizeHint().width()
            || m_form4->frameGeometry().width() >= available.width() - 1);
}

void OverviewOnScreenTest::theSaveButtonsAreInView()
{
    const QRect window(m_form4->mapToGlobal(QPoint(0, 0)), m_form4->size());
    const QRect available = m_form4->screen()->availableGeometry();
    for (const char *name : {"SaveTable", "SavePdf"}) {
        auto *button = m_form4->findChild<QPushButton *>(QString::fromLatin1(name));
        QVERIFY(button && button->isVisible());
        const QRect shown(button->mapToGlobal(QPoint(0, 0)), button->size());
        QVERIFY2(window.contains(shown) && available.contains(shown),
                 qPrintable(QString::fromLatin1(name) + u" at "_s + described(shown)));
    }
    // What does not fit scrolls.
    auto *contents = m_form4->findChild<QScrollArea *>(u"Contents"_s);
    QVERIFY(contents);
    const QSize wanted = contents->widget()->minimumSizeHint();
    const QSize room = contents->viewport()->size();
    if (wanted.height() > room.height())
        QVERIFY(contents->verticalScrollBar()->isVisible());
    if (wanted.width() > room.width())
        QVERIFY(contents->horizontalScrollBar()->isVisible());
}

void OverviewOnScreenTest::theYearsRowsAreAllInView()
{
    // Scrolled along where the screen is narrower than its columns, never up and down.
    auto *table = m_form4->findChild<QTableView *>(u"YearTable"_s);
    QVERIFY(table);
    const QRect lastRow = table->visualRect(table->model()->index(table->model()->rowCount() - 1, 0));
    QVERIFY2(table->viewport()->rect().contains(lastRow),
             qPrintable(described(lastRow) + u" in "_s + described(table->viewport()->rect())));
    QVERIFY(!table->verticalScrollBar()->isVisible());
}

void OverviewOnScreenTest::itStandsBesideTheMainWindowWhereThereIsRoom()
{
    const QRect available = m_form4->screen()->availableGeometry();
    const QRect main = m_fixture->form->frameGeometry();
    const QRect overview = m_form4->frameGeometry();
    const bool room =
        available.right() - main.right() >= overview.width() || main.left() - available.left() >= overview.width();
    if (room)
        QVERIFY2(!overview.intersects(main), qPrintable(described(overview) + u" over "_s + described(main)));
    else
        QVERIFY2(overview.intersects(main), qPrintable(described(overview) + u" away from "_s + described(main)));
}

// The scale is set from inside, before the toolkit starts: Wine hands no QT_
// variable on to the programs it runs. The desktop's own scale is turned off.
QTEST_MAIN_WRAPPER(OverviewOnScreenTest, qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
                   qputenv("QT_SCALE_FACTOR", QByteArray::number(scale)); QTEST_MAIN_SETUP())

#include "overview_on_screen_test.moc"
