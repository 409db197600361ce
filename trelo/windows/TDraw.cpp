#include "trelo/windows/TDraw.h"

#include <algorithm>

#include <QPainter>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>

#include "platform/Errors.h"
#include "trelo/windows/ConnectionDiagram.h"

namespace trelo {

namespace {

constexpr int MinimumHeight = 150;  // of the picture shown: three rows of nodes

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

TDraw::TDraw(Source source, UserDialogs& dialogs, QWidget* parent)
    : QWidget(parent, Qt::Window), source_(source), dialogs_(dialogs),
      scrollArea_(new QScrollArea(this)), surface_(new Surface(picture_))
{
    setObjectName("Draw");
    setWindowTitle("Connections");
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
        counts = readLayerCounts(source_.inputs, source_.hidden, source_.outputs, source_.useBias,
                                 unshown);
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

    painter.setPen(QPen(ink, ConnectionDiagram::LinePen));
    for (const auto& line : diagram.lines)
        painter.drawLine(QLineF(line.x1, line.y1, line.x2, line.y2));
    painter.end();

    surface_->setFixedSize(picture_.size());
    surface_->update();
    fitToScreen();
}

void TDraw::fitToScreen()
{
    if (!isVisible())
        return;  // a window that shows no picture keeps its size
    const QRect available = screen()->availableGeometry();
    const QSize frame = frameGeometry().size() - size();
    // A window whose top is too low to show a few rows of nodes moves up until they fit.
    const int leastHeight = std::min(picture_.height(), MinimumHeight) + frame.height();
    const int lowestTop = std::max(available.top(), available.bottom() + 1 - leastHeight);
    if (frameGeometry().top() > lowestTop)
        move(pos().x(), pos().y() - (frameGeometry().top() - lowestTop));
    const int top = std::max(frameGeometry().top(), available.top());
    const QSize inside = QSize(available.width(), available.bottom() + 1 - top) - frame;

    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    QSize fitted = picture_.size();
    if (fitted.height() > inside.height())
        fitted = QSize(fitted.width() + scrollBar, inside.height());
    if (fitted.width() > inside.width())
        fitted = QSize(inside.width(), std::min(fitted.height() + scrollBar, inside.height()));
    resize(fitted);
}

}  // namespace trelo
