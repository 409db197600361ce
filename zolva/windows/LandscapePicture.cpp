/*
 * Paints one landscape into a fixed-size RGB image, entirely within the constructor. The
 * constructor first splits the image into the plot rectangle and a colour bar to its right. It
 * then draws the grid cells, the marks, the axes and the bar, in that order, so that each layer
 * lies over the one before. The colour of each cell comes from `scale_`, which maps a value to a
 * fraction that `landscapeColour` turns into a colour. `pixelOf` maps unknowns' values to pixels
 * and is public so that callers can place points in the same picture.
 */
#include "zolva/windows/LandscapePicture.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <QPainter>
#include <QPainterPath>

#include "platform/NumberText.h"
#include "shared/QtElements/QtText.h"

namespace zolva {

namespace {

// These are layout sizes in pixels. The left and bottom margins hold the tick labels and axis
// titles, and `BarLabels` holds the bar's high and low texts.
constexpr int LeftMargin = 78;
constexpr int BottomMargin = 44;
constexpr int TopMargin = 12;
constexpr int BarGap = 14;
constexpr int BarWidth = 18;
constexpr int BarLabels = 92;
// These are the significant digits and decimals passed to `groupedNumberText` for tick and bar
// labels.
constexpr int Significant = 6;
constexpr int Decimals = 4;

// Up to six significant digits, without trailing zeros after the point ("170.45", "10").
QString numberText(Extended value)
{
    std::string text = groupedNumberText(value, Significant, Decimals);
    // Exponent forms are left whole, since trimming zeros there would eat into an exponent such as
    // "E+10". "2.5000" becomes "2.5" and "10.000" becomes "10".
    if (text.find('.') != std::string::npos && text.find_first_of("Ee") == std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.')
            text.pop_back();
    }
    return qtText(text);
}

// The cell of grid point i of n along [from, to] (either way round): halfway to its neighbours,
// clipped to the ends.
std::pair<double, double> cellSpan(int i, int n, double from, double to)
{
    // Point i lies at `from + i*step`, and its cell runs half a step to each side. With n = 3 over
    // 0..100, step is 50 and the cells are [0,25], [25,75] and [75,100] once the end cells are
    // clamped.
    const double step = (to - from) / (n - 1);
    const double low = std::min(from, to);
    const double high = std::max(from, to);
    return {std::clamp(from + (i - 0.5) * step, low, high),
            std::clamp(from + (i + 0.5) * step, low, high)};
}

}  // namespace

QColor landscapeColour(double fraction)
{
    // Dark blue, blue, teal, green, yellow.
    static constexpr std::array<std::array<int, 3>, 5> Stops{
        {{40, 20, 100}, {50, 90, 200}, {30, 160, 160}, {90, 200, 80}, {250, 230, 40}}};
    // The fraction is mapped onto the four gaps between five stops. Capping `i` at 3 lets a
    // fraction of 1 land on the last stop with t = 1. For example, 0.6 gives f = 2.4, i = 2 and t
    // = 0.4, which yields the colour (54, 176, 128).
    const double f = std::clamp(fraction, 0.0, 1.0) * (Stops.size() - 1);
    const auto i = std::min<std::size_t>(static_cast<std::size_t>(f), Stops.size() - 2);
    const double t = f - static_cast<double>(i);
    const auto mix = [&](int c) {
        return static_cast<int>(std::lround(Stops[i][c] + t * (Stops[i + 1][c] - Stops[i][c])));
    };
    return {mix(0), mix(1), mix(2)};
}

LandscapePicture::LandscapePicture(const RunLandscape& land, QSize size, const QString& xTitle,
                                   const QString& yTitle)
    : land_(land), scale_(colourScaleOf(land.grid)), image_(size, QImage::Format_RGB32)
{
    // The plot takes what the bar and its labels leave. At 600×460 this gives a plot 398 wide from
    // x = 78 and 404 high, with the bar at x = 490.
    const double right = size.width() - BarGap - BarWidth - BarLabels;
    plot_ = QRectF(LeftMargin, TopMargin, std::max(10.0, right - LeftMargin),
                   std::max(10.0, size.height() - TopMargin - BottomMargin - 0.0));
    bar_ = QRectF(plot_.right() + BarGap, plot_.top(), BarWidth, plot_.height());
    image_.fill(Qt::white);
    QPainter painter(&image_);
    // A grid needs at least two points, because `cellSpan` divides by n − 1; a smaller grid leaves
    // the picture plain white.
    if (land_.grid.size >= 2) {
        drawCells(painter);
        drawMarks(painter);
        drawAxes(painter, xTitle, yTitle);
        drawColourBar(painter);
    }
}

QPointF LandscapePicture::pixelOf(Extended x, Extended y) const
{
    const Landscape& g = land_.grid;
    const auto along = [](Extended v, Extended lo, Extended hi) {
        // The first and last grid values span the plot. A range that does not increase puts every
        // value at the middle.
        return hi > lo ? static_cast<double>((v - lo) / (hi - lo)) : 0.5;
    };
    // Pixel y grows downwards, so the lowest y value goes to the plot's bottom edge.
    return {plot_.left() + along(x, g.xs.front(), g.xs.back()) * plot_.width(),
            plot_.bottom() - along(y, g.ys.front(), g.ys.back()) * plot_.height()};
}

void LandscapePicture::drawCells(QPainter& painter)
{
    const Landscape& g = land_.grid;
    const std::array<Qt::BrushStyle, 2> hatches{Qt::BDiagPattern, Qt::FDiagPattern};
    for (int row = 0; row < g.size; ++row) {
        // The y cells run from the bottom edge up, so `yHigh` is the smaller pixel value and
        // becomes the cell's top-left corner.
        const auto [yLow, yHigh] = cellSpan(row, g.size, plot_.bottom(), plot_.top());
        for (int col = 0; col < g.size; ++col) {
            const auto [xLow, xHigh] = cellSpan(col, g.size, plot_.left(), plot_.right());
            const QRectF cell(QPointF(xLow, yHigh), QPointF(xHigh, yLow));
            const LandscapePoint& p = g.at(col, row);
            // A point that faulted gets dark grey with a white cross-hatch. Its constraint sides
            // are not drawn over it.
            if (p.fault) {
                painter.fillRect(cell, FaultColour);
                painter.fillRect(cell, QBrush(Qt::white, Qt::DiagCrossPattern));
                continue;
            }
            painter.fillRect(cell, landscapeColour(scale_.fraction(p.value)));
            // Each constraint that is violated or fails at the point lightens the cell with a
            // translucent white layer and adds its own hatch: "/" for the first and "\" for the
            // second. Both can overlay one cell.
            for (int k = 0; k < 2; ++k)
                if (p.sides[k] == ConstraintSide::Violated || p.sides[k] == ConstraintSide::Fault) {
                    painter.fillRect(cell, QColor(255, 255, 255, 110));
                    painter.fillRect(cell, QBrush(QColor(80, 80, 80), hatches[k]));
                }
        }
    }
}

void LandscapePicture::drawMarks(QPainter& painter)
{
    const Landscape& g = land_.grid;
    painter.setRenderHint(QPainter::Antialiasing);
    // Clipping to the plot keeps dots that lie outside the grid's bounds out of the margins.
    painter.setClipRect(plot_);
    painter.setPen(Qt::NoPen);
    painter.setBrush(IndividualColour);
    for (const TUkwValues& one : land_.individuals)
        painter.drawEllipse(pixelOf(one[g.xSlot], one[g.ySlot]), 2.0, 2.0);
    if (land_.best) {
        const QPointF at = pixelOf((*land_.best)[g.xSlot], (*land_.best)[g.ySlot]);
        painter.setBrush(Qt::NoBrush);
        // A black ring under a thinner white one keeps the best point visible over both light and
        // dark colours.
        painter.setPen(QPen(Qt::black, 5));
        painter.drawEllipse(at, 8.0, 8.0);
        painter.setPen(QPen(BestRingColour, 3));
        painter.drawEllipse(at, 8.0, 8.0);
        painter.drawLine(at - QPointF(4, 0), at + QPointF(4, 0));
        painter.drawLine(at - QPointF(0, 4), at + QPointF(0, 4));
    }
    // The clip and antialiasing are switched off so the axes, labels and bar are drawn crisp and
    // unclipped.
    painter.setClipping(false);
    painter.setRenderHint(QPainter::Antialiasing, false);
}

void LandscapePicture::drawAxes(QPainter& painter, const QString& xTitle, const QString& yTitle)
{
    const Landscape& g = land_.grid;
    painter.setPen(Qt::black);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(plot_);
    const QFontMetricsF metrics(painter.font());
    // Ticks go at the first, middle and last grid values. With 41 points the middle index is 20;
    // with 2 points it is 0 and repeats the first tick.
    const int middle = (g.size - 1) / 2;
    for (const int i : {0, middle, g.size - 1}) {
        const QPointF x = pixelOf(g.xs[i], g.ys.front());
        painter.drawLine(x, x + QPointF(0, 4));
        const QString xText = numberText(g.xs[i]);
        const double width = metrics.horizontalAdvance(xText);
        // The x label is centred under its tick but kept inside the image.
        const double left = std::clamp(x.x() - width / 2, 0.0, image_.width() - width);
        painter.drawText(QPointF(left, x.y() + 4 + metrics.ascent()), xText);
        const QPointF y = pixelOf(g.xs.front(), g.ys[i]);
        painter.drawLine(y, y - QPointF(4, 0));
        const QString yText = numberText(g.ys[i]);
        // The y label ends 6 pixels left of its tick and never starts left of the image.
        painter.drawText(QPointF(std::max(0.0, y.x() - 6 - metrics.horizontalAdvance(yText)),
                                 y.y() + metrics.ascent() / 2),
                         yText);
    }
    painter.drawText(QRectF(plot_.left(), plot_.bottom() + 22, plot_.width(), 20), Qt::AlignHCenter,
                     xTitle);
    painter.save();
    // The y title is drawn rotated a quarter turn about the point 14 pixels from the left at the
    // plot's middle height, so it reads bottom to top.
    painter.translate(14, plot_.center().y());
    painter.rotate(-90);
    painter.drawText(QRectF(-plot_.height() / 2, -10, plot_.height(), 20), Qt::AlignHCenter,
                     yTitle);
    painter.restore();
}

void LandscapePicture::drawColourBar(QPainter& painter)
{
    // The bar is drawn as one-pixel strips from the bottom (fraction 0) to the top (fraction 1).
    // `max(1, steps - 1)` avoids dividing by zero on a bar one pixel high.
    const int steps = static_cast<int>(bar_.height());
    for (int i = 0; i < steps; ++i)
        painter.fillRect(QRectF(bar_.left(), bar_.bottom() - i - 1, bar_.width(), 1),
                         landscapeColour(static_cast<double>(i) / std::max(1, steps - 1)));
    painter.setPen(Qt::black);
    painter.drawRect(bar_);
    // An empty scale has no values to label.
    if (scale_.empty)
        return;
    const QFontMetricsF metrics(painter.font());
    // When the scale is clipped, the "≥" and "≤" signs show that values beyond its ends take the
    // end colours.
    const QString high =
        (scale_.clipped ? QStringLiteral("\u2265 ") : QString()) + numberText(scale_.high);
    const QString low =
        (scale_.clipped ? QStringLiteral("\u2264 ") : QString()) + numberText(scale_.low);
    painter.drawText(QPointF(bar_.right() + 4, bar_.top() + metrics.ascent()), high);
    painter.drawText(QPointF(bar_.right() + 4, bar_.bottom()), low);
}

}  // namespace zolva
