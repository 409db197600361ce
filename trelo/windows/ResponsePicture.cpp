/*
 * Paints the response view into an image: profile plots of one input each, wrapped into rows, then
 * a colour map of the estimate over two inputs with training rows, held-out rows, current point
 * and best setting marked, and a colour bar beside it. responseLayout places the rectangles and
 * gives the image height, renderResponse draws into them, and mapPixel turns a pair of input
 * values into map pixels for both the cells and the markers.
 */
#include "trelo/windows/ResponsePicture.h"

#include <algorithm>
#include <cmath>

#include <QPainter>

#include "platform/NumberText.h"

namespace trelo {

namespace {

constexpr int Margin = 8;
constexpr int PlotLeft = 42, PlotTop = 16, PlotBottom = 18;  // room for the numbers and title
constexpr int MapSize = 300, BarWidth = 18;

QString shortText(Extended v)
{
    return QString::fromStdString(plainNumberText(v, 5, 3));
}

// Blue (least) through green to red (greatest).
QColor ramp(double t)
{
    // Hue falls from 0.67 at t = 0 (blue) to 0 at t = 1 (red), about 0.33 green midway; t outside
    // 0..1 is clamped.
    return QColor::fromHsvF(0.67 * (1 - std::clamp(t, 0.0, 1.0)), 0.75, 0.95);
}

double fraction(Extended v, Extended low, Extended high)
{
    // Where v sits between low and high: 3 between 2 and 6 gives 0.25. A flat range gives 0.5,
    // centring the point and avoiding a division by zero.
    return high > low ? static_cast<double>((v - low) / (high - low)) : 0.5;
}

void drawProfile(QPainter& p, const QRect& area, const Profile& profile, Extended at,
                 const QString& title)
{
    p.setPen(Qt::gray);
    // The frame is drawn even for an empty profile; everything after needs at least one point.
    p.drawRect(area);
    if (profile.estimate.empty())
        return;
    const auto [lo, hi] = std::minmax_element(profile.estimate.begin(), profile.estimate.end());
    const Extended yLow = *lo, yHigh = *hi;
    // x spans from the first point's x to the last one's, y from the least to the greatest
    // estimate.
    const Extended xLow = profile.x.front(), xHigh = profile.x.back();
    const auto pixel = [&](Extended x, Extended y) {
        return QPointF(area.left() + fraction(x, xLow, xHigh) * area.width(),
                       area.bottom() - fraction(y, yLow, yHigh) * area.height());
    };
    p.setPen(QPen(QColor(0, 70, 200), 1.5));
    for (std::size_t k = 1; k < profile.x.size(); ++k)
        p.drawLine(pixel(profile.x[k - 1], profile.estimate[k - 1]),
                   pixel(profile.x[k], profile.estimate[k]));
    p.setPen(QPen(CurrentPointColour, 1));
    // Only the x of the current value matters; its line spans the plot's full height.
    const double cx = pixel(at, yLow).x();
    p.drawLine(QPointF(cx, area.top()), QPointF(cx, area.bottom()));
    p.setPen(Qt::black);
    p.drawText(QRect(area.left(), area.top() - PlotTop, area.width(), PlotTop), Qt::AlignCenter,
               title);
    p.drawText(QRect(area.left() - PlotLeft, area.top() - 6, PlotLeft - 3, 12),
               Qt::AlignRight | Qt::AlignVCenter, shortText(yHigh));
    p.drawText(QRect(area.left() - PlotLeft, area.bottom() - 6, PlotLeft - 3, 12),
               Qt::AlignRight | Qt::AlignVCenter, shortText(yLow));
    p.drawText(QRect(area.left(), area.bottom() + 2, area.width() / 2, 14), Qt::AlignLeft,
               shortText(xLow));
    p.drawText(QRect(area.center().x(), area.bottom() + 2, area.width() / 2, 14), Qt::AlignRight,
               shortText(xHigh));
}

}  // namespace

ResponseLayout responseLayout(int shownInputs)
{
    ResponseLayout layout;
    // Rows round up, so any remainder of plots takes a whole row; no inputs gives no rows and the
    // map sits just under the margin.
    const int rows = (shownInputs + ResponseLayout::PlotsPerRow - 1) / ResponseLayout::PlotsPerRow;
    for (int k = 0; k < shownInputs; ++k) {
        const int column = k % ResponseLayout::PlotsPerRow;
        const int row = k / ResponseLayout::PlotsPerRow;
        // Each plot keeps PlotLeft to its left for the y numbers and PlotTop above for its title;
        // rows step by PlotHeight plus the title and x-number bands.
        layout.plots.emplace_back(
            Margin + PlotLeft + column * ResponseLayout::PlotWidth,
            Margin + PlotTop + row * (ResponseLayout::PlotHeight + PlotTop + PlotBottom),
            ResponseLayout::PlotWidth - PlotLeft - Margin, ResponseLayout::PlotHeight);
    }
    // The map starts 24 pixels below the last row with 60 pixels at its left for the vertical
    // axis; the bar sits 30 pixels right of it, and 40 pixels under the map hold the axis labels.
    const int mapTop = Margin + rows * (ResponseLayout::PlotHeight + PlotTop + PlotBottom) + 24;
    layout.map = QRect(Margin + 60, mapTop, MapSize, MapSize);
    layout.colourBar = QRect(layout.map.right() + 30, mapTop, BarWidth, MapSize);
    layout.height = mapTop + MapSize + 40;
    return layout;
}

QPointF mapPixel(const ResponseLayout& layout, const ResponseView& view, Extended x, Extended y)
{
    // across and up are 1-based input numbers; their lows and highs scale the values, and y is
    // flipped so greater values sit higher.
    const auto across = static_cast<std::size_t>(view.map.across - 1);
    const auto up = static_cast<std::size_t>(view.map.up - 1);
    const QRect& m = layout.map;
    return {m.left() + fraction(x, view.lows[across], view.highs[across]) * m.width(),
            m.top() + m.height() - fraction(y, view.lows[up], view.highs[up]) * m.height()};
}

QImage renderResponse(const ResponseView& view, const ResponseLayout& layout)
{
    QImage image(ResponseLayout::Width, layout.height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    QFont font = p.font();
    font.setPixelSize(10);
    p.setFont(font);

    // view.shown holds 1-based input numbers, one per profile; profiles beyond the plot rectangles
    // are skipped.
    for (std::size_t k = 0; k < view.profiles.size() && k < layout.plots.size(); ++k) {
        const auto input = static_cast<std::size_t>(view.shown[k] - 1);
        drawProfile(p, layout.plots[k], view.profiles[k], view.point[input],
                    QString::fromStdString(view.inputNames[input]));
    }

    const ResponseMap& map = view.map;
    // Without map values the image holds the profiles alone.
    if (map.values.empty())
        return image;
    const auto [lo, hi] = std::minmax_element(map.values.begin(), map.values.end());
    const Extended low = *lo, high = *hi;
    const QRect& m = layout.map;
    const auto columns = map.xs.size(), rows = map.ys.size();
    // Each grid value colours the cell centred on it.
    const double cw = static_cast<double>(m.width()) / static_cast<double>(columns - 1);
    const double ch = static_cast<double>(m.height()) / static_cast<double>(rows - 1);
    // One pixel wider and taller so the cells reach the frame's right and bottom lines.
    p.setClipRect(m.adjusted(0, 0, 1, 1));
    for (std::size_t r = 0; r < rows; ++r)
        for (std::size_t c = 0; c < columns; ++c) {
            const QPointF centre = mapPixel(layout, view, map.xs[c], map.ys[r]);
            // Half a pixel of overlap keeps rounding from leaving hairline gaps between cells.
            const QRectF cell(centre.x() - cw / 2, centre.y() - ch / 2, cw + 0.5, ch + 0.5);
            p.fillRect(cell, ramp(fraction(map.value(c, r), low, high)));
            // outside is read row by row, one flag per grid value; an empty list hatches nothing.
            if (!view.outside.empty() && view.outside[r * columns + c])
                p.fillRect(cell, QBrush(QColor(90, 90, 90, 140), Qt::BDiagPattern));
        }
    p.setClipping(false);
    p.setPen(Qt::black);
    p.drawRect(m);

    const auto across = static_cast<std::size_t>(map.across - 1);
    const auto up = static_cast<std::size_t>(map.up - 1);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::NoPen);
    p.setBrush(TrainingRowColour);
    for (const std::vector<Extended>& row : view.training)
        p.drawEllipse(mapPixel(layout, view, row[across], row[up]), 3, 3);
    p.setPen(Qt::black);
    p.setBrush(Qt::white);
    for (const std::vector<Extended>& row : view.heldOut) {
        const QPointF c = mapPixel(layout, view, row[across], row[up]);
        p.drawRect(QRectF(c.x() - 3, c.y() - 3, 6, 6));
    }
    // The current point is a 14-pixel cross; the best setting, when there is one, is a circle of
    // radius 6 drawn over it.
    const QPointF at = mapPixel(layout, view, view.point[across], view.point[up]);
    p.setPen(QPen(CurrentPointColour, 2));
    p.drawLine(at + QPointF(-7, 0), at + QPointF(7, 0));
    p.drawLine(at + QPointF(0, -7), at + QPointF(0, 7));
    if (view.best) {
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(BestSettingColour);
        p.drawEllipse(mapPixel(layout, view, (*view.best)[across], (*view.best)[up]), 6, 6);
    }

    // Axes, titles and the colour bar.
    p.setPen(Qt::black);
    p.setBrush(Qt::NoBrush);
    p.drawText(QRect(m.left(), m.bottom() + 4, m.width(), 14), Qt::AlignCenter,
               QString::fromStdString(view.inputNames[across]));
    p.drawText(QRect(m.left(), m.bottom() + 4, 80, 14), Qt::AlignLeft,
               shortText(view.lows[across]));
    p.drawText(QRect(m.right() - 80, m.bottom() + 4, 80, 14), Qt::AlignRight,
               shortText(view.highs[across]));
    p.save();
    // Rotated about the map's bottom-left corner, text runs upward, so the low label lands at the
    // bottom of the vertical axis and the high one at its top.
    p.translate(m.left() - 44, m.bottom());
    p.rotate(-90);
    p.drawText(QRect(0, 0, m.height(), 14), Qt::AlignCenter,
               QString::fromStdString(view.inputNames[up]));
    p.drawText(QRect(0, 0, 80, 14), Qt::AlignLeft, shortText(view.lows[up]));
    p.drawText(QRect(m.height() - 80, 0, 80, 14), Qt::AlignRight, shortText(view.highs[up]));
    p.restore();
    const QRect& bar = layout.colourBar;
    // One-pixel lines from the bottom up with t = y / (height - 1), so the bar runs from 0 (blue,
    // by the low label) to 1 (red, by the high one).
    for (int y = 0; y < bar.height(); ++y)
        p.fillRect(QRect(bar.left(), bar.bottom() - y, bar.width(), 1),
                   ramp(static_cast<double>(y) / (bar.height() - 1)));
    p.drawRect(bar);
    p.drawText(QRect(bar.right() + 4, bar.top() - 6, 120, 12), Qt::AlignLeft | Qt::AlignVCenter,
               shortText(high));
    p.drawText(QRect(bar.right() + 4, bar.bottom() - 6, 120, 12), Qt::AlignLeft | Qt::AlignVCenter,
               shortText(low));
    p.drawText(QRect(bar.left() - 10, bar.bottom() + 6, 200, 14), Qt::AlignLeft,
               QString::fromStdString(view.outputName + " estimate"));
    return image;
}

}  // namespace trelo
