#pragma once
// The window "Connections": the network's layers as columns of circles joined by lines, for the
// node counts of the main window's fields. The picture keeps the diagram's geometry; it sits in a
// scroll area, so that the window of a large network still fits the screen.
#include <QImage>
#include <QWidget>

#include "shared/Logic/Elements.h"
#include "trelo/handlers/DisplayElements.h"

class QScrollArea;

namespace trelo {

struct ConnectionDiagram;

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
    // The window is sized to the picture but never beyond the available screen, and moves up
    // where its bottom would pass the screen's. The scroll bars reach the rest of the picture.
    void fitToScreen();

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
