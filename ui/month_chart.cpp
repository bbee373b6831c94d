// SPDX-FileCopyrightText: 2026 tým Oblakan
//
// SPDX-License-Identifier: CC-BY-SA-4.0

#include "ui/month_chart.h"

#include "logbook/reading_ranges.h"

#include <QImage>
#include <QLineF>
#include <QList>
#include <QLocale>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

const QColor temperatureColour(0xB0, 0x20, 0x20);
const QColor precipitationColour(0x20, 0x50, 0xB0);
const QColor noRecordShade(0xEE, 0xEA, 0xDC);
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

// Of marks whose centres fall on the same device pixel, the first: a month of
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

// A temperature beyond the scale: a solid triangle with its tip at `tip`, on
// the plot's edge, pointing out of the plot (up where `up`), so that it is
// told from a reading's round dot also without its colour.
void drawTemperatureMark(QPainter &painter, const QPointF &tip, bool up, double line)
{
    const double base = tip.y() + (up ? 1 : -1) * 0.6 * line;
    painter.setPen(Qt::NoPen);
    painter.setBrush(temperatureColour);
    painter.drawPolygon(QPolygonF{tip, QPointF(tip.x() - 0.4 * line, base), QPointF(tip.x() + 0.4 * line, base)});
}

// A day's precipitation beyond the scale: an arrow with an open head at
// `tip` pointing out of the plot (up where `up`), outlined in white so that
// it stands out of the bar's hatching.
void drawPrecipitationMark(QPainter &painter, const QPointF &tip, bool up, double line)
{
    const double away = up ? 1 : -1;
    QPainterPath arrow(tip + QPointF(0, away * 0.9 * line));
    arrow.lineTo(tip);
    arrow.moveTo(tip + QPointF(-0.35 * line, away * 0.35 * line));
    arrow.lineTo(tip);
    arrow.lineTo(tip + QPointF(0.35 * line, away * 0.35 * line));
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::white, line / 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(arrow);
    painter.setPen(QPen(precipitationColour, line / 7, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    painter.drawPath(arrow);
}

// A trace's mark on the axis: dashed, where 0 mm measured is a whole line.
QPen traceMarkPen(double line)
{
    QPen pen(precipitationColour, line / 6, Qt::CustomDashLine, Qt::FlatCap);
    pen.setDashPattern({1.5, 1.0});
    return pen;
}

// Whether a temperature of `series` or a precipitation of its first `days`
// days lies beyond `scale`.
bool hasValueBeyond(const logbook::MonthSeries &series, int days, const ChartScale &scale)
{
    const auto beyond = [&scale](const logbook::MonthSeries::Point &point) {
        return point.value < scale.low || point.value > scale.high;
    };
    const auto wetBeyond = [&scale](const std::optional<double> &amount) {
        return amount && *amount > scale.precipitationTop;
    };
    return std::any_of(series.temperatures.begin(), series.temperatures.end(), beyond)
        || std::any_of(series.precipitation.begin(), series.precipitation.begin() + days, wetBeyond);
}

} // namespace

ChartScale chartScaleOf(const std::vector<const logbook::MonthSeries *> &series)
{
    double low = 0;
    double high = 0;
    double wettest = 0;
    // What no station measures, a reading mistyped most likely, would flatten
    // every chart on the scale: it is marked at the scale's edge instead.
    for (const logbook::MonthSeries *month : series) {
        for (const auto &point : month->temperatures) {
            if (!logbook::temperatureRange.holds(point.value))
                continue;
            low = std::min(low, double(point.value));
            high = std::max(high, double(point.value));
        }
        for (const auto &amount : month->precipitation) {
            if (amount && logbook::precipitationRange.holds(*amount))
                wettest = std::max(wettest, *amount);
        }
    }
    ChartScale scale;
    scale.temperatureStep = tickStep(std::max(high - low, 5.0), 5);
    // Half a step of room beyond the readings, so that none lies on the
    // frame; 0 °C is always on the scale.
    const double room = scale.temperatureStep / 2;
    scale.low = std::floor((low < 0 ? low - room : 0) / scale.temperatureStep) * scale.temperatureStep;
    scale.high = std::max(std::ceil((high + room) / scale.temperatureStep) * scale.temperatureStep,
                          scale.low + scale.temperatureStep);
    scale.precipitationStep = tickStep(std::max(wettest, 5.0), 5);
    scale.precipitationTop = std::max(std::ceil(wettest / scale.precipitationStep), 1.0) * scale.precipitationStep;
    return scale;
}

void drawMonthChart(QPainter &painter, const QRectF &area, const logbook::MonthSeries &series, const QString &title,
                    const ChartScale &scale)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QFontMetricsF metrics(painter.font(), painter.device());
    const double line = metrics.height();
    const QLocale czech(QLocale::Czech, QLocale::CzechRepublic);
    const int days = std::max(series.days, 1);

    // Title and legend above, the units' row above the plot clear of the
    // scales' top labels, the days below, a scale on each side.
    const double left = area.left() + metrics.horizontalAdvance(u"−00,0"_s) + line;
    const double right = area.right() - (metrics.horizontalAdvance(u"000"_s) + line);
    painter.setPen(Qt::black);
    painter.drawText(QRectF(area.left(), area.top(), area.width(), line), Qt::AlignLeft, title);

    // Legend: a dot and a line for temperature, a hatched box for
    // precipitation, a mark for 0 mm, a shaded box for a day without a
    // record, and the marks of values beyond the scale where there are any.
    // Its entries run in rows from the plot's left edge, a row more where the
    // area is too narrow for them; the last takes its room also where it is
    // not drawn, so that every chart of a width has the same plot.
    struct LegendEntry {
        double markWidth; // in lines of text
        QString text;
        std::function<void(const QPointF &)> drawMark; // at the entry's top left
    };
    const std::vector<LegendEntry> legend{
        {1, u"teplota (°C): odečty a rozpětí dne"_s,
         [&](const QPointF &at) {
             painter.setPen(QPen(temperatureColour, 1.5));
             painter.setBrush(temperatureColour);
             painter.drawEllipse(at + QPointF(line / 2, line / 2), line / 5, line / 5);
             painter.drawLine(at + QPointF(line / 2, 0.1 * line), at + QPointF(line / 2, 0.9 * line));
         }},
        {1, u"srážky za den (mm)"_s,
         [&](const QPointF &at) {
             painter.setPen(precipitationColour);
             painter.setBrush(Qt::NoBrush);
             const QRectF box(at + QPointF(0, 0.15 * line), QSizeF(0.8, 0.7) * line);
             hatch(painter, box, hatchSpacing * line);
             painter.drawRect(box);
         }},
        {1, u"změřeno 0 mm"_s,
         [&](const QPointF &at) {
             painter.setPen(QPen(precipitationColour, line / 6, Qt::SolidLine, Qt::FlatCap));
             painter.drawLine(at + QPointF(0.1 * line, 0.85 * line), at + QPointF(0.9 * line, 0.85 * line));
         }},
        {1, u"stopy"_s,
         [&](const QPointF &at) {
             painter.setPen(traceMarkPen(line));
             painter.drawLine(at + QPointF(0.1 * line, 0.85 * line), at + QPointF(0.9 * line, 0.85 * line));
         }},
        {1, u"den bez záznamu"_s,
         [&](const QPointF &at) {
             painter.fillRect(QRectF(at + QPointF(0, 0.15 * line), QSizeF(0.8, 0.7) * line), noRecordShade);
         }},
        {2, u"mimo rozsah grafu"_s,
         [&](const QPointF &at) {
             drawTemperatureMark(painter, at + QPointF(0.4 * line, 0.2 * line), true, line);
             drawPrecipitationMark(painter, at + QPointF(1.4 * line, 0.1 * line), true, line);
         }},
    };
    std::vector<QPointF> places;
    QPointF place(left, area.top() + 1.2 * line);
    for (const LegendEntry &entry : legend) {
        const double width = (entry.markWidth + 0.2) * line + metrics.horizontalAdvance(entry.text);
        if (place.x() > left && place.x() + width > area.right())
            place = QPointF(left, place.y() + 1.2 * line);
        places.push_back(place);
        place.rx() += width + 1.5 * line;
    }
    const std::size_t drawn = hasValueBeyond(series, days, scale) ? legend.size() : legend.size() - 1;
    for (std::size_t i = 0; i < drawn; ++i) {
        legend[i].drawMark(places[i]);
        painter.setPen(Qt::black);
        painter.drawText(places[i] + QPointF((legend[i].markWidth + 0.2) * line, metrics.ascent()), legend[i].text);
    }
    const QRectF plot(QPointF(left, places.back().y() + 2.8 * line), QPointF(right, area.bottom() - 2.2 * line));

    // Each day has its width, half a day spare at each end, so that no
    // reading of the first or the last day stands on the frame.
    const auto xOf = [&](double day, double hour) {
        return plot.left() + (day - 0.5 + hour / 24) / (days + 1) * plot.width();
    };
    const double dayWidth = plot.width() / (days + 1);
    const auto yOfTemperature = [&](double value) {
        return plot.bottom() - (value - scale.low) / (scale.high - scale.low) * plot.height();
    };
    const auto yOfPrecipitation = [&](double value) {
        return plot.bottom() - value / scale.precipitationTop * plot.height();
    };

    // Days without a record, then the grid, the frame and the scales.
    for (int day = 1; day <= days; ++day) {
        if (!series.recorded[static_cast<std::size_t>(day - 1)])
            painter.fillRect(QRectF(xOf(day, 0), plot.top(), dayWidth, plot.height()), noRecordShade);
    }
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(0xD0, 0xD0, 0xD0), 0.5));
    for (double value = scale.low; value <= scale.high + 1e-9; value += scale.temperatureStep)
        painter.drawLine(QPointF(plot.left(), yOfTemperature(value)), QPointF(plot.right(), yOfTemperature(value)));
    painter.setPen(Qt::black);
    painter.drawRect(plot);
    for (double value = scale.low; value <= scale.high + 1e-9; value += scale.temperatureStep) {
        const QRectF label(area.left(), yOfTemperature(value) - line / 2, plot.left() - area.left() - line / 4, line);
        painter.drawText(label, Qt::AlignRight | Qt::AlignVCenter, czech.toString(value, 'g', 4));
    }
    for (double value = 0; value <= scale.precipitationTop + 1e-9; value += scale.precipitationStep) {
        const QRectF label(plot.right() + line / 4, yOfPrecipitation(value) - line / 2, area.right() - plot.right(),
                           line);
        painter.drawText(label, Qt::AlignLeft | Qt::AlignVCenter, czech.toString(value, 'g', 4));
    }
    painter.drawText(QRectF(area.left(), plot.top() - 1.6 * line, plot.left() - area.left() - line / 4, line),
                     Qt::AlignRight | Qt::AlignVCenter, u"°C"_s);
    painter.drawText(QRectF(plot.right() + line / 4, plot.top() - 1.6 * line, area.right() - plot.right(), line),
                     Qt::AlignLeft | Qt::AlignVCenter, u"mm"_s);
    // A tick for every day, a number every five.
    for (int day = 1; day <= days; ++day) {
        const double at = xOf(day, 12);
        const bool numbered = day == 1 || day % 5 == 0;
        painter.drawLine(QPointF(at, plot.bottom()), QPointF(at, plot.bottom() + line / (numbered ? 4 : 8)));
        if (numbered)
            painter.drawText(QRectF(at - line, plot.bottom() + line / 4, 2 * line, line), Qt::AlignCenter,
                             QString::number(day));
    }
    painter.drawText(QRectF(plot.left(), plot.bottom() + 1.2 * line, plot.width(), line), Qt::AlignCenter,
                     u"den v měsíci"_s);

    // What is drawn of the readings stays inside the plot: a value beyond the
    // scale is drawn at the edge it is beyond with a mark pointing out, and a
    // reading on the scale's end is cut at the frame.
    painter.setClipRect(plot, Qt::IntersectClip);
    const double markInset = line / 4;

    // Precipitation behind: a bar for what fell, a mark on the axis for 0 mm
    // measured, nothing where nothing was measured.
    const double barWidth = dayWidth * 0.6;
    std::vector<std::pair<QPointF, bool>> wetMarks; // their tips, and whether they point up
    for (int day = 1; day <= days; ++day) {
        const std::optional<double> amount = series.precipitation[static_cast<std::size_t>(day - 1)];
        if (!amount)
            continue;
        const double centre = xOf(day, 12);
        if (*amount == 0) {
            // A trace, of too little to measure, dashed; 0 mm measured, whole.
            const bool trace = series.trace[static_cast<std::size_t>(day - 1)];
            painter.setPen(trace ? traceMarkPen(line)
                                 : QPen(precipitationColour, line / 6, Qt::SolidLine, Qt::FlatCap));
            painter.drawLine(QPointF(centre - barWidth / 2, plot.bottom() - line / 12),
                             QPointF(centre + barWidth / 2, plot.bottom() - line / 12));
            continue;
        }
        painter.setPen(precipitationColour);
        painter.setBrush(Qt::NoBrush);
        const double top = yOfPrecipitation(std::min(*amount, scale.precipitationTop));
        const QRectF bar(centre - barWidth / 2, top, barWidth, plot.bottom() - top);
        hatch(painter, bar, hatchSpacing * line);
        painter.drawRect(bar);
        if (*amount > scale.precipitationTop)
            wetMarks.emplace_back(QPointF(centre, plot.top() + markInset), true);
    }
    // After every bar, as a mark is wider than a narrow day.
    for (const auto &[tip, up] : wetMarks)
        drawPrecipitationMark(painter, tip, up, line);
    // Temperature in front. A day's range line ends on the edge of the scale,
    // so that a reading of a billion degrees puts no point of it a billion
    // pixels off the page of a PDF.
    std::array<std::optional<std::pair<double, double>>, 31> ranges{};
    for (const auto &point : series.temperatures) {
        auto &range = ranges[static_cast<std::size_t>(point.day - 1)];
        const double value = std::clamp(double(point.value), scale.low, scale.high);
        range =
            range ? std::pair(std::min(range->first, value), std::max(range->second, value)) : std::pair(value, value);
    }
    painter.setPen(QPen(temperatureColour, 1.5));
    for (int day = 1; day <= days; ++day) {
        if (const auto &range = ranges[static_cast<std::size_t>(day - 1)]; range && range->first < range->second)
            painter.drawLine(QPointF(xOf(day, 12), yOfTemperature(range->first)),
                             QPointF(xOf(day, 12), yOfTemperature(range->second)));
    }
    std::vector<QPointF> readings;
    std::vector<QPointF> above;
    std::vector<QPointF> below;
    readings.reserve(series.temperatures.size());
    for (const auto &point : series.temperatures) {
        const double x = xOf(point.day, point.hour);
        if (point.value > scale.high)
            above.emplace_back(x, plot.top());
        else if (point.value < scale.low)
            below.emplace_back(x, plot.bottom());
        else
            readings.emplace_back(x, yOfTemperature(point.value));
    }
    drawDots(painter, readings, line / 6 + 0.75, temperatureColour);
    for (const QPointF &tip : onePerDevicePixel(painter, above))
        drawTemperatureMark(painter, tip, true, line);
    for (const QPointF &tip : onePerDevicePixel(painter, below))
        drawTemperatureMark(painter, tip, false, line);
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
    m_notice.clear();
    update();
}

void MonthChart::setUnknown(const QString &notice)
{
    m_series = {};
    m_title.clear();
    m_notice = notice;
    update();
}

QSize MonthChart::sizeHint() const { return {560, 260}; }

void MonthChart::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    if (!m_notice.isEmpty()) {
        painter.drawText(rect().adjusted(8, 8, -8, -8), Qt::AlignCenter | Qt::TextWordWrap, m_notice);
        return;
    }
    drawMonthChart(painter, QRectF(rect()).adjusted(4, 4, -4, -4), m_series, m_title, chartScaleOf({&m_series}));
}
