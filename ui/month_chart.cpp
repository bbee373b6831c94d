// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#include "ui/month_chart.h"

#include <QImage>
#include <QLineF>
#include <QList>
#include <QLocale>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

const QColor temperatureColour(0xB0, 0x20, 0x20);
const QColor precipitationColour(0x20, 0x50, 0xB0);
// The precipitation's hatching, its lines apart by this share of a text line.
constexpr double hatchSpacing = 0.55;

// A round step for an axis of `span` units with about `ticks` marks.
double tickStep(double span, int ticks)
{
    const double raw = std::max(span / ticks, 1e-9);
    const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    for (double step : {1.0, 2.0, 5.0, 10.0}) {
        if (raw <= step * magnitude)
            return step * magnitude;
    }
    return 10 * magnitude;
}

// Fills `bar` with lines rising to the right, `spacing` apart along the
// axes, on the same diagonals of the painter's coordinates whatever the bar.
// Lines a device pixel wide without smoothing are drawn far faster than a
// pattern brush fills; on paper they are a dot of the page's resolution wide.
void hatch(QPainter &painter, const QRectF &bar, double spacing)
{
    QList<QLineF> lines;
    const double first = std::floor((bar.left() + bar.top()) / spacing) * spacing;
    for (double sum = first; sum < bar.right() + bar.bottom() + spacing; sum += spacing)
        lines.append(QLineF(sum - bar.bottom(), bar.bottom(), sum - bar.top(), bar.top()));
    painter.save();
    painter.setClipRect(bar, Qt::IntersectClip);
    painter.setRenderHint(QPainter::Antialiasing, false);
    const bool screen = painter.paintEngine()->type() == QPaintEngine::Raster;
    painter.setPen(QPen(painter.pen().color(), screen ? 0 : 1));
    painter.drawLines(lines);
    painter.restore();
}

// Of dots whose centres fall on the same device pixel, the first: a month of
// thousands of readings has many on one pixel, each drawn again over itself.
std::vector<QPointF> onePerDevicePixel(const QPainter &painter, const std::vector<QPointF> &centres)
{
    if (centres.empty())
        return {};
    const QTransform toDevice = painter.deviceTransform();
    std::vector<QPoint> pixels;
    pixels.reserve(centres.size());
    for (const QPointF &centre : centres) {
        const QPointF at = toDevice.map(centre);
        pixels.emplace_back(static_cast<int>(std::floor(at.x())), static_cast<int>(std::floor(at.y())));
    }
    // A bit for each pixel of the dots' bounds, within the chart's area.
    QPoint first = pixels.front();
    QPoint last = first;
    for (const QPoint &pixel : pixels) {
        first = {std::min(first.x(), pixel.x()), std::min(first.y(), pixel.y())};
        last = {std::max(last.x(), pixel.x()), std::max(last.y(), pixel.y())};
    }
    const auto width = static_cast<std::size_t>(last.x() - first.x()) + 1;
    std::vector<bool> taken(width * (static_cast<std::size_t>(last.y() - first.y()) + 1));
    std::vector<QPointF> kept;
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        const QPoint pixel = pixels[i] - first;
        const std::size_t bit = static_cast<std::size_t>(pixel.y()) * width + static_cast<std::size_t>(pixel.x());
        if (!taken[bit]) {
            taken[bit] = true;
            kept.push_back(centres[i]);
        }
    }
    return kept;
}

// Round dots of `radius` (outline included) at `centres`. On a screen each is
// copied from one picture of a dot in the screen's pixels, a hundred times
// faster than drawing it anew; on paper they stay shapes.
void drawDots(QPainter &painter, const std::vector<QPointF> &centres, double radius, const QColor &colour)
{
    const std::vector<QPointF> dots = onePerDevicePixel(painter, centres);
    if (painter.paintEngine()->type() != QPaintEngine::Raster) {
        painter.setPen(QPen(colour, 2 * radius, Qt::SolidLine, Qt::RoundCap));
        painter.drawPoints(dots.data(), static_cast<int>(dots.size()));
        return;
    }
    const QTransform toDevice = painter.deviceTransform();
    const double ratio = std::hypot(toDevice.m11(), toDevice.m12());
    const double side = std::ceil(2 * radius + 2);
    QImage dot(QSize(1, 1) * static_cast<int>(std::ceil(side * ratio)), QImage::Format_ARGB32_Premultiplied);
    dot.setDevicePixelRatio(ratio);
    dot.fill(Qt::transparent);
    QPainter dotPainter(&dot);
    dotPainter.setRenderHint(QPainter::Antialiasing);
    dotPainter.setPen(Qt::NoPen);
    dotPainter.setBrush(colour);
    dotPainter.drawEllipse(QPointF(side / 2, side / 2), radius, radius);
    dotPainter.end();
    for (const QPointF &centre : dots)
        painter.drawImage(centre - QPointF(side / 2, side / 2), dot);
}

} // namespace

void drawMonthChart(QPainter &painter, const QRectF &area, const logbook::MonthSeries &series, const QString &title)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QFontMetricsF metrics(painter.font());
    const double line = metrics.height();
    const QLocale czech(QLocale::Czech, QLocale::CzechRepublic);

    // Title and legend above, the day's axis below, a scale on each side.
    const QRectF plot = area.adjusted(metrics.horizontalAdvance(u"−00,0"_s) + line, 2.5 * line,
                                      -(metrics.horizontalAdvance(u"000"_s) + line), -2.2 * line);
    painter.setPen(Qt::black);
    painter.drawText(QRectF(area.left(), area.top(), area.width(), line), Qt::AlignLeft, title);

    // Legend: a dot and a line for temperature, a hatched box for precipitation.
    const double legendY = area.top() + 1.2 * line;
    double x = plot.left();
    painter.setPen(QPen(temperatureColour, 1.5));
    painter.setBrush(temperatureColour);
    painter.drawEllipse(QPointF(x + line / 2, legendY + line / 2), line / 5, line / 5);
    painter.drawLine(QPointF(x + line / 2, legendY + 0.1 * line), QPointF(x + line / 2, legendY + 0.9 * line));
    painter.setPen(Qt::black);
    const QString temperatureLegend = u"teplota (°C): odečty a rozpětí dne"_s;
    painter.drawText(QPointF(x + 1.2 * line, legendY + metrics.ascent()), temperatureLegend);
    x += 1.2 * line + metrics.horizontalAdvance(temperatureLegend) + 2 * line;
    painter.setPen(precipitationColour);
    painter.setBrush(Qt::NoBrush);
    const QRectF legendBar(x, legendY + 0.15 * line, line * 0.8, line * 0.7);
    hatch(painter, legendBar, hatchSpacing * line);
    painter.drawRect(legendBar);
    painter.setPen(Qt::black);
    painter.drawText(QPointF(x + 1.2 * line, legendY + metrics.ascent()), u"srážky za den (mm)"_s);

    // Scales: temperature round the readings (0 °C always in), precipitation from 0.
    double low = 0;
    double high = 0;
    for (const auto &point : series.temperatures) {
        low = std::min(low, point.value);
        high = std::max(high, point.value);
    }
    const double temperatureStep = tickStep(std::max(high - low, 5.0), 5);
    low = std::floor(low / temperatureStep) * temperatureStep;
    high = std::max(std::ceil(high / temperatureStep) * temperatureStep, low + temperatureStep);
    double wettest = 0;
    for (const auto &amount : series.precipitation)
        wettest = std::max(wettest, amount.value_or(0));
    const double precipitationStep = tickStep(std::max(wettest, 5.0), 5);
    const double precipitationTop = std::max(std::ceil(wettest / precipitationStep), 1.0) * precipitationStep;
    const int days = std::max(series.days, 1);
    const auto xOf = [&](double day, double hour) { return plot.left() + (day - 1 + hour / 24) / days * plot.width(); };
    const auto yOfTemperature = [&](double value) {
        return plot.bottom() - (value - low) / (high - low) * plot.height();
    };
    const auto yOfPrecipitation = [&](double value) {
        return plot.bottom() - value / precipitationTop * plot.height();
    };

    // Frame, grid and scales.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(0xD0, 0xD0, 0xD0), 0.5));
    for (double value = low; value <= high + 1e-9; value += temperatureStep)
        painter.drawLine(QPointF(plot.left(), yOfTemperature(value)), QPointF(plot.right(), yOfTemperature(value)));
    painter.setPen(Qt::black);
    painter.drawRect(plot);
    for (double value = low; value <= high + 1e-9; value += temperatureStep) {
        const QRectF label(area.left(), yOfTemperature(value) - line / 2, plot.left() - area.left() - line / 4, line);
        painter.drawText(label, Qt::AlignRight | Qt::AlignVCenter, czech.toString(value, 'g', 4));
    }
    for (double value = 0; value <= precipitationTop + 1e-9; value += precipitationStep) {
        const QRectF label(plot.right() + line / 4, yOfPrecipitation(value) - line / 2, area.right() - plot.right(),
                           line);
        painter.drawText(label, Qt::AlignLeft | Qt::AlignVCenter, czech.toString(value, 'g', 4));
    }
    painter.drawText(QRectF(area.left(), plot.top() - 1.2 * line, plot.left() - area.left(), line),
                     Qt::AlignRight | Qt::AlignVCenter, u"°C"_s);
    painter.drawText(QRectF(plot.right() + line / 4, plot.top() - 1.2 * line, area.right() - plot.right(), line),
                     Qt::AlignLeft | Qt::AlignVCenter, u"mm"_s);
    for (int day = 1; day <= days; ++day) {
        if (day != 1 && day % 5 != 0)
            continue;
        const double at = xOf(day, 12);
        painter.drawLine(QPointF(at, plot.bottom()), QPointF(at, plot.bottom() + line / 4));
        painter.drawText(QRectF(at - line, plot.bottom() + line / 4, 2 * line, line), Qt::AlignCenter,
                         QString::number(day));
    }
    painter.drawText(QRectF(plot.left(), plot.bottom() + 1.2 * line, plot.width(), line), Qt::AlignCenter,
                     u"den v měsíci"_s);

    // Precipitation behind, temperature in front.
    const double barWidth = plot.width() / days * 0.6;
    painter.setPen(precipitationColour);
    painter.setBrush(Qt::NoBrush);
    for (int day = 1; day <= days; ++day) {
        const std::optional<double> amount = series.precipitation[static_cast<std::size_t>(day - 1)];
        if (!amount || *amount <= 0)
            continue;
        const double top = yOfPrecipitation(*amount);
        const QRectF bar(xOf(day, 12) - barWidth / 2, top, barWidth, plot.bottom() - top);
        hatch(painter, bar, hatchSpacing * line);
        painter.drawRect(bar);
    }
    std::array<std::optional<std::pair<double, double>>, 31> ranges{};
    for (const auto &point : series.temperatures) {
        auto &range = ranges[static_cast<std::size_t>(point.day - 1)];
        range = range ? std::pair(std::min(range->first, point.value), std::max(range->second, point.value))
                      : std::pair(point.value, point.value);
    }
    painter.setPen(QPen(temperatureColour, 1.5));
    for (int day = 1; day <= days; ++day) {
        if (const auto &range = ranges[static_cast<std::size_t>(day - 1)]; range && range->first < range->second)
            painter.drawLine(QPointF(xOf(day, 12), yOfTemperature(range->first)),
                             QPointF(xOf(day, 12), yOfTemperature(range->second)));
    }
    std::vector<QPointF> readings;
    readings.reserve(series.temperatures.size());
    for (const auto &point : series.temperatures)
        readings.emplace_back(xOf(point.day, point.hour), yOfTemperature(point.value));
    drawDots(painter, readings, line / 6 + 0.75, temperatureColour);
    painter.restore();
}

MonthChart::MonthChart(QWidget *parent) : QWidget(parent)
{
    setMinimumSize(360, 220);
    setAccessibleName(u"Graf měsíce"_s);
}

void MonthChart::setSeries(const logbook::MonthSeries &series, const QString &title)
{
    m_series = series;
    m_title = title;
    update();
}

QSize MonthChart::sizeHint() const { return {560, 260}; }

void MonthChart::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    drawMonthChart(painter, QRectF(rect()).adjusted(4, 4, -4, -4), m_series, m_title);
}
