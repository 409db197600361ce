#pragma once
// The landscape drawn into a picture: the grid's values in colour with a colour bar, the points
// that faulted hatched dark grey, each constraint's infeasible side hatched, the last
// generation's individuals as small dots and the best point as a ringed cross. Values go through
// the program's own number texts and a colour scale robust to huge values: no chart axis ever sees
// an unfiltered range.
#include <QColor>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QString>

#include "zolva/handlers/LandscapeView.h"

namespace zolva {

// The colour of a place on the scale, 0 (lowest, dark blue) to 1 (highest, yellow).
QColor landscapeColour(double fraction);

inline const QColor FaultColour{64, 64, 64};
inline const QColor BestRingColour{Qt::white};
inline const QColor IndividualColour{Qt::black};

class LandscapePicture {
public:
    // The picture of `land` over `size` pixels; `xTitle` and `yTitle` name the axes.
    LandscapePicture(const RunLandscape& land, QSize size, const QString& xTitle,
                     const QString& yTitle);

    const QImage& image() const { return image_; }
    const ColourScale& scale() const { return scale_; }
    // The plot's rectangle in the picture, and where a point of the unknowns lies in it.
    QRectF plotRect() const { return plot_; }
    QPointF pixelOf(Extended x, Extended y) const;

private:
    void drawCells(QPainter& painter);
    void drawMarks(QPainter& painter);
    void drawAxes(QPainter& painter, const QString& xTitle, const QString& yTitle);
    void drawColourBar(QPainter& painter);

    const RunLandscape& land_;
    ColourScale scale_;
    QRectF plot_;
    QRectF bar_;
    QImage image_;
};

}  // namespace zolva
