/*
 * Creates bevels, labels and edits as children of a window at fixed pixel positions, and gives a
 * window a fixed outer size. The outer size is set once through fixWindowSize and then set again
 * on the first Show, when the platform reports the frame, by a one-shot filter that deletes
 * itself.
 */
#include "zolva/windows/Placement.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

#include "shared/QtElements/WindowFont.h"
#include "shared/QtElements/WindowPlacement.h"

namespace zolva {

QFrame* placeBevel(QWidget& parent, const QRect& box)
{
    auto* bevel = new QFrame(&parent);
    bevel->setFrameStyle(QFrame::Box | QFrame::Sunken);
    bevel->setGeometry(box);
    // lower() stacks the bevel beneath all its siblings, so controls created before it stay
    // visible over it.
    bevel->lower();
    return bevel;
}

QLabel* placeLabel(QWidget& parent, const QString& text, int left, int top, int pointSize)
{
    auto* label = new QLabel(QString(text).replace(QLatin1Char('\r'), QLatin1Char('\n')), &parent);
    // Size 8 keeps the font inherited from the parent; any other size sets Tahoma at that size.
    if (pointSize != 8)
        label->setFont(windowFont(WindowFace::Tahoma, pointSize));
    label->move(left, top);
    label->adjustSize();
    return label;
}

QLineEdit* placeEdit(QWidget& parent, const QString& name, int left, int top, int width)
{
    auto* edit = new QLineEdit(&parent);
    edit->setObjectName(name);
    edit->setGeometry(left, top, width, fieldHeight);
    return edit;
}

namespace {
void resizeOuter(QWidget& window, QSize outer)
{
    // The frame is the outer size minus the client size: with a 16×39 frame, an outer 569×500
    // fixes the client at 553×461.
    const QSize frame = window.frameGeometry().size() - window.geometry().size();
    window.setFixedSize(outer - frame);
}

// The frame of a window is known only once it is shown: the first Show sizes it again.
class OuterSizeOnShow : public QObject {
public:
    OuterSizeOnShow(QWidget& window, QSize outer) : QObject(&window), window_(window), outer_(outer)
    {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &window_ && event->type() == QEvent::Show) {
            resizeOuter(window_, outer_);
            deleteLater();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget& window_;
    QSize outer_;
};
}  // namespace

void placeWindow(QWidget& window, QSize outer)
{
    fixWindowSize(window, outer);
    window.move(0, 0);
    new OuterSizeOnShow(window, outer);
}

}  // namespace zolva
