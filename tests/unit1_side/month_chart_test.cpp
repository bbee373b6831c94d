// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

// The month's chart as it is drawn, pixel by pixel: readings over the
// precipitation, a measured 0 mm told from none, days without a record
// shaded, the last day's readings inside the frame, a tick for every day and
// the units clear of the scales; its scales set without what no station
// measures, a value beyond them marked at the plot's edge and explained in a
// legend that fits the chart.
#include "ui/month_chart.h"
#include "ui/present_families.h"
#include "ui/program_look.h"

#include <QApplication>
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
// Temperature's red and precipitation's blue, also where smoothed a little.
bool isTemperature(QRgb pixel) { return qRed(pixel) > 0x80 && qGreen(pixel) < 0x70 && qBlue(pixel) < 0x70; }
bool isPrecipitation(QRgb pixel) { return qBlue(pixel) > 0x80 && qRed(pixel) < 0x70 && qGreen(pixel) < 0x90; }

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

// Where a chart is drawn: its area's size, its font and its resolution.
struct Canvas {
    QSize area;
    QFont font;
    int dotsPerInch = 96;
};

// The screen's chart in the font of the program's windows, as wide as `width`.
Canvas onScreen(int width) { return {QSize(width, 400), QApplication::font()}; }

// A margin of white round the chart's area, where nothing is to be drawn.
constexpr int margin = 40;

QImage drawnOn(const Canvas &canvas, const logbook::MonthSeries &series, const ChartScale &scale)
{
    QImage image(canvas.area + QSize(2, 2) * margin, QImage::Format_RGB32);
    image.setDotsPerMeterX(qRound(canvas.dotsPerInch / 0.0254));
    image.setDotsPerMeterY(qRound(canvas.dotsPerInch / 0.0254));
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(canvas.font);
    drawMonthChart(painter, QRectF(QPointF(margin, margin), QSizeF(canvas.area)), series, u"Srpen"_s, scale);
    return image;
}

double lineOf(const Canvas &canvas)
{
    QImage device(1, 1, QImage::Format_RGB32);
    device.setDotsPerMeterX(qRound(canvas.dotsPerInch / 0.0254));
    device.setDotsPerMeterY(qRound(canvas.dotsPerInch / 0.0254));
    return QFontMetricsF(canvas.font, &device).height();
}

int count(const QImage &image, QRgb colour, const QRect &within)
{
    int found = 0;
    for (int y = within.top(); y <= within.bottom(); ++y)
        for (int x = within.left(); x <= within.right(); ++x)
            found += image.pixel(x, y) == colour;
    return found;
}

int count(const QImage &image, bool (*kind)(QRgb), const QRect &within)
{
    int found = 0;
    for (int y = within.top(); y <= within.bottom(); ++y)
        for (int x = within.left(); x <= within.right(); ++x)
            found += kind(image.pixel(x, y));
    return found;
}

// The pixels where two pictures of one size differ.
QList<QPoint> differences(const QImage &one, const QImage &other)
{
    QList<QPoint> found;
    for (int y = 0; y < one.height(); ++y)
        for (int x = 0; x < one.width(); ++x)
            if (one.pixel(x, y) != other.pixel(x, y))
                found.append(QPoint(x, y));
    return found;
}

// The first pixel outside `area` that is not white, if any.
std::optional<QPoint> drawnOutside(const QImage &image, const QRect &area)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (!area.contains(x, y) && image.pixel(x, y) != qRgb(0xFF, 0xFF, 0xFF))
                return QPoint(x, y);
    return std::nullopt;
}

QString described(const ChartScale &scale)
{
    return u"%1 to %2 °C by %3, 0 to %4 mm by %5"_s.arg(scale.low)
        .arg(scale.high)
        .arg(scale.temperatureStep)
        .arg(scale.precipitationTop)
        .arg(scale.precipitationStep);
}

QString described(const QPoint &point) { return u"%1,%2"_s.arg(point.x()).arg(point.y()); }

// The plot's frame: the first and the last row of ink across a stretch
// clear of the legend and the scales, and where its top line ends.
std::optional<QRect> frameOf(const QImage &image, int from = 850, int to = 900)
{
    const auto isLine = [&image, from, to](int y) {
        for (int x = from; x <= to; ++x)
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
    int right = to;
    while (right + 1 < image.width() && isInk(image.pixel(right + 1, top)))
        ++right;
    int left = from;
    while (left > 0 && isInk(image.pixel(left - 1, top)))
        --left;
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

// The frame of a chart drawn by drawnOn(), found across the middle of its area.
std::optional<QRect> frameOf(const QImage &image, const Canvas &canvas)
{
    return frameOf(image, margin + canvas.area.width() / 2 - 20, margin + canvas.area.width() / 2 + 20);
}

// Day `day`'s column of a plot of 31 days inside `frame`: each day has its
// width, with half a day spare at each end.
QRect dayColumn(const QRect &frame, int day)
{
    const double width = frame.width() / 32.0;
    return QRect(QPoint(qRound(frame.left() + (day - 0.5) * width), frame.top()),
                 QPoint(qRound(frame.left() + (day + 0.5) * width), frame.bottom()));
}

} // namespace

Q_DECLARE_METATYPE(Canvas)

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

    // A trace is 0 mm too, but its mark on the foot is dashed: told apart
    // from a measured 0 in its day's column without colour, and still there.
    void aTraceIsToldFromAMeasuredZero()
    {
        logbook::MonthSeries dry = august();
        dry.precipitation[4] = 0;
        logbook::MonthSeries trace = dry;
        trace.trace[4] = true;
        const QImage measured = drawn(dry, fixedScale());
        const QImage traced = drawn(trace, fixedScale());
        const QImage unmeasured = drawn(august(), fixedScale());
        const std::optional<QRect> frame = frameOf(traced);
        QVERIFY(frame);
        const QRect column = dayColumn(*frame, 5);
        const QRect foot(column.left(), frame->bottom() - 6, column.width(), 6);
        const int whole = count(measured, precipitation, foot);
        const int dashed = count(traced, precipitation, foot);
        QVERIFY2(dashed > count(unmeasured, precipitation, foot) + 3 && dashed < whole - 3,
                 qPrintable(u"dashed %1, whole %2"_s.arg(dashed).arg(whole)));
        // Nothing else differs, but the legend's own entry for traces.
        for (const QPoint &pixel : differences(measured, traced))
            QVERIFY2(column.contains(pixel) || pixel.y() < frame->top(), qPrintable(described(pixel)));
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

    // A value no station measures leaves the scales as they were, in its own
    // month and in another month charted on the same scales; one a station
    // measures still widens them.
    void theScaleLeavesOutWhatNoStationMeasures_data()
    {
        QTest::addColumn<QList<float>>("temperatures");
        QTest::addColumn<QList<double>>("precipitation"); // day amounts
        QTest::addColumn<bool>("shared");                 // charted beside March
        QTest::addColumn<bool>("leftOut");
        QTest::newRow("999999999 °C") << QList<float>{999999999.0f} << QList<double>{} << false << true;
        QTest::newRow("-1000 °C") << QList<float>{-1000} << QList<double>{} << false << true;
        QTest::newRow("46 °C") << QList<float>{46} << QList<double>{} << false << true;
        QTest::newRow("-46 °C") << QList<float>{-46} << QList<double>{} << false << true;
        QTest::newRow("a day of 5000 mm") << QList<float>{} << QList<double>{5000} << false << true;
        QTest::newRow("a day of 300,1 mm") << QList<float>{} << QList<double>{300.1} << false << true;
        QTest::newRow("a day of -5 mm") << QList<float>{} << QList<double>{-5} << false << true;
        QTest::newRow("999999999 °C and 5000 mm beside March")
            << QList<float>{999999999.0f} << QList<double>{5000} << true << true;
        QTest::newRow("45 °C") << QList<float>{45} << QList<double>{} << false << false;
        QTest::newRow("-45 °C") << QList<float>{-45} << QList<double>{} << false << false;
        QTest::newRow("a day of 300 mm") << QList<float>{} << QList<double>{300} << false << false;
        QTest::newRow("40 °C beside March") << QList<float>{40} << QList<double>{} << true << false;
    }
    void theScaleLeavesOutWhatNoStationMeasures()
    {
        QFETCH(QList<float>, temperatures);
        QFETCH(QList<double>, precipitation);
        QFETCH(bool, shared);
        QFETCH(bool, leftOut);
        // August of 3 and 17 °C and 8 mm, the values added from the 2nd on;
        // March of -0,4 °C.
        logbook::MonthSeries plain = august();
        plain.temperatures = {{3, 1, 7}, {17, 1, 14}};
        plain.precipitation[0] = 8;
        logbook::MonthSeries with = plain;
        std::uint8_t day = 2;
        for (const float value : temperatures)
            with.temperatures.push_back({value, day++, 14});
        std::size_t wetDay = 1;
        for (const double amount : precipitation)
            with.precipitation[wetDay++] = amount;
        logbook::MonthSeries march;
        march.days = 31;
        march.recorded[14] = true;
        march.temperatures = {{-0.4f, 15, 7}};
        const auto scaleOf = [&](const logbook::MonthSeries &month) {
            return shared ? chartScaleOf({&march, &month}) : chartScaleOf({&month});
        };

        const ChartScale scale = scaleOf(with);
        const ChartScale without = scaleOf(plain);
        const QString shown = described(scale) + u" without them "_s + described(without);
        if (leftOut) {
            QVERIFY2(scale == without, qPrintable(shown));
            return;
        }
        QVERIFY2(scale != without, qPrintable(shown));
        for (const float value : temperatures)
            QVERIFY2(value > scale.low && value < scale.high, qPrintable(shown));
        for (const double amount : precipitation)
            QVERIFY2(amount <= scale.precipitationTop, qPrintable(shown));
    }

    // A value beyond the scale, on the 10th: marked inside the plot at the
    // edge it is beyond, in the 10th's column and its kind's colour, where
    // the same value on the edge has none; the day's range line and its bar
    // stop at the edge; nothing else of the chart changes but the legend,
    // and nothing is drawn outside the chart's area.
    void aValueBeyondTheScaleIsMarkedAtItsEdge_data()
    {
        QTest::addColumn<bool>("temperature"); // else a day's precipitation
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("fixed"); // on 0 to 30 °C and 0 to 20 mm, else on the scales of its month
        QTest::addColumn<bool>("above");
        QTest::newRow("999999999 °C") << true << 999999999.0 << false << true;
        QTest::newRow("-1000 °C") << true << -1000.0 << false << false;
        QTest::newRow("a day of 5000 mm") << false << 5000.0 << false << true;
        QTest::newRow("a day of 999999999 mm") << false << 999999999.0 << false << true;
        // What a station measures, on scales shared with other months.
        QTest::newRow("40 °C on 0 to 30 °C") << true << 40.0 << true << true;
        QTest::newRow("-5 °C on 0 to 30 °C") << true << -5.0 << true << false;
        QTest::newRow("25 mm on 0 to 20 mm") << false << 25.0 << true << true;
    }
    void aValueBeyondTheScaleIsMarkedAtItsEdge()
    {
        QFETCH(bool, temperature);
        QFETCH(double, value);
        QFETCH(bool, fixed);
        QFETCH(bool, above);
        // August of 15 °C on the 10th at 14 h and 5 mm on the 20th.
        logbook::MonthSeries plain = august();
        plain.temperatures = {{15, 10, 14}};
        plain.precipitation[19] = 5;
        const auto withValue = [&](double added) {
            logbook::MonthSeries month = plain;
            if (temperature)
                month.temperatures.push_back({float(added), 10, 14});
            else
                month.precipitation[9] = added;
            return month;
        };
        const logbook::MonthSeries beyond = withValue(value);
        const ChartScale scale = fixed ? fixedScale() : chartScaleOf({&beyond});
        // The same day with its value on the edge, not beyond it: for
        // precipitation below the scale, 0 mm measured.
        const logbook::MonthSeries onEdge =
            temperature ? withValue(above ? scale.high : scale.low) : withValue(above ? scale.precipitationTop : 0);
        const Canvas canvas = onScreen(1000);
        const QImage marked = drawnOn(canvas, beyond, scale);
        const QImage unmarked = drawnOn(canvas, onEdge, scale);
        const QImage without = drawnOn(canvas, plain, scale);
        const std::optional<QRect> frame = frameOf(marked, canvas);
        QVERIFY(frame);
        QCOMPARE(frameOf(without, canvas), frame);
        const QRect column = dayColumn(*frame, 10);
        // The marks stand within a line and a half of the edge.
        const int line = qCeil(lineOf(canvas));
        const int band = qCeil(1.5 * lineOf(canvas));
        const QRect edge(column.left(), above ? frame->top() : frame->bottom() - band + 1, column.width(), band);

        // The mark: what differs from the value on the edge, inside the plot.
        const QList<QPoint> mark = differences(marked, unmarked);
        int markPixels = 0;
        for (const QPoint &pixel : mark) {
            if (!frame->contains(pixel))
                continue;
            QVERIFY2(edge.contains(pixel), qPrintable(described(pixel)));
            ++markPixels;
        }
        QVERIFY2(markPixels > 10, qPrintable(QString::number(markPixels)));
        const auto ofItsKind = temperature ? isTemperature : isPrecipitation;
        QVERIFY(count(marked, ofItsKind, edge) > count(without, ofItsKind, edge) + 10);
        // A temperature's is a triangle pointing out of the plot, widest
        // away from the edge, unlike a round dot.
        if (temperature) {
            QStringList widths; // of the mark's rows from the edge inwards
            int widest = 0;
            int widestStep = 0;
            for (int step = 1; step < line; ++step) {
                const int y = above ? frame->top() + step : frame->bottom() - step;
                const int width = count(marked, ofItsKind, QRect(column.left(), y, column.width(), 1));
                widths.append(QString::number(width));
                if (width > widest) {
                    widest = width;
                    widestStep = step;
                }
            }
            QVERIFY2(widestStep >= line / 3 && widths.first().toInt() * 2 < widest, qPrintable(widths.join(u' ')));
        }
        // Everything the value adds lies in its day's column but what the
        // legend adds above the units' row.
        const double legendBottom = frame->top() - 1.7 * lineOf(canvas);
        for (const QPoint &pixel : differences(marked, without)) {
            if (frame->contains(pixel))
                QVERIFY2(pixel.x() >= column.left() && pixel.x() <= column.right(), qPrintable(described(pixel)));
            else
                QVERIFY2(pixel.y() < legendBottom, qPrintable(described(pixel)));
        }
        const std::optional<QPoint> outside = drawnOutside(marked, QRect(QPoint(margin, margin), canvas.area));
        QVERIFY2(!outside, qPrintable(described(outside.value_or(QPoint()))));
    }

    // Only a chart with a value beyond its scales has the legend's entry for
    // the marks; values on the scales' ends are no such values, and their
    // dots are cut at the frame rather than drawn across it.
    void theLegendExplainsTheMarksOnlyWhereThereAreAny_data()
    {
        QTest::addColumn<float>("temperature");
        QTest::addColumn<double>("precipitation");
        QTest::addColumn<bool>("beyond");
        QTest::newRow("30 °C and 20 mm") << 30.0f << 20.0 << false;
        QTest::newRow("0 °C and 0 mm") << 0.0f << 0.0 << false;
        QTest::newRow("30,5 °C") << 30.5f << 20.0 << true;
        QTest::newRow("-0,5 °C") << -0.5f << 20.0 << true;
        QTest::newRow("20,5 mm") << 30.0f << 20.5 << true;
        QTest::newRow("999999999 °C") << 999999999.0f << 0.0 << true;
    }
    void theLegendExplainsTheMarksOnlyWhereThereAreAny()
    {
        QFETCH(float, temperature);
        QFETCH(double, precipitation);
        QFETCH(bool, beyond);
        logbook::MonthSeries month = august();
        month.temperatures = {{temperature, 10, 14}, {temperature, 31, 23}};
        month.precipitation[19] = precipitation;
        const Canvas canvas = onScreen(1000);
        const QImage image = drawnOn(canvas, month, fixedScale());
        const QImage empty = drawnOn(canvas, august(), fixedScale());
        const std::optional<QRect> frame = frameOf(image, canvas);
        QVERIFY(frame);
        const QRect legend(QPoint(margin, margin),
                           QPoint(margin + canvas.area.width() - 1, qFloor(frame->top() - 1.7 * lineOf(canvas))));
        if (!beyond) {
            for (const QPoint &pixel : differences(image, empty))
                QVERIFY2(frame->contains(pixel), qPrintable(described(pixel)));
            return;
        }
        // The entry: the marks of both kinds and a text.
        QVERIFY(count(image, isInk, legend) > count(empty, isInk, legend) + 30);
        QVERIFY(count(image, isTemperature, legend) > count(empty, isTemperature, legend) + 5);
        QVERIFY(count(image, isPrecipitation, legend) > count(empty, isPrecipitation, legend) + 5);
    }

    // With the entry for the marks, the legend stays inside the chart's area
    // and above the plot, as narrow as the window's chart is made and as
    // wide as it opens, and in the report.
    void theLegendFitsTheChart_data()
    {
        QTest::addColumn<Canvas>("canvas");
        // A chart's area is its widget less 4 pixels at each side.
        MonthChart chart;
        QTest::newRow("the narrowest chart of the window") << onScreen(chart.minimumWidth() - 8);
        QTest::newRow("the chart at its own size") << onScreen(chart.sizeHint().width() - 8);
        QTest::newRow("the chart of a window 900 pixels wide") << onScreen(870);
        // A4 upright less its margins of 14 mm, 70 mm high, at 8 points and
        // 300 dots to the inch.
        QFont paper = arialFamily();
        paper.setPointSizeF(8);
        QTest::newRow("a month's chart in the report") << Canvas{QSize(2150, 827), paper, 300};
    }
    void theLegendFitsTheChart()
    {
        QFETCH(Canvas, canvas);
        logbook::MonthSeries month = august();
        month.temperatures = {{12, 4, 14}, {999999999.0f, 10, 14}};
        month.precipitation[19] = 5000;
        logbook::MonthSeries plain = august();
        plain.temperatures = {{12, 4, 14}};
        const QImage image = drawnOn(canvas, month, fixedScale());
        const QImage without = drawnOn(canvas, plain, fixedScale());
        const QRect area(QPoint(margin, margin), canvas.area);
        const std::optional<QPoint> outside = drawnOutside(image, area);
        QVERIFY2(!outside, qPrintable(described(outside.value_or(QPoint()))));
        const std::optional<QRect> frame = frameOf(image, canvas);
        QVERIFY(frame);
        // Over the plot, the units' row is clear: only the scales' margins
        // have its units.
        const double line = lineOf(canvas);
        const QRect unitsRow(QPoint(frame->left() + 1, qFloor(frame->top() - 1.6 * line)),
                             QPoint(frame->right() - 1, frame->top() - 1));
        QCOMPARE(count(image, qRgb(0xFF, 0xFF, 0xFF), unitsRow), unitsRow.width() * unitsRow.height());
        // And the entry is drawn.
        const QRect legend(area.topLeft(), QPoint(area.right(), unitsRow.top() - 1));
        QVERIFY(count(image, isInk, legend) > count(without, isInk, legend) + 30);
    }
};

QTEST_MAIN(MonthChartTest)
#include "month_chart_test.moc"
