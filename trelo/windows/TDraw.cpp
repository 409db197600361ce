#include "trelo/windows/TDraw.h"

#include <algorithm>
#include <string>

#include <QPainter>

#include "trelo/windows/ConnectionDiagram.h"

namespace trelo {

TDraw::TDraw(Source source, UserDialogs& dialogs, QWidget* parent)
    : QWidget(parent, Qt::Window), source_(source), dialogs_(dialogs)
{
    setObjectName("Draw");
    setWindowTitle("Connections");
}

void TDraw::CnnctDrawing()
{
    show();
    raise();
    const auto counts =
        readLayerCounts(source_.inputs, source_.hidden, source_.outputs, source_.useBias);
    if (!fitsNetwork(counts)) {
        dialogs_.showMessage("A layer has more than " + std::to_string(MaxDrawnNodes) + " nodes");
        return;
    }
    const auto diagram = connectionDiagram(counts);
    resize(diagram.width, std::max(diagram.height, 1));

    picture_ = QImage(size(), QImage::Format_RGB32);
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
    update();
}

void TDraw::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    painter.drawImage(0, 0, picture_);
}

}  // namespace trelo
