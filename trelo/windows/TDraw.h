#pragma once
// The window "Connections": the network's layers as columns of circles joined by lines, for the
// node counts of the main window's fields. The picture keeps the diagram's geometry; it sits in a
// scroll area, so that the window of a large network still fits the screen.
#include <QImage>
#include <QMargins>
#include <QRect>
#include <QWidget>

#include "shared/Logic/Elements.h"
#include "trelo/handlers/DisplayElements.h"

class QScrollArea;

namespace trelo {

struct ConnectionDiagram;

// The frame (title bar and borders `margins` included) of a window that shows a picture of
// `picture` at `frame`'s corner: the picture's size, or as much as the screen's free area
// `available` holds with scroll bars `scrollBar` wide for the rest; moved up where its bottom
// would pass the free area's, but never above its top.
QRect fittedFrame(QSize picture, int scrollBar, const QRect& available, const QRect& frame,
                  const QMargins& margins);

class TDraw : public QWidget {
    Q_OBJECT
public:
    // `window`: the main window's elements, whose node counts it draws.
    TDraw(const DisplayElements& window, UserDialogs& dialogs, QWidget* parent = nullptr);

    // Reads the counts first: for a count that is not an integer (ConversionError) or that Train
    // refuses (a message) nothing is shown or drawn. Otherwise shows the window, sized to the
    // picture but no larger than the available screen, and draws the diagram anew.
    void CnnctDrawing();
    // After All Clear, a load or a Train: an open window draws the counts the fields hold now,
    // or the empty diagram where they cannot be drawn (without a message: Train and
    // "Connection" report them). A closed window stays closed.
    void FollowData();
    // The window is sized to the picture but never beyond the screen's free area, and moves up
    // where its bottom would pass the screen's. The scroll bars reach the rest of the picture.
    // Until the window manager has framed the window, its frame is taken to be `assumedFrame`
    // (the main window's).
    void fitToScreen(const QMargins& assumedFrame = {});

    const QImage& picture() const { return picture_; }
    QScrollArea& scrollArea() { return *scrollArea_; }

private:
    class Surface;

    void paint(const ConnectionDiagram& diagram);

    const DisplayElements& window_;
    UserDialogs& dialogs_;
    QImage picture_;
    QScrollArea* scrollArea_;
    Surface* surface_;
};

}  // namespace trelo
