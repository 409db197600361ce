#include "trelo/windows/TDraw.h"

#include <algorithm>

#include <QPainter>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>

#include "shared/QtElements/WindowPlacement.h"
#include "trelo/windows/ConnectionDiagram.h"

namespace trelo {

// The drawing surface: paints the picture that CnnctDrawing drew.
class TDraw::Surface : public QWidget {
public:
    explicit Surface(const QImage& picture) : picture_(picture) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), palette().color(QPalette::Window));
        painter.drawImage(0, 0, picture_);
    }

private:
    const QImage& picture_;
};

TDraw::TDraw(Source source, UserDialogs& dialogs, QWidget* parent)
    : QWidget(parent, Qt::Window), source_(source), dialogs_(dialogs),
      scrollArea_(new QScrollArea(this)), surface_(new Surface(picture_))
{
    setObjectName("Draw");
    setWindowTitle("Connections");
    closeOnEscape(*this);
    scrollArea_->setFrameShape(QFrame::NoFrame);
    scrollArea_->setWidget(surface_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scrollArea_);
}

void TDraw::CnnctDrawing()
{
    const auto counts =
        readLayerCounts(source_.inputs, source_.hidden, source_.outputs, source_.useBias, dialogs_);
    if (!counts)
        return;
    const auto diagram = connectionDiagram(*counts);
    show();
    raise();

    picture_ = QImage(diagram.width, std::max(diagram.height, 1), QImage::Format_RGB32);
    picture_.fill(palette().color(QPalette::Window));
    QPainter painter(&picture_);
    painter.setFont(font());
    const QColor ink = palette().color(QPalette::WindowText);

    for (const auto& caption : diagram.captions)
        painter.drawText(QRect(caption.x, caption.y, 150, 40), Qt::AlignLeft | Qt::AlignTop,
                         QString::fromStdString(caption.text));

    painter.setPen(QPen(ink, ConnectionDiagram::CirclePen));
    painter.setBrush(palette().color(QPalette::Base));
    for (const auto& circle : diagram.circles)
        painter.drawEllipse(QRectF(circle.x, circle.y, ConnectionDiagram::CircleSize,
                                   ConnectionDiagram::CircleSize));

    painter.setPen(QPen(ink, ConnectionDiagram::LinePen));
    for (const auto& line : diagram.lines)
        painter.drawLine(line.x1, line.y1, line.x2, line.y2);

    surface_->setFixedSize(picture_.size());
    surface_->update();
    fitToScreen(picture_.size());
}

// The window takes the picture's size; where that does not fit the available screen, the window
// takes what fits and the scroll bars reach the rest.
void TDraw::fitToScreen(QSize pictureSize)
{
    const QSize frame = frameGeometry().size() - size();
    const QSize available = screen()->availableGeometry().size() - frame;
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    QSize fitted = pictureSize;
    if (fitted.height() > available.height())
        fitted = QSize(fitted.width() + scrollBar, available.height());
    if (fitted.width() > available.width())
        fitted =
            QSize(available.width(), std::min(fitted.height() + scrollBar, available.height()));
    resize(fitted);
}

}  // namespace trelo
