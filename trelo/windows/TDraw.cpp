#include "trelo/windows/TDraw.h"

#include <algorithm>
#include <cmath>

#include <QPainter>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>

#include "platform/Errors.h"
#include "shared/QtElements/WindowPlacement.h"
#include "trelo/handlers/ConnectionDiagram.h"

namespace trelo {

namespace {

// The ink of the connections: full for a small network; for a large one fainter, so that where
// lines crowd they shade from grey to black instead of merging into one solid mass.
QColor lineInk(QColor ink, std::size_t lines)
{
    constexpr double FullInkLines = 64;
    ink.setAlphaF(std::clamp(std::sqrt(FullInkLines / static_cast<double>(lines)), 0.2, 1.0));
    return ink;
}

// Takes the messages that FollowData leaves to Train and "Connection".
class Unshown : public UserDialogs {
public:
    void showMessage(const std::string&) override {}
    bool askYesNo(const std::string&) override { return false; }
    bool escapePressed() override { return false; }
};

}  // namespace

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

TDraw::TDraw(const DisplayElements& window, UserDialogs& dialogs, QWidget* parent)
    : QWidget(parent, Qt::Window), window_(window), dialogs_(dialogs),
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
    const auto counts = readLayerCounts(window_, dialogs_);
    if (!counts)
        return;
    show();
    raise();
    paint(connectionDiagram(*counts));
}

void TDraw::FollowData()
{
    if (!isVisible())
        return;
    Unshown unshown;
    std::optional<LayerCounts> counts;
    try {
        counts = readLayerCounts(window_, unshown);
    } catch (const ConversionError&) {
        // a count that is no integer: the empty diagram
    }
    paint(connectionDiagram(counts.value_or(LayerCounts{})));
}

// Lines and circles are drawn antialiased: a large network's many lines then shade where they
// crowd instead of merging into solid ink.
void TDraw::paint(const ConnectionDiagram& diagram)
{
    picture_ = QImage(diagram.width, std::max(diagram.height, 1), QImage::Format_RGB32);
    picture_.fill(palette().color(QPalette::Window));
    QPainter painter(&picture_);
    painter.setFont(font());
    const QColor ink = palette().color(QPalette::WindowText);

    for (const auto& caption : diagram.captions)
        painter.drawText(QRect(caption.x, caption.y, 150, 40), Qt::AlignLeft | Qt::AlignTop,
                         QString::fromStdString(caption.text));

    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(ink, ConnectionDiagram::CirclePen));
    painter.setBrush(palette().color(QPalette::Base));
    for (const auto& circle : diagram.circles)
        painter.drawEllipse(QRectF(circle.x, circle.y, ConnectionDiagram::CircleSize,
                                   ConnectionDiagram::CircleSize));

    painter.setPen(QPen(lineInk(ink, diagram.lines.size()), ConnectionDiagram::LinePen));
    for (const auto& line : diagram.lines)
        painter.drawLine(QLineF(line.x1, line.y1, line.x2, line.y2));
    painter.end();

    surface_->setFixedSize(picture_.size());
    surface_->update();
    fitToScreen();
}

QRect fittedFrame(QSize picture, int scrollBar, const QRect& available, const QRect& frame,
                  const QMargins& margins)
{
    const QSize inside = available.size().shrunkBy(margins);
    QSize fitted = picture;
    if (fitted.height() > inside.height())
        fitted = QSize(fitted.width() + scrollBar, inside.height());
    if (fitted.width() > inside.width())
        fitted = QSize(inside.width(), std::min(fitted.height() + scrollBar, inside.height()));
    QRect placed(frame.topLeft(), fitted.grownBy(margins));
    // A window whose bottom would pass the screen's moves up as far as it must, but never so
    // far that its title bar leaves the screen.
    if (placed.bottom() > available.bottom())
        placed.moveBottom(available.bottom());
    if (placed.top() < available.top())
        placed.moveTop(available.top());
    return placed;
}

void TDraw::fitToScreen(const QMargins& assumedFrame)
{
    if (!isVisible())
        return;  // a window that shows no picture keeps its size
    // The window manager frames a window a moment after it shows: until then its frame is
    // taken to be `assumedFrame`.
    const QRect client = geometry();
    QMargins margins = frameMargins(*this);
    if (margins.isNull())
        margins = assumedFrame;
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    const QRect fitted = fittedFrame(picture_.size(), scrollBar, screen()->availableGeometry(),
                                     client.marginsAdded(margins), margins);
    setGeometry(fitted.marginsRemoved(margins));
}

}  // namespace trelo
