#pragma once
// The window "Connections": the network's layers as columns of circles joined by lines, for the
// node counts of the main window's fields. The picture keeps the diagram's geometry; it sits in a
// scroll area, so that the window of a large network still fits the screen.
#include <QImage>
#include <QWidget>

#include "platform/Elements.h"

class QScrollArea;

namespace trelo {

class TDraw : public QWidget {
    Q_OBJECT
public:
    struct Source {
        const Field& inputs;
        const Field& hidden;
        const Field& outputs;
        const CheckBox& useBias;
    };

    TDraw(Source source, UserDialogs& dialogs, QWidget* parent = nullptr);

    // Reads the counts first: for a count that is not an integer (ConversionError) or that Train
    // refuses (a message) nothing is shown or drawn. Otherwise shows the window, sized to the
    // picture but no larger than the available screen, and draws the diagram anew.
    void CnnctDrawing();

    const QImage& picture() const { return picture_; }
    QScrollArea& scrollArea() { return *scrollArea_; }

private:
    class Surface;

    void fitToScreen(QSize pictureSize);

    Source source_;
    UserDialogs& dialogs_;
    QImage picture_;
    QScrollArea* scrollArea_;
    Surface* surface_;
};

}  // namespace trelo
