// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

// The month's chart as it is drawn, pixel by pixel: readings over the
// precipitation, a measured 0 mm told from none, days without a record
// shaded, the last day's readings inside the frame, a tick for every day and
// the units clear of the scales.
#include "ui/month_chart.h"
#include "ui/present_families.h"
#include "ui/program_look.h"

#include <QImage>
#include <QPainter>
#include <QTest>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

const QRgb temperature = qRgb(0xB0, 0x20, 0x20);
const QRgb precipitation = qRgb(0x20, 0x50, 0xB0);
const QRgb shade = qRgb(0xEE, 0xEA, 0xDC);

// The frame and the text are black, smoothed into grey at their edges.
bool isInk(QRgb pixel) { return qGray(pixel) < 0xA0 && qRed(pixel) == qBlue(pixel); }

// August with every day recorded and nothing measured.
logbook::MonthSeries august()
{
    logbook::MonthSeries series;
    series.days = 31;
    series.recorded.fill(true);
    return series;
}

QImage drawn(const logbook::MonthSeries &series, const ChartScale &scale)
{
    QImage image(1000, 400, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QFont font = arialFamily();
    font.setPixelSize(12);
    painter.setFont(font);
    drawMonthChart(painter, QRectF(image.rect()), series, u"Srpen"_s, scale);
    return image;
}

// 0 to 30 °C, 0 to 20 mm.
ChartScale fixedScale() { return {0, 30, 5, 20, 5}; }

int count(const QImage &image, QRgb colour, const QRect &within)
{
    int found = 0;
    for (int y = within.top(); y <= within.bottom(); ++y)
        for (int x = within.left(); x <= within.right(); ++x)
            found += image.pixel(x, y) == colour;
    return found;
}

// The plot's frame: the first and the last row of ink across a stretch
// clear of the legend and the scales, and where its top line ends.
std::optional<QRect> frameOf(const QImage &image)
{
    const auto isLine = [&image](int y) {
        for (int x = 850; x <= 900; ++x)
            if (!isInk(image.pixel(x, y)))
                return false;
        return true;
    };
    int top = -1;
    int bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        if (!isLine(y))
            continue;
        if (top < 0)
            top = y;
        bottom = y;
    }
    if (top < 0 || bottom <= top)
        return std::nullopt;
    int right = 900;
    while (right + 1 < image.width() && isInk(image.pixel(right + 1, top)))
        ++right;
    int left = 850;
    while (left > 0 && isInk(image.pixel(left - 1, top)))
        --left;
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

} // namespace

class MonthChartTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { applyProgramLook(); }

    void readingsStandOverThePrecipitation()
    {
        logbook::MonthSeries wet = august();
        wet.precipitation[9] = 20;
        logbook::MonthSeries reading = august();
        reading.temperatures.push_back({15, 10, 12});
        logbook::MonthSeries both = wet;
        both.temperatures = reading.temperatures;

        const QImage dot = drawn(reading, fixedScale());
        const QImage over = drawn(both, fixedScale());
        const int dotPixels = count(dot, temperature, dot.rect());
        QVERIFY(dotPixels > 0);
        // Where the reading alone is its colour, it is so over the bar too.
        for (int y = 0; y < dot.height(); ++y)
            for (int x = 0; x < dot.width(); ++x)
                if (dot.pixel(x, y) == temperature)
                    QCOMPARE(over.pixel(x, y), temperature);
        // And the bar is there beneath it.
        QVERIFY(count(over, precipitation, over.rect()) > count(dot, precipitation, dot.rect()) + 100);
    }

    void aMeasuredZeroIsToldFromNoMeasurement()
    {
        logbook::MonthSeries dry = august();
        dry.precipitation[4] = 0;
        const QImage unmeasured = drawn(august(), fixedScale());
        const QImage measured = drawn(dry, fixedScale());
        const std::optional<QRect> frame = frameOf(measured);
        QVERIFY(frame);
        // The mark lies on the plot's foot.
        const QRect foot(frame->left(), frame->bottom() - 6, frame->width(), 6);
        QVERIFY(count(measured, precipitation, foot) > count(unmeasured, precipitation, foot) + 10);
    }

    void aDayWithoutARecordIsShaded()
    {
        logbook::MonthSeries gap = august();
        gap.recorded[6] = false;
        const QImage image = drawn(gap, fixedScale());
        const std::optional<QRect> frame = frameOf(image);
        QVERIFY(frame);
        const QRect inside = frame->adjusted(1, 1, -1, -1);
        const int shaded = count(image, shade, inside);
        // One day's column of the plot, and none when every day has a record.
        const double dayArea = double(inside.width()) / 32 * inside.height();
        QVERIFY2(shaded > 0.6 * dayArea && shaded < 1.4 * dayArea, qPrintable(QString::number(shaded)));
        QCOMPARE(count(drawn(august(), fixedScale()), shade, inside), 0);
    }

    // A month of readings all at one temperature, and readings on a multiple
    // of the step: none of them on the frame's top or bottom line.
    void noReadingLiesOnTheFrame_data()
    {
        QTest::addColumn<QList<float>>("readings");
        QTest::newRow("all at 1 °C") << QList<float>{1, 1, 1};
        QTest::newRow("up to 30 °C") << QList<float>{12, 30};
        QTest::newRow("down to -10 °C") << QList<float>{-10, 4};
    }
    void noReadingLiesOnTheFrame()
    {
        QFETCH(QList<float>, readings);
        logbook::MonthSeries month = august();
        std::uint8_t day = 1;
        for (const float reading : readings)
            month.temperatures.push_back({reading, day++, 14});
        const ChartScale scale = chartScaleOf({&month});
        for (const float reading : readings)
            QVERIFY2(reading > scale.low && reading < scale.high,
                     qPrintable(u"%1 on %2 to %3"_s.arg(reading).arg(scale.low).arg(scale.high)));
        QCOMPARE_LE(scale.low, 0.0);
    }

    void theLastDaysReadingsStayInsideTheFrame()
    {
        logbook::MonthSeries late = august();
        late.temperatures.push_back({15, 31, 23});
        late.temperatures.push_back({15, 1, 0});
        const QImage image = drawn(late, fixedScale());
        const std::optional<QRect> frame = frameOf(image);
        QVERIFY(frame);
        int left = image.width();
        int right = -1;
        for (int y = frame->top(); y <= frame->bottom(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qRed(image.pixel(x, y)) > 0x80 && qGreen(image.pixel(x, y)) < 0x60) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
        QVERIFY(right >= 0);
        QVERIFY2(
            left > frame->left() && right < frame->right(),
            qPrintable(u"dots %1 to %2, frame %3 to %4"_s.arg(left).arg(right).arg(frame->left()).arg(frame->right())));
    }

    void everyDayHasATickUnderThePlot()
    {
        const QImage image = drawn(august(), fixedScale());
        const std::optional<QRect> frame = frameOf(image);
        QVERIFY(frame);
        // The row just under the frame crosses each tick once.
        const int y = frame->bottom() + 1;
        int ticks = 0;
        bool inTick = false;
        for (int x = frame->left() + 2; x < frame->right() - 1; ++x) {
            const bool ink = isInk(image.pixel(x, y));
            ticks += ink && !inTick;
            inTick = ink;
        }
        QCOMPARE(ticks, 31);
    }

    void theUnitsStandClearOfTheScales()
    {
        const QImage image = drawn(august(), fixedScale());
        const std::optional<QRect> frame = frameOf(image);
        QVERIFY(frame);
        // In the left margin, from the frame's top up: the scale's top value,
        // the unit and the title, each apart from the next.
        const auto inkInRow = [&](int y) {
            for (int x = 0; x < frame->left() - 2; ++x)
                if (isInk(image.pixel(x, y)))
                    return true;
            return false;
        };
        int bands = 0;
        bool inBand = false;
        for (int y = frame->top(); y >= 0; --y) {
            const bool ink = inkInRow(y);
            bands += ink && !inBand;
            inBand = ink;
        }
        QCOMPARE(bands, 3);
    }
};

QTEST_MAIN(MonthChartTest)
#include "month_chart_test.moc"
