// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

// The overview on a screen at 200 %: every control is drawn in the screen's
// own pixels, not drawn at 100 % and stretched.
#include "support/forms/main_window_helpers.h"
#include "ui/program_look.h"
#include "ui/unit4.h"

#include <QImage>
#include <QPixmap>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

constexpr int scale = 2;

const QByteArray january = "1.1.     7:00         -6°C       0mm       jasno       \r\n"
                           "1.1.     14:00         -2°C       0,05mm              \r\n"
                           "2.1.     8:00         2°C       12mm       déšť       \r\n"
                           "poznámka psaná rukou\r\n";

// A stretch of a drawing at 100 % to twice its pixels either makes every
// aligned 2 × 2 block of pixels one colour (the nearest pixel) or leaves no
// hard edge between neighbours (smooth). Drawn in the screen's pixels, text
// and lines have both: many blocks of more than one colour, and hard edges.
struct Detail {
    qsizetype inkedBlocks = 0; // blocks with something darker than the background
    qsizetype mixedBlocks = 0; // blocks whose pixels differ
    qsizetype hardEdges = 0;   // neighbours in a row, nearly black beside nearly white

    bool inScreenPixels() const
    {
        return inkedBlocks > 0 && mixedBlocks * 4 >= inkedBlocks && hardEdges * 8 >= inkedBlocks;
    }
};

Detail detailOf(const QImage &image)
{
    Detail detail;
    for (int y = 0; y + 1 < image.height(); y += 2) {
        for (int x = 0; x + 1 < image.width(); x += 2) {
            const int block[] = {qGray(image.pixel(x, y)), qGray(image.pixel(x + 1, y)), qGray(image.pixel(x, y + 1)),
                                 qGray(image.pixel(x + 1, y + 1))};
            const auto [darkest, lightest] = std::minmax_element(std::begin(block), std::end(block));
            detail.inkedBlocks += *darkest < 200;
            detail.mixedBlocks += *lightest - *darkest > 48;
        }
    }
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x + 1 < image.width(); ++x)
            detail.hardEdges += std::abs(qGray(image.pixel(x, y)) - qGray(image.pixel(x + 1, y))) >= 160;
    }
    return detail;
}

QString described(const Detail &detail)
{
    return u"%1 inked blocks, %2 of more than one colour, %3 hard edges"_s.arg(detail.inkedBlocks)
        .arg(detail.mixedBlocks)
        .arg(detail.hardEdges);
}

} // namespace

class OverviewScaleTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void drawnInTheScreensPixels_data();
    void drawnInTheScreensPixels();

private:
    std::unique_ptr<FormFixture> m_fixture;
    TForm4 *m_form4 = nullptr;
};

void OverviewScaleTest::initTestCase()
{
    applyProgramLook();
    m_fixture = std::make_unique<FormFixture>();
    m_form4 = uitest::openOverviewOnJanuary(*m_fixture, january);
    QVERIFY(m_form4);
}

void OverviewScaleTest::cleanupTestCase() { m_fixture.reset(); }

void OverviewScaleTest::drawnInTheScreensPixels_data()
{
    QTest::addColumn<QString>("name");
    for (const QString &name : {u"Note"_s, u"YearTable"_s, u"Month"_s, u"Pages"_s, u"DayTable"_s, u"MonthFigures"_s,
                                u"Chart"_s, u"Unreadable"_s, u"SaveTable"_s, u"SavePdf"_s})
        QTest::newRow(qPrintable(name)) << name;
}

void OverviewScaleTest::drawnInTheScreensPixels()
{
    QFETCH(QString, name);
    // The chart is on the second page, the unreadable lines on the third, the rest with the first.
    auto *tabs = m_form4->findChild<QTabWidget *>(u"Pages"_s);
    QVERIFY(tabs);
    const int tab = name == u"Chart"_s ? 1 : (name == u"Unreadable"_s ? 2 : 0);
    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(tab).center());
    QCOMPARE(tabs->currentIndex(), tab);
    QCoreApplication::processEvents();
    auto *shown = m_form4->findChild<QWidget *>(name);
    QVERIFY(shown && shown->isVisible());
    // What of it is in view, scrolled to where a screen smaller than the
    // window's contents lets it be seen.
    auto *contents = m_form4->findChild<QScrollArea *>(u"Contents"_s);
    QVERIFY(contents);
    contents->ensureWidgetVisible(shown, 0, 0);
    QCoreApplication::processEvents();
    const QRect whole(shown->mapTo(m_form4, QPoint(0, 0)), shown->size());
    const QRect inView = contents->widget()->isAncestorOf(shown)
        ? whole.intersected(QRect(contents->viewport()->mapTo(m_form4, QPoint(0, 0)), contents->viewport()->size()))
        : whole;
    QVERIFY(!inView.isEmpty());
    const QPixmap window = m_form4->grab();
    QCOMPARE(window.devicePixelRatio(), scale);
    QCOMPARE(window.size(), m_form4->size() * scale);
    const QRect area(inView.topLeft() * scale, inView.size() * scale);
    const Detail drawn = detailOf(window.toImage().copy(area));
    QVERIFY2(drawn.inScreenPixels(), qPrintable(described(drawn)));

    // The same control drawn at 100 % and stretched, either way, fails the check.
    QImage once(shown->size(), QImage::Format_RGB32);
    once.setDevicePixelRatio(1);
    shown->render(&once);
    const QRect part((inView.topLeft() - whole.topLeft()) * scale, area.size());
    for (const Qt::TransformationMode mode : {Qt::FastTransformation, Qt::SmoothTransformation}) {
        const QImage stretched = once.scaled(shown->size() * scale, Qt::IgnoreAspectRatio, mode).copy(part);
        const Detail detail = detailOf(stretched);
        QVERIFY2(!detail.inScreenPixels(), qPrintable(described(detail)));
    }
}

// The scale is set from inside, before the toolkit starts: Wine hands no QT_
// variable on to the programs it runs. The desktop's own scale is turned off.
QTEST_MAIN_WRAPPER(OverviewScaleTest, qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
                   qputenv("QT_SCALE_FACTOR", QByteArray::number(scale)); QTEST_MAIN_SETUP())
#include "overview_scale_test.moc"
